// The design module in a worker of its own, for the PDF template: laying out a few hundred
// pages takes the module a second or more, which would stop the page while it lasts. The
// page posts {words, year, month, day}; the answer is tarvone_design's, read, with the PDF's
// pages read too (its file's "pages", in place of their text), so the page reads nothing.
'use strict';

importScripts('design.js');

const ready = createDesignModule();

self.onmessage = async (event) => {
  const { words, year, month, day } = event.data;
  const module = await ready;
  const answer = JSON.parse(module.ccall('tarvone_design', 'string', ['string', 'number', 'number', 'number'],
                                         [JSON.stringify(words), year, month, day]));
  for (const file of answer.files) {
    file.pages = JSON.parse(file.text);
    delete file.text;
  }
  self.postMessage(answer);
};

// The design module in a worker of its own, for the PDF template: laying out a few hundred
// pages takes the module a second or more, which would stop the page while it lasts. The
// page posts {words, year, month, day}; the answer is tarvone_design's text, as the module
// gives it: a string crosses to the page whole in one copy, where the object it describes
// (some hundred thousand small values for a long template) would be cloned piece by piece.
'use strict';

importScripts('design.js');

const ready = createDesignModule();

self.onmessage = async (event) => {
  const { words, year, month, day } = event.data;
  const module = await ready;
  self.postMessage(module.ccall('tarvone_design', 'string', ['string', 'number', 'number', 'number'],
                                [JSON.stringify(words), year, month, day]));
};

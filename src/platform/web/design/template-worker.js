// The design module in a worker of its own, for the PDF template: laying out a few hundred
// pages takes the module a second or more, which would stop the page while it lasts. The
// page posts {words, year, month, day, files} (files: the pattern files chosen, as [name,
// bytes]); the answer is {text: tarvone_design's text, as the module gives it, ms: how long
// the module took}: a string crosses to the page whole in one copy, where the object it
// describes (some hundred thousand small values for a long template) would be cloned piece
// by piece.
'use strict';

importScripts('design.js');

const ready = createDesignModule();

self.onmessage = async (event) => {
  const { words, year, month, day, files = [] } = event.data;
  const module = await ready;
  // The pattern files the page's user chose, which the words may name (pattern:NAME).
  for (const [name, bytes] of files) {
    const at = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, at);
    module.ccall('tarvone_design_keep_file', null, ['string', 'number', 'number'], [name, at, bytes.length]);
    module._free(at);
  }
  const started = performance.now();
  const text = module.ccall('tarvone_design', 'string', ['string', 'number', 'number', 'number'],
                            [JSON.stringify(words), year, month, day]);
  self.postMessage({ text, ms: performance.now() - started });
};

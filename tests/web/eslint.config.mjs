// eslint over the page's JavaScript and its tests (the lint stage runs it through
// tests/lint/eslint.sh): eslint's recommended rules, for the browser's classic scripts
// under src/platform/web and the Node.js modules of tests/web, whose page.evaluate()
// callbacks run in the page.
import js from '@eslint/js';
import globals from 'globals';

// What emscripten's output gives the scripts it is built with.
const emscripten = {
  Module: 'writable', HEAP32: 'readonly', HEAPU8: 'readonly', _malloc: 'readonly',
  UTF8ToString: 'readonly', stringToUTF8: 'readonly', lengthBytesUTF8: 'readonly',
  mergeInto: 'readonly', LibraryManager: 'readonly', Asyncify: 'readonly',
  createDesignModule: 'readonly',
};
// What the pages and the tests' own scripts put on window for the tests to read.
const pageGlobals = {
  DesignPage: 'readonly', TarvonePage: 'readonly', TemplatePdf: 'readonly', keyLog: 'readonly',
  wakeups: 'readonly',
};

export default [
  js.configs.recommended,
  {
    rules: {
      // An error caught only to be passed over says so by its empty block.
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      'no-empty': ['error', { allowEmptyCatch: true }],
    },
  },
  {
    files: ['src/platform/web/**/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, ...globals.worker, ...emscripten },
    },
    // A classic script's top-level names are what it gives the page's other scripts.
    rules: { 'no-unused-vars': ['error', { vars: 'local', caughtErrors: 'none' }] },
  },
  {
    // The web host's calls into the page, built into the program by emscripten.
    files: ['src/platform/web/page_bridge.js'],
    languageOptions: { globals: { TarvonePage: 'readonly' } },
  },
  {
    files: ['tests/web/**/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, ...pageGlobals },
    },
  },
];

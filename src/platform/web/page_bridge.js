// The browser's side of the web host: what the C++ asks of the page (page_bridge.h).
// TarvonePage (page.js) holds the canvas, the audio and the key events.
mergeInto(LibraryManager.library, {
  // A deadline below 0 sets no timer: only a key wakes the program.
  page_wait__sig: 'vdi',
  page_wait: function(deadline, stopOnKey) {
    Asyncify.handleSleep(function(wakeUp) {
      var woken = false;
      var timer = 0;
      function wake() {
        if (woken) return;
        woken = true;
        clearTimeout(timer);
        if (TarvonePage.waker === wake) TarvonePage.waker = null;
        wakeUp(0);
      }
      // Whole milliseconds rounded up: a timer that fired a fraction early would find
      // the tick not yet begun and sleep again at once.
      if (deadline >= 0) timer = setTimeout(wake, Math.max(0, Math.ceil(deadline - performance.now())));
      if (stopOnKey) TarvonePage.waker = wake;
    });
  },

  page_show_frame__sig: 'viiiiii',
  page_show_frame: function(rgba, x, y, w, h, border) {
    TarvonePage.showFrame(HEAPU8, rgba, x, y, w, h, border);
  },

  page_enter_graphics__sig: 'v',
  page_enter_graphics: function() {
    TarvonePage.graphicsOn();
  },

  page_enter_text__sig: 'v',
  page_enter_text: function() {
    TarvonePage.textOn();
  },

  page_program_ended__sig: 'vi',
  page_program_ended: function(exitCode) {
    TarvonePage.ended(exitCode);
  },

  page_tone__sig: 'vii',
  page_tone: function(hertz, milliseconds) {
    TarvonePage.tone(hertz, milliseconds);
  },

  page_today__sig: 'vi',
  page_today: function(date) {
    var now = new Date();
    HEAP32[date >> 2] = now.getFullYear();
    HEAP32[(date >> 2) + 1] = now.getMonth() + 1;
    HEAP32[(date >> 2) + 2] = now.getDate();
    HEAP32[(date >> 2) + 3] = now.getDay();
  },

  page_saved_names__deps: ['malloc'],
  page_saved_names__sig: 'i',
  page_saved_names: function() {
    var text = TarvonePage.savedNames().join('\n');
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    if (p) stringToUTF8(text, p, size);
    return p;
  },

  page_save_download__sig: 'iiii',
  page_save_download: function(name, data, size) {
    return TarvonePage.download(UTF8ToString(name), HEAPU8.slice(data, data + size)) ? 0 : 1;
  },

  page_toggle_fullscreen__sig: 'v',
  page_toggle_fullscreen: function() {
    TarvonePage.toggleFullscreen();
  },
});

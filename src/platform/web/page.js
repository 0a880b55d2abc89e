// The page around the program: the canvas and its scale, key events into the program,
// the tone, downloads and the saved names, the line shown when the program has ended,
// and the service worker that keeps the page for use offline.
var TarvonePage = (function() {
  var W = 640, H = 480, BORDER = 8;
  // The 80 x 25 text mode the program leaves at its end: 9 x 16 pixel cells on the same
  // 4:3 screen.
  var TEXT_W = 720, TEXT_H = 400;
  var STORE = 'tarvone.savedResults';
  var canvas = document.getElementById('screen');
  var frame = document.getElementById('frame');
  var picture = document.getElementById('picture');
  var guide = document.getElementById('guide');
  var clickToType = document.getElementById('click');
  var status = document.getElementById('status');
  var endedLine = document.getElementById('ended');
  var again = document.getElementById('again');
  var context = canvas.getContext('2d', {alpha: false});
  var image = null;
  var pixels = null;
  var shownBorder = -1;
  var audio = null;
  var playing = 0;
  var ready = false;
  // frames and lines count the canvas updates and the scan lines they sent.
  var page = {waker: null, frames: 0, lines: 0, firstFrameAt: -1, running: true};

  // KeyboardEvent.code to USB HID usage (keyboard page 7), as in the UI Events code
  // tables: the key's position, whatever the layout prints on it.
  var USAGE = {
    Enter: 0x28, Escape: 0x29, Backspace: 0x2A, Tab: 0x2B, Space: 0x2C, Minus: 0x2D,
    Equal: 0x2E, BracketLeft: 0x2F, BracketRight: 0x30, Backslash: 0x31, IntlHash: 0x32,
    Semicolon: 0x33, Quote: 0x34, Backquote: 0x35, Comma: 0x36, Period: 0x37, Slash: 0x38,
    CapsLock: 0x39, PrintScreen: 0x46, ScrollLock: 0x47, Pause: 0x48, Insert: 0x49,
    Home: 0x4A, PageUp: 0x4B, Delete: 0x4C, End: 0x4D, PageDown: 0x4E, ArrowRight: 0x4F,
    ArrowLeft: 0x50, ArrowDown: 0x51, ArrowUp: 0x52, NumLock: 0x53, NumpadDivide: 0x54,
    NumpadMultiply: 0x55, NumpadSubtract: 0x56, NumpadAdd: 0x57, NumpadEnter: 0x58,
    Numpad0: 0x62, NumpadDecimal: 0x63, IntlBackslash: 0x64, ContextMenu: 0x65,
    NumpadEqual: 0x67, IntlRo: 0x87, IntlYen: 0x89, ControlLeft: 0xE0, ShiftLeft: 0xE1,
    AltLeft: 0xE2, MetaLeft: 0xE3, OSLeft: 0xE3, ControlRight: 0xE4, ShiftRight: 0xE5,
    AltRight: 0xE6, MetaRight: 0xE7, OSRight: 0xE7
  };
  var i;
  for (i = 0; i < 26; ++i) USAGE['Key' + String.fromCharCode(65 + i)] = 0x04 + i;
  for (i = 1; i <= 9; ++i) USAGE['Digit' + i] = 0x1E + i - 1;
  USAGE.Digit0 = 0x27;
  for (i = 1; i <= 12; ++i) USAGE['F' + i] = 0x3A + i - 1;
  for (i = 1; i <= 9; ++i) USAGE['Numpad' + i] = 0x59 + i - 1;

  // The same bits as programs/web/web_main.cpp reads.
  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
        (e.getModifierState('AltGraph') ? 8 : 0) | (e.getModifierState('NumLock') ? 16 : 0);
  }

  // The one character a key typed, as a code point ("a", "7", "é"; 0 for "Enter").
  function typed(e) {
    if (e.isComposing || Array.from(e.key).length !== 1) return 0;
    return e.key.codePointAt(0);
  }

  // The largest whole number of device pixels per picture pixel that fits the window,
  // so every picture pixel is the same square of screen pixels: beside the guide when
  // the window is wide enough for both, else above it. A window narrower than the picture
  // at one device pixel a pixel (a phone held upright) gets it scaled down to its width,
  // the one case where its pixels cannot stay whole.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var free = status.offsetHeight + 24;
    function largest(width) {
      return Math.floor(Math.min(width * ratio / (W + 2 * BORDER),
                                 (window.innerHeight - free) * ratio / (H + 2 * BORDER)));
    }
    var scale = largest(window.innerWidth - guide.offsetWidth - 48);
    if (scale < 1) scale = largest(window.innerWidth - 16);
    if (scale < 1) scale = Math.min(1, (window.innerWidth - 16) * ratio / (W + 2 * BORDER));
    canvas.style.imageRendering = scale < 1 ? 'auto' : '';
    canvas.style.width = (W * scale / ratio) + 'px';
    canvas.style.height = (H * scale / ratio) + 'px';
    frame.style.padding = (BORDER * scale / ratio) + 'px';
    picture.style.width = ((W + 2 * BORDER) * scale / ratio) + 'px';
  }

  // Keys reach the program only while the picture has the keyboard (and the window has
  // it: after typing the address, the browser's own bar does); otherwise the picture says
  // how to give it back.
  function showFocus() {
    clickToType.hidden = !page.running || (document.hasFocus() && document.activeElement === canvas);
  }

  function startAudio() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (audio || !Context) return;
    // Made during a key press, so the browser lets it sound; kept suspended between
    // tones, since a running context keeps the audio thread busy.
    audio = new Context();
    audio.suspend();
  }

  canvas.addEventListener('keydown', function(e) {
    if (!ready) return;
    startAudio();
    // Straight into the module, not through ccall: the program is asleep, and ccall
    // would take that for a call of its own that went to sleep.
    var answer = Module._tarvone_key_down(USAGE[e.code] || 0, modifiers(e), typed(e));
    if (answer & 1) e.preventDefault();
    if ((answer & 2) && page.waker) page.waker();
  });
  canvas.addEventListener('keyup', function(e) {
    if (ready) Module._tarvone_key_up(USAGE[e.code] || 0, modifiers(e));
  });
  canvas.addEventListener('blur', function() {
    if (ready) Module._tarvone_focus_lost();
    showFocus();
  });
  canvas.addEventListener('focus', showFocus);
  canvas.addEventListener('mousedown', function() {
    canvas.focus();
  });
  window.addEventListener('resize', fit);
  window.addEventListener('focus', showFocus);
  window.addEventListener('blur', showFocus);

  // The page address's query is the colour number, as on the command line (?7); what
  // is no colour number starts the default colour there, and so it does here.
  function colourArgument() {
    var query = location.search.replace(/^\?/, '');
    try {
      return decodeURIComponent(query);
    } catch (e) {
      return query;  // a stray % is no escape: the program reads it as it stands
    }
  }

  function start() {
    endedLine.hidden = true;
    page.running = true;
    canvas.focus();
    showFocus();
    Module.ccall('tarvone_run', null, ['string'], [colourArgument()], {async: true});
  }
  again.addEventListener('click', start);

  // A few cells (a blinking cursor) as rectangles of one colour each: the canvas takes
  // them for less than a copy of pixels, and the cursor changes nine times a second.
  var FEW_PIXELS = 256;
  var styles = {};
  function fillRuns(x, y, w, h) {
    for (var row = y; row < y + h; ++row) {
      var at = row * W;
      var left = x;
      while (left < x + w) {
        var colour = pixels[at + left];
        var right = left + 1;
        while (right < x + w && pixels[at + right] === colour) ++right;
        var style = styles[colour];
        if (style === undefined) {
          // ImageData's order, red in the lowest byte.
          style = styles[colour] = 'rgb(' + (colour & 255) + ',' + ((colour >>> 8) & 255) + ',' +
                                   ((colour >>> 16) & 255) + ')';
        }
        context.fillStyle = style;
        context.fillRect(left, row, right - left, 1);
        left = right;
      }
    }
  }

  page.showFrame = function(heap, rgba, x, y, w, h, border) {
    if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== rgba) {
      image = new ImageData(new Uint8ClampedArray(heap.buffer, rgba, W * H * 4), W, H);
      pixels = new Uint32Array(heap.buffer, rgba, W * H);
    }
    if (w * h <= FEW_PIXELS) {
      fillRuns(x, y, w, h);
    } else {
      context.putImageData(image, 0, 0, x, y, w, h);
    }
    // A style that changes costs the page a style pass; a blink changes no border.
    if (border !== shownBorder) {
      shownBorder = border;
      frame.style.backgroundColor = '#' + (0x1000000 + border).toString(16).slice(1);
    }
    page.lines += h;
    if (page.frames++ === 0) page.firstFrameAt = performance.now();
  };
  page.graphicsOn = function() {
    endedLine.hidden = true;
    if (canvas.width !== W || canvas.height !== H) {
      canvas.width = W;
      canvas.height = H;
    }
  };
  // Text mode 3 as the program leaves it: every cell blank, black on black, and the
  // border black, in the text mode's own resolution on the same screen.
  page.textOn = function() {
    canvas.width = TEXT_W;
    canvas.height = TEXT_H;
    context.fillStyle = '#000';
    context.fillRect(0, 0, TEXT_W, TEXT_H);
    shownBorder = 0;
    frame.style.backgroundColor = '#000';
  };
  page.ended = function(exitCode) {
    page.running = false;
    showFocus();
    page.exitCode = exitCode;
    // As the desktop program's exit status would say it: 255 after a break.
    document.getElementById('ended-text').textContent = exitCode === 0
        ? 'tarvone has ended.' : 'tarvone has ended with exit code ' + exitCode + '.';
    endedLine.hidden = false;
    fit();
    again.focus();
  };
  page.tone = function(hertz, milliseconds) {
    startAudio();
    if (!audio) return;
    audio.resume();
    var oscillator = audio.createOscillator();
    var gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    gain.gain.value = 0.15;
    oscillator.connect(gain).connect(audio.destination);
    var t = audio.currentTime;
    oscillator.start(t);
    oscillator.stop(t + milliseconds / 1000);
    ++playing;
    oscillator.onended = function() {
      oscillator.disconnect();
      if (--playing === 0) audio.suspend();
    };
  };
  // The names saved in this browser. What is stored under the page's key and is not a
  // list of names (another program's, or a hand's) is left out, and the clean list is
  // written back over it.
  page.savedNames = function() {
    var stored;
    try {
      stored = localStorage.getItem(STORE);
    } catch (e) {
      return [];  // no storage for this page: the host still knows this visit's names
    }
    var names = [];
    try {
      names = JSON.parse(stored || '[]');
    } catch (e) {
    }
    names = Array.isArray(names) ? names.filter(function(n) {
      // eslint-disable-next-line no-control-regex -- a name with a control character is refused
      return typeof n === 'string' && n !== '' && !/[\u0000-\u001f]/.test(n);
    }) : [];
    if (stored !== null && stored !== JSON.stringify(names)) {
      try {
        localStorage.setItem(STORE, JSON.stringify(names));
      } catch (e) {
      }
    }
    return names;
  };
  page.download = function(name, bytes) {
    try {
      var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.hidden = true;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    } catch (e) {
      return false;
    }
    try {
      var names = page.savedNames();
      names.push(name);
      localStorage.setItem(STORE, JSON.stringify(names));
    } catch (e) {
    }
    return true;
  };
  page.toggleFullscreen = function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (frame.requestFullscreen) {
      frame.requestFullscreen();
    }
  };

  // A page opened as a file cannot load its WebAssembly; say so instead of staying blank.
  Module.onAbort = function(what) {
    page.running = false;
    showFocus();
    status.textContent = 'tarvone could not run (' + what + '). ' +
        (location.protocol === 'file:' ? 'Serve the folder over HTTP, for example with ' +
                                         'python3 -m http.server.' : '');
  };
  Module.onRuntimeInitialized = function() {
    ready = true;
    page.savedNames();  // what is no list of names is put right before anything is saved
    start();
  };
  fit();
  return page;
})();

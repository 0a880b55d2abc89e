// The tiled PDF template, made in the page. The design module lays the pages out with the
// program's own code (tiling, furniture, labels, the refusal of too many pages) and hands
// them over described in JSON; this draws them with pdf-lib, through one matrix from the
// sheet's millimetres (y down) to PDF points as cairo's PDF surface does, with the same
// DejaVu Sans set glyph by glyph as cairo sets it, so the pages are the program's.
// pdf-lib, its font engine and the fonts load when the PDF's button is first come to; the
// service worker keeps them for use offline.
'use strict';

window.TemplatePdf = (() => {
  const POINTS_PER_MM = 72 / 25.4;
  const SCRIPTS = ['pdf-lib.min.js', 'fontkit.umd.min.js'];
  const FONTS = { regular: 'DejaVuSans.ttf', bold: 'DejaVuSans-Bold.ttf' };
  const PAPERS = [['a4', 'A4'], ['letter', 'letter'], ['a3', 'A3']];
  // cairo sets each character's glyph at its own advance, with no kerning, ligatures or
  // other shaping; the font engine is told to do none, so widths and glyphs are cairo's.
  const NO_SHAPING = Object.fromEntries(['ccmp', 'locl', 'rlig', 'mark', 'mkmk', 'calt', 'clig',
                                         'liga', 'rclt', 'curs', 'kern'].map((f) => [f, false]));
  // An arc in Bézier pieces of at most 30 degrees: off the circle by under 4e-7 of its radius.
  const MOST_ARC_PIECE = Math.PI / 6;
  // Long enough without a turn for the browser: past this the drawing yields between pages.
  const MOST_BUSY_MS = 30;

  let loading = null;
  let worker = null;
  let asked = Promise.resolve();

  function startWorker() {
    if (!worker) worker = new Worker('template-worker.js');
  }

  // The design module's answer to the words, from the worker, one question at a time, read,
  // with the PDF's pages read too (its file's "pages", in place of their text); the reports
  // dated today in the page's time zone, as the page's own answers are.
  function askWorker(words, files = []) {
    const today = new Date();
    const question = { words, year: today.getFullYear(), month: today.getMonth() + 1, day: today.getDate(),
                       files };
    const answer = asked.then(() => new Promise((resolve, reject) => {
      startWorker();
      worker.onmessage = (event) => {
        const came = performance.now();
        const answer = JSON.parse(event.data.text);
        for (const file of answer.files) {
          file.pages = JSON.parse(file.text);
          delete file.text;
        }
        answer.times = { module: event.data.ms, came, read: performance.now() - came };
        resolve(answer);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker = null;
        reject(new Error(event.message || 'the design module failed'));
      };
      worker.postMessage(question);
    }));
    asked = answer.catch(() => {});
    return answer;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => {
        script.remove();
        reject(new Error(`cannot load ${src}`));
      };
      document.head.append(script);
    });
  }

  async function fetchBytes(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`cannot load ${name}: ${response.status}`);
    return response.arrayBuffer();
  }

  // The library and the fonts' bytes, once; tried again after a failure.
  function load() {
    if (!loading) {
      loading = (async () => {
        for (const src of SCRIPTS) if (!document.querySelector(`script[src="${src}"]`)) await loadScript(src);
        const [regular, bold] = await Promise.all([fetchBytes(FONTS.regular), fetchBytes(FONTS.bold)]);
        return { regular, bold };
      })();
      loading.catch(() => { loading = null; });
    }
    return loading;
  }

  // --- drawing ---------------------------------------------------------------------------

  function strokeOps(L, stroke) {
    const [r, g, b] = stroke.colour;
    return [L.setStrokingRgbColor(r, g, b), L.setLineWidth(stroke.width),
            L.setDashPattern(stroke.dash || [], 0)];
  }

  // cairo_arc: a line from where the path stands to the arc's start, then the arc, angles
  // from +x towards +y (clockwise on the sheet), the short way round as the angles run.
  function arcOps(L, [cx, cy, r, fromDeg, toDeg]) {
    const a0 = (fromDeg * Math.PI) / 180;
    const a1 = (toDeg * Math.PI) / 180;
    const ops = [L.lineTo(cx + r * Math.cos(a0), cy + r * Math.sin(a0))];
    const n = Math.ceil(Math.abs(a1 - a0) / MOST_ARC_PIECE);  // none for an arc of no angle
    const step = (a1 - a0) / n;
    const h = (4 / 3) * Math.tan(step / 4);
    for (let i = 0; i < n; i += 1) {
      const t0 = a0 + i * step;
      const t1 = t0 + step;
      const [c0, s0, c1, s1] = [Math.cos(t0), Math.sin(t0), Math.cos(t1), Math.sin(t1)];
      ops.push(L.appendBezierCurve(cx + r * (c0 - h * s0), cy + r * (s0 + h * c0),
                                   cx + r * (c1 + h * s1), cy + r * (s1 - h * c1),
                                   cx + r * c1, cy + r * s1));
    }
    return ops;
  }

  function pathOps(L, path) {
    const ops = [L.moveTo(path.start[0], path.start[1])];
    for (const piece of path.pieces) {
      if (piece.line) ops.push(L.lineTo(piece.line[0], piece.line[1]));
      else ops.push(...arcOps(L, piece.arc));
    }
    if (path.closed) ops.push(L.closePath());
    return [...ops, ...strokeOps(L, path.stroke), L.stroke()];
  }

  function rectOps(L, rect) {
    const [left, top, right, bottom] = rect.box;
    const ops = [];
    if (rect.fill) ops.push(L.setFillingRgbColor(...rect.fill));
    if (rect.stroke) ops.push(...strokeOps(L, rect.stroke));
    ops.push(L.rectangle(left, top, right - left, bottom - top));
    if (rect.fill && rect.stroke) ops.push(L.fillAndStroke());
    else if (rect.fill) ops.push(L.fill());
    else if (rect.stroke) ops.push(L.stroke());
    else ops.push(L.endPath());
    return ops;
  }

  // A text's glyphs and its advance at its size in a font, laid out by the font engine once
  // for every time the text is set: a tiled part repeats its labels on each tile it
  // crosses, and a layout costs far more than the look-up.
  function setText(font, text, size) {
    if (!font.setTexts) font.setTexts = new Map();
    const key = `${size} ${text}`;
    let set = font.setTexts.get(key);
    if (!set) {
      set = { glyphs: font.encodeText(text), advance: font.widthOfTextAtSize(text, size) };
      font.setTexts.set(key, set);
    }
    return set;
  }

  // Text at its baseline point, turned about it, aligned by the font's advance; the last
  // matrix turns the sheet's y-down back up for the glyphs.
  function textOps(L, text, font, fontKey, layer) {
    const set = setText(font, text.text, text.size);
    const advance = set.advance;
    const start = text.align === 'middle' ? -advance / 2 : text.align === 'end' ? -advance : 0;
    if (layer.clip && !textMeets(text, font, advance, start, [layer.dx, layer.dy], layer.clip)) return [];
    const turn = (text.rotate_deg * Math.PI) / 180;
    const [cos, sin] = [Math.cos(turn), Math.sin(turn)];
    return [L.pushGraphicsState(),
            L.concatTransformationMatrix(cos, sin, -sin, cos, text.at[0], text.at[1]),
            L.concatTransformationMatrix(1, 0, 0, -1, 0, 0),
            L.setFillingRgbColor(...text.colour),
            L.beginText(), L.setFontAndSize(fontKey(), text.size), L.moveText(start, 0),
            L.showText(set.glyphs), L.endText(), L.popGraphicsState()];
  }

  // Whether a text's box (its advance along the baseline, the font's ascent above and
  // descent below, turned with it) meets the clip: cairo leaves out a text its clip hides
  // whole, so a tile's pages carry only the words that show on them.
  function textMeets(text, font, advance, start, [dx, dy], [left, top, right, bottom]) {
    const above = font.heightAtSize(text.size, { descender: false });
    const below = font.heightAtSize(text.size) - above;
    const turn = (text.rotate_deg * Math.PI) / 180;
    const [cos, sin] = [Math.cos(turn), Math.sin(turn)];
    const corners = [[start, -above], [start + advance, -above], [start + advance, below], [start, below]]
      .map(([u, v]) => [text.at[0] + dx + u * cos - v * sin, text.at[1] + dy + u * sin + v * cos]);
    const xs = corners.map((c) => c[0]);
    const ys = corners.map((c) => c[1]);
    return Math.min(...xs) < right && Math.max(...xs) > left && Math.min(...ys) < bottom && Math.max(...ys) > top;
  }

  function drawPage(L, doc, fonts, description, sheet) {
    // The size to a millionth of a point, as cairo writes it: letter is 612 x 792, not a hair
    // over, which a renderer would round up to one more pixel.
    const points = (mm) => Math.round(mm * POINTS_PER_MM * 1e6) / 1e6;
    const page = doc.addPage([points(sheet.width), points(sheet.height)]);
    const keys = {};
    const fontKey = (bold) => {
      const which = bold ? 'bold' : 'regular';
      if (!keys[which]) {
        page.setFont(fonts[which]);
        keys[which] = page.fontKey;
      }
      return keys[which];
    };
    const k = POINTS_PER_MM;
    const ops = [L.pushGraphicsState(), L.concatTransformationMatrix(k, 0, 0, -k, 0, sheet.height * k),
                 L.setLineCap(L.LineCapStyle.Round), L.setLineJoin(L.LineJoinStyle.Round)];
    for (const layer of sheet.layers) {
      ops.push(L.pushGraphicsState());
      if (layer.clip) {
        const [left, top, right, bottom] = layer.clip;
        ops.push(L.rectangle(left, top, right - left, bottom - top), L.clip(), L.endPath());
      }
      ops.push(L.concatTransformationMatrix(1, 0, 0, 1, layer.dx, layer.dy));
      for (const shape of description.drawings[layer.drawing]) {
        if (shape.type === 'path') ops.push(...pathOps(L, shape));
        else if (shape.type === 'rect') ops.push(...rectOps(L, shape));
        else ops.push(...textOps(L, shape, shape.bold ? fonts.bold : fonts.regular, () => fontKey(shape.bold), layer));
      }
      ops.push(L.popGraphicsState());
    }
    ops.push(L.popGraphicsState());
    // In pieces: a page of a long curve holds more operators than one call takes arguments.
    for (let i = 0; i < ops.length; i += 4096) page.pushOperators(...ops.slice(i, i + 4096));
  }

  // The PDF's bytes from the described pages; told after each page is drawn. times, where
  // given, is told how long each step took (ms).
  async function makePdf(description, progress = () => {}, times = {}) {
    const fontBytes = await load();
    let mark = performance.now();
    const took = (step) => {
      const now = performance.now();
      times[step] = (times[step] || 0) + now - mark;
      mark = now;
    };
    const L = window.PDFLib;
    const doc = await L.PDFDocument.create();
    doc.registerFontkit(window.fontkit);
    // Each font embedded (its glyphs in use only) where some text is set in it, as cairo does.
    const fonts = {};
    for (const [which, bold] of [['regular', false], ['bold', true]]) {
      if (description.drawings.some((shapes) => shapes.some((s) => s.type === 'text' && s.bold === bold))) {
        fonts[which] = await doc.embedFont(fontBytes[which], { subset: true, features: NO_SHAPING });
      }
    }
    took('fonts');
    doc.setTitle(description.title);
    doc.setCreator(description.creator);
    const now = new Date();
    doc.setCreationDate(now);
    doc.setModificationDate(now);
    let rested = performance.now();
    const count = description.pages.length;
    for (let i = 0; i < count; i += 1) {
      drawPage(L, doc, fonts, description, description.pages[i]);
      took('draw');
      progress(i + 1, count);
      took('progress');
      if (performance.now() - rested > MOST_BUSY_MS) {
        await new Promise((resolve) => setTimeout(resolve, 0));
        rested = performance.now();
        took('yield');
      }
    }
    const bytes = await doc.save({ addDefaultPage: false });
    took('save');
    return bytes;
  }

  // --- on the page -------------------------------------------------------------------------

  // The paper choice and the download button, in a design's downloads. host: words() gives
  // the design's words for a template, save(name, blob) a download; form is the design's
  // form, whose changes end a refusal shown.
  function attach(d, downloads, host) {
    const id = `${d.name}-paper`;
    const paper = document.createElement('select');
    paper.id = id;
    for (const [value, label] of PAPERS) paper.append(new Option(label, value));
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = 'Paper';
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.format = 'pdf';
    button.textContent = 'Download PDF template';
    const status = document.createElement('p');
    status.className = 'note pdf-status';
    status.setAttribute('role', 'status');
    status.id = `${d.name}-pdf-status`;
    // A refusal beside the button, where the click was; gone with the next change.
    const refusal = document.createElement('p');
    refusal.className = 'refusal';
    refusal.setAttribute('role', 'alert');
    refusal.id = `${d.name}-pdf-refusal`;
    const name = d.template.replace(/\.svg$/, '.pdf');
    let busy = false;
    // The worker and the library started as the pointer or the focus comes to the button,
    // so that the click finds them loaded.
    const warm = () => {
      startWorker();
      load().catch(() => {});
    };
    button.addEventListener('pointerenter', warm);
    button.addEventListener('focus', warm);
    button.addEventListener('click', async () => {
      if (busy) return;
      busy = true;
      refusal.textContent = '';
      const started = performance.now();
      try {
        status.textContent = 'laying out the pages…';
        const [answer] = await Promise.all([
          askWorker([...host.words(), '--template', name, '--paper', paper.value],
                    host.files ? host.files() : []), load()]);
        if (answer.status !== 0) {
          status.textContent = '';
          refusal.textContent = answer.message;
          return;
        }
        const description = answer.files[0].pages;
        // Where the click's time went, for the benchmark: the question's way to the module and
        // the answer's back, the module's work, the answer read, the library's, each step of
        // the drawing, the download.
        const { module, came, read } = answer.times;
        const times = { module, handOver: came - started - module, read };
        const drawn = performance.now();
        const bytes = await makePdf(description, (page, pages) => {
          status.textContent = `page ${page} of ${pages}`;
        }, times);
        const saved = performance.now();
        host.save(answer.files[0].name, new Blob([bytes], { type: 'application/pdf' }));
        status.textContent = '';
        const done = performance.now();
        times.library = drawn - came - read;
        times.makePdf = saved - drawn;
        times.download = done - saved;
        window.TemplatePdf.last = { pages: description.pages.length, ms: done - started,
                                    bytes: bytes.length, times };
      } catch (e) {
        status.textContent = `The PDF could not be made: ${e.message}`;
      } finally {
        busy = false;
      }
    });
    // The label and its list kept together on a narrow screen.
    const choice = document.createElement('span');
    choice.className = 'paper';
    choice.append(label, paper);
    downloads.append(choice, button, status, refusal);
    const forget = () => { refusal.textContent = ''; };
    paper.addEventListener('change', forget);
    host.form.addEventListener('input', forget);
    host.form.addEventListener('change', forget);
  }

  return { attach, makePdf, last: null };
})();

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
  // The texts a font keeps laid out, far more than a template has, so that a page making
  // PDF after PDF does not keep every label it ever set.
  const MOST_TEXTS_KEPT = 20000;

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
        // As arrays of bytes, which pdf-lib hands to the font engine as they are (the same
        // array each time, by which the engine knows a font it has read).
        const [regular, bold] = await Promise.all([fetchBytes(FONTS.regular), fetchBytes(FONTS.bold)]);
        return { regular: new Uint8Array(regular), bold: new Uint8Array(bold) };
      })();
      loading.catch(() => { loading = null; });
    }
    return loading;
  }

  // --- drawing ---------------------------------------------------------------------------
  // Each page's content is written as PDF operators in text, one string a page, and handed
  // to pdf-lib as a compressed stream: a long curve is thousands of operators, which as
  // pdf-lib's objects cost far more to make and to write out.

  // A length in the sheet's millimetres to a ten-thousandth (0.1 micrometre); a factor of a
  // matrix to a millionth. Never in exponent form, which PDF does not read.
  const mm = (v) => String(Math.round(v * 1e4) / 1e4);
  const factor = (v) => String(Math.round(v * 1e6) / 1e6);
  const rgb = ([r, g, b]) => `${factor(r)} ${factor(g)} ${factor(b)}`;

  function strokeOps(out, stroke) {
    const dash = stroke.dash ? stroke.dash.map(mm).join(' ') : '';
    out.push(`${rgb(stroke.colour)} RG ${mm(stroke.width)} w [${dash}] 0 d`);
  }

  // cairo_arc: a line from where the path stands to the arc's start, then the arc, angles
  // from +x towards +y (clockwise on the sheet), the short way round as the angles run.
  function arcOps(out, [cx, cy, r, fromDeg, toDeg]) {
    const a0 = (fromDeg * Math.PI) / 180;
    const a1 = (toDeg * Math.PI) / 180;
    out.push(`${mm(cx + r * Math.cos(a0))} ${mm(cy + r * Math.sin(a0))} l`);
    const n = Math.ceil(Math.abs(a1 - a0) / MOST_ARC_PIECE);  // none for an arc of no angle
    const step = (a1 - a0) / n;
    const h = (4 / 3) * Math.tan(step / 4);
    for (let i = 0; i < n; i += 1) {
      const t0 = a0 + i * step;
      const t1 = t0 + step;
      const [c0, s0, c1, s1] = [Math.cos(t0), Math.sin(t0), Math.cos(t1), Math.sin(t1)];
      out.push(`${mm(cx + r * (c0 - h * s0))} ${mm(cy + r * (s0 + h * c0))} ` +
               `${mm(cx + r * (c1 + h * s1))} ${mm(cy + r * (s1 - h * c1))} ` +
               `${mm(cx + r * c1)} ${mm(cy + r * s1)} c`);
    }
  }

  function pathOps(out, path) {
    out.push(`${mm(path.start[0])} ${mm(path.start[1])} m`);
    for (const piece of path.pieces) {
      if (piece.line) out.push(`${mm(piece.line[0])} ${mm(piece.line[1])} l`);
      else arcOps(out, piece.arc);
    }
    if (path.closed) out.push('h');
    strokeOps(out, path.stroke);
    out.push('S');
  }

  function rectOps(out, rect) {
    const [left, top, right, bottom] = rect.box;
    if (rect.fill) out.push(`${rgb(rect.fill)} rg`);
    if (rect.stroke) strokeOps(out, rect.stroke);
    out.push(`${mm(left)} ${mm(top)} ${mm(right - left)} ${mm(bottom - top)} re`);
    if (rect.fill && rect.stroke) out.push('B');
    else if (rect.fill) out.push('f');
    else if (rect.stroke) out.push('S');
    else out.push('n');
  }

  // A text's glyphs (in the document's subset of the font) and its advance at its size,
  // once a document for every time the text is set: a tiled part repeats its labels on
  // each tile it crosses.
  function setText(font, text, size) {
    if (!font.setTexts) font.setTexts = new Map();
    const key = `${size} ${text}`;
    let set = font.setTexts.get(key);
    if (!set) {
      set = { glyphs: font.encodeText(text).toString(), advance: font.widthOfTextAtSize(text, size) };
      font.setTexts.set(key, set);
    }
    return set;
  }

  // Text at its baseline point, turned about it, aligned by the font's advance; the last
  // matrix turns the sheet's y-down back up for the glyphs.
  function textOps(out, text, font, fontKey, layer) {
    const set = setText(font, text.text, text.size);
    const advance = set.advance;
    const start = text.align === 'middle' ? -advance / 2 : text.align === 'end' ? -advance : 0;
    if (layer.clip && !textMeets(text, font, advance, start, [layer.dx, layer.dy], layer.clip)) return;
    const turn = (text.rotate_deg * Math.PI) / 180;
    const [cos, sin] = [factor(Math.cos(turn)), factor(Math.sin(turn))];
    const minusSin = factor(-Math.sin(turn));
    out.push(`q ${cos} ${sin} ${minusSin} ${cos} ${mm(text.at[0])} ${mm(text.at[1])} cm 1 0 0 -1 0 0 cm`,
             `${rgb(text.colour)} rg BT ${fontKey()} ${mm(text.size)} Tf ${mm(start)} 0 Td ${set.glyphs} Tj ET Q`);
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

  // The page added to the document, and its content's operators (text).
  function drawPage(doc, fonts, description, sheet) {
    // The size to a millionth of a point, as cairo writes it: letter is 612 x 792, not a hair
    // over, which a renderer would round up to one more pixel.
    const points = (v) => Math.round(v * POINTS_PER_MM * 1e6) / 1e6;
    const page = doc.addPage([points(sheet.width), points(sheet.height)]);
    const keys = {};
    const fontKey = (bold) => {
      const which = bold ? 'bold' : 'regular';
      if (!keys[which]) {
        page.setFont(fonts[which]);
        keys[which] = page.fontKey.toString();
      }
      return keys[which];
    };
    const k = factor(POINTS_PER_MM);
    const out = [`q ${k} 0 0 -${k} 0 ${factor(sheet.height * POINTS_PER_MM)} cm 1 J 1 j`];
    for (const layer of sheet.layers) {
      out.push('q');
      if (layer.clip) {
        const [left, top, right, bottom] = layer.clip;
        out.push(`${mm(left)} ${mm(top)} ${mm(right - left)} ${mm(bottom - top)} re W n`);
      }
      out.push(`1 0 0 1 ${mm(layer.dx)} ${mm(layer.dy)} cm`);
      for (const shape of description.drawings[layer.drawing]) {
        if (shape.type === 'path') pathOps(out, shape);
        else if (shape.type === 'rect') rectOps(out, shape);
        else textOps(out, shape, shape.bold ? fonts.bold : fonts.regular, () => fontKey(shape.bold), layer);
      }
      out.push('Q');
    }
    out.push('Q', '');
    return { page, content: out.join('\n') };
  }

  // A page's content as a compressed stream of the document: by the browser's own zlib
  // where it has one, else by pdf-lib's.
  async function contentStream(doc, content) {
    if (typeof CompressionStream === 'undefined') return doc.context.flateStream(content);
    // Written to the compressor as bytes: a Blob of the text would cost more than the
    // compression.
    const compressor = new CompressionStream('deflate');
    const writer = compressor.writable.getWriter();
    writer.write(new TextEncoder().encode(content));
    writer.close();
    const bytes = new Uint8Array(await new Response(compressor.readable).arrayBuffer());
    return doc.context.stream(bytes, { Filter: 'FlateDecode' });
  }

  // pdf-lib's font engine with each font read once for every document made, and each text
  // laid out once in it (the glyphs' choice and advances; the subset a document embeds is
  // still its own): reading a font and laying its texts out would otherwise be done again
  // for every PDF.
  let sharedFontkit = null;
  function fontEngine() {
    if (!sharedFontkit) {
      const read = new Map();  // the font's bytes -> the font read from them
      sharedFontkit = {
        create(bytes) {
          let font = read.get(bytes);
          if (!font) {
            font = window.fontkit.create(bytes);
            const layout = font.layout.bind(font);
            const laid = new Map();  // text -> its glyph run, with the one set of features used
            font.layout = (text, features) => {
              let run = laid.get(text);
              if (!run) {
                if (laid.size >= MOST_TEXTS_KEPT) laid.clear();
                run = layout(text, features);
                laid.set(text, run);
              }
              return run;
            };
            read.set(bytes, font);
          }
          return font;
        },
      };
    }
    return sharedFontkit;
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
    doc.registerFontkit(fontEngine());
    // Each font embedded (its glyphs in use only) where some text is set in it, as cairo does.
    const fonts = {};
    for (const [which, bold] of [['regular', false], ['bold', true]]) {
      if (description.drawings.some((shapes) => shapes.some((s) => s.type === 'text' && s.bold === bold))) {
        fonts[which] = await doc.embedFont(fontBytes[which], { subset: true, features: NO_SHAPING });
      }
    }
    doc.setTitle(description.title);
    doc.setCreator(description.creator);
    const now = new Date();
    doc.setCreationDate(now);
    doc.setModificationDate(now);
    took('fonts');
    let rested = performance.now();
    const count = description.pages.length;
    const drawn = [];
    for (let i = 0; i < count; i += 1) {
      const { page, content } = drawPage(doc, fonts, description, description.pages[i]);
      drawn.push(contentStream(doc, content).then((stream) => ({ page, stream })));
      took('draw');
      progress(i + 1, count);
      took('progress');
      if (performance.now() - rested > MOST_BUSY_MS) {
        await new Promise((resolve) => setTimeout(resolve, 0));
        rested = performance.now();
        took('yield');
      }
    }
    for (const { page, stream } of await Promise.all(drawn)) page.node.addContentStream(doc.context.register(stream));
    took('compress');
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

// The design page: a form for each design subcommand, its words handed to the same C
// function the command line runs (tarvone_design, in design.wasm), the answer shown as the
// command's text report shows it (report-view.js) with its JSON behind a disclosure, the
// drawing of the design and the template's SVG, and downloads of the command's text, JSON,
// CSV and SVG, and of the tiled PDF (template-pdf.js). A refused value is shown beside its
// field with the command's message; the results before it stay as they were. The tabs
// share the frequency and the dish's diameter, as the screens share the frequency.
'use strict';

// A field: the option it gives, its label and unit, and its default (empty: the option is
// left out, so the subcommand's own default holds). kind: number (a plain number in the
// unit), length (m, mm or in, as the command line takes them), frequency (GHz with a band
// list), text, or choice (one of several options, each with its own unit).
const LENGTH_UNITS = [['m', ''], ['mm', 'mm'], ['in', 'in']];

const DESIGNS = [
  {
    name: 'dish', title: 'Dish', template: 'dish.svg', view: 'dish-view.svg',
    about: 'A parabolic dish: focal distance, depth, gain, beamwidths, the W2IMU horn for it, ' +
           'the curve table to mark out its ribs, and with a feed model its efficiency.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '10.368' },
      { option: '--diameter', kind: 'length', label: 'Diameter', value: '1' },
      { kind: 'choice', id: 'shape', label: 'Shape', choices: [
        { option: '--fd', label: 'F/D ratio', name: 'F/D ratio', unit: '', value: '0.4' },
        { option: '--focal', label: 'focal distance', name: 'Focal distance', unit: 'm', value: '0.4' },
        { option: '--depth', label: 'depth', name: 'Depth', unit: 'm', value: '0.15625' }] },
      { option: '--step', kind: 'number', label: 'V X step', unit: 'mm', value: '',
        note: 'empty: D / 40' },
      { option: '--hub', kind: 'length', label: 'Hub diameter', value: '' },
      { option: '--ribs', kind: 'number', label: 'Ribs', unit: '', value: '' },
      { option: '--surface-rms', kind: 'number', label: 'Surface RMS error', unit: 'mm',
        value: '' },
      { option: '--horn-fd', kind: 'number', label: 'Horn by formula for F/D', unit: '',
        value: '', note: 'empty: the horn scaled from F/D 0.55' },
      { option: '--feed', kind: 'text', label: 'Feed model', unit: '', value: '', models: true,
        patternFile: true, note: ', or pattern:FILE of a file chosen here; empty: 55 % efficiency' },
      { option: '--blockage', kind: 'length', label: 'Feed shadow diameter', value: '' },
    ],
  },
  {
    name: 'offset', title: 'Offset dish', view: 'offset-view.svg',
    about: 'The focal point of an offset dish from its rim: width W (the shorter diameter), ' +
           'height H (the longer) and the greatest depth d square to the rim plane.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '10.368' },
      { option: '--width', kind: 'length', label: 'Rim width W', value: '0.8' },
      { option: '--height', kind: 'length', label: 'Rim height H', value: '0.9' },
      { option: '--depth', kind: 'length', label: 'Depth d', value: '0.06' },
    ],
  },
  {
    name: 'horn', title: 'Feed horn', template: 'horn.svg',
    about: 'A W2IMU dual-mode feed horn, scaled from the F/D 0.55 design or by the formula ' +
           'method for the F/D of its dish, with its flat patterns.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '10.368' },
      { kind: 'choice', id: 'method', label: 'Method', choices: [
        { option: '--scaled', label: 'scaled from F/D 0.55', unit: '', flag: true },
        { option: '--fd', label: 'formula for F/D', name: 'F/D of the dish for the formula', unit: '',
          value: '0.6' }] },
      { option: '--seam', kind: 'number', label: 'Seam allowance', unit: 'mm', value: '',
        templateOnly: true, note: 'empty: 5 mm' },
      { option: '--sheet', kind: 'number', label: 'Sheet thickness', unit: 'mm', value: '',
        templateOnly: true, note: 'empty: 0 mm' },
    ],
  },
  {
    name: 'mesh', title: 'Mesh',
    about: 'Leakage through a wire-mesh dish surface, the gain it costs and the ground noise ' +
           'that leaks through.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '10.368' },
      { option: '--wire', kind: 'number', label: 'Wire diameter', unit: 'mm', value: '0.5' },
      { option: '--spacing', kind: 'number', label: 'Wire spacing', unit: 'mm', value: '5' },
    ],
  },
  {
    name: 'feed', title: 'Feed budget', plot: 'feed-plot.svg',
    plotLabel: 'The feed\'s efficiency against F/D and its pattern against angle',
    about: 'A feed on its own: spillover, taper, blockage and their product against F/D, the ' +
           'best F/D for it and its pattern.',
    fields: [
      { option: '--feed', kind: 'text', label: 'Feed model', unit: '', value: 'cos:2',
        models: true, patternFile: true, note: ', or pattern:FILE of a file chosen here' },
      { kind: 'choice', id: 'rows', label: 'F/D', choices: [
        { option: '--fd-range', label: 'from:to:step', name: 'F/D from:to:step', unit: '',
          value: '0.3:1.0:0.05' },
        { option: '--fd', label: 'one F/D', name: 'F/D ratio', unit: '', value: '0.4' }] },
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '',
        neededByModels: true },
      { option: '--diameter', kind: 'length', label: 'Dish diameter', value: '' },
      { option: '--blockage', kind: 'length', label: 'Feed shadow diameter', value: '' },
    ],
  },
];
// The feeds builders make, from feed-designers.js.
DESIGNS.push(...(window.FeedDesigners || []));

// Tabs of their own files (noise-tab.js) join the designs above.
DESIGNS.push(...(window.DesignTabs || []));

const FORMATS = [['text', 'txt', 'text/plain'], ['json', 'json', 'application/json'],
                 ['csv', 'csv', 'text/csv']];

let design = null;  // the module's tarvone_design
let bands = [];
let feedModels = [];  // tarvone feed --models: each model's syntax, help and needs
const state = {};  // per design: its elements and whether its results wait for its tab
window.DesignPage = { ready: false, updates: 0, lastUpdateMs: 0, downloads: [], plotsPending: 0 };

// A plot takes a few times as long as the figures: it is drawn once typing pauses.
const PLOT_AFTER_MS = 150;

// An element with its attributes (text: its text) and children, as the report view makes them.
const { element } = window.ReportView;

// The reports carry the day the page runs on, in its own time zone.
function ask(words) {
  const today = new Date();
  const answer = design(JSON.stringify(words), today.getFullYear(), today.getMonth() + 1,
                        today.getDate());
  return JSON.parse(answer);
}

// --- the forms -----------------------------------------------------------------------

function textInput(id, value, labelled) {
  return element('input', { type: 'text', id, value, inputmode: 'decimal', autocomplete: 'off',
                            spellcheck: 'false', 'aria-describedby': labelled });
}

// A measured pattern comes from a file the user chooses: its bytes go to the module, which
// reads pattern:NAME from such files alone, never from a file system of its own.
let keepPatternFile = null;
const chosenFiles = new Map();  // name -> bytes, for the PDF's worker too

function patternFileInput(id, input) {
  const chooser = element('input', { type: 'file', id: `${id}-file`, accept: '.csv,.txt,.dat,text/*',
                                     'aria-label': 'Pattern file (angle, dB) for pattern:FILE' });
  chooser.addEventListener('change', async (e) => {
    e.stopPropagation();
    const file = chooser.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    chosenFiles.set(file.name, bytes);
    keepPatternFile(file.name, bytes);
    input.value = `pattern:${file.name}`;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  return chooser;
}

// The models a page can use (none that reads a file by its name; a pattern comes from the
// field's file button): "cos:N, bw10:DEG, w2imu or can:DIAMETER".
function pageModels() {
  return feedModels.filter((m) => m.value !== 'file');
}
function listed(words) {
  return words.length < 2 ? words.join('') : `${words.slice(0, -1).join(', ')} or ${words.at(-1)}`;
}

// A field's note; the feed's fields name the models, the frequency which of them need it.
function noteOf(field) {
  if (field.models) return listed(pageModels().map((m) => m.syntax)) + (field.note || '');
  if (field.neededByModels) {
    return `needed for ${listed(pageModels().filter((m) => m.needs_frequency).map((m) => m.model))}`;
  }
  return field.note;
}

// The models offered as the feed field is typed: each model's name, with a colon where a
// value follows.
function modelList(id) {
  const list = element('datalist', { id });
  for (const m of pageModels()) {
    list.append(element('option', { value: m.value === 'none' ? m.model : `${m.model}:`,
                                    label: `${m.syntax}: ${m.help}` }));
  }
  return list;
}

function buildField(d, field) {
  const id = `${d.name}-${field.id || field.option.slice(2)}`;
  const refusal = element('p', { class: 'refusal', id: `${id}-refusal`, role: 'alert' });
  const note = noteOf(field);
  const described = `${id}-refusal${note ? ` ${id}-note` : ''}`;
  const entry = element('span', { class: 'entry' });
  const control = { field, refusal, options: [] };
  const label = element('label', { for: id, text: field.label });
  if (field.kind === 'choice') {
    const select = element('select', { id: `${id}-which`, 'aria-label': `${field.label}: which` });
    for (const c of field.choices) select.append(element('option', { value: c.option, text: c.label }));
    const input = textInput(id, field.choices[0].value || '', described);
    const unit = element('span', { text: field.choices[0].unit || '' });
    const values = field.choices.map((c) => c.value || '');
    // The input is named for the quantity it holds, which the list beside it chooses.
    const name = (c) => (c.unit ? `${c.name}, ${c.unit}` : c.name || c.label);
    select.addEventListener('change', () => {
      const c = field.choices[select.selectedIndex];
      input.value = values[select.selectedIndex];
      input.hidden = !!c.flag;
      unit.textContent = c.unit || '';
      input.setAttribute('aria-label', name(c));
    });
    input.addEventListener('input', () => { values[select.selectedIndex] = input.value; });
    input.hidden = !!field.choices[0].flag;
    label.setAttribute('for', `${id}-which`);
    input.setAttribute('aria-label', name(field.choices[0]));
    entry.append(select, input, unit);
    control.select = select;
    control.input = input;
    control.options = field.choices.map((c) => c.option);
    control.words = () => {
      const c = field.choices[select.selectedIndex];
      if (c.flag) return c.option ? [c.option] : [];
      return [c.option, input.value.trim()];
    };
  } else {
    const input = textInput(id, field.value, described);
    if (field.kind === 'text') input.setAttribute('inputmode', 'text');
    entry.append(input);
    if (field.models) {
      input.setAttribute('list', `${id}-models`);
      entry.append(modelList(`${id}-models`));
    }
    control.input = input;
    control.options = [field.option];
    let suffix = () => '';
    if (field.kind === 'length') {
      const units = element('select', { id: `${id}-unit`, 'aria-label': `${field.label}: unit` });
      for (const [name] of LENGTH_UNITS) units.append(element('option', { value: name, text: name }));
      entry.append(units);
      control.unit = units;
      suffix = () => LENGTH_UNITS[units.selectedIndex][1];
    } else if (field.kind === 'frequency') {
      entry.append(element('span', { text: 'GHz' }));
      const list = element('select', { id: `${id}-band`, 'aria-label': 'Band' });
      list.append(element('option', { value: '', text: 'band…' }));
      for (const band of bands) {
        list.append(element('option', { value: band.band,
                                         text: `${band.band} (${band.frequency_ghz} GHz)` }));
      }
      list.addEventListener('change', () => {
        const band = bands.find((b) => b.band === list.value);
        if (band) input.value = String(band.frequency_ghz);
      });
      input.addEventListener('input', () => { list.value = ''; });
      entry.append(list);
      control.band = list;
      control.options.push('--band');
    } else if (field.unit) {
      entry.append(element('span', { text: field.unit }));
    }
    if (field.patternFile) entry.append(patternFileInput(id, input));
    control.words = () => {
      if (control.band && control.band.value) return ['--band', control.band.value];
      const text = input.value.trim();
      if (text === '') return [];
      // A number alone takes the unit chosen; one typed with its unit goes as it is.
      return [field.option, /^[-+.\d]/.test(text) && /[\d.]$/.test(text) ? text + suffix() : text];
    };
  }
  const row = element('div', { class: 'field' }, label, entry, refusal);
  if (note) row.append(element('p', { class: 'note', id: `${id}-note`, text: note }));
  return { row, control };
}

function buildPanel(d) {
  const tab = element('button', { role: 'tab', id: `tab-${d.name}`, 'aria-controls': `panel-${d.name}`,
                                   'aria-selected': 'false', tabindex: '-1', type: 'button',
                                   text: d.title });
  const panel = element('section', { role: 'tabpanel', id: `panel-${d.name}`,
                                     'aria-labelledby': `tab-${d.name}`, hidden: '' });
  const form = element('form', { 'aria-label': `${d.title} inputs`, novalidate: '' });
  form.addEventListener('submit', (e) => e.preventDefault());
  form.append(element('p', { class: 'note', text: d.about }));
  const controls = [];
  for (const field of d.fields) {
    const { row, control } = buildField(d, field);
    form.append(row);
    controls.push(control);
  }
  const inches = element('input', { type: 'checkbox', id: `${d.name}-inches` });
  form.append(element('div', { class: 'field' }, element('label', { for: `${d.name}-inches`, text: 'Inches too' }),
                      element('span', { class: 'entry' }, inches)));
  const general = element('p', { class: 'general', role: 'alert', id: `${d.name}-general` });
  form.append(general);

  const results = element('div', { class: 'results', 'aria-live': 'off' });
  const downloads = element('div', { class: 'downloads', role: 'group', 'aria-label': 'Downloads' });
  for (const [format, extension] of FORMATS) {
    const b = element('button', { type: 'button', 'data-format': format,
                                  text: `Download ${extension.toUpperCase()}` });
    b.addEventListener('click', () => download(d, format));
    downloads.append(b);
  }
  if (d.template) {
    const b = element('button', { type: 'button', 'data-format': 'svg', text: 'Download SVG template' });
    b.addEventListener('click', () => download(d, 'svg'));
    downloads.append(b);
    window.TemplatePdf.attach(d, downloads, { words: () => wordsOf(d, { template: true }),
                                                files: () => [...chosenFiles], save, form });
  }
  const values = element('div', { class: 'values', id: `${d.name}-results` });
  const drawing = element('div', { class: 'drawing', role: 'img', 'aria-label': `${d.title} template` });
  drawing.hidden = true;
  // The view: the design drawn to look at, named by the drawing's own title. A plot is a
  // sheet of its own, too small to read squeezed onto a phone: there it scrolls sideways.
  const view = element('div', { class: d.plot ? 'drawing plot' : 'drawing view', role: 'img',
                                'aria-label': d.plotLabel || `${d.title} drawing` });
  view.hidden = true;
  results.append(element('h2', { text: 'Results' }), downloads, values);
  if (d.plot) {
    results.append(element('h2', { text: 'Plot' }),
                   element('div', { class: 'plot-scroll', tabindex: '0', role: 'region',
                                    'aria-label': `${d.title} plot` }, view));
  } else if (d.view) {
    results.append(element('h2', { text: 'Drawing' }), view);
  }
  if (d.template) results.append(element('h2', { text: 'Template' }), drawing);
  panel.append(element('div', { class: 'layout' }, form, results));

  state[d.name] = { d, controls, inches, general, values, drawing, view, downloads, tab, panel,
                    stale: false };
  for (const control of controls) shareField(d, control);
  form.addEventListener('input', (e) => update(d, e.timeStamp));
  form.addEventListener('change', (e) => update(d, e.timeStamp));
  return { tab, panel };
}

// --- what the tabs share ---------------------------------------------------------------

// The frequency and the dish's diameter are one for every tab that has them: typed or
// chosen in one, they are the others' too, whose results follow when they are shown.
// A field of a diameter that is not the dish's (a can's) says so with unshared.
const SHARED = { frequency: (f) => f.kind === 'frequency',
                 diameter: (f) => f.option === '--diameter' && !f.unshared };
const sharing = { frequency: [], diameter: [] };

function shareField(d, control) {
  const key = Object.keys(SHARED).find((k) => control.field.kind !== 'choice' && SHARED[k](control.field));
  if (!key) return;
  const entry = { d, control };
  sharing[key].push(entry);
  const pass = () => {
    for (const other of sharing[key]) {
      if (other === entry) continue;
      other.control.input.value = control.input.value;
      if (control.band && other.control.band) other.control.band.value = control.band.value;
      if (control.unit && other.control.unit) other.control.unit.selectedIndex = control.unit.selectedIndex;
      state[other.d.name].stale = true;
    }
  };
  entry.pass = pass;
  for (const e of [control.input, control.band, control.unit]) {
    if (e) e.addEventListener(e.tagName === 'SELECT' ? 'change' : 'input', pass);
  }
}

// --- asking and showing ------------------------------------------------------------------

function wordsOf(d, { template = false } = {}) {
  const s = state[d.name];
  const words = [d.name];
  for (const c of s.controls) {
    if (c.field.templateOnly && !template) continue;
    words.push(...c.words());
  }
  if (s.inches.checked) words.push('--units', 'in');
  return words;
}

// The field a message is about: the first option it names, of those the form gives.
function fieldOf(s, message) {
  const named = message.match(/^--[a-z-]+/);
  if (!named) return null;
  return s.controls.find((c) => c.options.includes(named[0])) || null;
}

function showRefusal(s, message) {
  for (const c of s.controls) {
    c.refusal.textContent = '';
    c.input.removeAttribute('aria-invalid');
  }
  s.general.textContent = '';
  if (!message) return;
  const c = fieldOf(s, message);
  if (c) {
    c.refusal.textContent = message;
    c.input.setAttribute('aria-invalid', 'true');
  } else {
    s.general.textContent = message;
  }
}

// An SVG of the command's, scaled to the panel's width by its viewBox; the holder (role
// img) is what a screen reader reads, by the drawing's own title where it has one.
function showDrawing(holder, svgText) {
  const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
  parsed.removeAttribute('width');
  parsed.removeAttribute('height');
  const title = parsed.getAttribute('aria-label');
  if (title) holder.setAttribute('aria-label', title);
  parsed.removeAttribute('role');
  parsed.setAttribute('aria-hidden', 'true');
  holder.replaceChildren(document.importNode(parsed, true));
  holder.hidden = false;
}

function setDownloads(s, enabled) {
  for (const b of s.downloads.querySelectorAll('button')) b.disabled = !enabled;
}

// The file of an answer that an option asked for, as text; none when it has none.
function fileText(answer, option) {
  const file = answer && answer.files.find((f) => f.option === option);
  return file ? file.text : null;
}

function update(d, since) {
  const s = state[d.name];
  // One call where one does: the results with the drawing, and the template too unless a
  // field is the template's own (a refusal of those is told apart from the design's).
  const ownTemplate = d.template && d.fields.some((f) => f.templateOnly);
  const words = [...wordsOf(d), '--format', 'json'];
  if (d.view) words.push('--view', d.view);
  if (d.template && !ownTemplate) words.push('--template', d.template);
  const answer = ask(words);
  let templateAnswer = null;
  if (answer.status === 0 && ownTemplate) {
    templateAnswer = ask([...wordsOf(d, { template: true }), '--format', 'json', '--template', d.template]);
  }
  const refused = [answer, templateAnswer].find((a) => a && a.status !== 0) || null;
  if (refused) {
    showRefusal(s, refused.message);
    setDownloads(s, false);
  } else {
    showRefusal(s, '');
    // A subcommand without a shown form: its text as it is.
    const report = answer.shown ? answer : ask([...wordsOf(d), '--format', 'text']);
    window.ReportView.show(s.values, report, answer.output);
    const template = fileText(templateAnswer || answer, '--template');
    if (template) showDrawing(s.drawing, template);
    const view = fileText(answer, '--view');
    if (view) showDrawing(s.view, view);
    setDownloads(s, true);
    if (d.plot) plotLater(d, words);
  }
  window.DesignPage.updates += 1;
  if (since !== undefined) window.DesignPage.lastUpdateMs = performance.now() - since;
}

// The plot for these words once no key has come for a moment; a later key puts it off.
function plotLater(d, words) {
  const s = state[d.name];
  if (s.plotTimer) clearTimeout(s.plotTimer);
  else window.DesignPage.plotsPending += 1;
  s.plotTimer = setTimeout(() => {
    s.plotTimer = null;
    const answer = ask([...words, '--plot', d.plot]);
    const plot = answer.status === 0 ? fileText(answer, '--plot') : null;
    // A plot the words cannot have (noise without a feed) is not left showing another's.
    if (plot) showDrawing(s.view, plot);
    else s.view.hidden = true;
    window.DesignPage.plotsPending -= 1;
  }, PLOT_AFTER_MS);
}

// The command's output as a file, named by the design and its format; the template by
// the name it was asked under.
function download(d, format) {
  let name;
  let text;
  let type;
  if (format === 'svg') {
    const answer = ask([...wordsOf(d, { template: true }), '--template', d.template]);
    if (answer.status !== 0) return showRefusal(state[d.name], answer.message);
    ({ name, text } = answer.files[0]);
    type = 'image/svg+xml';
  } else {
    const answer = ask([...wordsOf(d), '--format', format]);
    if (answer.status !== 0) return showRefusal(state[d.name], answer.message);
    const [, extension, mime] = FORMATS.find((f) => f[0] === format);
    name = `${d.name}.${extension}`;
    text = answer.output;
    type = mime;
  }
  save(name, new Blob([text], { type }));
}

function save(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = element('a', { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
  window.DesignPage.downloads.push(name);
}

// --- tabs ---------------------------------------------------------------------------------

function select(name, focus) {
  for (const s of Object.values(state)) {
    const on = s.d.name === name;
    if (on && s.stale) {
      s.stale = false;
      update(s.d);
    }
    s.tab.setAttribute('aria-selected', String(on));
    s.tab.tabIndex = on ? 0 : -1;
    s.panel.hidden = !on;
    if (on && focus) s.tab.focus();
  }
  if (location.hash !== `#${name}`) history.replaceState(null, '', `#${name}`);
}

function buildTabs() {
  const tabs = document.getElementById('tabs');
  const panels = document.getElementById('panels');
  for (const d of DESIGNS) {
    const { tab, panel } = buildPanel(d);
    tab.addEventListener('click', () => select(d.name, false));
    tabs.append(tab);
    panels.append(panel);
  }
  // The arrow keys move along the tabs, Home and End to the ends, as in any tab list.
  tabs.addEventListener('keydown', (e) => {
    const names = Object.values(state).map((s) => s.d.name);
    const at = names.indexOf(document.activeElement.id.replace('tab-', ''));
    if (at < 0) return;
    const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: names.length - 1 }[e.key];
    if (to === undefined) return;
    e.preventDefault();
    select(names[(to + names.length) % names.length], true);
  });
}

createDesignModule().then((module) => {
  design = module.cwrap ? module.cwrap('tarvone_design', 'string', ['string', 'number', 'number', 'number'])
    : (words, y, m, d) => module.ccall('tarvone_design', 'string', ['string', 'number', 'number', 'number'],
                                       [words, y, m, d]);
  keepPatternFile = (name, bytes) => {
    const at = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, at);
    module.ccall('tarvone_design_keep_file', null, ['string', 'number', 'number'], [name, at, bytes.length]);
    module._free(at);
  };
  bands = JSON.parse(ask(['bands', '--format', 'json']).output);
  feedModels = JSON.parse(ask(['feed', '--models', '--format', 'json']).output);
  buildTabs();
  // The measured dish's tab, from a file of its own (measure-tab.js).
  state.measure = window.MeasureTab.build({ module, ask, element, showDrawing, save });
  state.measure.tab.addEventListener('click', () => select('measure', false));
  document.getElementById('tabs').append(state.measure.tab);
  document.getElementById('panels').append(state.measure.panel);
  // Every tab starts from the dish's frequency and diameter.
  for (const key of Object.keys(sharing)) sharing[key].find((e) => e.d.name === 'dish').pass();
  for (const d of DESIGNS) {
    state[d.name].stale = false;
    update(d);
  }
  const wanted = location.hash.slice(1);
  select(state[wanted] ? wanted : 'dish', false);
  document.getElementById('loading').remove();
  window.DesignPage.ready = true;
});

// The design page in Debian's chromium, driven through Playwright: designs typed into its
// forms against the native program's `--format json` for the same words, its downloads
// against the native output, refusals beside their fields, the keyboard alone, the time
// from a key to the results, and the page offline.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { figure, fill, openDesignPage, results } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';

const harness = new PageHarness();
let browser;
let origin;

before(async () => {
  await harness.start();
  browser = harness.browser;
  origin = harness.origin;
});

after(() => harness.stop());

// The native program's output for the words, on today's date as the page uses it.
function native(words, { status = 0 } = {}) {
  const env = { ...process.env };
  delete env.SOURCE_DATE_EPOCH;
  const run = spawnSync(harness.native, words, { cwd: harness.work, env, encoding: 'utf8' });
  assert.equal(run.status, status, `${words.join(' ')}: ${run.stderr}`);
  return run;
}

// Text with its runs of blanks as one, in lower case: the text's columns aside.
const collapsed = (text) => text.replace(/\s+/g, ' ').trim().toLowerCase();

// The rows of a table of the native text: the lines after its heading line (and the
// header lines after that) up to an empty line, each cut into cells at its blanks, or
// into cells of a fixed width where a cell holds a blank ("1 15/16").
function textRows(text, heading, { skip = 0, width = 0 } = {}) {
  const lines = text.split(/\r?\n/);
  const at = lines.findIndex((line) => line.trim() === heading);
  if (at < 0) return null;
  const rows = [];
  for (const line of lines.slice(at + 1 + skip)) {
    if (line.trim() === '') break;
    rows.push(width ? line.match(new RegExp(`.{1,${width}}`, 'g')).map((c) => c.trim())
                    : line.trim().split(/\s+/));
  }
  return rows;
}

// The figures the page shows beyond the text's lines (the dish's values the results file
// has no line for), each against the command's JSON: within a unit of its last digit.
const BEYOND_THE_TEXT = { 'Wavelength': 'wavelength_m', 'Dish depth': 'depth_m', 'V X step': 'step_mm',
                          'Smallest diameter': 'smallest_diameter_m', 'Gain at 55% efficiency': 'gain_dbi' };

// The page's results against the native program's text and JSON for the same words: each
// figure, name, digits and unit, on a line of the text; every heading, line and note of
// it there too; each table row for row as the text prints it; the disclosure the JSON.
function assertAsTheText(seen, text, json, label) {
  assert.deepEqual(JSON.parse(seen.json), json, `${label}: the JSON disclosure`);
  const lines = text.split(/\r?\n/).map(collapsed);
  const inText = (words) => lines.some((line) => line.includes(collapsed(words)));
  // A sentence the text breaks over lines, the page may give whole.
  const whole = collapsed(text);
  assert.ok(seen.groups.length > 0, `${label}: no results shown`);
  for (const g of seen.groups) {
    if (g.heading && g.heading !== 'Parabolic dish') assert.ok(inText(g.heading), `${label}: heading ${g.heading}`);
    for (const line of [...g.lines, ...g.notes]) assert.ok(whole.includes(collapsed(line)), `${label}: line ${line}`);
    for (const f of g.figures) {
      const shown = `${f.name} ${f.value}${f.unit ? ` ${f.unit}` : ''}`;
      if (!inText(shown)) {
        const key = BEYOND_THE_TEXT[f.name];
        assert.ok(key, `${label}: "${shown}" is on no line of the text`);
        const decimals = (f.value.split('.')[1] || '').length;
        assert.ok(Math.abs(Number(f.value) - json[key]) <= 10 ** -decimals, `${label}: ${shown} for ${json[key]}`);
      }
      if (f.inches) {
        assert.ok(lines.some((line) => line.includes(collapsed(f.name)) && line.includes(collapsed(f.inches))),
                  `${label}: ${f.name} ${f.inches} is on no line of the text`);
      }
    }
  }
  const expected = {};
  if (json.design === 'dish') {
    expected.curve = [...textRows(text, 'Dimensions of parabolic curve in mm.', { skip: 3 }),
                      ...(textRows(text, `Rows of the curve beyond the ${
                        (text.match(/Rows of the curve beyond the (\d+) above/) || [])[1]} above, in mm.`) || [])];
    const hub = textRows(text, 'Radius along V R from the hub\'s edge, in mm.', { skip: 1 });
    if (hub) expected.hub = hub;
    const inches = textRows(text, 'Dimensions of parabolic curve in inches, to 1/16 in.', { skip: 3, width: 10 });
    if (inches) expected.curve_in = inches;
  } else if (json.design === 'feed') {
    expected[0] = textRows(text, 'F/D  rim deg  spillover  taper  blockage  product  edge dB  with space dB');
    expected[1] = textRows(text, 'angle deg  E-plane dB  H-plane dB');
  }
  assert.deepEqual(Object.keys(seen.tables).sort(), Object.keys(expected).sort(), `${label}: tables`);
  for (const [key, rows] of Object.entries(expected)) {
    assert.deepEqual(seen.tables[key].rows, rows, `${label}: the rows of table ${key}`);
  }
}

// Each design typed into its form, and the words the command line takes for it.
const DESIGNS = [
  { label: 'dish by F/D with a surface error and inches', design: 'dish',
    entries: [['frequency', '10.368'], ['diameter', '1'], ['shape-which', '--fd'], ['shape', '0.4'],
              ['surface-rms', '0.5'], ['inches', true]],
    words: ['dish', '--frequency', '10.368', '--diameter', '1', '--fd', '0.4', '--surface-rms', '0.5',
            '--units', 'in'] },
  { label: 'dish from a band, in inches, by its depth in mm, with a hub and ribs', design: 'dish',
    entries: [['frequency-band', '23cm'], ['diameter', '48'], ['diameter-unit', 'in'],
              ['shape-which', '--depth'], ['shape', '120mm'], ['hub', '150'], ['hub-unit', 'mm'],
              ['ribs', '8'], ['horn-fd', '0.6']],
    words: ['dish', '--band', '23cm', '--diameter', '48in', '--depth', '120mm', '--hub', '150mm',
            '--ribs', '8', '--horn-fd', '0.6'] },
  { label: 'offset dish', design: 'offset',
    entries: [['frequency', '2320MHz'], ['width', '0.8'], ['height', '900'], ['height-unit', 'mm'],
              ['depth', '0.06']],
    words: ['offset', '--frequency', '2320MHz', '--width', '0.8', '--height', '900mm', '--depth', '0.06'] },
  { label: 'horn by formula', design: 'horn',
    entries: [['frequency', '2.32'], ['method-which', '--fd'], ['method', '0.65']],
    words: ['horn', '--frequency', '2.32', '--fd', '0.65'] },
  { label: 'horn scaled', design: 'horn', entries: [['frequency', '5.76'], ['method-which', '--scaled']],
    words: ['horn', '--frequency', '5.76', '--scaled'] },
  { label: 'mesh', design: 'mesh', entries: [['frequency', '3.4'], ['wire', '0.8'], ['spacing', '6.35']],
    words: ['mesh', '--frequency', '3.4', '--wire', '0.8', '--spacing', '6.35'] },
];

// The feed's efficiency, on the dish and on its own: thousands of sines and powers in its
// integrals, and the form's default F/D rows of a cos^2 feed, whose F/D 0.5 once gave a
// rim of 90 degrees on the page (4 F/D a hair under 2 in the quadruple format).
const FEED_DESIGNS = [
  // The frequency and the diameter are the dish tab's, as every tab shares them.
  { label: 'feed with the form\'s default rows', design: 'feed', entries: [],
    words: ['feed', '--feed', 'cos:2', '--fd-range', '0.3:1.0:0.05', '--frequency', '10.368', '--diameter', '1'] },
  { label: 'dish with a coffee-can feed', design: 'dish',
    entries: [['frequency', '2.32'], ['diameter', '2'], ['shape', '0.4'], ['feed', 'can:95']],
    words: ['dish', '--frequency', '2.32', '--diameter', '2', '--fd', '0.4', '--feed', 'can:95'] },
  { label: 'dish with a feed and its shadow', design: 'dish',
    entries: [['frequency', '10.368'], ['diameter', '1'], ['shape', '0.4'], ['feed', 'cos:2'],
              ['blockage', '0.1']],
    words: ['dish', '--frequency', '10.368', '--diameter', '1', '--fd', '0.4', '--feed', 'cos:2',
            '--blockage', '0.1'] },
  { label: 'feed over a range with a dish', design: 'feed',
    entries: [['feed', 'w2imu'], ['rows', '0.35:0.7:0.05'], ['frequency', '10.368'], ['diameter', '0.9']],
    words: ['feed', '--feed', 'w2imu', '--fd-range', '0.35:0.7:0.05', '--frequency', '10.368',
            '--diameter', '0.9'] },
  { label: 'feed at one F/D', design: 'feed',
    entries: [['feed', 'bw10:120'], ['rows-which', '--fd'], ['rows', '0.45']],
    words: ['feed', '--feed', 'bw10:120', '--fd', '0.45', '--frequency', '10.368', '--diameter', '1'] },
];

// The feeds builders make, each from its own tab: the worked figures' designs.
const FEED_BUILDER_DESIGNS = [
  { label: 'coffee can for 3 cm of a given diameter', design: 'can',
    entries: [['frequency', '10.368'], ['diameter', '20.24']],
    words: ['can', '--frequency', '10.368', '--diameter', '20.24'] },
  { label: 'coffee can for a dish of F/D 0.28', design: 'can',
    entries: [['frequency', '1.296'], ['diameter', ''], ['fd', '0.28']],
    words: ['can', '--frequency', '1.296', '--fd', '0.28'] },
  { label: 'helix of 3 turns', design: 'helix', entries: [['frequency', '1.296'], ['size', '3']],
    words: ['helix', '--frequency', '1.296', '--turns', '3'] },
  { label: 'helix for a dish, at 12.5 degrees', design: 'helix',
    entries: [['frequency-band', '13cm'], ['size-which', '--fd'], ['size', '0.65'], ['pitch', '12.5']],
    words: ['helix', '--band', '13cm', '--fd', '0.65', '--pitch', '12.5'] },
  { label: 'patch on FR4', design: 'patch',
    entries: [['frequency', '1.296'], ['substrate', 'fr4:1.6']],
    words: ['patch', '--frequency', '1.296', '--substrate', 'fr4:1.6'] },
];

async function expectDesignsAsTheCommandLine(designs) {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  for (const c of designs) {
    // Each from the form's defaults.
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, c.design, c.entries);
    const json = JSON.parse(native([...c.words, '--format', 'json']).stdout);
    assertAsTheText(await results(page, c.design), native(c.words).stdout, json, c.label);
    const refusals = await page.locator(`#panel-${c.design} .refusal:not(:empty)`).allTextContents();
    assert.deepEqual(refusals, [], c.label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
}

test('designs typed into the forms show the command line\'s text report, its JSON behind a disclosure',
     () => expectDesignsAsTheCommandLine(DESIGNS));
test('the feed\'s efficiency shows as the command line\'s text report',
     () => expectDesignsAsTheCommandLine(FEED_DESIGNS));
test('the can, helix and patch tabs show the command line\'s text report and its JSON',
     () => expectDesignsAsTheCommandLine(FEED_BUILDER_DESIGNS));

// The date line of a report is the day's: the page's and the program's may straddle midnight.
const undated = (text) => text.split('\n').filter((line) => !line.includes('TARVONE.EXE')).join('\n');

async function downloaded(page, format) {
  const [file] = await Promise.all([page.waitForEvent('download'),
                                    page.click(`#panel-dish .downloads button[data-format=${format}]`)]);
  return { name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path()) };
}

test('the downloads are the command line\'s output, named by design and format', async () => {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(origin, context);
  await fill(page, 'dish', [['frequency', '10.368'], ['diameter', '1'], ['shape', '0.4'], ['step', '12.5']]);
  const words = ['dish', '--frequency', '10.368', '--diameter', '1', '--fd', '0.4', '--step', '12.5'];

  const text = await downloaded(page, 'text');
  assert.equal(text.name, 'dish.txt');
  const nativeText = native(words).stdout;
  assert.ok(nativeText.includes('\r\n'), 'the text has the results file\'s CR LF');
  assert.equal(undated(text.bytes.toString('latin1')), undated(nativeText));

  const csv = await downloaded(page, 'csv');
  assert.equal(csv.name, 'dish.csv');
  assert.equal(csv.bytes.toString('latin1'), native([...words, '--format', 'csv']).stdout);

  const json = await downloaded(page, 'json');
  assert.equal(json.name, 'dish.json');
  assert.deepEqual(JSON.parse(json.bytes), JSON.parse(native([...words, '--format', 'json']).stdout));

  const svg = await downloaded(page, 'svg');
  assert.equal(svg.name, 'dish.svg');
  const folder = fs.mkdtempSync(path.join(harness.work, 'svg-'));
  const run = spawnSync(harness.native, [...words, '--template', 'dish.svg'], { cwd: folder });
  assert.equal(run.status, 0);
  assert.equal(svg.bytes.toString('utf8'), fs.readFileSync(path.join(folder, 'dish.svg'), 'utf8'));
  // And the drawing in the page is that template.
  assert.equal(await page.locator('#panel-dish .drawing:not(.view) svg text').first().textContent(),
               'tarvone 2.0.0: dish rib template, 1:1');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The drawing of the design: the command line's --view for the same words, scaled to the
// panel, named for a screen reader by its own title; the offset's too, the feed's plot as
// --plot draws it, and the horn's tab shows its patterns.
const VIEWS = [
  { design: 'dish', entries: [['frequency', '1.296'], ['diameter', '1.2'], ['shape', '0.45'], ['hub', '0.1']],
    words: ['dish', '--frequency', '1.296', '--diameter', '1.2', '--fd', '0.45', '--hub', '0.1'],
    title: 'Side section of the dish, 1200.0 mm across' },
  { design: 'offset', entries: [['width', '460'], ['width-unit', 'mm'], ['height', '0.5'], ['depth', '0.043'],
                                ['inches', true]],
    words: ['offset', '--frequency', '10.368', '--width', '460mm', '--height', '0.5', '--depth', '0.043',
            '--units', 'in'],
    title: 'Side section of the offset dish' },
  { design: 'feed', entries: [['feed', 'cos:4'], ['frequency', '10.368'], ['diameter', '1'], ['blockage', '0.1']],
    words: ['feed', '--feed', 'cos:4', '--fd-range', '0.3:1.0:0.05', '--frequency', '10.368', '--diameter', '1',
            '--blockage', '0.1'],
    option: '--plot', holder: '.drawing.plot', title: 'The feed\'s efficiency against F/D' },
];

test('each design\'s drawing is the command line\'s view, scaled to the panel', async () => {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  for (const v of VIEWS) {
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, v.design, v.entries);
    await page.waitForFunction(() => DesignPage.plotsPending === 0);
    const folder = fs.mkdtempSync(path.join(harness.work, 'view-'));
    const run = spawnSync(harness.native, [...v.words, v.option || '--view', 'view.svg'], { cwd: folder });
    assert.equal(run.status, 0, `${v.design}: ${run.stderr}`);
    const svg = fs.readFileSync(path.join(folder, 'view.svg'), 'utf8');
    // Both parsed alike, without what the page changes to scale it and name its holder.
    const holderOf = `#panel-${v.design} ${v.holder || '.drawing.view'}`;
    const same = await page.evaluate(({ holder, text }) => {
      const shown = document.querySelector(`${holder} svg`).cloneNode(true);
      shown.removeAttribute('aria-hidden');
      const native = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
      for (const a of ['width', 'height', 'role']) native.removeAttribute(a);
      const xml = new XMLSerializer();
      return xml.serializeToString(shown) === xml.serializeToString(native);
    }, { holder: holderOf, text: svg });
    assert.ok(same, `${v.design}: the page's drawing is not the command line's`);
    const holder = page.locator(holderOf);
    assert.equal(await holder.getAttribute('role'), 'img');
    assert.ok((await holder.getAttribute('aria-label')).startsWith(v.title), v.design);
    assert.ok(await holder.isVisible(), v.design);
  }
  await page.click('#tab-horn');
  assert.ok(await page.locator('#panel-horn .drawing svg #taper-sector').count() === 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A value the command refuses: its message beside the field, the results before it as they
// were, and no download to be had.
const REFUSALS = [
  { design: 'dish', field: 'shape', value: '0.2', option: '--fd',
    words: ['dish', '--frequency', '10.368', '--diameter', '1', '--fd', '0.2'] },
  { design: 'dish', field: 'frequency', value: '200', option: '--frequency',
    words: ['dish', '--frequency', '200', '--diameter', '1', '--fd', '0.4'] },
  { design: 'dish', field: 'diameter', value: 'big', option: '--diameter',
    words: ['dish', '--frequency', '10.368', '--diameter', 'big', '--fd', '0.4'] },
  { design: 'horn', field: 'method', value: '0.9', option: '--fd', setup: [['method-which', '--fd']],
    words: ['horn', '--frequency', '10.368', '--fd', '0.9'] },
  { design: 'horn', field: 'seam', value: '60', option: '--seam',
    words: ['horn', '--frequency', '10.368', '--scaled', '--seam', '60', '--template', 'h.svg'] },
  { design: 'mesh', field: 'spacing', value: '100', option: '--spacing',
    words: ['mesh', '--frequency', '10.368', '--wire', '0.5', '--spacing', '100'] },
  { design: 'offset', field: 'depth', value: '0', option: '--depth',
    words: ['offset', '--frequency', '10.368', '--width', '0.8', '--height', '0.9', '--depth', '0'] },
  { design: 'feed', field: 'feed', value: 'cos:0', option: '--feed', words: ['feed', '--feed', 'cos:0'] },
];

test('a refused value is told beside its field with the command\'s message, nothing else changes', async () => {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(origin, context);
  for (const r of REFUSALS) {
    const label = `${r.design} ${r.option} ${r.value}`;
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, r.design, r.setup || []);
    // The results just before the key that makes the value refused.
    await fill(page, r.design, [[r.field, r.value.slice(0, -1)]]);
    const before = await results(page, r.design);
    await page.locator(`#${r.design}-${r.field}`).press(r.value.slice(-1));
    const message = native(r.words, { status: 2 }).stderr.replace(/^tarvone: /, '').trimEnd();
    assert.ok(message.startsWith(r.option), `${label}: ${message}`);
    assert.equal(await page.locator(`#${r.design}-${r.field}-refusal`).textContent(), message, label);
    assert.equal(await page.locator(`#${r.design}-${r.field}`).getAttribute('aria-invalid'), 'true', label);
    assert.deepEqual(await page.locator(`#panel-${r.design} .refusal:not(:empty)`).count(), 1, label);
    assert.deepEqual(await results(page, r.design), before, `${label}: the results stay`);
    for (const button of await page.locator(`#panel-${r.design} .downloads button`).all()) {
      assert.ok(await button.isDisabled(), `${label}: a download is offered`);
    }
    assert.deepEqual(await page.evaluate(() => DesignPage.downloads), [], label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A measured pattern on the page comes from a file its user chooses, read as the program
// reads it (a byte order mark and all); a name of the page's own file system (a device that
// never ends, the terminal) or a file not chosen reaches nothing.
test('a pattern file chosen on the page gives the program\'s budget; no other file is reached',
     async () => {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  const file = path.join(harness.work, 'horn.csv');
  fs.writeFileSync(file, '\uFEFFangle,dB\n0,0\n30,-3\n60,-12\n90,-27\n');
  await page.click('#tab-feed');
  await page.setInputFiles('#feed-feed-file', file);
  await page.waitForFunction(() => document.getElementById('feed-feed').value === 'pattern:horn.csv');
  const words = ['feed', '--feed', 'pattern:horn.csv', '--fd-range', '0.3:1.0:0.05'];
  assertAsTheText(await results(page, 'feed'), native(words).stdout,
                  JSON.parse(native([...words, '--format', 'json']).stdout), 'chosen pattern');
  for (const name of ['/dev/urandom', '/dev/tty', '/design.wasm', 'other.csv']) {
    await fill(page, 'feed', [['feed', `pattern:${name}`]]);
    assert.equal(await page.locator('#feed-feed-refusal').textContent(),
                 `--feed pattern:${name}: ${name} is not a file chosen on this page (the page reads ` +
                 'a pattern only from a file you choose)', name);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page works with the keyboard alone', async () => {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(origin, context);
  // From the top of the page: Tab to the dish tab (a few presses, not more than the page
  // has things to focus), the arrow keys along the tabs.
  const focusable = await page.evaluate(() => document.querySelectorAll('a, button, input, select, [tabindex]').length);
  for (let presses = 0; !(await page.evaluate(() => document.activeElement.getAttribute('role') === 'tab'));
       presses += 1) {
    assert.ok(presses <= focusable, `no tab after ${presses} presses of Tab`);
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-dish');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-offset');
  assert.ok(await page.locator('#panel-offset').isVisible());
  await page.keyboard.press('ArrowLeft');
  // Into the form: frequency, its band list, then the diameter; typed over from the keys.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'dish-frequency');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'dish-diameter');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('1.2');
  assert.equal(figure(await results(page, 'dish'), 'Antenna diameter'), '1.200 m');

  // A step for a table longer than the results file's 51 rows: every 10 mm from the vertex
  // to the rim 600 mm out is 61 rows, every one shown.
  await page.locator('#dish-step').focus();
  await page.keyboard.type('10');
  assert.equal((await results(page, 'dish')).tables.curve.rows.length, 61);

  // A download from the keyboard: Tab to the button, Enter.
  await page.locator('#panel-dish .downloads button[data-format=json]').focus();
  const [file] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.equal(file.suggestedFilename(), 'dish.json');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the calculator page and the design page link to each other; once loaded it works offline', async () => {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  await page.click('a[href="index.html"]');
  await page.waitForURL(`${origin}/index.html`);
  await page.click('a[href="design.html"]');
  await page.waitForFunction(() => window.DesignPage && DesignPage.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.DesignPage && DesignPage.ready, null, { timeout: 20000 });
  await fill(page, 'mesh', [['wire', '1']]);
  assert.equal(figure(await results(page, 'mesh'), 'Wire diameter'), '1.000 mm');
  await context.close();
});

// The dish screen's own figures for its default dish (1.296 GHz, 10 m, F/D 0.5), with the
// screen's names, units and digits; and the curve table of the widest kind (a hub and
// inches) whole at 1280 px, in a region that scrolls sideways on a 360 px phone.
test('the dish\'s results are the screen\'s figures; its curve table whole at 1280 px, scrolling on a phone',
     async () => {
  for (const [width, height] of [[1280, 1000], [360, 740]]) {
    const context = await browser.newContext({ viewport: { width, height } });
    const page = await openDesignPage(origin, context);
    await fill(page, 'dish', [['frequency', '1.296'], ['diameter', '10'], ['shape', '0.5']]);
    const seen = await results(page, 'dish');
    const published = { 'Antenna frequency': '1.296 GHz', 'Antenna diameter': '10.00 m',
                        'Focal distance': '5.000 m', 'Antenna beamwidth': '1.619 deg',
                        'Gain at 55% efficiency': '40.06 dB', 'Optimum feed beam width': '106.3 deg',
                        'Space taper at dish rim': '-1.94 dB', 'Maximum mesh hole size': '23.1 mm' };
    for (const [name, value] of Object.entries(published)) assert.equal(figure(seen, name), value, `${width} px: ${name}`);
    assert.equal(figure(seen, 'F/D ratio'), '0.500');
    // The JSON is there for those who open it, and shut until then.
    const details = page.locator('#dish-results details.json');
    assert.equal(await details.locator('summary').textContent(), 'JSON');
    assert.equal(await details.evaluate((d) => d.open), false);
    await page.screenshot({ path: path.join(harness.out, `design-dish-results-${width}.png`), fullPage: true });

    await fill(page, 'dish', [['hub', '0.5'], ['inches', true]]);
    const tables = await page.evaluate(() => [...document.querySelectorAll('#dish-results .table-scroll')].map((r) => {
      const cells = r.querySelectorAll('tr:first-child th');
      return { key: r.querySelector('table').dataset.table, scrolls: r.scrollWidth - r.clientWidth,
               right: r.getBoundingClientRect().right, focusable: r.tabIndex === 0,
               lastRight: cells[cells.length - 1].getBoundingClientRect().right };
    }));
    assert.deepEqual(tables.map((t) => t.key), ['curve', 'hub', 'curve_in']);
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(wide <= 0, `${width} px: the page is ${wide} px wider than the window`);
    for (const t of tables) {
      assert.ok(t.right <= width && t.focusable, `${width} px: table ${t.key} beyond the window`);
      if (width === 1280) {
        assert.ok(t.scrolls <= 0 && t.lastRight <= t.right, `1280 px: table ${t.key} is cut by ${t.scrolls} px`);
      }
    }
    // On the phone a table wider than the window scrolls to its last column.
    const region = page.locator('#dish-results .table-scroll:has(table[data-table=curve_in])');
    await region.evaluate((r) => { r.scrollLeft = r.scrollWidth; });
    const last = await region.evaluate((r) => {
      const cells = r.querySelectorAll('tr:first-child th');
      return cells[cells.length - 1].getBoundingClientRect().right;
    });
    assert.ok(last <= width + 0.5, `${width} px: the inch table's last column ends at ${last} px`);
    await page.screenshot({ path: path.join(harness.out, `design-dish-tables-${width}.png`), fullPage: true });
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

// As the screens share the frequency: typed in one tab, or chosen from its band list, it is
// every tab's, and so is the dish's diameter; the tab shown works with them.
test('the tabs share the frequency and the diameter', async () => {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  await fill(page, 'dish', [['frequency', '2.32'], ['diameter', '2000'], ['diameter-unit', 'mm']]);
  await fill(page, 'feed', [['feed', 'can:95']]);
  for (const design of ['offset', 'horn', 'mesh', 'feed']) {
    assert.equal(await page.locator(`#${design}-frequency`).inputValue(), '2.32', design);
  }
  assert.equal(await page.locator('#feed-diameter').inputValue(), '2000');
  assert.equal(await page.locator('#feed-diameter-unit').inputValue(), 'mm');
  const words = ['feed', '--feed', 'can:95', '--fd-range', '0.3:1.0:0.05', '--frequency', '2.32', '--diameter', '2000mm'];
  assert.deepEqual(JSON.parse((await results(page, 'feed')).json), JSON.parse(native([...words, '--format', 'json']).stdout));
  // A band chosen in the mesh tab is the dish's frequency when the dish tab is shown again.
  await fill(page, 'mesh', [['frequency-band', '23cm']]);
  await page.click('#tab-dish');
  assert.equal(await page.locator('#dish-frequency-band').inputValue(), '23cm');
  assert.equal(figure(await results(page, 'dish'), 'Antenna frequency'), '1.296 GHz');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The feed fields offer the models of the command line's table (feed --models), those
// a page can use: none that reads a file.
test('the feed fields offer the models tarvone feed --models lists', async () => {
  const models = JSON.parse(native(['feed', '--models', '--format', 'json']).stdout);
  const usable = models.filter((m) => m.value !== 'file');
  assert.ok(usable.some((m) => m.model === 'can'), 'the list has the can');
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  for (const id of ['dish-feed', 'feed-feed']) {
    const offered = await page.evaluate((field) => {
      const input = document.getElementById(field);
      return [...input.list.options].map((o) => o.value);
    }, id);
    assert.deepEqual(offered, usable.map((m) => (m.value === 'none' ? m.model : `${m.model}:`)), id);
    const note = await page.locator(`#${id}-note`).textContent();
    for (const m of usable) assert.ok(note.includes(m.syntax), `${id}: ${m.syntax} in "${note}"`);
  }
  // "can", "can or patch", "a, b or c": the names as a sentence lists them.
  const needing = usable.filter((m) => m.needs_frequency).map((m) => m.model);
  const listed = needing.length > 1 ? `${needing.slice(0, -1).join(', ')} or ${needing.at(-1)}` : needing[0];
  assert.equal(await page.locator('#feed-frequency-note').textContent(), `needed for ${listed}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A screen reader hears what each field holds: the F/D field is "F/D ratio", not the
// "Shape" of the list that chooses what it holds.
test('each input is named for the quantity it holds', async () => {
  const context = await browser.newContext();
  const page = await openDesignPage(origin, context);
  const CHOICES = [
    { design: 'dish', which: 'shape-which', names: { '--fd': 'F/D ratio', '--focal': 'Focal distance, m', '--depth': 'Depth, m' } },
    { design: 'horn', which: 'method-which', names: { '--fd': 'F/D of the dish for the formula' } },
    { design: 'feed', which: 'rows-which', names: { '--fd-range': 'F/D from:to:step', '--fd': 'F/D ratio' } },
  ];
  for (const c of CHOICES) {
    await page.click(`#tab-${c.design}`);
    for (const [option, name] of Object.entries(c.names)) {
      await page.selectOption(`#${c.design}-${c.which}`, option);
      const input = page.getByRole('textbox', { name, exact: true });
      assert.equal(await input.count(), 1, `${c.design} ${option}: no input named "${name}"`);
      assert.equal(await input.getAttribute('id'), `${c.design}-${c.which.replace('-which', '')}`);
    }
  }
  for (const wrong of ['Shape', 'Method', 'F/D']) {
    assert.equal(await page.getByRole('textbox', { name: wrong, exact: true }).count(), 0, wrong);
  }
  // Every other input has a name of its own: none is empty, no two in a tab are alike.
  for (const design of ['dish', 'offset', 'horn', 'mesh', 'feed']) {
    await page.click(`#tab-${design}`);
    const names = [];
    for (const box of await page.locator(`#panel-${design} input[type=text]:not([hidden])`).all()) {
      const id = await box.getAttribute('id');
      const label = await page.evaluate((i) => {
        const e = document.getElementById(i);
        return e.getAttribute('aria-label') || (e.labels[0] && e.labels[0].textContent) || '';
      }, id);
      assert.ok(label, `${id} has no name`);
      names.push(label);
    }
    assert.equal(new Set(names).size, names.length, `${design}: ${names.join(', ')}`);
  }
  await context.close();
});

// Every design's panel, on a 360 px phone and at 200 % zoom of a 1280 px window: nothing
// wider than the page, every field and download in view when scrolled to, the drawings'
// labels as high as small print.
test('the page fits a 360 px phone and 200 % zoom', async () => {
  for (const [label, options] of [['360 px', { viewport: { width: 360, height: 740 } }],
                                  ['200 %', { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }]]) {
    const context = await browser.newContext(options);
    const page = await openDesignPage(origin, context);
    for (const name of ['dish', 'offset', 'horn', 'mesh', 'feed']) {
      await page.click(`#tab-${name}`);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      assert.ok(wide <= 0, `${label}, ${name}: the page is ${wide} px wider than the window`);
      const outside = await page.evaluate((n) => [...document.querySelectorAll(
        `#panel-${n} input:not([hidden]), #panel-${n} select, #panel-${n} button`)]
        .filter((e) => { const r = e.getBoundingClientRect(); return r.left < 0 || r.right > window.innerWidth; })
        .map((e) => e.id || e.textContent), name);
      assert.deepEqual(outside, [], `${label}, ${name}: controls beyond the window's edge`);
      // The drawing fills the panel's width, its labels still a readable size.
      const view = await page.evaluate((n) => {
        const svg = document.querySelector(`#panel-${n} .drawing.view svg`);
        if (!svg) return null;
        const label = svg.querySelector('text:not([font-weight])');
        const box = svg.getBoundingClientRect();
        return { right: box.right, px: label.getBoundingClientRect().height };
      }, name);
      if (view) {
        assert.ok(view.right <= options.viewport.width, `${label}, ${name}: the drawing is wider than the window`);
        assert.ok(view.px >= 11, `${label}, ${name}: the drawing's labels are ${view.px.toFixed(1)} px high`);
      }
    }
    await context.close();
  }
});

// axe-core's rules on every panel, with a refusal shown: no serious or critical finding.
test('the page has no serious or critical accessibility finding', async () => {
  const axe = fileURLToPath(import.meta.resolve('axe-core/axe.min.js'));
  // The page's policy admits only its own scripts; the checker comes in from outside it.
  const context = await browser.newContext({ bypassCSP: true });
  const page = await openDesignPage(origin, context);
  await page.addScriptTag({ path: axe });
  await page.fill('#dish-shape', '0.2');
  for (const name of ['dish', 'offset', 'horn', 'mesh', 'feed']) {
    await page.click(`#tab-${name}`);
    const findings = await page.evaluate(async () => (await axe.run(document)).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(findings, [], name);
  }
  await context.close();
});

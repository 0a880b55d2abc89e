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

import { fill, openDesignPage } from './design_helpers.mjs';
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

// What the page shows: its values table as name -> text, and each row table by name.
function shown(page, design) {
  return page.evaluate((name) => {
    const panel = document.getElementById(`panel-${name}`);
    const values = {};
    for (const row of panel.querySelectorAll('.values table:not([data-table]) tr')) {
      const cells = row.querySelectorAll('td');
      if (cells.length === 2) values[cells[0].textContent] = cells[1].textContent;
    }
    const tables = {};
    for (const table of panel.querySelectorAll('table[data-table]')) {
      const columns = [...table.querySelectorAll('th')].map((th) => th.textContent);
      tables[table.dataset.table] = [...table.querySelectorAll('tbody tr')].map((tr) =>
        Object.fromEntries([...tr.querySelectorAll('td')].map((td, i) => [columns[i], td.textContent])));
    }
    return { values, tables };
  }, design);
}

// The page's values against the command's JSON, value for value: numbers equal as numbers,
// words as words, each row of each table.
function assertSameValues(seen, json, label) {
  const flat = {};
  const tables = {};
  const walk = (prefix, object) => {
    for (const [key, value] of Object.entries(object)) {
      if (Array.isArray(value) && value.length && typeof value[0] === 'object') tables[prefix + key] = value;
      else if (Array.isArray(value)) flat[prefix + key] = value.join('; ');
      else if (value !== null && typeof value === 'object') walk(`${prefix}${key}.`, value);
      else flat[prefix + key] = value;
    }
  };
  walk('', json);
  const same = (text, value, where) => {
    if (typeof value === 'number') assert.equal(Number(text), value, `${label}: ${where}`);
    else assert.equal(text, value === null ? '' : String(value), `${label}: ${where}`);
  };
  const missing = Object.keys(flat).filter((k) => !(k in seen.values));
  const extra = Object.keys(seen.values).filter((k) => !(k in flat));
  assert.deepEqual({ missing, extra }, { missing: [], extra: [] }, `${label}: names`);
  for (const [key, value] of Object.entries(flat)) same(seen.values[key], value, key);
  assert.deepEqual(Object.keys(seen.tables).sort(), Object.keys(tables).sort(), `${label}: tables`);
  for (const [key, rows] of Object.entries(tables)) {
    assert.equal(seen.tables[key].length, rows.length, `${label}: rows of ${key}`);
    rows.forEach((row, i) => {
      for (const [column, value] of Object.entries(row)) {
        same(seen.tables[key][i][column], value ?? null, `${key}[${i}].${column}`);
      }
    });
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
  { label: 'feed with the form\'s default rows', design: 'feed', entries: [],
    words: ['feed', '--feed', 'cos:2', '--fd-range', '0.3:1.0:0.05'] },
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
    words: ['feed', '--feed', 'bw10:120', '--fd', '0.45'] },
];

// The feeds builders make, each from its own tab: the worked figures' designs.
const FEED_BUILDER_DESIGNS = [
  { label: 'coffee can for 3 cm of a given diameter', design: 'can',
    entries: [['frequency', '10.368'], ['diameter', '20.24']],
    words: ['can', '--frequency', '10.368', '--diameter', '20.24'] },
  { label: 'coffee can for a dish of F/D 0.28', design: 'can', entries: [['fd', '0.28']],
    words: ['can', '--frequency', '1.296', '--fd', '0.28'] },
  { label: 'helix of 3 turns', design: 'helix', entries: [['size', '3']],
    words: ['helix', '--frequency', '1.296', '--turns', '3'] },
  { label: 'helix for a dish, at 12.5 degrees', design: 'helix',
    entries: [['frequency-band', '13cm'], ['size-which', '--fd'], ['size', '0.65'], ['pitch', '12.5']],
    words: ['helix', '--band', '13cm', '--fd', '0.65', '--pitch', '12.5'] },
  { label: 'patch on FR4', design: 'patch', entries: [['substrate', 'fr4:1.6']],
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
    assertSameValues(await shown(page, c.design), json, c.label);
    const refusals = await page.locator(`#panel-${c.design} .refusal:not(:empty)`).allTextContents();
    assert.deepEqual(refusals, [], c.label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
}

test('designs typed into the forms show the command line\'s JSON value for value',
     () => expectDesignsAsTheCommandLine(DESIGNS));
test('the feed\'s efficiency shows the command line\'s JSON value for value',
     () => expectDesignsAsTheCommandLine(FEED_DESIGNS));
test('the can, helix and patch tabs show the command line\'s JSON value for value',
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
    const before = await shown(page, r.design);
    await page.locator(`#${r.design}-${r.field}`).press(r.value.slice(-1));
    const message = native(r.words, { status: 2 }).stderr.replace(/^tarvone: /, '').trimEnd();
    assert.ok(message.startsWith(r.option), `${label}: ${message}`);
    assert.equal(await page.locator(`#${r.design}-${r.field}-refusal`).textContent(), message, label);
    assert.equal(await page.locator(`#${r.design}-${r.field}`).getAttribute('aria-invalid'), 'true', label);
    assert.deepEqual(await page.locator(`#panel-${r.design} .refusal:not(:empty)`).count(), 1, label);
    assert.deepEqual(await shown(page, r.design), before, `${label}: the results stay`);
    for (const button of await page.locator(`#panel-${r.design} .downloads button`).all()) {
      assert.ok(await button.isDisabled(), `${label}: a download is offered`);
    }
    assert.deepEqual(await page.evaluate(() => DesignPage.downloads), [], label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page works with the keyboard alone, and a key\'s results come within 50 ms', async () => {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(origin, context);
  // From the top of the page: Tab to the dish tab, the arrow keys along the tabs.
  await page.keyboard.press('Tab');
  while (!(await page.evaluate(() => document.activeElement.getAttribute('role') === 'tab'))) {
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
  assert.equal((await shown(page, 'dish')).values.diameter_m, '1.2');

  // The step for a table of more than 40 rows, then each key timed to its results.
  await page.locator('#dish-step').focus();
  await page.keyboard.type('12.5');
  assert.ok((await shown(page, 'dish')).tables.curve.length >= 40);
  const times = [];
  for (const key of ['Backspace', '5', 'Backspace', '5']) {
    await page.keyboard.press(key);
    times.push(await page.evaluate(() => DesignPage.lastUpdateMs));
  }
  assert.ok(Math.max(...times) < 50, `key to results: ${times.map((t) => t.toFixed(1)).join(', ')} ms`);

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
  assert.equal((await shown(page, 'mesh')).values.wire_diameter_mm, '1');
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

// The design page's noise tab in Debian's chromium: what it shows for the words typed into
// it is the native program's `noise --format json` for the same words, value for value
// (the model's lines and the feed comparison's rows too), and its plot is the command's.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { fill, openDesignPage } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';

const harness = new PageHarness();

before(() => harness.start());
after(() => harness.stop());

function native(words, cwd = harness.work) {
  const run = spawnSync(harness.native, words, { cwd, encoding: 'utf8' });
  assert.equal(run.status, 0, `${words.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

// The tab's values table as name -> text, and its row tables by name.
function shown(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('panel-noise');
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
  });
}

// Every value of the command's JSON on the page, numbers equal as numbers.
function assertSame(seen, json, label) {
  const same = (text, value, where) => {
    if (typeof value === 'number') assert.equal(Number(text), value, `${label}: ${where}`);
    else assert.equal(text, String(value), `${label}: ${where}`);
  };
  const names = [];
  for (const [key, value] of Object.entries(json)) {
    if (Array.isArray(value) && value.length && typeof value[0] === 'object') {
      assert.equal(seen.tables[key].length, value.length, `${label}: rows of ${key}`);
      value.forEach((row, i) => {
        for (const [column, cell] of Object.entries(row)) same(seen.tables[key][i][column], cell, `${key}[${i}].${column}`);
      });
    } else {
      names.push(key);
      same(seen.values[key], Array.isArray(value) ? value.join('; ') : value, key);
    }
  }
  assert.deepEqual(Object.keys(seen.values).sort(), names.sort(), `${label}: names`);
}

const CASES = [
  { label: 'the tab as it opens: cos:2 on 3 m of F/D 0.4 at 1296 MHz in a 100 SFU sun', entries: [],
    words: ['noise', '--frequency', '1.296', '--diameter', '3', '--fd', '0.4', '--feed', 'cos:2',
            '--lna-nf', '0.5', '--flux', '100'] },
  { label: 'the worked station with its echo', entries: [
    ['aperture-which', '--efficiency'], ['aperture', '0.55'], ['spillover', '0.916'], ['sky', '6'],
    ['line-loss', '0.1'], ['lna-which', '--lna-temp'], ['lna', '35'], ['beam-correction', 'empirical'],
    ['eme-power', '100'], ['bandwidth', '50']],
    words: ['noise', '--frequency', '1.296', '--diameter', '3', '--fd', '0.4', '--efficiency', '0.55',
            '--spillover', '0.916', '--sky', '6', '--line-loss', '0.1', '--lna-temp', '35', '--flux', '100',
            '--beam-correction', 'empirical', '--eme-power', '100', '--bandwidth', '50'] },
  { label: 'every feed compared, with a mesh and a measured Y, in inches', entries: [
    ['frequency-band', '13cm'], ['diameter', '90'], ['diameter-unit', 'in'], ['wire', '1'], ['spacing', '12'],
    ['flux', '75'], ['measured-y', '9.5'], ['feeds-which', '--compare-feeds'], ['inches', true]],
    words: ['noise', '--band', '13cm', '--diameter', '90in', '--fd', '0.4', '--feed', 'cos:2', '--wire', '1',
            '--spacing', '12', '--lna-nf', '0.5', '--flux', '75', '--measured-y', '9.5', '--compare-feeds',
            '--units', 'in'] },
];

test('the noise tab shows the command line\'s JSON value for value', async () => {
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#noise');
  for (const c of CASES) {
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, 'noise', c.entries);
    const refusals = await page.locator('#panel-noise .refusal:not(:empty), #noise-general:not(:empty)')
      .allTextContents();
    assert.deepEqual(refusals, [], c.label);
    assertSame(await shown(page), JSON.parse(native([...c.words, '--format', 'json'])), c.label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the noise tab\'s plot is the command\'s, and none without a feed', async () => {
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#noise');
  await fill(page, 'noise', [['diameter', '2.4']]);
  await page.waitForFunction(() => DesignPage.plotsPending === 0);
  const folder = fs.mkdtempSync(path.join(harness.work, 'noise-'));
  native(['noise', '--frequency', '1.296', '--diameter', '2.4', '--fd', '0.4', '--feed', 'cos:2',
          '--lna-nf', '0.5', '--flux', '100', '--plot', 'plot.svg'], folder);
  const svg = fs.readFileSync(path.join(folder, 'plot.svg'), 'utf8');
  const same = await page.evaluate((text) => {
    const holder = document.querySelector('#panel-noise .drawing.plot');
    const shownSvg = holder.querySelector('svg').cloneNode(true);
    shownSvg.removeAttribute('aria-hidden');
    const nativeSvg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    for (const a of ['width', 'height', 'role']) nativeSvg.removeAttribute(a);
    const xml = new XMLSerializer();
    return { equal: xml.serializeToString(shownSvg) === xml.serializeToString(nativeSvg),
             label: holder.getAttribute('aria-label') };
  }, svg);
  assert.ok(same.equal, 'the page\'s plot is the command\'s');
  assert.match(same.label, /^Gain and G\/T against F\/D/);
  // With an efficiency in place of a feed there is nothing to plot, and no old plot stays.
  await fill(page, 'noise', [['aperture-which', '--efficiency']]);
  await page.waitForFunction(() => DesignPage.plotsPending === 0);
  assert.equal(await page.locator('#panel-noise .drawing.plot').isHidden(), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

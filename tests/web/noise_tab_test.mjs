// The design page's noise tab in Debian's chromium: what it shows for the words typed into
// it is the native program's text for the same words, its JSON disclosure the command's
// `--format json` value for value (the feed comparison's rows too), and its plot is the
// command's.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { fill, openDesignPage, results } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';

const harness = new PageHarness();

before(() => harness.start());
after(() => harness.stop());

function native(words, cwd = harness.work) {
  const run = spawnSync(harness.native, words, { cwd, encoding: 'utf8' });
  assert.equal(run.status, 0, `${words.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

// Text with its runs of blanks as one, in lower case: the text's columns aside.
const collapsed = (text) => text.replace(/\s+/g, ' ').trim().toLowerCase();

// The tab's results against the native program for the same words: the JSON disclosure is
// the command's JSON value for value, and every heading, line, note and figure (name,
// digits, unit) and every table row the page shows is in the command's text.
function assertAsTheCommand(seen, text, json, label) {
  assert.deepEqual(JSON.parse(seen.json), json, `${label}: the JSON disclosure`);
  const whole = collapsed(text);
  const lines = text.split(/\r?\n/).map(collapsed);
  const onALine = (words) => lines.some((line) => line.includes(collapsed(words)));
  assert.ok(seen.groups.length > 0, `${label}: no results shown`);
  for (const g of seen.groups) {
    if (g.heading) assert.ok(onALine(g.heading), `${label}: heading ${g.heading}`);
    for (const line of [...g.lines, ...g.notes]) assert.ok(whole.includes(collapsed(line)), `${label}: ${line}`);
    for (const f of g.figures) {
      const shown = `${f.name} ${f.value}${f.unit ? ` ${f.unit}` : ''}`;
      assert.ok(onALine(shown), `${label}: "${shown}" is on no line of the text`);
    }
  }
  for (const [key, t] of Object.entries(seen.tables)) {
    for (const row of t.rows) assert.ok(onALine(row.join(' ')), `${label}: row ${row.join(' ')} of ${key}`);
  }
}

const CASES = [
  { label: 'the tab as it opens: cos:2 on 1 m of F/D 0.4 at 10368 MHz in a 100 SFU sun', entries: [],
    words: ['noise', '--frequency', '10.368', '--diameter', '1', '--fd', '0.4', '--feed', 'cos:2',
            '--lna-nf', '0.5', '--flux', '100'] },
  { label: 'the worked station with its echo', entries: [
    ['frequency', '1.296'], ['diameter', '3'], ['aperture-which', '--efficiency'], ['aperture', '0.55'], ['spillover', '0.916'], ['sky', '6'],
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

test('the noise tab shows the command line\'s text and its JSON value for value', async () => {
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#noise');
  for (const c of CASES) {
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, 'noise', c.entries);
    const refusals = await page.locator('#panel-noise .refusal:not(:empty), #noise-general:not(:empty)')
      .allTextContents();
    assert.deepEqual(refusals, [], c.label);
    assertAsTheCommand(await results(page, 'noise'), native(c.words),
                       JSON.parse(native([...c.words, '--format', 'json'])), c.label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the noise tab\'s plot is the command\'s, and none without a feed', async () => {
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#noise');
  await fill(page, 'noise', [['frequency', '1.296'], ['diameter', '2.4']]);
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

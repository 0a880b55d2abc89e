// The design page's measured-dish tab in Debian's chromium through Playwright: a table
// uploaded as a user would gives the native `tarvone measure --format json` for the same
// file and options, figure for figure, with its plot; a bad table is refused with the
// command's message, naming the line.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { openDesignPage } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';

const harness = new PageHarness();

before(() => harness.start());
after(() => harness.stop());

// A 3 m dish of f 1.2 m measured on two radii, a few tenths of a millimetre off.
function table() {
  let text = '# two radii\nradius_mm,depth_mm,angle_deg\n';
  const off = [0.3, -0.2, 0.5, -0.4, 0.1, -0.6, 0.2, 0.4, -0.3, 0.0];
  for (const angle of [0, 90]) {
    for (let i = 1; i <= 10; i += 1) {
      const r = 150 * i;
      text += `${r},${(468.75 - (r * r) / 4800 + off[(i + angle) % 10]).toFixed(3)},${angle}\n`;
    }
  }
  return text;
}

function native(file, more) {
  const run = spawnSync(harness.native, ['measure', '--points', file, ...more, '--format', 'json'],
                        { cwd: harness.work, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

test('an uploaded table gives the command line\'s report, its JSON and its plot', async () => {
  const file = path.join(harness.work, 'dish.csv');
  fs.writeFileSync(file, table());
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#measure');
  await page.locator('#measure-frequency').fill('10.368');
  await page.locator('#measure-against').fill('0.4');
  const before = await page.evaluate(() => window.DesignPage.measureUpdates || 0);
  await page.locator('#measure-points').setInputFiles(file);
  await page.waitForFunction((n) => (window.DesignPage.measureUpdates || 0) > n, before);
  const shown = JSON.parse(await page.locator('#measure-results details.json pre').textContent());
  const expected = native('dish.csv', ['--frequency', '10.368', '--against', '--fd', '0.4']);
  assert.equal(shown.file, '/measure/dish.csv');
  delete shown.file;
  delete expected.file;
  assert.deepEqual(shown, expected);
  // The report reads as the command line's text, not as its JSON.
  assert.match(await page.locator('#measure-results .report-text').textContent(),
               /^Measured dish: \/measure\/dish\.csv\n/);
  assert.match(await page.locator('#measure-command').textContent(),
               /^tarvone measure --points \/measure\/dish.csv --frequency 10.368 --against --fd 0.4/);
  assert.equal(await page.locator('#panel-measure .drawing.plot svg').count(), 1);
  if (process.env.TARVONE_WEB_OUT) {
    await page.screenshot({ path: path.join(process.env.TARVONE_WEB_OUT, 'measure-tab.png'), fullPage: true });
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a bad table is refused with the command\'s message', async () => {
  const file = path.join(harness.work, 'bad.csv');
  fs.writeFileSync(file, 'radius_mm,depth_mm\n0,10\n500,x\n');
  const context = await harness.browser.newContext();
  const page = await openDesignPage(harness.origin, context, '#measure');
  await page.locator('#measure-points').setInputFiles(file);
  await page.waitForFunction(() => document.getElementById('measure-general').textContent !== '');
  assert.equal(await page.locator('#measure-general').textContent(),
               '--points /measure/bad.csv: line 3: depth_mm "x" is not a number');
  assert.deepEqual(page.errors, []);
  await context.close();
});

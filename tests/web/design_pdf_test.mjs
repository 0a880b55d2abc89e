// The tiled PDF template the design page makes itself, against the native program's for
// the same words: the pages' count and size, the calibration square, every line and tick,
// and every word where the program puts it (tests/web/pdf_compare.mjs); a template of too
// many pages refused with the program's message; the PDF made offline.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { fill, openDesignPage } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';
import { expectSamePdf } from './pdf_compare.mjs';

const harness = new PageHarness();

before(() => harness.start());
after(() => harness.stop());

// The program's template for the words, written in a folder of its own.
function nativePdf(words, name) {
  const folder = fs.mkdtempSync(path.join(harness.work, 'native-'));
  const run = spawnSync(harness.native, [...words, '--template', name], { cwd: folder, encoding: 'utf8' });
  assert.equal(run.status, 0, `${words.join(' ')}: ${run.stderr}`);
  return path.join(folder, name);
}

// The page's PDF download for the design, saved under the work folder; and how long the
// page took from the click to the file.
async function pagePdf(page, design) {
  const [file] = await Promise.all([page.waitForEvent('download', { timeout: 120000 }),
                                    page.click(`#panel-${design} .downloads button[data-format=pdf]`)]);
  const saved = path.join(fs.mkdtempSync(path.join(harness.work, 'page-')), file.suggestedFilename());
  await file.saveAs(saved);
  return { name: file.suggestedFilename(), file: saved };
}

function info(pdf) {
  const run = spawnSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return Object.fromEntries(run.stdout.split('\n').filter((l) => l.includes(':'))
    .map((l) => [l.slice(0, l.indexOf(':')), l.slice(l.indexOf(':') + 1).trim()]));
}

// Each design typed into its form with the paper chosen, and the program's words for it.
const DESIGNS = [
  { label: '1.2 m dish on A4', design: 'dish', name: 'dish.pdf', pages: 4,
    entries: [['frequency', '1.296'], ['diameter', '1.2'], ['shape', '0.4'], ['paper', 'a4']],
    words: ['dish', '--frequency', '1.296', '--diameter', '1.2', '--fd', '0.4', '--paper', 'a4'] },
  { label: 'dish with a hub and ribs, in inches, on letter', design: 'dish', name: 'dish.pdf',
    entries: [['frequency', '2.32'], ['diameter', '36'], ['diameter-unit', 'in'], ['shape', '0.4'],
              ['hub', '150'], ['hub-unit', 'mm'], ['ribs', '8'], ['inches', true], ['paper', 'letter']],
    words: ['dish', '--frequency', '2.32', '--diameter', '36in', '--fd', '0.4', '--hub', '150mm',
            '--ribs', '8', '--units', 'in', '--paper', 'letter'] },
  { label: 'the 1.296 GHz horn on A4, many pages', design: 'horn', name: 'horn.pdf', pages: 17,
    entries: [['frequency', '1.296'], ['method-which', '--scaled'], ['paper', 'a4']],
    words: ['horn', '--frequency', '1.296', '--scaled', '--paper', 'a4'] },
  { label: 'horn by formula with a wider seam, on A3', design: 'horn', name: 'horn.pdf',
    entries: [['frequency', '5.76'], ['method-which', '--fd'], ['method', '0.6'], ['seam', '8'],
              ['paper', 'a3']],
    words: ['horn', '--frequency', '5.76', '--fd', '0.6', '--seam', '8', '--paper', 'a3'] },
];

test('the page\'s PDF template prints as the program\'s: pages, square, lines and words', async (t) => {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  for (const c of DESIGNS) {
    await page.reload();
    await page.waitForFunction(() => DesignPage.ready);
    await fill(page, c.design, c.entries);
    // A timer that runs only when the page yields while it draws.
    await page.evaluate(() => {
      window.ticks = 0;
      window.ticker = setInterval(() => { window.ticks += 1; }, 5);
    });
    const mine = await pagePdf(page, c.design);
    const made = await page.evaluate(() => {
      clearInterval(window.ticker);
      return { ...TemplatePdf.last, ticks: window.ticks };
    });
    assert.equal(mine.name, c.name, c.label);
    const theirs = nativePdf(c.words, c.name);
    const { pages } = expectSamePdf(mine.file, theirs, {
      folder: fs.mkdtempSync(path.join(harness.work, 'renders-')), label: c.label });
    if (c.pages) assert.equal(pages, c.pages, c.label);
    const [a, b] = [info(mine.file), info(theirs)];
    assert.deepEqual([a.Title, a.Creator], [b.Title, b.Creator], c.label);
    assert.match(a.CreationDate, new RegExp(String(new Date().getUTCFullYear())), c.label);
    if (pages > 20) {
      assert.ok(made.ticks > 1, `${c.label}: the page did not yield while it drew ${pages} pages`);
    }
    t.diagnostic(`${c.label}: ${pages} pages in ${made.ms.toFixed(0)} ms, ` +
                 `${fs.statSync(mine.file).size} bytes (the program's ${fs.statSync(theirs).size})`);
    assert.equal(await page.locator(`#${c.design}-pdf-status`).textContent(), '', c.label);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a long PDF tells its progress in the page, page by page', async () => {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  // A 5 m rib at F/D 0.4: 23 pages of A4, more than the 20 that tell their progress.
  await fill(page, 'dish', [['frequency', '1.296'], ['diameter', '5'], ['shape', '0.4']]);
  // Every text the status is given, from the observer's records: a fast machine draws many
  // pages between two turns of the page, and the records of them come in one batch.
  await page.evaluate(() => {
    window.told = [];
    new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.addedNodes) window.told.push(node.textContent);
        if (record.type === 'characterData') window.told.push(record.target.textContent);
      }
    }).observe(document.getElementById('dish-pdf-status'), { childList: true, characterData: true, subtree: true });
  });
  await pagePdf(page, 'dish');
  const told = await page.evaluate(() => window.told.filter((text) => text.startsWith('page ')));
  assert.ok(told.length > 1, `told: ${told.join(', ')}`);
  assert.ok(told.every((text) => /^page \d+ of 23$/.test(text)), told.join(', '));
  assert.equal(told.at(-1), 'page 23 of 23');
  await context.close();
});

test('a template of too many pages is refused with the program\'s message, nothing downloaded', async () => {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  await fill(page, 'dish', [['frequency', '1.296'], ['diameter', '100'], ['shape', '0.4']]);
  let downloads = 0;
  page.on('download', () => { downloads += 1; });
  await page.click('#panel-dish .downloads button[data-format=pdf]');
  const words = ['dish', '--frequency', '1.296', '--diameter', '100', '--fd', '0.4', '--template', 'dish.pdf'];
  const run = spawnSync(harness.native, words, { cwd: fs.mkdtempSync(path.join(harness.work, 'refused-')),
                                                 encoding: 'utf8' });
  assert.equal(run.status, 2);
  const message = run.stderr.replace(/^tarvone: /, '').trimEnd();
  assert.match(message, /558 pages of a4, more than 500/);
  // Beside the button; gone at the next change of the form.
  await page.waitForFunction(() => document.getElementById('dish-pdf-refusal').textContent !== '');
  assert.equal(await page.locator('#dish-pdf-refusal').textContent(), message);
  assert.equal(await page.locator('#dish-pdf-status').textContent(), '');
  await page.waitForTimeout(500);
  assert.equal(downloads, 0);
  assert.deepEqual(await page.evaluate(() => DesignPage.downloads), []);
  await fill(page, 'dish', [['diameter', '1']]);
  assert.equal(await page.locator('#dish-pdf-refusal').textContent(), '');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('once the page is loaded, the PDF is made with the network off', async () => {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.DesignPage && DesignPage.ready, null, { timeout: 20000 });
  await fill(page, 'dish', [['diameter', '0.6'], ['paper', 'a3']]);
  const mine = await pagePdf(page, 'dish');
  assert.equal(fs.readFileSync(mine.file).subarray(0, 5).toString(), '%PDF-');
  assert.equal(info(mine.file).Pages, info(nativePdf(['dish', '--frequency', '10.368', '--diameter', '0.6', '--fd', '0.4', '--paper', 'a3'],
                                                                 'dish.pdf')).Pages);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A dish whose feed is a pattern file chosen on the page: the PDF's worker reads the same
// file, so the template is made, as the program makes it for the file.
test('a dish with a chosen pattern file still gives its PDF template', async () => {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  const file = path.join(harness.work, 'horn.csv');
  fs.writeFileSync(file, 'angle,dB\n0,0\n30,-3\n60,-12\n90,-27\n');
  await fill(page, 'dish', [['diameter', '0.6']]);
  await page.setInputFiles('#dish-feed-file', file);
  await page.waitForFunction(() => document.getElementById('dish-feed').value === 'pattern:horn.csv');
  const mine = await pagePdf(page, 'dish');
  assert.equal(await page.locator('#dish-pdf-refusal').textContent(), '');
  const words = ['dish', '--frequency', '10.368', '--diameter', '0.6', '--fd', '0.4', '--feed', `pattern:${file}`];
  assert.equal(info(mine.file).Pages, info(nativePdf(words, 'dish.pdf')).Pages);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A 1.2 m dish of F/D 0.45 has its focus at 540 mm: at x = 90, 270 and 450 mm the curve's
// height x^2 / 4f is 3.75, 33.75 and 93.75 mm, each an exact half, which the labels round
// away from zero as the program does. The template's SVG from the page, where those labels
// come from too, against the worked figures.
test('a template label on an exact half rounds as the program\'s does', async () => {
       const context = await harness.browser.newContext({ acceptDownloads: true });
       const page = await openDesignPage(harness.origin, context);
       await fill(page, 'dish', [['frequency', '1.296'], ['diameter', '1.2'], ['shape', '0.45']]);
       const [file] = await Promise.all([page.waitForEvent('download'),
                                         page.click('#panel-dish .downloads button[data-format=svg]')]);
       const svg = fs.readFileSync(await file.path(), 'utf8');
       for (const label of ['x 90  h 3.8', 'x 270  h 33.8', 'x 450  h 93.8']) {
         assert.ok(svg.includes(`>${label}<`), label);
       }
       await context.close();
     });

// A new build of the pages in Debian's chromium with a kept profile, as a user's browser
// keeps its own, served with and without Cache-Control: no-cache: the pages go on with the
// old build until they say "Update available: reload", and on that word every file is the
// new build's and none the old's; a page left open on the old build keeps working, and
// after the update the new build loads offline. Each file of the two builds carries a mark
// of its build, so every file a page gets can be told apart.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
//   TARVONE_WEB_OUT  where the picture of the offer goes (default: a temporary folder)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { PageHarness, waitForProgram } from './page_harness.mjs';
import { launchChromiumWithProfile, serve } from './page_rest.mjs';

const harness = new PageHarness();
const { site, work } = harness;

before(() => harness.start());
after(() => harness.stop());

const MARK = (build) => `tarvone-build-mark-${build}`;

// A copy of the built page with every file marked as build `build`: a comment at the end
// of a text file, a key of the manifest, a custom section of a WebAssembly module, bytes
// after the end of a PNG or a font; the worker of a version of its own.
function markedBuild(build) {
  const dir = fs.mkdtempSync(path.join(work, `build-${build}-`));
  const mark = MARK(build);
  for (const name of fs.readdirSync(site)) {
    let bytes = fs.readFileSync(path.join(site, name));
    const ext = path.extname(name);
    if (name === 'service-worker.js') {
      bytes = Buffer.from(`${bytes.toString('utf8').replace(/const BUILD = '([0-9a-f]+)'/, `const BUILD = '$1${build}'`)}\n// ${mark}\n`);
    } else if (ext === '.js') {
      bytes = Buffer.concat([bytes, Buffer.from(`\n// ${mark}\n`)]);
    } else if (ext === '.html' || ext === '.svg') {
      bytes = Buffer.concat([bytes, Buffer.from(`<!-- ${mark} -->\n`)]);
    } else if (ext === '.webmanifest') {
      bytes = Buffer.from(JSON.stringify({ ...JSON.parse(bytes), tarvone_build: mark }));
    } else if (ext === '.wasm') {
      const sectionName = Buffer.from('tarvone-build');
      const body = Buffer.concat([Buffer.from([sectionName.length]), sectionName, Buffer.from(mark)]);
      assert.ok(body.length < 128);  // its size in one byte of LEB128
      bytes = Buffer.concat([bytes, Buffer.from([0, body.length]), body]);
    } else {
      bytes = Buffer.concat([bytes, Buffer.from(`\n${mark}\n`)]);
    }
    fs.writeFileSync(path.join(dir, name), bytes);
  }
  return dir;
}

// Every file of the page's origin a page got from now on, with the build its mark names.
function recordFiles(page, origin) {
  const files = [];
  const pending = [];
  page.on('response', (response) => {
    if (!response.url().startsWith(origin)) return;
    pending.push(response.body().then((body) => {
      const builds = ['A', 'B'].filter((b) => body.includes(MARK(b)));
      files.push({ name: new URL(response.url()).pathname.slice(1) || 'index.html', builds });
    }, () => {}));
  });
  return { files, settled: () => Promise.all(pending), clear: () => { files.length = 0; } };
}

function assertAllOf(files, build, label) {
  assert.ok(files.length > 0, `${label}: no files`);
  const others = files.filter((f) => f.builds.join() !== build).map((f) => `${f.name} (${f.builds.join() || 'unmarked'})`);
  assert.deepEqual(others, [], `${label}: files not of build ${build}`);
}

// A condition in the page within a bound, or a failure that says what did not come.
async function until(page, what, condition, timeout = 20000) {
  try {
    await page.waitForFunction(condition, null, { timeout });
  } catch {
    assert.fail(`${what}: not within ${timeout / 1000} s`);
  }
}

const tarvoneCaches = (page) => page.evaluate(async () => (await caches.keys())
  .filter((name) => name.startsWith('tarvone-') && name !== 'tarvone-clients').sort());

for (const [label, headers] of [['Cache-Control: no-cache', { 'Cache-Control': 'no-cache' }],
                                ['only Last-Modified', { 'Last-Modified': 'Mon, 01 Jan 2024 00:00:00 GMT' }]]) {
  test(`a new build: the user told and asked, never two builds mixed (${label})`, async () => {
    const buildA = markedBuild('A');
    const buildB = markedBuild('B');
    const versionOf = (dir) => fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8')
        .match(/const BUILD = '([0-9a-fAB]+)'/)[1];
    let server = await serve(buildA, 0, headers);
    const { origin } = server;
    const port = Number(new URL(origin).port);
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const context = await launchChromiumWithProfile(profile, { acceptDownloads: true });
    try {
      // The first visits: the worker of build A keeps its files; from the second on it
      // serves them.
      const design = await context.newPage();
      await design.goto(`${origin}/design.html`);
      await until(design, 'the design page', () => window.DesignPage && DesignPage.ready);
      await design.evaluate(() => navigator.serviceWorker.ready);
      await design.reload();
      await until(design, 'the design page, controlled', () => window.DesignPage && DesignPage.ready &&
                  navigator.serviceWorker.controller !== null);
      const calculator = await context.newPage();
      await calculator.goto(`${origin}/`);
      await waitForProgram(calculator);
      const oldDesign = await context.newPage();
      await oldDesign.goto(`${origin}/design.html`);
      await until(oldDesign, 'a second design page', () => window.DesignPage && DesignPage.ready);
      assert.deepEqual(await tarvoneCaches(design), [`tarvone-${versionOf(buildA)}`]);

      // Build B in its place. A reload still runs build A, whole, and tells of B.
      await server.close();
      server = await serve(buildB, port, headers);
      const seen = recordFiles(design, origin);
      await design.reload();
      await until(design, 'the design page on build A', () => window.DesignPage && DesignPage.ready);
      await until(design, 'the offer of an update', () => document.getElementById('update') !== null);
      assert.equal(await design.locator('#update').innerText(), 'Update available: reload');
      await design.screenshot({ path: path.join(harness.out, 'update-offered.png') });
      await seen.settled();
      assertAllOf(seen.files, 'A', 'the reload before the word');
      // The calculator page left open on build A is told too.
      await until(calculator, 'the offer on the calculator page', () => document.getElementById('update') !== null);

      // The user's word: the new worker takes over, the page reloads on build B.
      seen.clear();
      await Promise.all([design.waitForEvent('load', { timeout: 20000 }), design.click('#update-reload')]);
      await until(design, 'the design page on build B', () => window.DesignPage && DesignPage.ready);
      await seen.settled();
      const names = seen.files.map((f) => f.name);
      for (const name of ['design.html', 'update-prompt.js', 'design.js', 'design.wasm', 'report-view.js',
                          'template-pdf.js', 'design-page.js']) {
        assert.ok(names.includes(name), `${name} was not loaded after the update: ${names.join(', ')}`);
      }
      assertAllOf(seen.files, 'B', 'the reload after the word');
      assert.equal(await design.locator('#update').count(), 0);

      // The pages left open on build A keep working on it: the calculator's keys and
      // manual, the other design page's PDF (its library, fonts and worker fetched now).
      await calculator.locator('#screen').focus();
      await calculator.keyboard.press('Enter');
      await harness.expectCanvas(calculator, harness.nativeRun('<Enter>', 'update-old-page.png'), 'update_old_page');
      const manual = await calculator.evaluate(() => fetch('manual.txt').then((r) => r.text()));
      assert.ok(manual.includes(MARK('A')) && !manual.includes(MARK('B')), 'the old page got another build\'s manual');
      const oldSeen = recordFiles(oldDesign, origin);
      const [pdf] = await Promise.all([oldDesign.waitForEvent('download', { timeout: 60000 }),
                                       oldDesign.click('#panel-dish .downloads button[data-format=pdf]')]);
      assert.equal(pdf.suggestedFilename(), 'dish.pdf');
      assert.equal(fs.readFileSync(await pdf.path()).subarray(0, 5).toString(), '%PDF-');
      await oldSeen.settled();
      assertAllOf(oldSeen.files, 'A', 'the old design page\'s PDF');
      // Its PDF worker, started after the update, is of build A too, as is what it loads.
      assert.equal(oldDesign.workers().length, 1);
      const workerGets = await oldDesign.workers()[0].evaluate(() => fetch('design.js').then((r) => r.text()));
      assert.ok(workerGets.includes(MARK('A')) && !workerGets.includes(MARK('B')),
                'the old page\'s worker got another build\'s module');
      assert.deepEqual(await tarvoneCaches(design),
                       [`tarvone-${versionOf(buildA)}`, `tarvone-${versionOf(buildB)}`].sort());

      // Once no page of build A is open its cache goes, at the next page loaded (a page
      // just closed may take a moment to leave the browser's list of them).
      await calculator.close();
      await oldDesign.close();
      const deadline = Date.now() + 20000;
      let kept;
      do {
        await design.reload();
        await until(design, 'the design page again', () => window.DesignPage && DesignPage.ready);
        await design.waitForTimeout(200);
        kept = await tarvoneCaches(design);
      } while (kept.length > 1 && Date.now() < deadline);
      assert.deepEqual(kept, [`tarvone-${versionOf(buildB)}`], 'build A\'s cache is kept with no page of it open');

      // Offline after the update, the new build loads, both pages.
      await server.close();
      await context.setOffline(true);
      seen.clear();
      await design.reload();
      await until(design, 'the design page offline', () => window.DesignPage && DesignPage.ready);
      const calculatorAgain = await context.newPage();
      const seenCalculator = recordFiles(calculatorAgain, origin);
      await calculatorAgain.goto(`${origin}/`);
      await waitForProgram(calculatorAgain);
      await Promise.all([seen.settled(), seenCalculator.settled()]);
      assertAllOf([...seen.files, ...seenCalculator.files], 'B', 'offline');
    } finally {
      await context.close();
      await server.close();
    }
  });
}

// The web page in Debian's chromium, driven through Playwright: its pictures, downloads
// and tone against the native program's headless run of the same keys; the page around
// the picture, the page offline, and how little it works while it waits.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
//   TARVONE_WEB_OUT  where pictures of a failed comparison go (default: a temporary folder)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { PageHarness, waitForProgram } from './page_harness.mjs';
import { openRestingPages, serve, wakeupsOver } from './page_rest.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const golden = path.join(here, '..', 'golden');
const harness = new PageHarness();
const { site, work, out } = harness;

let origin;
let browser;

before(async () => {
  await harness.start();
  origin = harness.origin;
  browser = harness.browser;
});

after(() => harness.stop());

function nativeRun(keys, cwd = work, name = 'native.png', status = 0, env = process.env) {
  return harness.nativeRun(keys, name, { cwd, status, env });
}
const openPage = (context, address) => harness.openPage(context, address);
const expectCanvas = (page, pngPath, label) => harness.expectCanvas(page, pngPath, label);

// The page's files as the build listed them in sizes.txt, and the worker beside them.
function pageFiles() {
  const lines = fs.readFileSync(path.join(site, 'sizes.txt'), 'utf8').trim().split('\n');
  return [...lines.slice(1).map((line) => line.split('\t')[0]), 'service-worker.js'];
}

async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

test('the main menu equals the headless picture and loads only its own files', async () => {
  const context = await browser.newContext();
  // The worker's requests too, which a page does not see.
  const requests = [];
  context.on('request', (r) => requests.push(r.url()));
  const page = await openPage(context);
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'main_menu');
  // Once the worker has kept the files, every one of them has been asked for.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const files = pageFiles();
  for (const url of requests) {
    assert.ok(url.startsWith(`${origin}/`), `${url} is not the page's own`);
    const name = new URL(url).pathname.slice(1) || 'index.html';
    assert.ok(files.includes(name), `${url} is none of the page's files`);
  }
  // Whole-number scaling: every picture pixel the same square of screen pixels.
  const scale = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return (box.width * devicePixelRatio) / 640;
  });
  assert.equal(scale, Math.round(scale));
  await page.screenshot({ path: path.join(out, 'page-main-menu.png') });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page address\'s query is the colour number; any other query the default colour',
     async () => {
  const colour7 = { keys: ['ArrowDown', 'ArrowDown'],
                    picture: path.join(golden, 'main_menu_item3_colour7.png') };
  const defaultColour = { keys: [], picture: path.join(golden, 'main_menu.png') };
  const cases = [
    { query: '?7', ...colour7 },
    { query: '?%', ...defaultColour },           // no escape at all
    { query: '?%E0%A4%A', ...defaultColour },    // an escape cut short
    { query: '?99', ...defaultColour },          // over the 21 colours
    { query: '?abc', ...defaultColour },
    { query: '?', ...defaultColour },
  ];
  const context = await browser.newContext();
  for (const c of cases) {
    const page = await openPage(context, `${origin}/${c.query}`);
    await press(page, c.keys);
    await expectCanvas(page, c.picture, `query ${c.query}`);
    assert.deepEqual(page.errors, [], c.query);
    await page.close();
  }
  await context.close();
});

test('a session of keys gives the pictures of the headless host', async () => {
  // Each step's keys in Playwright's names and in the key-script notation; the page is
  // compared with the native run of all the steps so far.
  const steps = [
    { name: 'dish', web: ['Enter'], script: '<Enter>' },
    // Playwright's keypad is one with Num Lock off: a digit needs Shift, and without it
    // the keys are the navigation block.
    { name: 'diameter', web: ['ArrowDown', 'Shift+Numpad3', 'Enter'], script: '<Down>3<Enter>' },
    { name: 'keypad_up', web: ['Numpad8'], script: '<Up>' },
    { name: 'horn', web: ['Escape', 'ArrowDown', 'Enter'], script: '<Esc><Down><Enter>' },
    { name: 'horn_formula', web: ['s'], script: 's' },
    { name: 'help_page1', web: ['F1'], script: '<F1>' },
    { name: 'help_page2', web: ['Space'], script: '<Space>' },
    { name: 'help_page3', web: ['PageDown'], script: '<PgDn>' },
    { name: 'help_closed_by_right_shift', web: ['ShiftRight'], script: '<RShift>' },
    { name: 'colour_f7', web: ['F7'], script: '<F7>' },
  ];
  const context = await browser.newContext();
  const page = await openPage(context);
  let script = '';
  for (const step of steps) {
    await press(page, step.web);
    script += step.script;
    await expectCanvas(page, nativeRun(script, work, `${step.name}.png`), step.name);
  }
  await page.screenshot({ path: path.join(out, 'page-session.png') });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the program keys are kept from the browser, its own shortcuts are not', async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.keyLog = [];
    window.addEventListener('keydown', (e) => keyLog.push([e.code, e.defaultPrevented]));
  });
  const page = await openPage(context);
  const cases = [
    { key: 'F1', code: 'F1' },
    { key: 'Escape', code: 'Escape' },  // closes the help again
    { key: 'F7', code: 'F7' },
    { key: 'F8', code: 'F8' },
    { key: 'ArrowDown', code: 'ArrowDown' },
    { key: 'Alt+x', code: 'KeyX' },
  ];
  for (const c of cases) await page.keyboard.press(c.key);
  const prevented = Object.fromEntries(await page.evaluate(() => keyLog));
  for (const c of cases) assert.equal(prevented[c.code], true, `${c.key} reached the browser`);
  // The browser keeps what the program does not use: reload, full screen, history.
  const browserKeys = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return ['F5', 'F11', 'F12'].map((code) => {
      const e = new KeyboardEvent('keydown', { code, key: code, bubbles: true, cancelable: true });
      canvas.dispatchEvent(e);
      return [code, e.defaultPrevented];
    });
  });
  assert.deepEqual(browserKeys, [['F5', false], ['F11', false], ['F12', false]]);
  await context.close();
});

test('F3 downloads the native results file, named and numbered as on disk', async () => {
  // The native program saves twice in one run, once more in a second run; the page does
  // the same in two visits, the numbering carried over by what this browser saved. Both
  // on Thursday 5 January 2006, noon UTC: the native program by SOURCE_DATE_EPOCH, the
  // browser by its clock.
  const noon = Date.UTC(2006, 0, 5, 12);
  const env = { ...process.env, SOURCE_DATE_EPOCH: String(noon / 1000) };
  const disk = fs.mkdtempSync(path.join(work, 'disk-'));
  nativeRun('<Enter><F3><F3>', disk, 'saved_twice.png', 0, env);
  nativeRun('<Enter><F3>', disk, 'saved_third.png', 0, env);
  const files = fs.readdirSync(disk).sort();
  assert.equal(files.length, 3, `native files: ${files}`);
  assert.match(fs.readFileSync(path.join(disk, files[0]), 'latin1'), /Thr 05\/01\/2006/);

  const context = await browser.newContext({ acceptDownloads: true, timezoneId: 'UTC' });
  await context.clock.setFixedTime(noon);
  const save = async (page) => {
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.keyboard.press('F3')]);
    return { name: download.suggestedFilename(),
             bytes: fs.readFileSync(await download.path()) };
  };
  let page = await openPage(context);
  await page.keyboard.press('Enter');
  const saved = [await save(page), await save(page)];
  await expectCanvas(page, path.join(out, 'saved_twice.png'), 'saved_twice');
  await page.close();
  page = await openPage(context);
  await page.keyboard.press('Enter');
  saved.push(await save(page));
  await expectCanvas(page, path.join(out, 'saved_third.png'), 'saved_third');
  for (let i = 0; i < 3; ++i) {
    assert.equal(saved[i].name, files[i]);
    assert.ok(saved[i].bytes.equals(fs.readFileSync(path.join(disk, files[i]))),
              `${files[i]}: the download differs from the native file`);
  }
  await context.close();
});

test('a refusal sounds one 877 Hz square wave of 0.4 s', async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.oscillators = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function() {
      const oscillator = create.call(this);
      const record = { type: null, hertz: null, start: null, stop: null };
      window.oscillators.push(record);
      const start = oscillator.start.bind(oscillator);
      const stop = oscillator.stop.bind(oscillator);
      oscillator.start = (when) => {
        record.type = oscillator.type;
        record.hertz = oscillator.frequency.value;
        record.start = when;
        start(when);
      };
      oscillator.stop = (when) => {
        record.stop = when;
        stop(when);
      };
      return oscillator;
    };
  });
  const page = await openPage(context);
  // A diameter of 9999 m is over the limit: refused with the tone.
  await press(page, ['Enter', 'ArrowDown', '9', '9', '9', '9', 'Enter']);
  await page.waitForFunction(() => window.oscillators.length > 0);
  await page.waitForTimeout(600);
  const tones = await page.evaluate(() => window.oscillators);
  assert.equal(tones.length, 1);
  assert.equal(tones[0].type, 'square');
  assert.equal(tones[0].hertz, 877);
  assert.ok(Math.abs(tones[0].stop - tones[0].start - 0.4) < 1e-6,
            `tone lasts ${tones[0].stop - tones[0].start} s`);
  await expectCanvas(page, nativeRun('<Enter><Down>9999<Enter>', work, 'refused.png'),
                     'refused');
  await context.close();
});

// The canvas is the text mode's blank screen: 720 x 400, every pixel black, the border too.
async function expectBlankTextScreen(page) {
  const look = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let i = 0; i < pixels.length; i += 4) lit += pixels[i] | pixels[i + 1] | pixels[i + 2] ? 1 : 0;
    return { size: [canvas.width, canvas.height], lit,
             border: getComputedStyle(document.getElementById('frame')).backgroundColor };
  });
  assert.deepEqual(look, { size: [720, 400], lit: 0, border: 'rgb(0, 0, 0)' });
}

test('Alt-X ends the program on the blank text screen; the page starts it again', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  await page.keyboard.press('F7');  // a background of another colour, given back at the end
  await page.keyboard.press('Alt+x');
  await page.locator('#ended').waitFor({ state: 'visible' });
  assert.match(await page.locator('#ended').innerText(), /tarvone has ended\./);
  await expectBlankTextScreen(page);
  assert.ok(await page.locator('#click').isHidden(), 'an ended program asks for the keys');
  await page.screenshot({ path: path.join(out, 'page-ended.png') });
  await page.locator('#again').click();
  await page.locator('#ended').waitFor({ state: 'hidden' });
  await page.locator('#screen').focus();
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'main_menu_again');
  await press(page, ['ArrowDown', 'Enter']);
  await expectCanvas(page, nativeRun('<Down><Enter>', work, 'horn_after_restart.png'),
                     'horn_after_restart');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Ctrl-Break ends through the exit screen, which waits for a key', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  await press(page, ['Enter', 'Control+Pause']);
  await expectCanvas(page, nativeRun('<Enter><Break>', work, 'break.png', 255), 'break');
  assert.ok(await page.locator('#ended').isHidden(), 'ended before the key');
  await page.keyboard.press('Space');
  await page.locator('#ended').waitFor({ state: 'visible' });
  assert.match(await page.locator('#ended').innerText(), /ended with exit code 255/);
  await expectBlankTextScreen(page);
  await context.close();
});

test('the page sleeps: no timer in the menu, one wake-up per blink change', async (t) => {
  const counted = await openRestingPages(browser, origin, true);
  const firstFrame = await counted.menu.evaluate(() => TarvonePage.firstFrameAt);
  t.diagnostic(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
  await counted.menu.waitForTimeout(1000);
  const menu = await wakeupsOver(counted.menu, 3000);
  assert.deepEqual(menu, { callbacksPerSecond: 0, updatesPerSecond: 0, linesPerUpdate: 0,
                           pending: 0 }, 'the menu waits for a key with a timer set');
  // The cursor goes on and off every second tick: 9.1 changes a second, each one timer
  // and one update of the cursor's scan lines (2 of an underscore, 16 of a block).
  const field = await wakeupsOver(counted.field, 5000);
  await Promise.all(Object.values(counted).map((page) => page.context().close()));
  t.diagnostic(`blinking field: ${field.callbacksPerSecond} callbacks and ` +
               `${field.updatesPerSecond} canvas updates a second, ${field.linesPerUpdate} ` +
               'scan lines each');
  assert.ok(field.callbacksPerSecond <= 10, `${field.callbacksPerSecond} callbacks a second`);
  assert.ok(field.updatesPerSecond >= 8 && field.updatesPerSecond <= 10,
            `${field.updatesPerSecond} canvas updates a second`);
  assert.ok(field.linesPerUpdate >= 2 && field.linesPerUpdate <= 16,
            `${field.linesPerUpdate} scan lines an update`);

  // How busy the main thread is at rest, against a static page and the floor page, is a
  // figure of the machine as much as of the page: scripts/bench_web.sh prints it.
});

test('a heading and a guide beside the picture, the manual as text; installable', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context);
  assert.equal(await page.locator('h1').innerText(), 'tarvone');
  const guide = await page.locator('#guide').innerText();
  for (const words of [/dish/, /feed horn/, /mesh/, /Enter/, /Home, then Del until the field is empty/,
                       /F3 saves the results as a download/, /F1 help/]) {
    assert.match(guide, words);
  }
  // The guide's way to a new value works for one shorter than the field (" 1.296" held,
  // 2.32 typed: six Dels empty it), as plain Home then typing does not.
  await page.locator('#screen').focus();
  await press(page, ['Enter', 'Home', 'Delete', 'Delete', 'Delete', 'Delete', 'Delete', 'Delete',
                     '2', '.', '3', '2', 'Enter']);
  await expectCanvas(page, nativeRun('<Enter><Home><Del><Del><Del><Del><Del><Del>2.32<Enter>', work,
                                     'guide_new_value.png'), 'guide_new_value');
  const picture = await page.locator('#frame').boundingBox();
  const beside = await page.locator('#guide').boundingBox();
  assert.ok(beside.x >= picture.x + picture.width, 'the guide is not beside the picture');
  const manual = await page.locator('#guide a[href="manual.txt"]').getAttribute('href');
  const answer = await page.request.get(new URL(manual, page.url()).href);
  assert.equal(answer.status(), 200);
  assert.match(answer.headers()['content-type'], /^text\/plain/);
  const text = await answer.text();
  for (const heading of ['NAME', 'KEYS', 'FILES']) assert.match(text, new RegExp(`^${heading}$`, 'm'));
  // eslint-disable-next-line no-control-regex -- the escapes a terminal manual carries
  assert.doesNotMatch(text, /\x1b|\x08/, 'the manual carries terminal escapes');
  await page.screenshot({ path: path.join(out, 'page-guide.png') });
  // Installable as an app: its manifest, icons and worker as chromium wants them; only a
  // profile of the test's own kind (incognito) stands in the way.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'),
                   []);
  await context.close();
});

// On a phone held upright the whole picture is in view, scaled to the width; wherever a
// whole number of device pixels a picture pixel fits, it gets one.
test('the picture fits the window\'s width: whole pixels where they fit, scaled down on a phone', async () => {
  for (const [width, height, ratio, whole] of [[360, 740, 1, false], [360, 740, 3, true], [1280, 1024, 1, true]]) {
    const label = `${width} x ${height} at ${ratio}`;
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
    const page = await openPage(context);
    const box = await page.locator('#screen').boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= width, `${label}: the picture spans ${box.x} to ${box.x + box.width} px`);
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(wide <= 0, `${label}: the page is ${wide} px wider than the window`);
    // 640 device pixels are 213.33 CSS pixels at 3: within a hundredth.
    const scale = (box.width * ratio) / 640;
    assert.equal(Math.abs(scale - Math.round(scale)) < 0.01, whole, `${label}: ${scale} device pixels a pixel`);
    if (width === 360) await page.screenshot({ path: path.join(out, `page-${width}-at-${ratio}.png`) });
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

test('without the keyboard the picture says "click to type"; a click gives it back', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  const overlay = page.locator('#click');
  assert.ok(await overlay.isHidden());
  await page.locator('h1').click();  // the keyboard goes elsewhere on the page
  await overlay.waitFor({ state: 'visible' });
  assert.equal(await overlay.innerText(), 'click to type');
  await page.screenshot({ path: path.join(out, 'page-click-to-type.png') });
  await press(page, ['Enter', 'ArrowDown', 'Enter']);  // these go nowhere
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'keys_elsewhere');
  await page.locator('#screen').click();
  await overlay.waitFor({ state: 'hidden' });
  await page.keyboard.press('Enter');
  await expectCanvas(page, nativeRun('<Enter>', work, 'keys_back.png'), 'keys_back');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A session after the first visit with the server gone and the browser offline: the
// worker gives the page's files from its cache.
test('after one visit the page loads and works with the network off', async () => {
  const own = await serve(site);
  const context = await browser.newContext();
  try {
    const page = await openPage(context, `${own.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await own.close();
    await context.setOffline(true);
    await page.reload();
    await waitForProgram(page);
    await press(page, ['Enter', 'ArrowDown', 'Shift+Numpad3', 'Enter']);
    await expectCanvas(page, nativeRun('<Enter><Down>3<Enter>', work, 'offline.png'), 'offline');
    const manual = await page.evaluate(() => fetch('manual.txt').then((r) => r.text()));
    assert.match(manual, /^KEYS$/m);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await own.close();
  }
});

// A new build of the page, told and taken up on the user's word: page_update_test.mjs.

test('junk in the page\'s storage is ignored and rewritten', async () => {
  const disk = fs.mkdtempSync(path.join(work, 'disk-'));
  const noon = Date.UTC(2006, 0, 5, 12);
  nativeRun('<Enter><F3>', disk, 'saved_first.png', 0,
            { ...process.env, SOURCE_DATE_EPOCH: String(noon / 1000) });
  const [first] = fs.readdirSync(disk);
  const cases = [
    { stored: '{', kept: [] },
    { stored: 'null', kept: [] },
    { stored: '42', kept: [] },
    { stored: '"a name"', kept: [] },
    { stored: '{"0": "x"}', kept: [] },
    { stored: '[1, null, {}, [], "", "a\\nb", "KEEP.TXT"]', kept: ['KEEP.TXT'] },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ acceptDownloads: true, timezoneId: 'UTC' });
    await context.clock.setFixedTime(noon);
    await context.addInitScript((stored) => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('tarvone.savedResults', stored);
      }
    }, c.stored);
    const page = await openPage(context);
    const store = () => page.evaluate(() => localStorage.getItem('tarvone.savedResults'));
    assert.equal(await store(), JSON.stringify(c.kept), `${c.stored} is not rewritten`);
    await page.keyboard.press('Enter');
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.keyboard.press('F3')]);
    assert.equal(download.suggestedFilename(), first, c.stored);
    assert.equal(await store(), JSON.stringify([...c.kept, first]));
    assert.deepEqual(page.errors, [], c.stored);
    await context.close();
  }
});

test('no key stops the page', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  // Every kind of key the page knows and some it does not, with each set of modifiers,
  // in the menu, a calculator and the help; then characters no key on the layout types,
  // and key events no keyboard sends.
  const keys = ['Enter', 'Escape', 'F1', 'F3', 'F7', 'F10', 'F12', 'Tab', 'Backspace', 'Delete',
                'Insert', 'Home', 'End', 'PageUp', 'PageDown', 'ArrowLeft', 'ArrowRight',
                'NumLock', 'CapsLock', 'ScrollLock', 'Pause', 'ContextMenu',
                'Numpad5', 'NumpadEnter', 'NumpadDecimal', 'ShiftRight', 'AltRight',
                'ControlRight', 'MetaLeft', 'a', 'Z', '9', '.'];
  const modifiers = ['', 'Shift+', 'Control+', 'Alt+', 'Control+Shift+', 'Meta+'];
  // A break (Ctrl-Pause, Ctrl-Scroll Lock) ends the program: then it is started again.
  const keepRunning = async () => {
    if (await page.locator('#ended').isVisible()) await page.locator('#again').click();
    await page.locator('#screen').focus();
  };
  for (const start of [[], ['Enter'], ['Enter', 'F1']]) {
    await press(page, ['Escape', 'Escape', ...start]);
    for (const modifier of modifiers) {
      for (const key of keys) await page.keyboard.press(modifier + key);
      await keepRunning();
    }
    await page.keyboard.type('é€ß😀\u0301');
    await keepRunning();
  }
  await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    for (const [code, key] of [['', ''], ['Unidentified', 'Unidentified'], ['KeyQ', 'Dead'],
                               ['Lang1', 'HangulMode'], ['', 'Process'], ['F24', 'F24'],
                               ['Digit1', '\u0000'], ['KeyA', 'ab']]) {
      canvas.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true }));
      canvas.dispatchEvent(new KeyboardEvent('keyup', { code, key, bubbles: true }));
    }
  });
  // However the storm left it (an exit screen waiting for a key, a field being edited, the
  // help), Escape steps back to the menu and Alt-X leaves; a round whose keys met a screen
  // still on its way is followed by another, a bounded few.
  const ended = page.locator('#ended');
  for (let round = 0; round < 5 && !(await ended.isVisible()); round++) {
    await press(page, ['Escape', 'Escape', 'Escape', 'Alt+x']);
    await ended.waitFor({ state: 'visible', timeout: 5000 }).catch(() => {});
  }
  await ended.waitFor({ state: 'visible', timeout: 1000 });
  await page.locator('#again').click();
  await page.locator('#screen').focus();
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'after_every_key');
  assert.deepEqual(page.errors, []);
  await context.close();
});

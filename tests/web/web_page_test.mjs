// The web page in Debian's chromium, driven through Playwright: its pictures, downloads
// and tone against the native program's headless run of the same keys.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
//   TARVONE_WEB_OUT  where pictures of a failed comparison go (default: a temporary folder)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const native = process.env.TARVONE_NATIVE;
const site = process.env.TARVONE_WEB_DIR;
const golden = path.join(here, '..', 'golden');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvone-web-'));
const out = process.env.TARVONE_WEB_OUT || work;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
};

let server;
let origin;
let browser;

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} not found on PATH`);
}

before(async () => {
  assert.ok(native && fs.existsSync(native), 'TARVONE_NATIVE must name the native program');
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), 'TARVONE_WEB_DIR: no index.html');
  // A static server on the loopback address for the three files of the page and nothing else.
  server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
    const file = path.join(site, path.basename(name));
    if (name.split('/').length !== 2 || !fs.existsSync(file) || !TYPES[path.extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  // Playwright starts chromium with a fresh temporary profile and --no-sandbox.
  browser = await chromium.launch({
    executablePath: findOnPath('chromium'),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// Runs the native program on the headless host; its picture as a PNG file. The run ends
// with the program's exit code: 0, or that of the exit screen (255 after a break).
function nativeRun(keys, cwd = work, name = 'native.png', status = 0, env = process.env) {
  const png = path.join(out, name);
  const run = spawnSync(native, ['--headless', '--keys', keys, '--screenshot', png],
                        { cwd, env, encoding: 'utf8' });
  assert.equal(run.status, status, `${keys}: ${run.stderr}`);
  return png;
}

// A page of a new visit, or of the given context; every request it makes is recorded.
async function openPage(context) {
  const page = await context.newPage();
  page.requests = [];
  page.errors = [];
  page.on('request', (r) => page.requests.push(r.url()));
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.TarvonePage && TarvonePage.frames > 0, null,
                             { timeout: 20000 });
  await page.locator('#screen').focus();
  return page;
}

// The canvas against a PNG, pixel by pixel. The page runs on real time, so a blinking
// cursor is on in some frames and off in others: the picture must match within a
// second and a half. On a mismatch the canvas is written beside the reference.
async function expectCanvas(page, pngPath, label) {
  const reference = fs.readFileSync(pngPath).toString('base64');
  let difference = null;
  const deadline = Date.now() + 1500;
  do {
    difference = await page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                             { colorSpaceConversion: 'none',
                                               premultiplyAlpha: 'none' });
      const scratch = new OffscreenCanvas(640, 480).getContext('2d');
      scratch.drawImage(bitmap, 0, 0);
      const want = scratch.getImageData(0, 0, 640, 480).data;
      const canvas = document.getElementById('screen');
      const have = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
      for (let i = 0; i < want.length; i += 4) {
        if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
          const x = (i / 4) % 640;
          const y = Math.floor(i / 4 / 640);
          return { x, y, want: [...want.slice(i, i + 3)], have: [...have.slice(i, i + 3)],
                   canvas: canvas.toDataURL('image/png') };
        }
      }
      return null;
    }, reference);
    if (!difference) return;
    await page.waitForTimeout(50);
  } while (Date.now() < deadline);
  const actual = path.join(out, `${label}-ACTUAL.png`);
  fs.writeFileSync(actual, Buffer.from(difference.canvas.split(',')[1], 'base64'));
  assert.fail(`${label}: pixel (${difference.x}, ${difference.y}) in cell ` +
              `(${Math.floor(difference.x / 8)}, ${Math.floor(difference.y / 16)}) is ` +
              `${difference.have}, ${path.basename(pngPath)} has ${difference.want}; ` +
              `the canvas is in ${actual}`);
}

async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

test('the main menu equals the headless picture and loads only from its own server',
     async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'main_menu');
  assert.deepEqual(page.requests.filter((url) => !url.startsWith(`${origin}/`)), []);
  assert.deepEqual(page.requests.map((url) => path.extname(new URL(url).pathname) || '/').sort(),
                   ['.js', '.wasm', '/']);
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

test('the page address\'s query is the colour number of the command line', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/?7`);
  await page.waitForFunction(() => window.TarvonePage && TarvonePage.frames > 0);
  await page.locator('#screen').focus();
  await press(page, ['ArrowDown', 'ArrowDown']);
  await expectCanvas(page, path.join(golden, 'main_menu_item3_colour7.png'), 'colour7');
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

test('Alt-X ends the program; the page says so and starts it again', async () => {
  const context = await browser.newContext();
  const page = await openPage(context);
  await page.keyboard.press('Alt+x');
  await page.locator('#ended').waitFor({ state: 'visible' });
  assert.match(await page.locator('#ended').innerText(), /tarvone has ended\./);
  await expectCanvas(page, nativeRun('<Alt-X>', work, 'ended.png'), 'ended');
  await page.screenshot({ path: path.join(out, 'page-ended.png') });
  await page.locator('#again').click();
  await page.locator('#ended').waitFor({ state: 'hidden' });
  await page.locator('#screen').focus();
  await expectCanvas(page, path.join(golden, 'main_menu.png'), 'main_menu_again');
  await press(page, ['ArrowDown', 'Enter']);
  await expectCanvas(page, nativeRun('<Down><Enter>', work, 'horn_after_restart.png'),
                     'horn_after_restart');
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
  await context.close();
});

test('time to the first frame and the CPU of the idle page', async (t) => {
  const context = await browser.newContext();
  const busy = async (page) => {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find((m) => m.name === 'TaskDuration').value;
    const begin = await taskSeconds();
    const started = Date.now();
    await page.waitForTimeout(5000);
    return (await taskSeconds() - begin) / ((Date.now() - started) / 1000);
  };
  const page = await openPage(context);
  const firstFrame = await page.evaluate(() => TarvonePage.firstFrameAt);
  const menu = await busy(page);
  await press(page, ['Enter']);  // the dish screen, its field's cursor blinking
  const blinking = await busy(page);
  const still = await context.newPage();
  await still.setContent('<p>static</p>');
  const staticPage = await busy(still);
  t.diagnostic(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
  t.diagnostic(`main thread busy over 5 s: menu ${(100 * menu).toFixed(2)} %, blinking field ` +
               `${(100 * blinking).toFixed(2)} %, a static page ${(100 * staticPage).toFixed(2)} %`);
  // A busy loop would keep the main thread near 100 %.
  assert.ok(menu < 0.1 && blinking < 0.1, 'the idle page keeps the main thread busy');
  await context.close();
});

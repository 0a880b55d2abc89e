// The page's server and chromium for every page test, and how much the page works while
// it waits, beside two pages that set the floor: a static page, and a canvas of the
// page's size and scale whose only work is toggling one 8 x 2 cursor at the blink's rate
// (for the browser test and scripts/bench_web.sh).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import { chromium } from 'playwright-core';

// The blink changes every second tick of the 18.2 Hz timer: 9.1 times a second.
export const BLINK_MS = (2 * 65536 * 1000) / 1193182;

function chromiumOptions() {
  const executable = (process.env.PATH || '').split(path.delimiter).filter(Boolean)
      .map((dir) => path.join(dir, 'chromium')).find((file) => fs.existsSync(file));
  if (!executable) throw new Error('chromium not found on PATH');
  return {
    executablePath: executable,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  };
}

// Debian's chromium, headless; Playwright gives it a fresh temporary profile and
// --no-sandbox.
export function launchChromium() {
  return chromium.launch(chromiumOptions());
}

// The same with a profile kept in a folder, as a user's browser keeps its own: its HTTP
// cache, service workers and their caches stay from one page to the next.
export function launchChromiumWithProfile(profile, options = {}) {
  return chromium.launchPersistentContext(profile, { ...chromiumOptions(), ...options });
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
};

// A static server on the loopback address for the files of one folder and nothing else;
// each server is an origin of its own (a port given, that one's again); headers, more
// headers for every file (Cache-Control, Last-Modified).
export async function serve(dir, port = 0, headers = {}) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
    const file = path.join(dir, path.basename(name));
    if (name.split('/').length !== 2 || !fs.existsSync(file) || !TYPES[path.extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)], ...headers });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Counts, from the page's start, the timer and frame callbacks that ran, and keeps the
// timers still to come (an init script of the browser context).
export function countWakeups() {
  const waiting = new Set();
  window.wakeups = { callbacks: 0, pending: () => waiting.size };
  const wrap = (set, cancel) => {
    const original = window[set];
    const originalCancel = window[cancel];
    window[set] = function(callback, ...rest) {
      if (typeof callback !== 'function') return original.call(this, callback, ...rest);
      let id = 0;
      id = original.call(this, function(...inner) {
        waiting.delete(set + id);
        ++wakeups.callbacks;
        return callback.apply(this, inner);
      }, ...rest);
      waiting.add(set + id);
      return id;
    };
    window[cancel] = function(id) {
      waiting.delete(set + id);
      return originalCancel.call(this, id);
    };
  };
  wrap('setTimeout', 'clearTimeout');
  wrap('requestAnimationFrame', 'cancelAnimationFrame');
}

// The floor page: the same canvas, scaled as the page's own, toggling one cursor.
export function floorPage(cssWidth, cssHeight) {
  return `<!DOCTYPE html><body style="margin:0;background:#202020">
<canvas id="c" width="640" height="480" style="width:${cssWidth}px;height:${cssHeight}px;
image-rendering:pixelated"></canvas><script>
const context = document.getElementById('c').getContext('2d', { alpha: false });
context.fillRect(0, 0, 640, 480);
let on = false;
const start = performance.now();
let n = 0;
function toggle() {
  on = !on;
  context.fillStyle = on ? '#fff' : '#000';
  context.fillRect(464, 333, 8, 2);
  ++n;
  setTimeout(toggle, Math.max(0, Math.ceil(start + (n + 1) * ${BLINK_MS} - performance.now())));
}
setTimeout(toggle, ${BLINK_MS});
</script>`;
}

// The main-thread time of each page's renderer (DevTools' TaskDuration) over the same
// window, as a fraction of the window's length.
export async function busyTogether(pages, milliseconds) {
  const sessions = await Promise.all(pages.map(async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    return cdp;
  }));
  const taskSeconds = (cdp) => cdp.send('Performance.getMetrics')
      .then((answer) => answer.metrics.find((m) => m.name === 'TaskDuration').value);
  const begin = await Promise.all(sessions.map(taskSeconds));
  const started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, milliseconds));
  const end = await Promise.all(sessions.map(taskSeconds));
  const seconds = (Date.now() - started) / 1000;
  await Promise.all(sessions.map((cdp) => cdp.detach()));
  return end.map((value, i) => (value - begin[i]) / seconds);
}

// The four pages of a measurement, each in a context of its own (so a renderer of its
// own): the program in its menu, the program in the dish screen's blinking frequency
// field, the static page and the floor page.
// With counted, the program's pages count their wake-ups (which costs them a little).
export async function openRestingPages(browser, origin, counted = false) {
  const open = async () => {
    const context = await browser.newContext();
    if (counted) await context.addInitScript(countWakeups);
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.TarvonePage && TarvonePage.frames > 0, null,
                               { timeout: 20000 });
    await page.locator('#screen').focus();
    return page;
  };
  const menu = await open();
  const field = await open();
  await field.keyboard.press('Enter');
  const size = await field.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return [box.width, box.height];
  });
  const still = await (await browser.newContext()).newPage();
  await still.setContent('<!DOCTYPE html><p>static</p>');
  const floor = await (await browser.newContext()).newPage();
  await floor.setContent(floorPage(size[0], size[1]));
  return { menu, field, still, floor };
}

// The callbacks and canvas updates (the page counts those) a page made in the next
// milliseconds.
export async function wakeupsOver(page, milliseconds) {
  const look = () => page.evaluate(() => ({ callbacks: wakeups.callbacks, pending: wakeups.pending(),
                                            updates: TarvonePage.frames, lines: TarvonePage.lines }));
  const begin = await look();
  await page.waitForTimeout(milliseconds);
  const end = await look();
  const seconds = milliseconds / 1000;
  return {
    callbacksPerSecond: (end.callbacks - begin.callbacks) / seconds,
    updatesPerSecond: (end.updates - begin.updates) / seconds,
    linesPerUpdate: end.updates === begin.updates ? 0
        : (end.lines - begin.lines) / (end.updates - begin.updates),
    pending: end.pending,
  };
}

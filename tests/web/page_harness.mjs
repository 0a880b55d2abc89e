// What the page tests share: a static server for the built page on the loopback address,
// Debian's chromium through Playwright, the native program's headless pictures, and the
// canvas compared with them pixel by pixel.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
//   TARVONE_WEB_OUT  where pictures of a failed comparison go (default: a temporary folder)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
};

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} not found on PATH`);
}

export class PageHarness {
  constructor() {
    this.native = process.env.TARVONE_NATIVE;
    this.site = process.env.TARVONE_WEB_DIR;
    this.work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvone-web-'));
    this.out = process.env.TARVONE_WEB_OUT || this.work;
  }

  async start() {
    assert.ok(this.native && fs.existsSync(this.native),
              'TARVONE_NATIVE must name the native program');
    assert.ok(this.site && fs.existsSync(path.join(this.site, 'index.html')),
              'TARVONE_WEB_DIR: no index.html');
    this.server = http.createServer((request, response) => {
      const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
      const file = path.join(this.site, path.basename(name));
      if (name.split('/').length !== 2 || !fs.existsSync(file) || !TYPES[path.extname(file)]) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] });
      response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => this.server.listen(0, '127.0.0.1', resolve));
    this.origin = `http://127.0.0.1:${this.server.address().port}`;
    this.browser = await chromium.launch({
      executablePath: findOnPath('chromium'),
      headless: true,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
  }

  async stop() {
    if (this.browser) await this.browser.close();
    if (this.server) this.server.close();
  }

  // The native program's picture after a key script, as a PNG file.
  nativeRun(keys, name) {
    const png = path.join(this.out, name);
    const run = spawnSync(this.native, ['--headless', '--keys', keys, '--screenshot', png],
                          { cwd: this.work, encoding: 'utf8' });
    assert.equal(run.status, 0, `${keys}: ${run.stderr}`);
    return png;
  }

  async openPage(context) {
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.goto(`${this.origin}/`);
    await page.waitForFunction(() => window.TarvonePage && TarvonePage.frames > 0, null,
                               { timeout: 20000 });
    await page.locator('#screen').focus();
    return page;
  }

  // The canvas against a PNG, pixel by pixel, within a second and a half (a blinking
  // cursor is on in some frames and off in others). On a mismatch the canvas is written
  // beside the reference and the first differing cell named.
  async expectCanvas(page, pngPath, label) {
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
            return { x, y, canvas: canvas.toDataURL('image/png') };
          }
        }
        return null;
      }, reference);
      if (!difference) return;
      await page.waitForTimeout(50);
    } while (Date.now() < deadline);
    const actual = path.join(this.out, `${label}-ACTUAL.png`);
    fs.writeFileSync(actual, Buffer.from(difference.canvas.split(',')[1], 'base64'));
    assert.fail(`${label}: pixel (${difference.x}, ${difference.y}) in cell ` +
                `(${Math.floor(difference.x / 8)}, ${Math.floor(difference.y / 16)}) differs ` +
                `from ${path.basename(pngPath)}; the canvas is in ${actual}`);
  }
}

// A key script ("<Enter><Down>1.14<Space>") as Playwright's key names, one per key; white
// space outside <> is skipped, as the headless host skips it.
export function playwrightKeys(script) {
  const named = { Enter: 'Enter', Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown',
                  Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End',
                  F1: 'F1', F3: 'F3', Space: 'Space' };
  const keys = [];
  for (const token of script.match(/<[^>]+>|[^<]/g) || []) {
    if (token.startsWith('<')) {
      const key = named[token.slice(1, -1)];
      assert.ok(key, `no Playwright name for ${token}`);
      keys.push(key);
    } else if (!/\s/.test(token)) {
      keys.push(token);
    }
  }
  return keys;
}

// What the page tests share: a static server for the built page on the loopback address,
// Debian's chromium through Playwright, the native program's headless pictures, and the
// canvas compared with them pixel by pixel.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
//   TARVONE_WEB_OUT  where pictures of a failed comparison go (default: a temporary folder)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, serve } from './page_rest.mjs';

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
    this.server = await serve(this.site);
    this.origin = this.server.origin;
    this.browser = await launchChromium();
  }

  async stop() {
    if (this.browser) await this.browser.close();
    if (this.server) await this.server.close();
  }

  // The native program's picture after a key script, as a PNG file. The run ends with
  // status: 0, or that of the exit screen (255 after a break); it saves into cwd.
  nativeRun(keys, name, { cwd = this.work, status = 0, env = process.env } = {}) {
    const png = path.join(this.out, name);
    const run = spawnSync(this.native, ['--headless', '--keys', keys, '--screenshot', png],
                          { cwd, env, encoding: 'utf8' });
    assert.equal(run.status, status, `${keys}: ${run.stderr}`);
    return png;
  }

  // A page of the given context at address (the page's own by default), its program
  // started and the picture given the keys; what goes wrong in it is recorded in errors:
  // its scripts' exceptions, and what chromium's console reports (a file the page's own
  // policy refuses, a request that failed).
  async openPage(context, address = `${this.origin}/`) {
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    page.on('console', (m) => m.type() === 'error' && page.errors.push(m.text()));
    await page.goto(address);
    await waitForProgram(page);
    return page;
  }

  // The canvas against a PNG, pixel by pixel, within a second and a half (a blinking
  // cursor is on in some frames and off in others). On a mismatch the canvas is written
  // beside the reference and the first differing cell named.
  async expectCanvas(page, pngPath, label) {
    const reference = fs.readFileSync(pngPath).toString('base64');
    let difference;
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

// Waits for the program's first picture and gives the picture the keys.
export async function waitForProgram(page) {
  await page.waitForFunction(() => window.TarvonePage && TarvonePage.frames > 0, null,
                             { timeout: 20000 });
  await page.locator('#screen').focus();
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

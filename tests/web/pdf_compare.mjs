// Two PDFs of the same template compared as a printer would print them, with poppler-utils:
// the pages' count and size (pdfinfo), the calibration square measured on each render
// (pdftoppm, grey), every dark pixel of one render near a dark pixel of the other, both
// ways, and the words with their boxes (pdftotext -bbox).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const POINTS_PER_MM = 72 / 25.4;

function run(program, args) {
  const result = spawnSync(program, args, { encoding: 'latin1', maxBuffer: 1 << 30 });
  assert.equal(result.status, 0, `${program} ${args.join(' ')}: ${result.stderr}`);
  return result.stdout;
}

// Each page's size in points, as pdfinfo prints it.
export function pageSizes(pdf) {
  const info = run('pdfinfo', ['-l', '99999', pdf]);
  return [...info.matchAll(/^Page +\d+ size: +([\d.]+ x [\d.]+) pts/gm)].map((m) => m[1]);
}

// A PGM (P5, 8 bits) as { width, height, grey }.
function readPgm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  assert.ok(header, `${file}: not an 8-bit PGM`);
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, grey: bytes.subarray(header[0].length, header[0].length + width * height) };
}

// Every page rendered in grey at dpi, in page order.
export function renderPages(pdf, dpi, folder) {
  fs.mkdirSync(folder, { recursive: true });
  const prefix = path.join(folder, 'page');
  run('pdftoppm', ['-gray', '-r', String(dpi), pdf, prefix]);
  return fs.readdirSync(folder).filter((f) => f.endsWith('.pgm')).sort()
    .map((f) => path.join(folder, f));
}

// The square's pale tint in grey (220, 235, 247 by luminance), and how far from it counts.
const TINT = 232;
const TINT_SPREAD = 4;

// The calibration square's sides in mm, or null where the page has none: its tinted inside
// found by whole rows and columns of tint, then across its middle the darkness-weighted
// middle of the outline on each side.
export function squareSides({ width, height, grey }, dpi) {
  const pxPerMm = dpi / 25.4;
  const tinted = (x, y) => Math.abs(grey[y * width + x] - TINT) <= TINT_SPREAD;
  const long = 50 * pxPerMm;  // more than half the square's side
  const rows = [];
  for (let y = 0; y < height; y += 1) {
    let n = 0;
    for (let x = 0; x < width; x += 1) n += tinted(x, y);
    if (n > long) rows.push(y);
  }
  if (!rows.length) return null;
  const columns = [];
  for (let x = 0; x < width; x += 1) {
    let n = 0;
    for (const y of rows) n += tinted(x, y);
    if (n > long) columns.push(x);
  }
  const [top, bottom] = [rows[0], rows[rows.length - 1]];
  const [left, right] = [columns[0], columns[columns.length - 1]];
  const span = (value, from, to) => {
    const centre = (start, step) => {
      let sum = 0;
      let weight = 0;
      for (let k = 0; k < 6; k += 1) {
        const i = start + step * k;
        const w = 255 - value(i);
        sum += w * i;
        weight += w;
      }
      return sum / weight;
    };
    return (centre(to + 1, 1) - centre(from - 1, -1)) / pxPerMm;
  };
  const midY = (top + bottom) >> 1;
  const midX = (left + right) >> 1;
  return { across: span((x) => grey[midY * width + x], left, right),
           down: span((y) => grey[y * width + midX], top, bottom) };
}

const DARK = 128;

// Dark pixels of a that have no dark pixel of b within `mm`: their count and the first.
export function darkWithoutMatch(a, b, dpi, mm) {
  assert.deepEqual([a.width, a.height], [b.width, b.height], 'the renders differ in size');
  const { width, height } = a;
  const reach = (mm * dpi) / 25.4;
  const r = Math.floor(reach);
  const offsets = [];
  for (let dy = -r; dy <= r; dy += 1) {
    for (let dx = -r; dx <= r; dx += 1) if (dx * dx + dy * dy <= reach * reach) offsets.push([dx, dy]);
  }
  // b's dark pixels grown by the reach, then a's looked up in it.
  const near = new Uint8Array(width * height);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (b.grey[y * width + x] >= DARK) continue;
      for (const [dx, dy] of offsets) {
        const u = x + dx;
        const v = y + dy;
        if (u >= 0 && u < width && v >= 0 && v < height) near[v * width + u] = 1;
      }
    }
  }
  let count = 0;
  let first = null;
  for (let i = 0; i < width * height; i += 1) {
    if (a.grey[i] < DARK && !near[i]) {
      count += 1;
      if (!first) first = { x: (i % width) / (dpi / 25.4), y: Math.floor(i / width) / (dpi / 25.4) };
    }
  }
  return { count, first };
}

// Each page's words with their boxes in mm, in reading order.
export function words(pdf) {
  const html = run('pdftotext', ['-bbox', pdf, '-']);
  return html.split('<page ').slice(1).map((page) =>
    [...page.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
      .map((m) => ({ text: m[5], box: m.slice(1, 5).map((v) => Number(v) / POINTS_PER_MM) })));
}

// The page's PDF against the program's for the same template, page by page: count and
// sizes equal, the square 100 +/- tolerance mm on the first page and on no other,
// the dark pixels of each near those of the other, the words equal and their boxes within
// the tolerance.
export function expectSamePdf(mine, theirs, { folder, dpi = 200, mm = 0.2, label = '' }) {
  const sizes = pageSizes(mine);
  assert.deepEqual(sizes, pageSizes(theirs), `${label}: pages and sizes`);
  const ours = renderPages(mine, dpi, path.join(folder, 'page'));
  const native = renderPages(theirs, dpi, path.join(folder, 'native'));
  assert.equal(ours.length, sizes.length);
  let squares = 0;
  ours.forEach((file, i) => {
    const where = `${label}: page ${i + 1}`;
    const a = readPgm(file);
    const b = readPgm(native[i]);
    const square = squareSides(a, dpi);
    if (square) {
      squares += 1;
      assert.equal(i, 0, `${where}: a square on a page but the first`);
      assert.ok(Math.abs(square.across - 100) <= mm && Math.abs(square.down - 100) <= mm,
                `${where}: the square is ${square.across.toFixed(3)} x ${square.down.toFixed(3)} mm`);
    }
    for (const [one, other, which] of [[a, b, 'the page\'s'], [b, a, 'the program\'s']]) {
      const missing = darkWithoutMatch(one, other, dpi, mm);
      assert.equal(missing.count, 0, `${where}: ${missing.count} dark pixels of ${which} render ` +
                   `have none of the other's within ${mm} mm, the first at ` +
                   `${missing.first && `${missing.first.x.toFixed(1)}, ${missing.first.y.toFixed(1)}`} mm`);
    }
    fs.rmSync(file);
    fs.rmSync(native[i]);
  });
  assert.equal(squares, 1, `${label}: the square once, on the first page`);
  const [seen, wanted] = [words(mine), words(theirs)];
  seen.forEach((page, i) => {
    const where = `${label}: page ${i + 1}`;
    assert.deepEqual(page.map((w) => w.text), wanted[i].map((w) => w.text), `${where}: words`);
    page.forEach((w, j) => {
      const off = Math.max(...w.box.map((v, k) => Math.abs(v - wanted[i][j].box[k])));
      assert.ok(off <= mm, `${where}: "${w.text}" is ${off.toFixed(3)} mm from the program's`);
    });
  });
  return { pages: sizes.length };
}

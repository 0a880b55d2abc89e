// The design page's PDF template against the native program's, by hand
// (scripts/bench_pdf.sh): for each design, the native command's whole run and the page's
// click-to-file time (the design module laying the pages out in its worker, then pdf-lib
// drawing them), the first click and then warm ones, as min / median / max of RUNS, and the
// page's warm median over the native median.
//   TARVONE_NATIVE   the native program (build/tarvone)
//   TARVONE_WEB_DIR  the built page (build-web)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { fill, openDesignPage } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';

const runs = Number(process.env.RUNS || 7);
const DESIGNS = [
  { label: '1296 MHz horn, A4', design: 'horn', name: 'horn.pdf',
    entries: [['frequency', '1.296'], ['method-which', '--scaled'], ['paper', 'a4']],
    words: ['horn', '--frequency', '1.296', '--scaled', '--paper', 'a4'] },
  { label: '3 m dish, hub, 12 ribs, A4', design: 'dish', name: 'dish.pdf',
    entries: [['frequency', '1.296'], ['diameter', '3'], ['shape', '0.55'], ['hub', '0.3'],
              ['ribs', '12'], ['paper', 'a4']],
    words: ['dish', '--frequency', '1.296', '--diameter', '3', '--fd', '0.55', '--hub', '0.3',
            '--ribs', '12', '--paper', 'a4'] },
];

const harness = new PageHarness();
await harness.start();
const stats = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return { min: v[0], median, max: v.at(-1) };
};
const shown = ({ min, median, max }) => [min, median, max].map((x) => x.toFixed(1)).join('/');

function nativeMs(words, name) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const folder = fs.mkdtempSync(path.join(harness.work, 'native-'));
    const start = process.hrtime.bigint();
    const run = spawnSync(harness.native, [...words, '--template', name], { cwd: folder });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    if (run.status !== 0) throw new Error(`${words.join(' ')}: ${run.stderr}`);
  }
  return stats(times);
}

async function pageMs(c) {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(harness.origin, context);
  await fill(page, c.design, c.entries);
  const button = page.locator(`#panel-${c.design} .downloads button[data-format=pdf]`);
  const once = async () => {
    const [file] = await Promise.all([page.waitForEvent('download', { timeout: 120000 }), button.click()]);
    await file.path();
    return page.evaluate(() => window.TemplatePdf.last);
  };
  const first = await once();
  const warm = [];
  for (let i = 0; i < runs; ++i) warm.push((await once()).ms);
  await context.close();
  return { first: first.ms, pages: first.pages, warm: stats(warm) };
}

console.log(`${runs} runs each; ms as min/median/max`);
console.log('design'.padEnd(30) + 'pages'.padStart(6) + 'native'.padStart(22) + 'page, first'.padStart(13) +
            'page, warm'.padStart(22) + '  warm / native');
for (const c of DESIGNS) {
  const native = nativeMs(c.words, c.name);
  const mine = await pageMs(c);
  console.log(c.label.padEnd(30) + String(mine.pages).padStart(6) + shown(native).padStart(22) +
              mine.first.toFixed(1).padStart(13) + shown(mine.warm).padStart(22) +
              `${(mine.warm.median / native.median).toFixed(2)}x`.padStart(15));
}
await harness.stop();

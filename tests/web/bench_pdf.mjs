// The design page's PDF template against the native program's, by hand
// (scripts/bench_pdf.sh): for each design, the native command's whole run and the page's
// click-to-file time (the design module laying the pages out in its worker, then pdf-lib
// drawing them), the first click and then warm ones, as min / median / max of RUNS, and the
// page's warm median over the native median; then where a warm click's time went, step by
// step (medians). Several built pages (two builds, before and after a change) are measured
// in the same run, taking turns click by click so that the machine's load falls on each
// alike, each against the native program (or a build's own native program, given with it).
//   TARVONE_NATIVE    the native program (build/tarvone)
//   TARVONE_WEB_DIR   the built page (build-web); TARVONE_WEB_DIRS, several, separated by ':',
//                     each SITE or SITE=NATIVE_PROGRAM
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { fill, openDesignPage } from './design_helpers.mjs';
import { PageHarness } from './page_harness.mjs';
import { serve } from './page_rest.mjs';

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
// The steps of a click the page tells (TemplatePdf.last.times), in their order.
const STEPS = [['handOver', 'to and from the worker'], ['module', 'module lays out the pages'],
               ['read', 'answer read (JSON)'], ['library', 'waiting for pdf-lib'],
               ['fonts', 'document and fonts'], ['draw', 'pages drawn'], ['progress', 'progress told'],
               ['yield', 'turns given to the page'], ['compress', 'contents compressed'], ['save', 'save()'], ['download', 'Blob and download']];

const harness = new PageHarness();
await harness.start();
const builds = (process.env.TARVONE_WEB_DIRS || harness.site).split(':').map((entry) => {
  const [site, native = harness.native] = entry.split('=');
  return { site, native };
});
const sites = builds.map((b) => b.site);
const natives = [...new Set(builds.map((b) => b.native))];
const servers = [];
for (const site of sites) servers.push(site === harness.site ? harness.server : await serve(site));

const stats = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return { min: v[0], median, max: v.at(-1) };
};
const shown = ({ min, median, max }) => [min, median, max].map((x) => x.toFixed(1)).join('/');

// Each native program's runs, taking turns.
function nativeMs(words, name) {
  const times = natives.map(() => []);
  for (let i = 0; i < runs; ++i) {
    natives.forEach((program, k) => {
      const folder = fs.mkdtempSync(path.join(harness.work, 'native-'));
      const start = process.hrtime.bigint();
      const run = spawnSync(program, [...words, '--template', name], { cwd: folder });
      times[k].push(Number(process.hrtime.bigint() - start) / 1e6);
      if (run.status !== 0) throw new Error(`${program} ${words.join(' ')}: ${run.stderr}`);
    });
  }
  return new Map(natives.map((program, k) => [program, stats(times[k])]));
}

// A page of the site with the design filled in, and a click that makes its PDF.
async function openSite(server, c) {
  const context = await harness.browser.newContext({ acceptDownloads: true });
  const page = await openDesignPage(server.origin, context);
  await fill(page, c.design, c.entries);
  const button = page.locator(`#panel-${c.design} .downloads button[data-format=pdf]`);
  const click = async () => {
    const [file] = await Promise.all([page.waitForEvent('download', { timeout: 120000 }), button.click()]);
    await file.path();
    return page.evaluate(() => window.TemplatePdf.last);
  };
  return { context, click };
}

async function pageMs(c) {
  const opened = [];
  for (const server of servers) opened.push(await openSite(server, c));
  const first = [];
  for (const o of opened) first.push(await o.click());
  const warm = opened.map(() => []);
  for (let i = 0; i < runs; ++i) {
    for (const [k, o] of opened.entries()) warm[k].push(await o.click());
  }
  for (const o of opened) await o.context.close();
  return opened.map((o, k) => ({ first: first[k].ms, pages: first[k].pages, warm: stats(warm[k].map((w) => w.ms)),
                                 // none from a build whose page tells no steps
                                 steps: warm[k][0].times && Object.fromEntries(STEPS.map(([step]) => [
                                   step, stats(warm[k].map((w) => w.times[step] || 0)).median])) }));
}

console.log(`${runs} runs each; ms as min/median/max`);
builds.forEach((b, k) => console.log(`page ${k + 1}: ${b.site} (native: ${b.native})`));
console.log('design'.padEnd(30) + 'pages'.padStart(6) + 'native'.padStart(22) + 'page, first'.padStart(13) +
            'page, warm'.padStart(22) + '  warm / native');
const breakdowns = [];
for (const c of DESIGNS) {
  const nativeOf = nativeMs(c.words, c.name);
  const mine = await pageMs(c);
  mine.forEach((m, k) => {
    const native = nativeOf.get(builds[k].native);
    const label = sites.length > 1 ? `${c.label} (page ${k + 1})` : c.label;
    console.log(label.padEnd(30) + String(m.pages).padStart(6) + shown(native).padStart(22) +
                m.first.toFixed(1).padStart(13) + shown(m.warm).padStart(22) +
                `${(m.warm.median / native.median).toFixed(2)}x`.padStart(15));
  });
  breakdowns.push([c.label, mine]);
}
console.log('\nwhere a warm click goes, ms (medians)');
for (const [label, mine] of breakdowns) {
  console.log(label.padEnd(34) + mine.map((_, k) => `page ${k + 1}`.padStart(10)).join(''));
  for (const [step, name] of STEPS) {
    console.log(`  ${name}`.padEnd(34) +
                mine.map((m) => (m.steps ? m.steps[step].toFixed(1) : '-').padStart(10)).join(''));
  }
  console.log('  whole click'.padEnd(34) + mine.map((m) => m.warm.median.toFixed(1).padStart(10)).join(''));
}
for (const server of servers) if (server !== harness.server) await server.close();
await harness.stop();

// The page at rest, by hand (scripts/bench_web.sh): for each built page given, the
// program in its menu and in a blinking field beside a static page and the floor page,
// over WINDOWS windows of SECONDS each, the builds' pages taking turns in the order of
// the windows; main-thread busy (DevTools' TaskDuration) as min / median / max, and the
// ratios to the static and the floor page; and the design page's time from a key to its
// results (target 50 ms).
//   node tests/web/bench_rest.mjs SITE_DIR...
import path from 'node:path';

import { busyTogether, launchChromium, openRestingPages, serve, wakeupsOver } from './page_rest.mjs';

const sites = process.argv.slice(2);
const windows = Number(process.env.WINDOWS || 5);
const seconds = Number(process.env.SECONDS || 10);
if (sites.length === 0) {
  console.error('usage: node bench_rest.mjs SITE_DIR...');
  process.exit(2);
}
const browser = await launchChromium();
const servers = await Promise.all(sites.map((site) => serve(site)));
const rows = {};
const record = (site, name, value) => {
  rows[name] = rows[name] || sites.map(() => []);
  rows[name][sites.indexOf(site)].push(value);
};
for (const [i, site] of sites.entries()) {
  const counted = await openRestingPages(browser, servers[i].origin, true);
  await counted.field.waitForTimeout(1000);
  const menu = await wakeupsOver(counted.menu, 5000);
  const field = await wakeupsOver(counted.field, 5000);
  record(site, 'menu: callbacks / s', menu.callbacksPerSecond);
  record(site, 'menu: timers pending', menu.pending);
  record(site, 'field: callbacks / s', field.callbacksPerSecond);
  record(site, 'field: canvas updates / s', field.updatesPerSecond);
  record(site, 'field: scan lines / update', field.linesPerUpdate);
  await Promise.all(Object.values(counted).map((page) => page.context().close()));
}
// The design page: from a key in the dish's step field to its results shown, a curve table
// of 121 rows (a 1.2 m dish stepped by 5 mm), each key timed by the page itself
// (DesignPage.lastUpdateMs); the target is 50 ms a key.
for (const [i, site] of sites.entries()) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${servers[i].origin}/design.html`);
  await page.waitForFunction(() => window.DesignPage && DesignPage.ready, null, { timeout: 20000 });
  await page.fill('#dish-diameter', '1.2');
  await page.locator('#dish-step').focus();
  await page.keyboard.type('5');
  for (let k = 0; k < 40; ++k) {
    await page.keyboard.press(k % 2 ? '5' : 'Backspace');
    record(site, 'design: key to results ms', await page.evaluate(() => DesignPage.lastUpdateMs));
  }
  await context.close();
}
const pages = [];
for (const server of servers) pages.push(await openRestingPages(browser, server.origin));
await new Promise((resolve) => setTimeout(resolve, 3000));  // past the start
console.error(`${windows} windows of ${seconds} s`);
for (let w = 0; w < windows; ++w) {
  // Every build in each window; which goes first alternates.
  const order = w % 2 === 0 ? sites.map((_, i) => i) : sites.map((_, i) => sites.length - 1 - i);
  const all = order.flatMap((i) => [pages[i].menu, pages[i].field, pages[i].still, pages[i].floor]);
  const busy = await busyTogether(all, seconds * 1000);
  order.forEach((i, k) => {
    const [menu, field, still, floor] = busy.slice(4 * k, 4 * k + 4).map((x) => 100 * x);
    record(sites[i], 'menu busy %', menu);
    record(sites[i], 'static page busy %', still);
    record(sites[i], 'field busy %', field);
    record(sites[i], 'floor page busy %', floor);
    record(sites[i], 'menu / static', menu / still);
    record(sites[i], 'field / floor', field / floor);
  });
}
const stats = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return [v[0], median, v.at(-1)];
};
const digits = (x) => (!Number.isFinite(x) ? '-' : Math.abs(x) >= 10 ? x.toFixed(1) : x.toFixed(3));
const width = 34;
console.log(''.padEnd(width) + sites.map((s) => path.basename(s).padStart(24)).join('') +
            (sites.length === 2 ? '   ratio' : ''));
for (const [name, perSite] of Object.entries(rows)) {
  const cells = perSite.map((values) => (values.length > 1 ? stats(values).map(digits).join('/')
                                                             : digits(values[0])));
  let line = `${name}${values(perSite)}`.padEnd(width) + cells.map((c) => c.padStart(24)).join('');
  if (sites.length === 2) {
    const a = stats(perSite[0])[1];
    const b = stats(perSite[1])[1];
    line += (a > 0 && b > 0 ? (a / b).toFixed(2) : '-').padStart(8);
  }
  console.log(line);
}
function values(perSite) {
  return perSite[0].length > 1 ? ', min/med/max' : '';
}
await browser.close();
await Promise.all(servers.map((server) => server.close()));

// The design page's feed tab, key by key, by hand (scripts/bench_feed.sh): for each built
// page given, the time from a key to its results (DesignPage.lastUpdateMs, the module's
// answer and the page's update) in the feed tab for cos:N, w2imu and can, and in the dish
// tab without a feed (the floor: the same page's update with nothing of the feed in it);
// ROUNDS rounds of four keys each, the builds' pages taking turns round by round, as
// min / median / max in ms. The module keeps the last feed's best F/D: a key that leaves
// the feed as it was (w2imu's diameter, the can between refusals) finds it kept, while
// cos:N and the new can are new feeds at every key and search again.
//   node tests/web/bench_feed_keys.mjs SITE_DIR...
import { openDesignPage } from './design_helpers.mjs';
import { launchChromium, serve } from './page_rest.mjs';

const sites = process.argv.slice(2);
const rounds = Number(process.env.ROUNDS || 5);
if (sites.length === 0) {
  console.error('usage: node bench_feed_keys.mjs SITE_DIR...');
  process.exit(2);
}

// Each case: the tab, the field typed over first and what it holds, then the field whose
// last character the four keys take away and put back.
const cases = [
  { name: 'dish tab, no feed (floor)', tab: 'dish', set: [['diameter', '1.2']], key: 'diameter' },
  { name: 'feed tab, cos:N', tab: 'feed', set: [['feed', 'cos:2.5']], key: 'feed' },
  { name: 'feed tab, w2imu', tab: 'feed', set: [['feed', 'w2imu'], ['diameter', '1.2']],
    key: 'diameter' },
  // can:60m between its keys is refused (60 m across): the can is the same each time.
  { name: 'feed tab, can', tab: 'feed',
    set: [['frequency', '10.368'], ['feed', 'can:60mm']], key: 'feed' },
  // A new can at every key, 61.5 and 61 mm in turn.
  { name: 'feed tab, can, a new one', tab: 'feed',
    set: [['frequency', '10.368'], ['feed', 'can:61.5']], key: 'feed' },
];

const browser = await launchChromium();
const servers = await Promise.all(sites.map((site) => serve(site)));
const pages = [];
for (const server of servers) {
  const context = await browser.newContext();
  pages.push(await openDesignPage(server.origin, context));
}
const rows = {};
for (let r = 0; r < rounds; ++r) {
  const order = r % 2 === 0 ? sites.map((_, i) => i) : sites.map((_, i) => sites.length - 1 - i);
  for (const i of order) {
    const page = pages[i];
    for (const c of cases) {
      await page.click(`#tab-${c.tab}`);
      for (const [id, value] of c.set) {
        const field = page.locator(`#${c.tab}-${id}`);
        await field.fill('');
        await field.pressSequentially(value);
      }
      const field = page.locator(`#${c.tab}-${c.key}`);
      await field.focus();
      await page.keyboard.press('End');
      const last = (await field.inputValue()).slice(-1);
      for (const key of ['Backspace', last, 'Backspace', last]) {
        await page.keyboard.press(key);
        const ms = await page.evaluate(() => DesignPage.lastUpdateMs);
        rows[c.name] = rows[c.name] || sites.map(() => []);
        rows[c.name][i].push(ms);
      }
    }
  }
}
const stats = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return [v[0], median, v.at(-1)];
};
const width = 34;
console.log(`${'ms a key, min/med/max'.padEnd(width)} ${sites.map((s) => s.slice(-30).padStart(30)).join(' ')}`);
for (const [name, values] of Object.entries(rows)) {
  const cells = values.map((v) => stats(v).map((x) => x.toFixed(2)).join('/').padStart(30));
  console.log(`${name.padEnd(width)} ${cells.join(' ')}`);
}
const floor = rows[cases[0].name].map((v) => stats(v)[1]);
for (const [name, values] of Object.entries(rows)) {
  if (name === cases[0].name) continue;
  const cells = values.map((v, i) => `${(stats(v)[1] / floor[i]).toFixed(2)}x`.padStart(30));
  console.log(`${(name + ' / floor').padEnd(width)} ${cells.join(' ')}`);
}
await browser.close();
for (const server of servers) server.close();

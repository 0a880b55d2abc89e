// The desktop's digits on the page: dish screens whose shown numbers fall on a tie or on
// the last digit of a limit, where an arithmetic other than the 64-bit extended one shows
// other digits. The canvas after the keys equals the native headless picture.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { PageHarness, playwrightKeys } from './page_harness.mjs';

const harness = new PageHarness();
before(() => harness.start());
after(() => harness.stop());

// The dish screen opens on the frequency (1.296 GHz); the diameter is the row below it
// and the depth three rows further down. Values are typed over the old ones from Home (a key script skips plain white space:
// <Space> types one).
const cases = [
  // D / 16 of a 1 m dish, 0.0625, an exact half: the depth's lower limit shows 0.063.
  { name: 'diameter_1.000m_at_1.296GHz', keys: '<Enter><Down><Home>1.000<Space><Enter>' },
  // The diameter at its limit for 2.305 GHz: the curve table's V X step of 251.0 mm.
  { name: 'limit_10.02m_at_2.305GHz', keys: '<Enter><Home>2.305<Space><Enter><Down><Home>10.02<Space><Enter>' },
  // 0.037 m deep at 10.368 GHz and 0.6 m is below the depth's least, 0.038: refused.
  { name: 'depth_0.037m_at_10.368GHz_0.6m',
    keys: '<Enter><Home>10.368<Enter><Down><Home>0.6<Space><Space><Space><Enter><Down><Down><Down><Home>0.037<Space><Enter>' },
  // Diameters whose V X step, D / 0.04 rounded half to even, is on or next to a tie: the
  // whole curve table follows the step.
  { name: 'diameter_1.14m', keys: '<Enter><Down><Home>1.14<Space><Space><Enter>' },
  { name: 'diameter_2.26m', keys: '<Enter><Down><Home>2.26<Space><Space><Enter>' },
  { name: 'diameter_4.02m', keys: '<Enter><Down><Home>4.02<Space><Space><Enter>' },
  { name: 'diameter_1.18m', keys: '<Enter><Down><Home>1.18<Space><Space><Enter>' },
  { name: 'diameter_2.30m', keys: '<Enter><Down><Home>2.30<Space><Space><Enter>' },
];

for (const c of cases) {
  test(`${c.name}: the page shows the headless picture`, async () => {
    const context = await harness.browser.newContext();
    const page = await harness.openPage(context);
    for (const key of playwrightKeys(c.keys)) await page.keyboard.press(key);
    await harness.expectCanvas(page, harness.nativeRun(c.keys, `${c.name}.png`), c.name);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

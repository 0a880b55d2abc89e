// What the design page's tests share: the page opened and ready, its errors recorded, and
// its form filled in as a user would.

// The design page of the origin in the context, the module loaded; what goes wrong in it is
// recorded in errors.
export async function openDesignPage(origin, context, hash = '') {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && page.errors.push(m.text()));
  await page.goto(`${origin}/design.html${hash}`);
  await page.waitForFunction(() => window.DesignPage && DesignPage.ready, null, { timeout: 20000 });
  return page;
}

// Sets the form as a user would: a tab, then each entry (by its element id) typed over or
// chosen from its list; each key goes to the page as a key.
export async function fill(page, design, entries) {
  await page.click(`#tab-${design}`);
  for (const [id, value] of entries) {
    const target = page.locator(`#${design}-${id}`);
    if (await target.evaluate((e) => e.tagName === 'SELECT')) {
      await target.selectOption(value);
    } else if (await target.evaluate((e) => e.type === 'checkbox')) {
      await target.setChecked(value);
    } else {
      await target.fill('');
      await target.pressSequentially(value);
    }
  }
}

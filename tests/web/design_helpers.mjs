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

// What a design's panel shows as its results: each group with its heading, lines, notes
// and figures (name, value, unit, inches), each table by its key (caption, columns, rows of
// cell texts), and the text of its JSON disclosure.
export function results(page, design) {
  return page.evaluate((name) => {
    const holder = document.getElementById(`${name}-results`);
    const texts = (list) => [...list].map((e) => e.textContent);
    const groups = [...holder.querySelectorAll('.report-group')].map((g) => ({
      heading: g.querySelector('h3') ? g.querySelector('h3').textContent : '',
      lines: texts(g.querySelectorAll('p.report-line')),
      notes: texts(g.querySelectorAll('p.note')),
      figures: [...g.querySelectorAll('table.figures tr')].map((tr) => {
        const inches = tr.querySelector('.inches');
        return { name: tr.querySelector('th').textContent, value: tr.querySelector('.value').textContent,
                 unit: tr.querySelector('.unit').textContent, inches: inches ? inches.textContent : '' };
      }),
    }));
    const tables = {};
    for (const t of holder.querySelectorAll('table[data-table]')) {
      tables[t.dataset.table] = {
        caption: t.querySelector('caption').textContent,
        columns: texts(t.querySelectorAll('thead th')),
        rows: [...t.querySelectorAll('tbody tr')].map((tr) => texts(tr.querySelectorAll('td'))),
      };
    }
    const json = holder.querySelector('details.json pre');
    const text = holder.querySelector('pre.report-text');
    return { groups, tables, json: json ? json.textContent : '', text: text ? text.textContent : '' };
  }, design);
}

// A figure of the results by its name, as "value unit" ("0.480 m"); undefined if none.
export function figure(seen, name) {
  for (const g of seen.groups) {
    const f = g.figures.find((x) => x.name === name);
    if (f) return f.unit ? `${f.value} ${f.unit}` : f.value;
  }
  return undefined;
}

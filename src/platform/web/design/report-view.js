// A design's results as its text report shows them: each group under its heading, every
// figure with the report's name, digits and unit (and inches where asked), each table
// whole, in a region of its own that scrolls sideways where the window is narrower; and
// the command's JSON behind a "JSON" disclosure. A tab calls
//   ReportView.show(holder, answer, json)
// with the answer of tarvone_design (its "shown" form, design_cli/report_shown.h) and the
// JSON text of the same words; an answer without a shown form (a subcommand that gives
// none) shows its text as it is, answer.output of a call with --format text. Its element()
// is the page's too.
'use strict';

window.ReportView = (() => {
  function element(tag, attributes = {}, ...children) {
    const e = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes)) {
      if (key === 'text') e.textContent = value;
      else e.setAttribute(key, value);
    }
    for (const child of children) e.append(child);
    return e;
  }

  let groupsMade = 0;

  // Each text a group or table shows is set by one call of put, in the order the report is
  // laid out: the next answer of the same shape changes only the texts that differ.
  function group(g, put) {
    // A group of lines alone (a summary, a note) takes the whole width.
    const section = element('section', { class: g.figures.length ? 'report-group' : 'report-group lines-only' });
    let label = null;
    if (g.heading) {
      label = `report-group-${(groupsMade += 1)}`;
      section.append(put(element('h3', { id: label }), g.heading));
    }
    for (const line of g.lines) section.append(put(element('p', { class: 'report-line' }), line));
    if (g.figures.length) {
      const inches = g.figures.some((f) => f.inches);
      const table = element('table', { class: 'figures' });
      if (label) table.setAttribute('aria-labelledby', label);
      const body = element('tbody');
      for (const f of g.figures) {
        const row = element('tr', {}, put(element('th', { scope: 'row' }), f.name),
                            put(element('td', { class: 'value' }), f.value),
                            put(element('td', { class: 'unit' }), f.unit));
        if (inches) row.append(put(element('td', { class: 'inches' }), f.inches || ''));
        body.append(row);
      }
      table.append(body);
      section.append(table);
    }
    for (const note of g.notes) section.append(put(element('p', { class: 'note' }), `Note: ${note}`));
    return section;
  }

  function table(t, put) {
    const shown = element('table', { 'data-table': t.key }, put(element('caption'), t.caption));
    const head = element('tr');
    for (const c of t.columns) head.append(put(element('th', { scope: 'col' }), c));
    shown.append(element('thead', {}, head));
    const body = element('tbody');
    for (const row of t.rows) {
      const tr = element('tr');
      for (const cell of row) tr.append(put(element('td'), cell));
      body.append(tr);
    }
    shown.append(body);
    return element('div', { class: 'table-scroll', tabindex: '0', role: 'region',
                            'aria-label': t.caption || t.key }, shown);
  }

  // What makes two answers' layouts alike: every count of groups, lines, figures, notes,
  // tables, columns and cells, whether a group has a heading and a figure its inches, and
  // each table's key and caption (which name its region).
  function shapeOf(shown) {
    const groups = shown.groups.map((g) => [!!g.heading, g.lines.length, g.notes.length,
                                            g.figures.map((f) => !!f.inches)]);
    const tables = shown.tables.map((t) => [t.key, t.caption, t.columns.length,
                                            t.rows.map((r) => r.length)]);
    return JSON.stringify([groups, tables]);
  }

  // The texts of an answer in the order group and table put them.
  function textsOf(shown) {
    const texts = [];
    for (const g of shown.groups) {
      if (g.heading) texts.push(g.heading);
      texts.push(...g.lines);
      if (g.figures.length) {
        const inches = g.figures.some((f) => f.inches);
        for (const f of g.figures) {
          texts.push(f.name, f.value, f.unit);
          if (inches) texts.push(f.inches || '');
        }
      }
      texts.push(...g.notes.map((note) => `Note: ${note}`));
    }
    for (const t of shown.tables) texts.push(t.caption, ...t.columns, ...t.rows.flat());
    return texts;
  }

  const laidOut = new WeakMap();  // report element -> { shape, cells, texts }

  function showShown(report, shown) {
    const shape = shapeOf(shown);
    const last = laidOut.get(report);
    if (last && last.shape === shape) {
      const texts = textsOf(shown);
      for (let i = 0; i < texts.length; ++i) {
        if (texts[i] !== last.texts[i]) last.cells[i].textContent = texts[i];
      }
      last.texts = texts;
      return;
    }
    const cells = [];
    const texts = [];
    const put = (e, text) => {
      e.textContent = text;
      cells.push(e);
      texts.push(text);
      return e;
    };
    report.replaceChildren(
      element('div', { class: 'report-groups' }, ...shown.groups.map((g) => group(g, put))),
      ...shown.tables.map((t) => table(t, put)));
    laidOut.set(report, { shape, cells, texts });
  }

  // The holder keeps its disclosure, open or shut as the user left it, across updates.
  function show(holder, answer, json) {
    let report = holder.querySelector(':scope > .report');
    let details = holder.querySelector(':scope > details.json');
    if (!report) {
      report = element('div', { class: 'report' });
      details = element('details', { class: 'json' }, element('summary', { text: 'JSON' }),
                        element('pre', {}));
      holder.replaceChildren(report, details);
    }
    if (answer.shown) {
      showShown(report, answer.shown);
    } else {
      laidOut.delete(report);
      report.replaceChildren(element('pre', { class: 'report-text', text: answer.output }));
    }
    details.hidden = json === undefined;
    const pre = details.querySelector('pre');
    if (pre.textContent !== (json || '')) pre.textContent = json || '';
  }

  return { show, element };
})();

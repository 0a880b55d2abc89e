// A design's results as its text report shows them: each group under its heading, every
// figure with the report's name, digits and unit (and inches where asked), each table
// whole, in a region of its own that scrolls sideways where the window is narrower; and
// the command's JSON behind a "JSON" disclosure. A tab calls
//   ReportView.show(holder, answer, json)
// with the answer of tarvone_design (its "shown" form, design_cli/report_shown.h) and the
// JSON text of the same words; an answer without a shown form (a subcommand that gives
// none) shows its text as it is, answer.output of a call with --format text.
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

  function group(g) {
    // A group of lines alone (a summary, a note) takes the whole width.
    const section = element('section', { class: g.figures.length ? 'report-group' : 'report-group lines-only' });
    let label = null;
    if (g.heading) {
      label = `report-group-${(groupsMade += 1)}`;
      section.append(element('h3', { id: label, text: g.heading }));
    }
    for (const line of g.lines) section.append(element('p', { class: 'report-line', text: line }));
    if (g.figures.length) {
      const inches = g.figures.some((f) => f.inches);
      const table = element('table', { class: 'figures' });
      if (label) table.setAttribute('aria-labelledby', label);
      const body = element('tbody');
      for (const f of g.figures) {
        const row = element('tr', {}, element('th', { scope: 'row', text: f.name }),
                            element('td', { class: 'value', text: f.value }),
                            element('td', { class: 'unit', text: f.unit }));
        if (inches) row.append(element('td', { class: 'inches', text: f.inches || '' }));
        body.append(row);
      }
      table.append(body);
      section.append(table);
    }
    for (const note of g.notes) section.append(element('p', { class: 'note', text: `Note: ${note}` }));
    return section;
  }

  function table(t) {
    const shown = element('table', { 'data-table': t.key }, element('caption', { text: t.caption }));
    const head = element('tr');
    for (const c of t.columns) head.append(element('th', { scope: 'col', text: c }));
    shown.append(element('thead', {}, head));
    const body = element('tbody');
    for (const row of t.rows) {
      const tr = element('tr');
      for (const cell of row) tr.append(element('td', { text: cell }));
      body.append(tr);
    }
    shown.append(body);
    return element('div', { class: 'table-scroll', tabindex: '0', role: 'region',
                            'aria-label': t.caption || t.key }, shown);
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
      report.replaceChildren(
        element('div', { class: 'report-groups' }, ...answer.shown.groups.map(group)),
        ...answer.shown.tables.map(table));
    } else {
      report.replaceChildren(element('pre', { class: 'report-text', text: answer.output }));
    }
    details.hidden = json === undefined;
    details.querySelector('pre').textContent = json || '';
  }

  return { show };
})();

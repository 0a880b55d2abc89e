// The design page's tab for a dish one already has: a table of its measurements is
// uploaded, put in the module's own file system and handed to `tarvone measure --points`
// with the same words the command line takes; the answer is shown as the command's text
// report with its JSON behind a disclosure (report-view.js), beside its plot, with the JSON,
// text and CSV to download. design-page.js builds the tab through MeasureTab.build once the
// module is ready.
'use strict';

window.MeasureTab = {
  // page: the design page's module, ask, element, showDrawing and save.
  build(page) {
    const { module, ask, element, showDrawing, save } = page;
    const tab = element('button', { role: 'tab', id: 'tab-measure', 'aria-controls': 'panel-measure',
                                     'aria-selected': 'false', tabindex: '-1', type: 'button',
                                     text: 'Measured dish' });
    const panel = element('section', { role: 'tabpanel', id: 'panel-measure',
                                       'aria-labelledby': 'tab-measure', hidden: '' });
    const form = element('form', { 'aria-label': 'Measured dish inputs', novalidate: '' });
    form.addEventListener('submit', (e) => e.preventDefault());
    form.append(element('p', { class: 'note', text:
      'A dish you already have: a CSV table of its measurements, radius_mm,depth_mm[,angle_deg] ' +
      '(the depth below a straightedge across the rim) or x_mm,y_mm,z_mm (points on the surface). ' +
      'The paraboloid that fits them, its focus, its surface error and what that costs.' }));
    const row = (id, label, ...entry) => element('div', { class: 'field' },
      element('label', { for: id, text: label }), element('span', { class: 'entry' }, ...entry));
    const file = element('input', { type: 'file', id: 'measure-points', accept: '.csv,.txt,text/csv,text/plain' });
    const unweighted = element('input', { type: 'checkbox', id: 'measure-unweighted' });
    const frequency = element('input', { type: 'text', id: 'measure-frequency', inputmode: 'decimal',
                                         autocomplete: 'off', spellcheck: 'false', value: '' });
    const against = element('input', { type: 'text', id: 'measure-against', inputmode: 'decimal',
                                       autocomplete: 'off', spellcheck: 'false', value: '' });
    form.append(row('measure-points', 'Measurements', file),
                row('measure-unweighted', 'Stations alike', unweighted),
                row('measure-frequency', 'Frequency', frequency, element('span', { text: 'GHz' })),
                element('p', { class: 'note', text: 'Frequency empty: the loss at every band up to 3 dB.' }),
                row('measure-against', 'Against a design F/D', against));
    const general = element('p', { class: 'general', role: 'alert', id: 'measure-general' });
    form.append(general);

    const downloads = element('div', { class: 'downloads', role: 'group', 'aria-label': 'Downloads' });
    const command = element('p', { class: 'note', id: 'measure-command' });
    const values = element('div', { class: 'values', id: 'measure-results' });
    const plot = element('div', { class: 'drawing plot', role: 'img',
                                  'aria-label': 'The measured points on the fitted curve, and their deviations' });
    plot.hidden = true;
    const results = element('div', { class: 'results', 'aria-live': 'off' },
                            element('h2', { text: 'Results' }), downloads, command, values,
                            element('h2', { text: 'Plot' }),
                            element('div', { class: 'plot-scroll' }, plot));
    panel.append(element('div', { class: 'layout' }, form, results));

    let name = null;  // the uploaded table's name in the module's file system
    const words = () => {
      const w = ['measure', '--points', name];
      if (unweighted.checked) w.push('--unweighted');
      if (frequency.value.trim() !== '') w.push('--frequency', frequency.value.trim());
      if (against.value.trim() !== '') w.push('--against', '--fd', against.value.trim());
      return w;
    };
    const update = () => {
      if (!name) return;
      const asked = [...words(), '--format', 'json', '--plot', 'measure.svg'];
      const answer = ask(asked);
      window.DesignPage.measureUpdates = (window.DesignPage.measureUpdates || 0) + 1;
      if (answer.status !== 0) {
        general.textContent = answer.message;
        for (const b of downloads.querySelectorAll('button')) b.disabled = true;
        return;
      }
      general.textContent = '';
      command.textContent = `tarvone ${words().join(' ')} --format json`;
      window.ReportView.show(values, ask([...words(), '--format', 'text']), answer.output);
      const svg = answer.files.find((f) => f.option === '--plot');
      if (svg) showDrawing(plot, svg.text);
      for (const b of downloads.querySelectorAll('button')) b.disabled = false;
    };
    for (const [format, extension, type] of [['json', 'json', 'application/json'],
                                             ['text', 'txt', 'text/plain'], ['csv', 'csv', 'text/csv']]) {
      const b = element('button', { type: 'button', 'data-format': format, text: `Download ${extension.toUpperCase()}` });
      b.disabled = true;
      b.addEventListener('click', () => {
        const answer = ask([...words(), '--format', format]);
        if (answer.status !== 0) { general.textContent = answer.message; return; }
        save(`measure.${extension}`, new Blob([answer.output], { type }));
      });
      downloads.append(b);
    }

    file.addEventListener('change', async () => {
      const chosen = file.files[0];
      if (!chosen) return;
      // Its own name, less anything a path could make of it, in a folder of the tab's.
      const safe = chosen.name.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '_') || 'points.csv';
      const bytes = new Uint8Array(await chosen.arrayBuffer());
      try { module.FS.mkdir('/measure'); } catch (e) { /* there already */ }
      if (name) { try { module.FS.unlink(name); } catch (e) { /* gone */ } }
      name = `/measure/${safe}`;
      module.FS.writeFile(name, bytes);
      update();
    });
    for (const input of [unweighted, frequency, against]) input.addEventListener('input', update);
    unweighted.addEventListener('change', update);
    return { d: { name: 'measure' }, tab, panel, update };
  },
};

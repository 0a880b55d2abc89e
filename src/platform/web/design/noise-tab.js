// The design page's tab for tarvone noise: what the station will hear. Its fields are the
// subcommand's options; the page asks the same C function as for every design and shows the
// command's report, and the plot of gain and G/T against F/D once typing pauses.
// It joins the page's designs through window.DesignTabs, which design-page.js reads.
'use strict';

(window.DesignTabs = window.DesignTabs || []).push({
  name: 'noise', title: 'Noise and G/T', plot: 'noise-plot.svg',
  plotLabel: 'The feed\'s gain and G/T against F/D',
  about: 'What the station will hear: the antenna\'s noise from the sky, the ground, the ' +
         'spillover and the mesh, the receiver\'s, T_sys and G/T, the sun\'s and the moon\'s ' +
         'noise rise, and with a transmitter the moon echo\'s S/N. The plot needs a feed model.',
  fields: [
    // The page shares these two with the other tabs: their defaults are the dish's.
    { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '10.368' },
    { option: '--diameter', kind: 'length', label: 'Diameter', value: '1' },
    { option: '--fd', kind: 'number', label: 'F/D ratio', unit: '', value: '0.4',
      note: 'for a feed model and the comparison' },
    { kind: 'choice', id: 'aperture', label: 'Efficiency from', choices: [
      { option: '--feed', label: 'feed model', unit: '', value: 'cos:2' },
      { option: '--efficiency', label: 'efficiency', unit: '', value: '0.55' }] },
    { option: '--spillover', kind: 'number', label: 'Spillover', unit: '', value: '',
      note: 'with an efficiency; empty: 0.9' },
    { option: '--blockage', kind: 'length', label: 'Feed shadow diameter', value: '' },
    { option: '--surface-rms', kind: 'number', label: 'Surface RMS error', unit: 'mm', value: '' },
    { option: '--wire', kind: 'number', label: 'Mesh wire', unit: 'mm', value: '' },
    { option: '--spacing', kind: 'number', label: 'Mesh spacing', unit: 'mm', value: '' },
    { option: '--sky', kind: 'number', label: 'Sky', unit: 'K', value: '',
      note: 'empty: the cold sky at the zenith' },
    { option: '--ground-temp', kind: 'number', label: 'Ground', unit: 'K', value: '',
      note: 'empty: 290 K' },
    { option: '--ground-share', kind: 'number', label: 'Spill onto the ground', unit: '',
      value: '', note: 'empty: 0.5' },
    { kind: 'choice', id: 'lna', label: 'LNA', choices: [
      { option: '--lna-nf', label: 'noise figure', unit: 'dB', value: '0.5' },
      { option: '--lna-temp', label: 'noise temperature', unit: 'K', value: '35' }] },
    { option: '--line-loss', kind: 'number', label: 'Line loss before the LNA', unit: 'dB',
      value: '' },
    { option: '--line-temp', kind: 'number', label: 'Line temperature', unit: 'K', value: '' },
    { option: '--lna-gain', kind: 'number', label: 'LNA gain', unit: 'dB', value: '',
      note: 'with the next stage' },
    { option: '--second-temp', kind: 'number', label: 'Next stage', unit: 'K', value: '' },
    { option: '--flux', kind: 'number', label: 'Sun\'s flux', unit: 'SFU', value: '100',
      note: 'the day\'s, at this frequency; empty: no sun' },
    { option: '--beam-correction', kind: 'text', label: 'Sun\'s size correction', unit: '',
      value: '', note: 'disc, empirical or none; empty: disc' },
    { option: '--measured-y', kind: 'number', label: 'Measured sun noise', unit: 'dB',
      value: '', note: 'the G/T it implies' },
    { option: '--eme-power', kind: 'number', label: 'EME power', unit: 'W', value: '' },
    { option: '--bandwidth', kind: 'number', label: 'Bandwidth', unit: 'Hz', value: '' },
    { kind: 'choice', id: 'feeds', label: 'Feeds', choices: [
      { option: '', label: 'this one', unit: '', flag: true },
      { option: '--compare-feeds', label: 'every model, by G/T', unit: '', flag: true }] },
  ],
});

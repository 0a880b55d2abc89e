// The design page's tabs for the feeds builders make: the coffee can, the helix and the
// patch, each a form over the subcommand of that name, shown as the others are (the
// command's report, the template's SVG as the drawing, the downloads). design-page.js takes
// them from window.FeedDesigners after its own designs.
'use strict';

window.FeedDesigners = [
  {
    name: 'can', title: 'Coffee can', template: 'can.svg',
    about: 'A coffee-can feed: a round waveguide with a probe. Its diameter (given, the best ' +
           'for a dish\'s F/D, or 0.70 wavelengths), the guide wavelength, the probe\'s place and ' +
           'length, the can\'s least length, its best F/D, and the strip to wrap round it.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '1.296' },
      // The can's own, not the dish's: the tabs do not share it.
      { option: '--diameter', kind: 'number', label: 'Inside diameter', unit: 'mm', value: '',
        unshared: true,
        note: 'empty: 0.70 wavelengths, or the best for the F/D below' },
      { option: '--fd', kind: 'number', label: 'Best for dish F/D', unit: '', value: '',
        note: 'instead of a diameter: the TE11-only can that suits this dish' },
      { option: '--connector', kind: 'text', label: 'Connector', unit: '', value: '',
        templateOnly: true, note: 'n, sma or the hole in mm; empty: n below 4 GHz, sma above' },
    ],
  },
  {
    name: 'helix', title: 'Helix', template: 'helix.svg',
    about: 'An axial-mode helix for circular polarisation, by Kraus: its diameter, spacing, ' +
           'length, beamwidth, directivity, best F/D, and the winding guide to wrap round ' +
           'its support tube.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '1.296' },
      { kind: 'choice', id: 'size', label: 'Size', choices: [
        { option: '--turns', label: 'turns', unit: '', value: '5' },
        { option: '--fd', label: 'best for dish F/D', unit: '', value: '0.6' }] },
      { option: '--pitch', kind: 'number', label: 'Pitch angle', unit: 'deg', value: '',
        note: 'empty: 13 degrees' },
      { option: '--circumference', kind: 'number', label: 'Circumference', unit: 'wavelengths',
        value: '', note: 'empty: 1.0' },
    ],
  },
  {
    name: 'patch', title: 'Patch', template: 'patch.svg',
    about: 'A rectangular patch, linearly polarised, by the transmission-line model: its ' +
           'width and length, the 50 ohm feed point, its pattern, best F/D, and the patch ' +
           'and ground plane to cut.',
    fields: [
      { option: '--frequency', kind: 'frequency', label: 'Frequency', value: '1.296' },
      { option: '--substrate', kind: 'text', label: 'Substrate', unit: '', value: 'air',
        note: 'air[:H], fr4[:H] (1.6 mm) or er:EPS:H, H in mm' },
    ],
  },
];

/*
 * Holds the whole help text as one table of numbered lines and hands them out padded to a common
 * width. The compiler checks the raw table first, so a line that is too long or holds an
 * unprintable character stops the build. The first call of HelpLine then builds a padded copy of
 * the table, and later calls return references into that copy.
 */
#include "help/help_text.h"

#include <cstddef>

namespace tarvone {

namespace {

// Written without the padding; HelpLine pads. Page breaks and headings are fixed by line
// number (see the viewer), so lines must not move between topics.
constexpr const char* kHelpText[kHelpLines + 1] = {
    "",
    // Page 1
    " TARVONE V 2    Dish, W2IMU feed horn and mesh leakage calculator",  // 1
    "Free software under the GNU General Public License, version 2 or (at your",
    "option) any later version, GPL-2.0-or-later. It comes with NO WARRANTY:",
    "check every dimension before you cut metal. Terms in full on page 4.",
    "Needs a colour display of at least 640 x 480 pixels (the program draws a",
    "640 x 480 picture in 16 colours, in a window or full screen) and a keyboard;",
    "no mouse. It keeps no settings: only the results files you save are written.",
    // F7 and F8 close the help, so they step the colour only in the menu and calculators.
    "F7 and F8 step the background colour through 21 colours in the menu and on",
    "calculator screens. To start in a colour, give its number 0 to 20: tarvone 7",
    "Three calculators share one frequency: a frequency typed on one screen is",  // 10
    "used by the other two as well.",
    " Dish: design a parabolic dish from frequency, diameter and F/D (or focal",
    "   distance), or analyse one you have from its diameter and measured depth.",
    "   Shows depth, beamwidth, gain at 55% efficiency, optimum feed beamwidth,",
    "   taper at the rim, largest mesh hole, and the points to mark out the curve.",
    " Feed horn: the dimensions in mm of a W2IMU dual-mode horn to feed the dish.",
    " Mesh: leakage, gain loss and ground noise through a wire-grid surface.",
    "The cursor row takes a value of up to six characters: digits and the point.",  // 18
    "Left, Right, Home and End move the cursor, Ins switches insert (block cursor)",
    "or overwrite (underline), Backspace and Del remove a character. Enter, Up or",
    "Down accepts the value and recalculates at once; Up and Down change rows.",
    "Each row shows its lower and upper limit; both are allowed. A value outside",
    "them, or not a number, beeps and the old value stays. Limits that follow the",
    "diameter, frequency or spacing are recalculated with them. F3 on the dish or",
    "horn screen saves all results to a file. Esc: menu. Alt-X in the menu: quit.",
    // Page 2
    "The file goes in the current folder. Its name is PDA, then the frequency in",  // 26
    "five characters with the point made an underscore, a point and a number:",
    "PDA1_296.1 at 1.296 GHz, PDA10_36.4 at 10.368 GHz. The number is one above",
    "the highest PDA file there, whatever its frequency, so no file is replaced;",
    "it stops at 999. The file holds the dish results, the horn in mm and the",
    "curve table. The panel then shows Saved as and the name, or why it failed.",
    "To design, enter frequency, diameter and F/D (0.251 to 1.0), or a focal",  // 32
    "distance in place of F/D; the depth follows. To analyse a dish you have,",
    "enter its diameter and its depth, rim plane to centre: F/D and focus follow.",
    "The diameter must be at least 4 wavelengths. Beamwidth = 70 wavelengths / D.",
    "Optimum feed beamwidth is the full angle the rim makes at the focus; space",
    "taper is the loss of rim signal from the longer path (-1.94 dB at F/D 0.5).",
    "Largest mesh hole is 0.1 wavelength. Curve table: V X is the radius along XX,",
    "the flat line that touches the dish at the vertex V; V R is the same radius",
    "measured round the curved surface; XX the height above XX, RR the depth",
    "below the line RR across the rim. V X step sets the spacing of the rows; a",
    "new diameter resets it to 20 steps to the rim. The screen shows 22 rows, the",
    "file up to 51. To mark out a template: draw XX on a board, mark the V X radii",
    "along it, set up the XX heights square to it and bend a batten through the",
    "points. Cut petals to the V R lengths; check with a string across the rim.",
    "The W2IMU dual-mode horn: a wide section (diameter B, length B), a cone and a",  // 46
    "narrow section (diameter A, length A) closed by an end cap, probe fed. Scaled",
    "method: the published design for F/D 0.55, scaled to the frequency. ZENOF",
    "formulas: angle, diameter B and length B worked out for F/D 0.52 to 0.77.",
    "Press S to switch methods; the F/D row can be edited only with the formulas.",
    "The horn's F/D is its own, not taken from the dish screen: set it to match.",
    // Page 3
    "Wire mesh is light and sheds wind, but some signal goes through it. From the",  // 52
    "frequency, the wire diameter d and the centre-to-centre spacing S the mesh",
    "screen gives the leakage through the mesh, the gain it costs and the ground",
    "noise that leaks in from behind the dish (ground at 290 K). S is allowed",
    "from 0.02 to 0.2 wavelength and d from S/25 to S/3; after a new frequency S",
    "and d are pulled inside their limits without a beep.",
    "Leakage L in dB, with w the wavelength in mm and 2S/d taken in degrees:",  // 58
    "",
    "      L = 20 log10(0.245 w / S) + 1.9 cot(2S/d)",
    "",
    "Power through the mesh T = 10^(-L/10); gain loss = -10 log10(1 - T) dB;",
    "ground noise = 290 T kelvin. Halving S adds 6 dB in the first term, and a",
    "thicker wire (smaller S/d) adds more through the second.",
    "Examples, 1 mm wire at 12.7 mm (1/2 inch hardware cloth):",
    "   1.296 GHz  leakage -17.0 dB  gain loss 0.09 dB  noise  5.8 K",
    "   2.304 GHz  leakage -12.0 dB  gain loss 0.28 dB  noise 18.3 K",
    "0.6 mm wire at 6.35 mm (1/4 inch): 1.296 GHz -23.9 dB, 2.304 GHz -18.9 dB,",
    "5.76 GHz -11.0 dB. At 10.368 GHz 6.35 mm is over 0.2 wave: use finer mesh.",
    "Choosing mesh: -20 dB leakage (gain loss 0.04 dB, noise 2.9 K) is plenty",  // 70
    "for most work; for EME and weak-signal receiving, where every kelvin counts,",
    "go to -25 dB or better. The dish screen's largest hole, 0.1 wavelength, is",
    "a quick check. Welded galvanised mesh keeps good contact where wires cross;",
    "loose or rusty crossings can leak more than shown. Stretch the mesh tight",
    "over the ribs and fix it often: a sag or a ripple between the ribs is",
    "surface error, which costs gain as the next page shows.",
    // Page 4
    "Surface accuracy: an rms error e from the true parabola costs about",  // 77
    "685.8 (e/w)^2 dB of gain (Ruze): w/16 rms loses 2.7 dB, w/32 0.7 dB, w/50",
    "0.3 dB. Aim for w/32 rms or better (0.9 mm at 10.368 GHz, 7 mm at 1.296 GHz)",
    "and check with a template cut from the curve table, or the RR depths.",
    "TARVONE V 2: copy it, give it away and change it, under the terms below.",  // 81
    "This program is free software; you can redistribute it and/or modify it",
    "under the terms of the GNU General Public License as published by the Free",
    "Software Foundation; either version 2 of the License, or (at your option)",
    "any later version. It is distributed in the hope that it will be useful,",
    "but WITHOUT ANY WARRANTY; without even the implied warranty of",
    "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the file LICENSE",
    "that comes with the program for the full licence. 73, and good dishes!",
};

// Runs while compiling, where the standard library's strlen is not usable because it is not
// constexpr. It counts bytes, which equal characters on the screen only because AllFit also
// insists on ASCII. The text must not be null; a null pointer read here during the compile-time
// check is an error that stops the build.
constexpr std::size_t Length(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

// Walks the whole table, the empty entry 0 included; empty lines pass both tests. The table's size
// is fixed, so a surplus string does not compile. A missing one leaves a null pointer at the end,
// which Length cannot read in a constant expression, so that fails the build as well. Neither
// check notices a line that was added in one topic and taken out of another.
constexpr bool AllFit() {
  for (const char* line : kHelpText) {
    // The limit itself is allowed: with a width of 77, a line of 77 characters passes and one of
    // 78 does not.
    if (Length(line) > kHelpLineWidth) return false;
    for (std::size_t i = 0; line[i] != '\0'; ++i) {
      // Accepts codes 32 to 126. The cast matters where char is signed: a byte of 128 or more
      // would be negative there and slip past the first comparison. An accented letter in UTF-8 is
      // made of such bytes and is refused, as are a tab, code 9, and delete, code 127.
      if (static_cast<unsigned char>(line[i]) > 126 || line[i] < ' ') return false;
    }
  }
  return true;
}
// Without this check a line that is too long would still compile, and the resize in PaddedText
// would cut off its end without a word. The message spells out 77, so it has to be edited by hand
// if kHelpLineWidth changes.
static_assert(AllFit(), "help lines are printable ASCII of at most 77 characters");

// The padded copy of the table, under the same line numbers. Its strings take memory at run time,
// so it is built once and kept rather than made anew for each line.
struct PaddedText {
  std::array<std::string, kHelpLines + 1> lines;
  PaddedText() {
    // Starts at 1, so entry 0 stays an empty string and is the one entry without padding. Lines
    // that are blank in the table become a full row of spaces.
    for (int i = 1; i <= kHelpLines; ++i) {
      lines[i] = kHelpText[i];
      // resize both lengthens and shortens. AllFit has ruled out longer lines, so here it only
      // adds spaces: a line of 40 characters gets 37 more at a width of 77.
      lines[i].resize(kHelpLineWidth, ' ');
    }
  }
};

}  // namespace

// line counts from 1 as the table does and must lie within 0 to kHelpLines, because the index is
// not checked; a negative number would turn into a huge one in the cast. The reference stays valid
// until the program ends, so a caller may keep it without copying the string.
const std::string& HelpLine(int line) {
  // A static local is built on the first call, and the language makes other threads wait until it
  // is ready. The raw table is a compile-time constant, so this works even if the first call comes
  // while other globals are still being set up.
  static const PaddedText kText;
  return kText.lines[static_cast<std::size_t>(line)];
}

}  // namespace tarvone

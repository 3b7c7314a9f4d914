import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawnFit, folds, fontSize } from '../PageScale.js';

// DejaVu Sans Mono's cell, for each pixel of its size, and the transcript's line.
const CELL = 0.602;
const LINE = 1.2;
const columns = (size, available) => available / (size * CELL);
const lines = (size, height) => height / (size * LINE);

test('the font: 80 by 24 where it fits at 16 px, else larger text that keeps the maps whole',
  () => {
    const cases = [
      // A large screen's comfort, then the game's 80 columns by 24 lines, as large as fit.
      { name: 'a wide window', available: 1890, height: 889, size: 24 },
      { name: 'a desktop', available: 1258, height: 612, lines: 24 },
      { name: 'a smaller desktop', available: 1010, height: 581, lines: 24 },
      { name: 'a tall window', available: 1010, height: 900, wide: 81 },
      // Too short for 24 lines at 16 px, as under 150 % zoom: the text grows to the maps' 56
      // columns, or to what shows a scan and its prompt, but never below 80 columns' fit.
      { name: '150 % zoom of 1280 by 800', available: 832, height: 341, lines: 12 },
      { name: 'a short desktop', available: 1258, height: 449, size: 24 },
      { name: 'a phone held sideways', available: 824, height: 217, wide: 81 },
      { name: 'a short wide window', available: 800, height: 420, wide: 56 },
      // Too narrow for 80 columns at 16 px, as under far zoom, the maps' 56 fit instead.
      { name: '200 % zoom of 1280 by 800', available: 620, height: 210, wide: 56 },
      { name: 'a phone held upright', available: 380, height: 551, wide: 56 },
      { name: 'a browser font of 24 px on a desktop', available: 1010, height: 581, base: 24,
        wide: 56 },
      { name: 'a browser font of 24 px, wider still', available: 2200, height: 1200, base: 24,
        size: 36 },
      // The player's scale multiplies whatever fits, past the maps' width.
      { name: 'twice the size on a phone', available: 380, height: 551, scale: 2, wide: 28 },
      { name: 'a smaller size on a desktop', available: 1010, height: 900, scale: 0.8,
        wide: 81 / 0.8 },
    ];
    for (const { name, available, height, base, scale, size, wide, lines: shown } of cases) {
      const found = fontSize({ available, height, cellPerPixel: CELL, linePerPixel: LINE, base,
        scale });
      if (size !== undefined) {
        assert.equal(found, size, name);
      } else if (wide !== undefined) {
        // As large as lets that many columns fit, to a hundredth of a pixel.
        assert.ok(columns(found, available) >= wide && columns(found + 0.02, available) < wide,
          `${name}: ${found} px, ${columns(found, available)} columns`);
      } else {
        assert.ok(lines(found, height) >= shown && lines(found + 0.02, height) < shown,
          `${name}: ${found} px, ${lines(found, height)} lines`);
      }
    }
  });

// An engine that draws every letter a whole number of pixels wide, as these sizes were seen.
const SEEN = [[10, 6], [10.5, 7], [11, 7], [12, 7], [13.09, 8], [14, 8]];
const wholePixels = (size) => Math.round(Math.round(size) * CELL);

test('a line is measured as the engine draws it, and the font fits in a few measurements',
  () => {
    assert.deepEqual(SEEN.map(([size]) => [size, wholePixels(size)]), SEEN);
    // The widths of a phone's transcript: a 390 px frame, a narrow window, a wide one.
    for (const available of [383, 437, 1258]) {
      for (const measures of ['proportional', 'whole pixels']) {
        const widths = [];
        const drawn = (size, count) => {
          widths.push(size);
          return count * (measures === 'proportional' ? size * CELL : wholePixels(size));
        };
        const found = fontSize({ available, height: 2000, cellPerPixel: CELL, drawn });
        const measured = widths.length;
        const count = available < 800 ? 56 : 81;
        const name = `${available} px, ${measures}`;
        assert.ok(drawn(found, count) <= available, `${name}: ${found} px is too wide`);
        // No size more than a tenth of a pixel larger would have fitted.
        const larger = Math.round((found + 0.1) * 100) / 100;
        assert.ok(drawn(larger, count) > available || larger > 24,
          `${name}: ${larger} px fits too`);
        assert.ok(measured <= 7, `${name}: ${measured} measurements`);
      }
    }
    // An engine that draws wider than any reckoning still gets a size that fits.
    const found = drawnFit({ size: 12, columns: 56, available: 383, cellPerPixel: CELL,
      drawn: (size, count) => count * Math.ceil(size * CELL + 1) });
    assert.ok(56 * Math.ceil(found * CELL + 1) <= 383, `${found} px`);
  });

test('the page\'s own controls fold behind its menu where they would crowd out the game', () => {
  const cases = [
    { name: 'a desktop', width: 1280, height: 800, folded: false },
    { name: '200 % zoom of 1280 by 800', width: 640, height: 400, folded: false },
    { name: '300 % zoom of 1280 by 800', width: 427, height: 267, folded: true },
    { name: 'a phone upright', width: 390, height: 844, folded: false },
    { name: 'a phone upright, its keyboard up', width: 390, height: 450, folded: true },
    { name: 'a phone on its side', width: 844, height: 390, folded: false },
    { name: 'a phone on its side, its keyboard up', width: 844, height: 190, folded: true },
  ];
  for (const { name, width, height, folded } of cases) {
    assert.equal(folds({ width, height }), folded, name);
  }
});

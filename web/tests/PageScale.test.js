import { test } from 'node:test';
import assert from 'node:assert/strict';
import { folds, fontSize } from '../PageScale.js';

// DejaVu Sans Mono's cell, for each pixel of its size.
const CELL = 0.602;
const columns = (size, available) => available / (size * CELL);

test('the font: 80 columns where they fit well, else the maps\' 56, and the player\'s scale',
  () => {
    const cases = [
      // A large screen's comfort, then 80 columns, and one for the scroll bar, as large as fit.
      { name: 'a wide window', available: 1260, size: 24 },
      { name: 'a desktop', available: 1010, wide: 81 },
      { name: 'a phone held sideways', available: 834, wide: 81 },
      // Below 16 px for 80 columns, as under zoom, the maps' 56 fit instead.
      { name: '200 % zoom of 1280 px', available: 620, wide: 56 },
      { name: 'a phone held upright', available: 380, wide: 56 },
      { name: 'a browser font of 24 px on a desktop', available: 1010, base: 24, wide: 56 },
      { name: 'a browser font of 24 px, wider still', available: 2200, base: 24, size: 36 },
      // The player's scale multiplies whatever fits, past the maps' width.
      { name: 'twice the size on a phone', available: 380, scale: 2, wide: 28 },
      { name: 'a smaller size on a desktop', available: 1010, scale: 0.8, wide: 81 / 0.8 },
    ];
    for (const { name, available, base, scale, size, wide } of cases) {
      const found = fontSize({ available, cellPerPixel: CELL, base, scale });
      if (size !== undefined) {
        assert.equal(found, size, name);
      } else {
        // As large as lets that many columns fit, to a hundredth of a pixel.
        assert.ok(columns(found, available) >= wide && columns(found + 0.02, available) < wide,
          `${name}: ${found} px, ${columns(found, available)} columns`);
      }
    }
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

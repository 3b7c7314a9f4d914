import { test } from 'node:test';
import assert from 'node:assert/strict';
import { markedPieces } from '../Marks.js';

const shown = (line) => markedPieces(line)
  .map(({ text, kind }) => (kind ? `[${kind}:${text}]` : text)).join('');

test('the map\'s and the panel\'s marks, and nothing that only looks like one', () => {
  const cases = [
    { line: ' *  .  . ]Z[ *  .  .  .', marked: ' [star:*]  .  . [enemy:]Z[] [star:*]  .  .  .' },
    { line: ' .  .  . >B< .  *  .  .     Stardate',
      marked: ' .  .  . [base:>B<] .  [star:*]  .  .     Stardate' },
    { line: ' .  . <V> .  .  .  .  *', marked: ' .  . [ship:<V>] .  .  .  .  [star:*]' },
    { line: '     Condition           *RED*', marked: '     Condition           [red:*RED*]' },
    // The long range scan's edge of the galaxy, and a word with a star in it, are no stars.
    { line: ' ***  105  011', marked: ' ***  105  011' },
    { line: 'Photon Torpedos*  10', marked: 'Photon Torpedos*  10' },
    // Nor the asterisks that frame the title, nor one past a map's eight cells.
    { line: ' *      * * Super Voidfarer * *      *',
      marked: ' *      * * Super Voidfarer * *      *' },
    { line: ' *                                   *',
      marked: ' *                                   *' },
    { line: ' .  .  .  .  .  .  .  .   * ', marked: ' .  .  .  .  .  .  .  .   * ' },
    { line: '', marked: '' },
  ];
  for (const { line, marked } of cases) {
    assert.equal(shown(line), marked, line);
    assert.equal(markedPieces(line).map(({ text }) => text).join(''), line, line);
  }
});

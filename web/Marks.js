// The marks of the game's maps and panel that the page colours: the ship, enemy ships,
// starbases, stars and the red condition. Only the page's view is coloured; the bytes are not.
const MARK = /(<V>)|(\]Z\[)|(>B<)|(\*RED\*)|((?<=^| )\*(?= |$))/g;
const KINDS = ['ship', 'enemy', 'base', 'red', 'star'];
// A star is one only in a sector map's row of eight cells: a lone asterisk anywhere else, as in
// the title's frame, is text.
const MAP_ROW = /^(?: [.*] |<V>|\]Z\[|>B<){7}(?: [.*](?: |$)|<V>|\]Z\[|>B<)/;
const MAP_ROW_LENGTH = 24;

// A line cut into pieces, each plain (kind null) or one mark.
export function markedPieces(line) {
  const pieces = [];
  let last = 0;
  const stars = MAP_ROW.test(line) ? MAP_ROW_LENGTH : 0;
  for (const found of line.matchAll(MARK)) {
    if (found[5] && found.index >= stars) {
      continue;
    }
    if (found.index > last) {
      pieces.push({ text: line.slice(last, found.index), kind: null });
    }
    pieces.push({ text: found[0], kind: KINDS[found.slice(1).findIndex((group) => group)] });
    last = found.index + found[0].length;
  }
  if (last < line.length || pieces.length === 0) {
    pieces.push({ text: line.slice(last), kind: null });
  }
  return pieces;
}

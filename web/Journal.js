// A game is its galaxy's second and the bytes it was sent, so the page keeps both in the
// browser's storage as the game goes: a reload, or a tab closed and opened again, replays them
// and the player is back where they were.
import { LARGEST_CLOCK } from './GalaxyLink.js';

const KEY = 'voidfarer.journal';
const VERSION = 1;

const isCount = (value) => Number.isSafeInteger(value) && value >= 0;
const isPiece = (piece) => Array.isArray(piece) && piece.length === 3 && isCount(piece[0])
  && typeof piece[1] === 'string' && /^[\x00-\xff]*$/.test(piece[1])
  && (piece[2] === 0 || piece[2] === 1);

// Each piece of input is kept with how much of the output the game had written when it came,
// so that a replay puts the echo of a typed line where the player saw it, and whether it was
// typed (echoed) or given by a tool (unechoed).
export class Journal {
  #storage;
  #pieces;

  constructor(storage, clock, pieces = []) {
    this.#storage = storage;
    this.clock = clock;
    this.#pieces = pieces;
    this.kept = true;
  }

  // The unfinished game kept in storage, if any: { journal, unreadable }. A record that cannot
  // be read is dropped, and said to be.
  static read(storage) {
    let text = null;
    try {
      text = storage.getItem(KEY);
    } catch {
      return { journal: null, unreadable: false };
    }
    if (text === null) {
      return { journal: null, unreadable: false };
    }
    try {
      const kept = JSON.parse(text);
      if (kept?.version === VERSION && isCount(kept.clock) && kept.clock <= LARGEST_CLOCK
        && Array.isArray(kept.pieces) && kept.pieces.every(isPiece)) {
        const pieces = kept.pieces.map(([at, bytes, echoed]) => ({ at, bytes,
          echoed: echoed === 1 }));
        return { journal: new Journal(storage, kept.clock, pieces), unreadable: false };
      }
    } catch {
      // Not JSON: dropped below.
    }
    Journal.forget(storage);
    return { journal: null, unreadable: true };
  }

  static forget(storage) {
    try {
      storage.removeItem(KEY);
    } catch {
      // No storage: nothing kept.
    }
  }

  pieces() {
    return this.#pieces;
  }

  // The lines the player typed, oldest first, for the command history.
  typedLines() {
    return this.#pieces.filter(({ echoed }) => echoed)
      .map(({ bytes }) => bytes.replace(/\n$/, '')).filter((line) => line !== '');
  }

  // Keeps one piece of input; false once the storage refuses, after which nothing is kept, so
  // that a reload never restores a game short of its last moves.
  record(at, bytes, echoed) {
    this.#pieces.push({ at, bytes, echoed });
    if (!this.kept) {
      return false;
    }
    try {
      this.#storage.setItem(KEY, JSON.stringify({
        version: VERSION,
        clock: this.clock,
        pieces: this.#pieces.map((piece) => [piece.at, piece.bytes, piece.echoed ? 1 : 0]),
      }));
    } catch {
      this.kept = false;
      Journal.forget(this.#storage);
    }
    return this.kept;
  }
}

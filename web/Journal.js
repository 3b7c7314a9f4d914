// A game is its galaxy's second and the bytes it was sent, so the page keeps both in the
// browser's storage as the game goes: a reload, or a tab closed and opened again, replays them
// and the player is back where they were. This module alone reads and writes that storage.
//
// Each unfinished game has its own key, after its own identity (a galaxy can be played twice),
// and records the build that played it and a digest of the output it showed, so that another
// build's replay can be checked against what the player saw.
import { LARGEST_CLOCK } from './GalaxyLink.js';
import { dayOf } from './DayGalaxy.js';

const PREFIX = 'voidfarer.game.';
// Where the first version kept its one game.
const FIRST_KEY = 'voidfarer.journal';
const VERSION = 2;
// Unfinished games beyond these, the least recently played, are dropped.
export const KEPT_UNFINISHED = 20;

const isCount = (value) => Number.isSafeInteger(value) && value >= 0;
const isBytes = (text) => typeof text === 'string' && /^[\x00-\xff]+$/.test(text);
const isId = (id) => typeof id === 'string' && /^[0-9a-z-]{1,64}$/.test(id);

// The pieces of a record, or null if any offset or byte is impossible: offsets never go back,
// and none is past the output the game had written when it was last kept.
function piecesOf(kept, lastOutput) {
  if (!Array.isArray(kept)) {
    return null;
  }
  let last = 0;
  const pieces = [];
  for (const piece of kept) {
    if (!Array.isArray(piece) || piece.length !== 3) {
      return null;
    }
    const [at, bytes, echoed] = piece;
    if (!isCount(at) || at < last || at > lastOutput || !isBytes(bytes)
      || (echoed !== 0 && echoed !== 1)) {
      return null;
    }
    last = at;
    pieces.push({ at, bytes, echoed: echoed === 1 });
  }
  return pieces;
}

function checkOf(output) {
  if (output === null) {
    return null;
  }
  if (Array.isArray(output) && output.length === 2 && isCount(output[0])
    && typeof output[1] === 'string' && /^[0-9a-f]{16}$/.test(output[1])) {
    return { length: output[0], digest: output[1] };
  }
  return undefined;
}

// A stored game as a Journal, kept by the given build from now on, or null if it cannot be one.
function parse(storage, key, text, by) {
  let kept;
  try {
    kept = JSON.parse(text);
  } catch {
    return null;
  }
  if (key === FIRST_KEY) {
    if (kept?.version !== 1 || !isCount(kept.clock) || kept.clock > LARGEST_CLOCK) {
      return null;
    }
    const pieces = piecesOf(kept.pieces, LARGEST_CLOCK);
    return pieces && new Journal(storage, { clock: kept.clock, pieces, by });
  }
  const check = checkOf(kept?.output ?? null);
  if (kept?.version !== VERSION || `${PREFIX}${kept.id}` !== key || !isId(kept.id)
    || !isCount(kept.clock) || kept.clock > LARGEST_CLOCK || check === undefined
    || (kept.build !== null && typeof kept.build !== 'string') || !isCount(kept.played)
    || (kept.transcript !== undefined && !isBytes(kept.transcript))) {
    return null;
  }
  const pieces = piecesOf(kept.pieces, check?.length ?? LARGEST_CLOCK);
  return pieces && new Journal(storage, { id: kept.id, clock: kept.clock, build: kept.build,
    played: kept.played, pieces, check, transcript: kept.transcript ?? null, by });
}

// A game's record, as the unfinished games and the finished ones both keep it.
const recordOf = (journal) => ({
  version: VERSION,
  id: journal.id,
  clock: journal.clock,
  build: journal.build,
  output: journal.check && [journal.check.length, journal.check.digest],
  pieces: journal.pieces().map(({ at, bytes, echoed }) => [at, bytes, echoed ? 1 : 0]),
});

const newId = () => (globalThis.crypto?.randomUUID?.()
  ?? `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`);

export class Journal {
  #storage;
  #pieces;
  #stopped = false;
  #by;

  // build: the build that kept the game last; by: this page's, which keeps it from now on.
  constructor(storage, { id = newId(), clock, build = null, played = Date.now(), pieces = [],
    check = null, transcript = null, by = null }) {
    this.#storage = storage;
    this.#by = by;
    this.id = id;
    this.clock = clock;
    this.build = build;
    this.played = played;
    this.#pieces = pieces;
    // What the game had written when last kept: { length, digest }, or null if not known.
    this.check = check;
    // The transcript as it was seen, kept when a new build is about to replay the game.
    this.transcript = transcript;
    this.kept = true;
  }

  // The unfinished games kept, the most recently played first: { games, dropped, unreadable }.
  // Records that cannot be read, or whose offsets or bytes are impossible, are dropped, and
  // counted in unreadable; those beyond the number kept, in dropped. unkept: the storage
  // refuses to be read. by: this page's build.
  static kept(storage, by) {
    const games = [];
    let unreadable = 0;
    try {
      // A storage that refuses to be read says so here, kept games or none.
      storage.getItem(FIRST_KEY);
      const keys = [];
      for (let index = 0; index < storage.length; index += 1) {
        keys.push(storage.key(index));
      }
      for (const key of keys.filter((name) => name?.startsWith(PREFIX) || name === FIRST_KEY)) {
        const journal = parse(storage, key, storage.getItem(key), by);
        if (journal === null) {
          unreadable += 1;
        } else {
          games.push(journal);
        }
        if (journal === null || key === FIRST_KEY) {
          storage.removeItem(key);
          if (journal !== null) {
            journal.#write();
          }
        }
      }
    } catch {
      return { games: [], dropped: 0, unreadable: 0, unkept: true };
    }
    games.sort((a, b) => b.played - a.played);
    const dropped = games.splice(KEPT_UNFINISHED);
    for (const journal of dropped) {
      journal.forget();
    }
    return { games, dropped: dropped.length, unreadable, unkept: false };
  }

  // The game kept under this identity now, as another tab may have left it.
  static byId(storage, id, by) {
    try {
      const key = `${PREFIX}${id}`;
      const text = storage.getItem(key);
      return text === null ? null : parse(storage, key, text, by);
    } catch {
      return null;
    }
  }

  forget() {
    try {
      this.#storage.removeItem(`${PREFIX}${this.id}`);
    } catch {
      // No storage: nothing kept.
    }
  }

  // No more writes: another tab plays this game now.
  stop() {
    this.#stopped = true;
  }

  pieces() {
    return this.#pieces;
  }

  // The lines the player typed, oldest first, for the command history.
  typedLines() {
    return this.#pieces.filter(({ echoed }) => echoed)
      .map(({ bytes }) => bytes.replace(/\n$/, '')).filter((line) => line !== '');
  }

  // Keeps one piece of input, with the count and digest of the output written before it; false
  // once the storage refuses, after which nothing is kept, so that a reload never restores a
  // game short of its last moves.
  record(at, bytes, echoed, check) {
    this.#pieces.push({ at, bytes, echoed });
    return this.seen(check);
  }

  // What the game has written so far, { length, digest }, by this page's build.
  seen(check) {
    this.check = check;
    this.build = this.#by;
    this.played = Date.now();
    return this.#write();
  }

  keepTranscript(text) {
    this.transcript = text;
    return this.#write();
  }

  #write() {
    if (this.#stopped || !this.kept) {
      return false;
    }
    try {
      this.#storage.setItem(`${PREFIX}${this.id}`, JSON.stringify({
        ...recordOf(this),
        played: this.played,
        ...(this.transcript === null ? {} : { transcript: this.transcript }),
      }));
    } catch {
      this.kept = false;
      this.forget();
    }
    return this.kept;
  }
}

// The finished games, the last ones played, as the players of text games keep every game they
// played: each one's record, the output's digest and its transcript as seen, in IndexedDB,
// whose room holds many long transcripts where localStorage would hold a few. Past the
// number kept, or when the browser has no more room, the oldest go first.
export const KEPT_FINISHED = 100;
const DATABASE = 'voidfarer';
const FINISHED = 'finished';

const done = (request) => new Promise((resolve, reject) => {
  request.onsuccess = () => resolve(request.result);
  request.onerror = () => reject(request.error);
});
// A request's failure reaches its transaction before the transaction's own error is set.
const committed = (transaction) => new Promise((resolve, reject) => {
  transaction.oncomplete = () => resolve();
  transaction.onerror = (event) => reject(event?.target?.error ?? transaction.error);
  transaction.onabort = () => reject(transaction.error ?? new Error('aborted'));
});

const isFinished = (game) => isId(game?.id) && isCount(game.clock) && game.clock <= LARGEST_CLOCK
  && isCount(game.finished) && game.version === VERSION
  && piecesOf(game.pieces, checkOf(game.output)?.length ?? LARGEST_CLOCK) !== null
  && (game.transcript === '' || isBytes(game.transcript))
  && (game.inputEnded === undefined || typeof game.inputEnded === 'boolean')
  && (game.outcome === undefined || game.outcome === null || isOutcome(game.outcome))
  && (game.practice === undefined || typeof game.practice === 'boolean');

// A game's outcome as GameResult.js reads it from the output: its counts, and its stardates as
// the game wrote them.
const isStardate = (text) => typeof text === 'string' && /^[0-9][0-9.e+]{0,15}$/.test(text);
function isOutcome(outcome) {
  return isCount(outcome?.ordered) && isCount(outcome.days) && isCount(outcome.left)
    && isStardate(outcome.deadline) && isStardate(outcome.reached);
}

export class FinishedGames {
  #database;

  constructor(database) {
    this.#database = database;
  }

  // The store of finished games, or null where the browser has none.
  static async open(indexedDB) {
    try {
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(FINISHED, { keyPath: 'id' });
      };
      return new FinishedGames(await done(request));
    } catch {
      return null;
    }
  }

  // Keeps a finished game (a Journal, its transcript as seen, whether it ended by the end of its
  // input, and its outcome as read from its output, or null); resolves to { kept, dropped,
  // practice }: whether it is kept, the count of older games dropped for it, and whether it is a
  // practice game, one of a day's galaxy that the player had finished before: only the first
  // counts, and the later ones, of a galaxy known, are practice. Older games go
  // past the number kept, or when the browser has no more room; any other failure keeps them
  // all, not this one.
  async add(journal, transcript, inputEnded = false, outcome = null) {
    const older = (await this.list()).filter(({ id }) => id !== journal.id).reverse();
    const practice = dayOf(journal.clock) !== null
      && older.some((game) => game.clock === journal.clock);
    const game = { ...recordOf(journal), finished: Date.now(), transcript, inputEnded, outcome,
      practice };
    let dropped = 0;
    for (;;) {
      try {
        const transaction = this.#database.transaction(FINISHED, 'readwrite');
        transaction.objectStore(FINISHED).put(game);
        await committed(transaction);
        break;
      } catch (error) {
        // The browser has no more room: the oldest finished game goes, and this one tries again.
        if (error?.name !== 'QuotaExceededError' || older.length === 0) {
          return { kept: false, dropped, practice };
        }
        await this.remove(older.shift().id);
        dropped += 1;
      }
    }
    for (const old of older.slice(0, Math.max(0, older.length + 1 - KEPT_FINISHED))) {
      await this.remove(old.id);
      dropped += 1;
    }
    return { kept: true, dropped, practice };
  }

  // The first game of this galaxy finished of those kept, or null.
  async first(clock) {
    return (await this.list()).findLast((game) => game.clock === clock) ?? null;
  }

  // The finished games kept, the last finished first: { id, clock, build, finished, pieces,
  // transcript, inputEnded, outcome, practice }. A game that cannot be read is left out.
  async list() {
    try {
      const transaction = this.#database.transaction(FINISHED, 'readonly');
      const games = await done(transaction.objectStore(FINISHED).getAll());
      return games.filter(isFinished).map((game) => ({ ...game,
        pieces: piecesOf(game.pieces, checkOf(game.output)?.length ?? LARGEST_CLOCK) }))
        .sort((a, b) => b.finished - a.finished);
    } catch {
      return [];
    }
  }

  async remove(id) {
    try {
      const transaction = this.#database.transaction(FINISHED, 'readwrite');
      transaction.objectStore(FINISHED).delete(id);
      await committed(transaction);
    } catch {
      // Gone already, or no storage.
    }
  }
}

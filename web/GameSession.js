// One game on the page, in one state at a time, from the lock taken to the game's end. The game
// kept in the browser (its journal) and the right to play it in this tab (its lock) are the
// session's; each thing that happens to the game is a transition with a name, and what the
// player is to see of it goes to the page's view.
//
//   starting   the lock is not taken yet
//   waiting    another tab plays the game; this one waits for the player's "Play here"
//   replaying  a kept game's input is given again, for the game to show what it showed
//   showing    a linked game's lines are given one at a time, each as the game asks
//   shown      an unfinished linked game waits for the player to play on from it
//   playing    the player plays, and each piece of input is kept
//   halted     this tab plays no more: another tab took the game, or its replay disagreed
//   ended      the game has returned
//
// Whether the input has ended goes with the game's record, as its link carries it: once it has,
// the session takes no more input, whatever its state.
import { digestOf, transcriptBytes } from './GameRecord.js';
import { bytesOf } from './LineEntry.js';

// The states in which the game reads what it is given.
const TAKING = ['replaying', 'showing', 'playing'];

// Whether a kept game, replayed, showed what it showed when it was kept (written: the output
// so far); a record that knows no digest only asks that each piece came within the output.
function replayAgrees(journal, written) {
  const { check } = journal;
  if (check === null) {
    return journal.pieces().every(({ at }) => at <= written.length);
  }
  return written.length >= check.length
    && digestOf(written.slice(0, check.length)) === check.digest;
}

export class GameSession {
  #state = 'starting';
  #journal;
  #lock = null;
  #lockFor;
  #reread;
  #keep;
  #input;
  #linkedLines;
  #linkedEnded;
  #inputEnded = false;
  #warnedUnkept;
  #seen;
  #output;
  #view;

  // journal: the game kept, or, for a linked game, one that keeps nothing; linked: the game a
  // link shows, { bytes, inputEnded }, or null; lockFor(id, onLost): the lock of a game kept;
  // reread(id): the journal of that identity as another tab left it, or null; keep(pieces): a
  // new journal kept in the player's storage; input: the game's { give(bytes), end() };
  // seen(): { length, digest } of what the game has written; output(): all of it; unkept:
  // whether the player has been told already that nothing is kept. view, told what to show:
  // typing(allowed), echo(at, bytes), playedOn(), unkept(), lost(), back(), refused(journal),
  // shown({ finished }), replaying(busy), finished(journal, inputEnded).
  constructor({ journal, linked = null, lockFor, reread, keep, input, seen, output,
    unkept = false, view }) {
    this.#journal = journal;
    this.#linkedLines = linked === null ? null : linked.bytes.match(/[^\n]*\n|[^\n]+$/g) ?? [];
    this.#linkedEnded = linked?.inputEnded ?? false;
    this.#lockFor = lockFor;
    this.#reread = reread;
    this.#keep = keep;
    this.#input = input;
    this.#seen = seen;
    this.#output = output;
    this.#warnedUnkept = unkept;
    this.#view = view;
    // Nothing of a linked game is kept, so no tab need wait for it.
    if (linked === null) {
      this.#lock = lockFor(journal.id, () => this.lost());
    }
  }

  get state() {
    return this.#state;
  }

  get journal() {
    return this.#journal;
  }

  get inputEnded() {
    return this.#inputEnded;
  }

  get ended() {
    return this.#state === 'ended';
  }

  // Whether what the game shows is the game as it stands, its replay done.
  get restored() {
    return !['starting', 'waiting', 'replaying', 'showing'].includes(this.#state);
  }

  // Whether a reload would lose moves that the browser could not keep.
  get wouldLose() {
    return TAKING.includes(this.#state) && !this.#journal.kept
      && this.#journal.pieces().length > 0;
  }

  // starting: resolves to true once this tab holds the game, false if another tab plays it.
  async take() {
    if (this.#lock !== null && !await this.#lock.take()) {
      this.#state = 'waiting';
      return false;
    }
    this.#begin();
    return true;
  }

  // waiting: the player plays here, taking the game from the other tab; false if that tab
  // finished it meanwhile, and this one has no game.
  async playHere() {
    await this.#lock.take({ steal: true });
    const journal = this.#reread(this.#journal.id);
    if (journal === null) {
      return false;
    }
    this.#journal = journal;
    this.#begin();
    return true;
  }

  #begin() {
    if (this.#linkedLines !== null) {
      this.#state = 'showing';
    } else {
      this.#state = this.#journal.pieces().length > 0 ? 'replaying' : 'playing';
    }
  }

  // The kept game's input given again, each typed line's echo where the player saw it.
  replay() {
    if (this.#state !== 'replaying' && this.#state !== 'showing') {
      return;
    }
    this.#view.replaying(true);
    for (const { at, bytes, echoed } of this.#journal.pieces()) {
      if (echoed) {
        this.#view.echo(at, bytes);
      }
      this.#input.give(bytesOf(bytes));
    }
  }

  // The game waits for input. True when the input is the player's to give; false when the
  // session gives it (a linked game's next line, or its end), once the game's read is waiting.
  waited() {
    if (this.#state === 'showing' && this.#linkedLines.length > 0) {
      queueMicrotask(() => this.#giveLinkedLine());
      return false;
    }
    if (this.#state === 'showing' && this.#linkedEnded && !this.#inputEnded) {
      queueMicrotask(() => this.endInput());
      return false;
    }
    this.#replayed(false);
    if (this.#state === 'playing' && this.#journal.pieces().length > 0) {
      this.#warnIfUnkept(this.#journal.seen(this.#seen()));
    }
    return true;
  }

  #giveLinkedLine() {
    const bytes = this.#linkedLines.shift();
    const { length } = this.#seen();
    this.#view.echo(length, bytes);
    this.#journal.record(length, bytes, true, this.#seen());
    this.#input.give(bytesOf(bytes));
  }

  // A piece of input, echoed where the player typed it or sent unseen by a tool; false if the
  // game takes no more.
  send(bytes, echoed) {
    if (!TAKING.includes(this.#state) || this.#inputEnded || bytes === '') {
      return false;
    }
    const seen = this.#seen();
    if (echoed) {
      this.#view.echo(seen.length, bytes);
      this.#view.playedOn();
    }
    this.#warnIfUnkept(this.#journal.record(seen.length, bytes, echoed, seen));
    this.#input.give(bytesOf(bytes));
    return true;
  }

  endInput() {
    if (this.#state === 'shown' || this.#state === 'halted' || this.#state === 'ended') {
      return;
    }
    this.#inputEnded = true;
    this.#input.end();
  }

  // The game has returned: a game played here, not from a link, goes to the finished games.
  gameEnded() {
    this.#replayed(true);
    const finished = this.#state === 'playing' && this.#journal.pieces().length > 0;
    this.#state = 'ended';
    if (finished) {
      this.#view.finished(this.#journal, this.#inputEnded);
    }
  }

  // Another tab has taken the game: nothing more of it is kept here.
  lost() {
    this.#journal.stop();
    if (this.#state !== 'ended') {
      this.#state = 'halted';
    }
    this.#view.lost();
  }

  // shown: the player plays on from the linked game, which is now kept as theirs.
  async playOn() {
    if (this.#state !== 'shown') {
      return;
    }
    const mine = this.#keep([...this.#journal.pieces()]);
    this.#lock = this.#lockFor(mine.id, () => this.lost());
    await this.#lock.take();
    this.#journal = mine;
    mine.seen(this.#seen());
    this.#state = 'playing';
  }

  // A new build is about to replay the game: what the player saw is kept, for it to check.
  keepWhatWasSeen() {
    if (TAKING.includes(this.#state) && this.#journal.pieces().length > 0) {
      this.#journal.keepTranscript(transcriptBytes(this.#output(), this.#journal.pieces()));
    }
  }

  // The replay is done, at the first wait or at the game's end: a kept game plays on only if it
  // shows what it showed; a linked one is shown, for the player to play on from if unfinished.
  #replayed(ended) {
    if (this.#state === 'replaying') {
      this.#view.replaying(false);
      if (replayAgrees(this.#journal, this.#output())) {
        this.#state = 'playing';
        this.#view.back();
      } else {
        this.#journal.stop();
        this.#state = 'halted';
        this.#view.refused(this.#journal);
      }
    } else if (this.#state === 'showing') {
      this.#view.replaying(false);
      this.#state = 'shown';
      this.#view.shown({ finished: ended });
    }
  }

  #warnIfUnkept(keptNow) {
    if (!keptNow && !this.#warnedUnkept && TAKING.includes(this.#state)) {
      this.#warnedUnkept = true;
      this.#view.unkept();
    }
  }
}

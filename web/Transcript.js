// The game's screen: every line it writes, and each line the player typed where it was typed,
// in a log that screen readers follow, announcing each new line once. The game never moves a
// cursor, so lines are all a screen needs.
import { markedPieces } from './Marks.js';

const KEPT_LINES = 5000;

export class Transcript {
  #log;
  #decoder = new TextDecoder();
  #open = null;
  #shownBytes = 0;
  #echoes = [];
  #scrollPending = false;
  #atEnd = true;
  // Told whether the log shows its latest line, each time that changes.
  onAtEnd = () => {};

  constructor(log) {
    this.#log = log;
    // A soft keyboard that comes up shrinks the log: its last lines, the prompt's, stay in view.
    new ResizeObserver(() => this.#scrollToEnd()).observe(log);
    // A player who scrolls back to read stays there as the game writes, until they type or
    // jump to the latest line.
    log.addEventListener('scroll', () => {
      if (!this.#scrollPending) {
        this.#setAtEnd(log.scrollTop + log.clientHeight >= log.scrollHeight - 2);
      }
    });
  }

  get log() {
    return this.#log;
  }

  jumpToEnd() {
    this.#setAtEnd(true);
    this.#scrollToEnd();
  }

  // The game's bytes, in UTF-8 as a console shows them; a typed line waiting for its place in
  // the output (see echoAt) goes in between.
  write(bytes) {
    let start = 0;
    while (start < bytes.length) {
      const due = this.#echoes.length > 0 ? this.#echoes[0].at - this.#shownBytes : Infinity;
      const end = Math.min(bytes.length, start + Math.max(due, 0));
      this.#add(this.#decoder.decode(bytes.subarray(start, end), { stream: true }), false);
      this.#shownBytes += end - start;
      start = end;
      this.#echoDue();
    }
  }

  // The echo of a typed line, shown once the game has written the given count of bytes: at
  // once as the player types, and at the same place when a kept game is replayed.
  echoAt(at, text) {
    this.#echoes.push({ at, text });
    this.#echoDue();
  }

  // While a kept game is replayed, the log is busy, and readers wait for the restored screen.
  set busy(busy) {
    this.#log.setAttribute('aria-busy', String(busy));
  }

  lines() {
    return [...this.#log.children].map((line) => line.textContent);
  }

  #echoDue() {
    while (this.#echoes.length > 0 && this.#echoes[0].at <= this.#shownBytes) {
      this.#setAtEnd(true);
      this.#add(this.#echoes.shift().text, true);
    }
  }

  #add(text, typed) {
    if (text === '') {
      return;
    }
    const lines = text.split('\n');
    lines.forEach((line, index) => {
      if (index > 0) {
        this.#open = null;
      }
      if (line !== '' || index < lines.length - 1) {
        this.#append(line, typed);
      }
    });
    this.#scrollToEnd();
  }

  #append(text, typed) {
    if (this.#open === null) {
      this.#open = document.createElement('div');
      this.#open.className = 'line';
      this.#log.append(this.#open);
      if (this.#log.childElementCount > KEPT_LINES) {
        this.#log.firstElementChild.remove();
      }
    }
    if (typed) {
      const span = document.createElement('span');
      span.className = 'typed';
      span.textContent = text;
      this.#open.append(span);
      return;
    }
    for (const { text: piece, kind } of markedPieces(text)) {
      if (kind === null) {
        this.#open.append(piece);
      } else {
        const mark = document.createElement('span');
        mark.className = `mark-${kind}`;
        mark.textContent = piece;
        this.#open.append(mark);
      }
    }
  }

  #setAtEnd(atEnd) {
    if (atEnd !== this.#atEnd) {
      this.#atEnd = atEnd;
      this.onAtEnd(atEnd);
    }
  }

  #scrollToEnd() {
    if (this.#scrollPending || !this.#atEnd) {
      return;
    }
    this.#scrollPending = true;
    requestAnimationFrame(() => {
      this.#scrollPending = false;
      this.#log.scrollTop = this.#log.scrollHeight;
    });
  }
}

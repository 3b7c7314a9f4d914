// The game's screen: every line it writes, and each line the player typed where it was typed,
// in a log that screen readers follow, announcing each new line once. The game never moves a
// cursor, so lines are all a screen needs. Every line of the game stays, in blocks of lines
// that the browser lays out only when they are in view (see style.css), so that a long game's
// next line costs what a short one's does.
import { markedPieces } from './Marks.js';

const BLOCK_LINES = 256;

const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
// A whole line of output as markup, which the browser builds far faster than node by node: a
// kept game's replay writes tens of thousands of lines at once. The parser would turn NUL and
// carriage returns into other characters, so lines with those are built node by node.
function lineMarkup(text) {
  if (/[\0\r]/.test(text)) {
    return null;
  }
  const pieces = markedPieces(text).map(({ text: piece, kind }) => (kind === null
    ? escaped(piece) : `<span class="mark-${kind}">${escaped(piece)}</span>`));
  return `<div class="line">${pieces.join('')}</div>`;
}

export class Transcript {
  #log;
  #decoder = new TextDecoder();
  #open = null;
  #block = null;
  #blockLines = 0;
  #shownBytes = 0;
  #echoes = [];
  #scrollPending = false;
  #atEnd = true;
  // Where the log was last seen scrolled to: the game's own scrolls only go forward, so a
  // scroll back is the player's.
  #lastTop = 0;
  // A block laid out lazily keeps its old height until it comes into view; once there, it grows,
  // and the end moves on with it.
  #grown = new ResizeObserver(() => this.#scrollToEnd());
  // Told whether the log shows its latest line, each time that changes.
  onAtEnd = () => {};

  constructor(log) {
    this.#log = log;
    // A soft keyboard that comes up shrinks the log: its last lines, the prompt's, stay in view.
    new ResizeObserver(() => this.#scrollToEnd()).observe(log);
    // A player who scrolls back to read stays there as the game writes, until they type or
    // jump to the latest line.
    log.addEventListener('scroll', () => {
      const top = log.scrollTop;
      if (top + log.clientHeight >= log.scrollHeight - 2) {
        this.#setAtEnd(true);
      } else if (top < this.#lastTop) {
        this.#setAtEnd(false);
      }
      this.#lastTop = top;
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
    return [...this.#log.querySelectorAll('.line')].map((line) => line.textContent);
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
    let whole = [];
    lines.forEach((line, index) => {
      if (index > 0) {
        this.#open = null;
      }
      const ended = index < lines.length - 1;
      const markup = this.#open === null && ended && !typed ? lineMarkup(line) : null;
      if (markup !== null) {
        whole.push(markup);
      } else if (line !== '' || ended) {
        this.#insert(whole);
        whole = [];
        this.#append(line, typed);
      }
    });
    this.#insert(whole);
    this.#scrollToEnd();
  }

  // Whole lines, as markup, after the last.
  #insert(markup) {
    for (let start = 0; start < markup.length;) {
      this.#room();
      const count = Math.min(markup.length - start, BLOCK_LINES - this.#blockLines);
      this.#block.insertAdjacentHTML('beforeend', markup.slice(start, start + count).join(''));
      this.#blockLines += count;
      start += count;
    }
  }

  // A block with room for another line.
  #room() {
    if (this.#block === null || this.#blockLines === BLOCK_LINES) {
      this.#block = document.createElement('div');
      this.#block.className = 'lines';
      this.#log.append(this.#block);
      this.#grown.observe(this.#block);
      this.#blockLines = 0;
    }
  }

  #append(text, typed) {
    if (this.#open === null) {
      this.#room();
      this.#open = document.createElement('div');
      this.#open.className = 'line';
      this.#block.append(this.#open);
      this.#blockLines += 1;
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
      // The player may have scrolled back since this was asked.
      if (this.#atEnd) {
        this.#log.scrollTop = this.#log.scrollHeight;
        this.#lastTop = this.#log.scrollTop;
      }
    });
  }
}

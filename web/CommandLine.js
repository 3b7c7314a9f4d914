// The player's line: a native text field, so that phones bring up their keyboard and screen
// readers know where to type. A line is taken from the field's own text when it is sent, never
// from the keys or the composition events that made it, so that however a keyboard composes
// its text, each line reaches the game once. Up and down walk the lines typed before; Ctrl-D
// and Ctrl-U do what they do at a console; touch keys give what a phone keyboard lacks.
import { splitLines } from './LineEntry.js';

export class CommandLine {
  #field;
  #actions;
  #history;
  #walk;
  #draft = '';

  // actions: send(text, lineEnded), endInput(), afterEnd() (Enter once the game is over),
  // ended() (whether it is).
  constructor(field, actions, history = []) {
    this.#field = field;
    this.#actions = actions;
    this.#history = [...history];
    this.#walk = this.#history.length;
    field.addEventListener('keydown', (event) => this.#key(event));
    field.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
        event.preventDefault();
        this.sendLine();
      }
    });
    // Whatever put line ends into the field (a paste, a keyboard's own Enter), they are Enters.
    field.addEventListener('input', () => this.#sendCompleteLines());
    field.addEventListener('paste', (event) => {
      const text = event.clipboardData?.getData('text/plain');
      if (text) {
        event.preventDefault();
        field.setRangeText(text, field.selectionStart, field.selectionEnd, 'end');
        this.#sendCompleteLines();
      }
    });
  }

  get field() {
    return this.#field;
  }

  // Sends the field's text as a line, as Enter does.
  sendLine() {
    if (this.#actions.ended()) {
      this.#actions.afterEnd();
      return;
    }
    const text = this.#field.value;
    this.#field.value = '';
    this.#remember(text);
    this.#actions.send(text, true);
  }

  // Ctrl-D: sends what is typed, without a line end, or on an empty line ends the input.
  endOfInput() {
    const text = this.#field.value;
    this.#field.value = '';
    if (text === '') {
      this.#actions.endInput();
    } else {
      this.#actions.send(text, false);
    }
  }

  clear() {
    this.#field.value = '';
  }

  // A command word from a touch key, in place of the line, ready for its answers.
  putWord(word) {
    this.#field.value = `${word} `;
    this.#field.setSelectionRange(this.#field.value.length, this.#field.value.length);
  }

  #key(event) {
    if (event.isComposing || event.keyCode === 229) {
      return;
    }
    const control = event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.key === 'Enter' && !event.shiftKey && !control) {
      event.preventDefault();
      this.sendLine();
    } else if (control && !event.shiftKey && (event.key === 'd' || event.key === 'D')) {
      event.preventDefault();
      this.endOfInput();
    } else if (control && !event.shiftKey && (event.key === 'u' || event.key === 'U')) {
      event.preventDefault();
      this.clear();
    } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      this.#walkHistory(event.key === 'ArrowUp' ? -1 : 1);
    }
  }

  #sendCompleteLines() {
    const { lines, rest } = splitLines(this.#field.value);
    if (lines.length === 0) {
      return;
    }
    this.#field.value = rest;
    for (const line of lines) {
      this.#remember(line);
      this.#actions.send(line, true);
    }
  }

  #remember(text) {
    if (text !== '' && text !== this.#history[this.#history.length - 1]) {
      this.#history.push(text);
    }
    this.#walk = this.#history.length;
    this.#draft = '';
  }

  #walkHistory(step) {
    const next = Math.min(Math.max(this.#walk + step, 0), this.#history.length);
    if (next === this.#walk) {
      return;
    }
    if (this.#walk === this.#history.length) {
      this.#draft = this.#field.value;
    }
    this.#walk = next;
    this.#field.value = next === this.#history.length ? this.#draft : this.#history[next];
    this.#field.setSelectionRange(this.#field.value.length, this.#field.value.length);
  }
}

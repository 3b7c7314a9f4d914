// Local line editing, as a console does in its ordinary mode: what is typed echoes, Backspace
// erases, Enter sends the line, Ctrl-U erases the whole line, and Ctrl-D sends what is typed
// or, on an empty line, ends the input. Lines typed ahead wait in the input.
const ENTER = new Set(['\r', '\n']);
const ERASE = new Set(['\x7f', '\b']);
const ERASE_LINE = '\x15';
const END_OF_INPUT = '\x04';
// The keys that send escape sequences (arrows, function keys) are not part of the line.
const ESCAPE_SEQUENCE = /\x1b(\[[0-9;?]*[ -/]*[@-~]|O.|.)?/gs;

const encoder = new TextEncoder();

export class LineEditor {
  // Each character typed on the line: its bytes, and how many columns its echo took.
  #line = [];

  constructor(echo, input) {
    this.echo = echo;
    this.input = input;
  }

  type(data) {
    for (const character of data.replace(ESCAPE_SEQUENCE, '')) {
      this.#typeOne(character);
    }
  }

  #typeOne(character) {
    if (ENTER.has(character)) {
      this.echo('\r\n');
      this.#send([...this.#line.map((typed) => typed.bytes), encoder.encode('\n')]);
    } else if (ERASE.has(character)) {
      this.#erase(1);
    } else if (character === ERASE_LINE) {
      this.#erase(this.#line.length);
    } else if (character === END_OF_INPUT) {
      if (this.#line.length === 0) {
        this.input.end();
      } else {
        this.#send(this.#line.map((typed) => typed.bytes));
      }
    } else {
      // A control character echoes as a caret and a letter, as a console shows it.
      const code = character.charCodeAt(0);
      const shown = code < 0x20 ? `^${String.fromCharCode(code + 0x40)}` : character;
      this.echo(shown);
      this.#line.push({ bytes: encoder.encode(character), columns: shown.length });
    }
  }

  #erase(characters) {
    for (const typed of this.#line.splice(this.#line.length - characters, characters)) {
      this.echo('\b \b'.repeat(typed.columns));
    }
  }

  #send(parts) {
    this.#line = [];
    const bytes = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
    let offset = 0;
    for (const part of parts) {
      bytes.set(part, offset);
      offset += part.length;
    }
    this.input.give(bytes);
  }
}

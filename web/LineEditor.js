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

// A control character echoes as a caret and a letter, as a console shows it.
function shown(character) {
  const code = character.charCodeAt(0);
  return code < 0x20 ? `^${String.fromCharCode(code + 0x40)}` : character;
}

export class LineEditor {
  // The characters typed on the line so far.
  #line = [];
  // What one piece of typing echoes, written at once: a pasted megabyte is one write.
  #echo = '';

  constructor(echo, input) {
    this.echo = echo;
    this.input = input;
  }

  type(data) {
    for (const character of data.replace(ESCAPE_SEQUENCE, '')) {
      this.#typeOne(character);
    }
    if (this.#echo !== '') {
      this.echo(this.#echo);
      this.#echo = '';
    }
  }

  #typeOne(character) {
    if (ENTER.has(character)) {
      this.#echo += '\r\n';
      this.#line.push('\n');
      this.#send();
    } else if (ERASE.has(character)) {
      this.#erase(1);
    } else if (character === ERASE_LINE) {
      this.#erase(this.#line.length);
    } else if (character === END_OF_INPUT) {
      if (this.#line.length === 0) {
        this.input.end();
      } else {
        this.#send();
      }
    } else {
      this.#echo += shown(character);
      this.#line.push(character);
    }
  }

  #erase(characters) {
    for (const typed of this.#line.splice(this.#line.length - characters, characters)) {
      this.#echo += '\b \b'.repeat(shown(typed).length);
    }
  }

  #send() {
    this.input.give(encoder.encode(this.#line.join('')));
    this.#line = [];
  }
}

// What the game writes to its standard output: shown in the terminal as it comes, and kept
// whole, as a string of its bytes, for the tools that read the page.
import { byteString } from './LineEntry.js';

export class GameOutput {
  #written = [];
  #pending = [];
  #length = 0;

  constructor(show) {
    this.show = show;
  }

  // One byte at a time, as the game writes it. The bytes of one stretch of the game's work are
  // shown together, as soon as the game waits or ends.
  put(byte) {
    this.#pending.push(byte & 0xff);
    this.#length += 1;
    if (this.#pending.length === 1) {
      queueMicrotask(() => this.flush());
    }
  }

  flush() {
    if (this.#pending.length === 0) {
      return;
    }
    const bytes = Uint8Array.from(this.#pending);
    this.#pending = [];
    this.#written.push(byteString(bytes));
    this.show(bytes);
  }

  // How many bytes the game has written.
  get length() {
    return this.#length;
  }

  text() {
    this.flush();
    const whole = this.#written.join('');
    this.#written = [whole];
    return whole;
  }
}

// What the game writes to its standard output: shown in the terminal as it comes, and kept
// whole, as a string of its bytes, for the tools that read the page.
import { byteString } from './LineEntry.js';

// Room for the bytes not shown yet, at first.
const FIRST_CAPACITY = 8192;

export class GameOutput {
  #written = [];
  // The bytes not shown yet, in a buffer that grows as a long stretch needs: a kept game's
  // replay writes a megabyte at once.
  #pending = new Uint8Array(FIRST_CAPACITY);
  #pendingLength = 0;
  #length = 0;

  constructor(show) {
    this.show = show;
  }

  // One byte at a time, as the game writes it. The bytes of one stretch of the game's work are
  // shown together, as soon as the game waits or ends.
  put(byte) {
    if (this.#pendingLength === this.#pending.length) {
      const grown = new Uint8Array(this.#pending.length * 2);
      grown.set(this.#pending);
      this.#pending = grown;
    }
    this.#pending[this.#pendingLength] = byte;
    this.#pendingLength += 1;
    this.#length += 1;
    if (this.#pendingLength === 1) {
      queueMicrotask(() => this.flush());
    }
  }

  flush() {
    if (this.#pendingLength === 0) {
      return;
    }
    const bytes = this.#pending.slice(0, this.#pendingLength);
    this.#pendingLength = 0;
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

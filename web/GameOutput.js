// What the game writes to its standard output: shown in the terminal as it comes, and kept
// whole, as a string of its bytes, for the tools that read the page.
const SLICE = 8192;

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
    for (let start = 0; start < bytes.length; start += SLICE) {
      this.#written.push(String.fromCharCode(...bytes.subarray(start, start + SLICE)));
    }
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

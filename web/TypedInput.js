// The game's standard input: the bytes given to it, in the order given, until the end of input.
// A read waits for the next piece; it gives at most one piece, a line as typed, at a time.
export class TypedInput {
  #pieces = [];
  #ended = false;
  #wake = null;
  #onWait;

  // onWait is told each time the game waits for input that has not come yet.
  constructor(onWait = () => {}) {
    this.#onWait = onWait;
  }

  give(bytes) {
    if (this.#ended || bytes.length === 0) {
      return;
    }
    this.#pieces.push(bytes);
    this.#wakeReader();
  }

  // Whether the game waits for input that has not come yet.
  get waiting() {
    return this.#wake !== null;
  }

  end() {
    this.#ended = true;
    this.#wakeReader();
  }

  // Resolves to at most capacity bytes; to none once the input has ended and all is read.
  read(capacity) {
    if (this.#pieces.length > 0 || this.#ended) {
      return Promise.resolve(this.#take(capacity));
    }
    this.#onWait();
    return new Promise((resolve) => {
      this.#wake = () => resolve(this.#take(capacity));
    });
  }

  #take(capacity) {
    if (this.#pieces.length === 0) {
      return new Uint8Array(0);
    }
    const piece = this.#pieces[0];
    if (piece.length <= capacity) {
      this.#pieces.shift();
      return piece;
    }
    this.#pieces[0] = piece.subarray(capacity);
    return piece.subarray(0, capacity);
  }

  #wakeReader() {
    const wake = this.#wake;
    this.#wake = null;
    if (wake) {
      wake();
    }
  }
}

// The page's own words to the player, above the game: a line, with buttons where the player
// has a choice to make. A notice that asks for a choice stays until it is made. Said again, a
// notice takes its own old place rather than piling up. A passing notice (what became of a
// share, a game brought back) goes once the player plays on, or after a while, and the next
// passing one takes its place.
const PASSING_MS = 15000;
const PASSING = Symbol('passing');

export class Notices {
  #box;
  // Each notice shown, by its kind: its words, or PASSING.
  #shown = new Map();

  constructor(box) {
    this.#box = box;
  }

  // text: a string, or a list of strings and nodes such as links; actions: [{ label, act }]; an
  // act that returns true takes the notice away.
  say(text, actions = [], { passing = false } = {}) {
    const line = document.createElement('p');
    line.append(...[text].flat());
    const kind = passing ? PASSING : line.textContent;
    for (const { label, act } of actions) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', async () => {
        if (await act()) {
          this.#remove(kind, line);
        }
      });
      line.append(' ', button);
    }
    this.#shown.get(kind)?.remove();
    this.#shown.set(kind, line);
    this.#box.append(line);
    if (passing) {
      setTimeout(() => this.#remove(kind, line), PASSING_MS);
    }
    return line;
  }

  // The player sent a line: what was passing has been read.
  playedOn() {
    const line = this.#shown.get(PASSING);
    if (line) {
      this.#remove(PASSING, line);
    }
  }

  #remove(kind, line) {
    line.remove();
    if (this.#shown.get(kind) === line) {
      this.#shown.delete(kind);
    }
  }
}

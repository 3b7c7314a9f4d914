// The page's own words to the player, above the game: a line, with buttons where the player
// has a choice to make. A notice that asks for a choice stays until it is made.
export class Notices {
  #box;

  constructor(box) {
    this.#box = box;
  }

  // text: a string, or a list of strings and nodes such as links; actions: [{ label, act }]; an
  // act that returns true takes the notice away.
  say(text, actions = []) {
    const line = document.createElement('p');
    line.append(...[text].flat());
    for (const { label, act } of actions) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', async () => {
        if (await act()) {
          line.remove();
        }
      });
      line.append(' ', button);
    }
    this.#box.append(line);
    return line;
  }
}

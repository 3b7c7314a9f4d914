// One tab at a time plays a kept game: the tab that plays it holds the browser's lock named
// after it, and another tab that opens it waits for the player to say "Play here", which takes
// the lock from the first. The first tab is told, and stops. Where the browser has no locks
// (a page not served from a secure origin), every tab plays.
const WAIT_MS = 1500;

export class GameLock {
  #locks;
  #name;
  #onLost;

  // onLost is called once another tab has taken the game.
  constructor(locks, id, onLost) {
    this.#locks = locks ?? null;
    this.#name = `voidfarer.game.${id}`;
    this.#onLost = onLost;
  }

  // Resolves to true once this tab holds the game, false if another tab still does after a
  // moment (a page that reloads lets go of it as it leaves); with steal, it takes the game from
  // that tab.
  take({ steal = false } = {}) {
    if (this.#locks === null) {
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      let held = false;
      const options = steal ? { steal: true } : { signal: AbortSignal.timeout(WAIT_MS) };
      this.#locks.request(this.#name, options, () => {
        held = true;
        resolve(true);
        // Held for as long as the page lives.
        return new Promise(() => {});
      }).catch(() => {
        if (held) {
          this.#onLost();
        }
        resolve(false);
      });
    });
  }
}

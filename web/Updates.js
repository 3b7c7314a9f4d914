// The site kept for offline play, and a new build of it: the new build's worker waits,
// installed, until the player is at a prompt and chooses to reload, so that files never change
// under a running game. A tab left open asks for a new build when it is seen again, and now and
// then at a prompt, as the browser by itself asks only when the page is loaded.
export const CHECK_EVERY_MS = 10 * 60 * 1000;

export class Updates {
  #waiting = null;
  #onReady;
  #now;
  #registration = null;
  #checked = 0;

  // onReady(worker) is told once a new build is installed and waits; now() gives milliseconds.
  constructor(onReady, now = () => performance.now()) {
    this.#onReady = onReady;
    this.#now = now;
  }

  // The game waits at a prompt.
  atPrompt() {
    if (this.#now() - this.#checked >= CHECK_EVERY_MS) {
      this.check();
    }
  }

  check() {
    this.#checked = this.#now();
    this.#registration?.update().catch(() => {
      // Offline, or the server is gone: the next check tries again.
    });
  }

  register(serviceWorker, page = globalThis.document) {
    if (!serviceWorker) {
      return;
    }
    page?.addEventListener('visibilitychange', () => {
      if (page.visibilityState === 'visible') {
        this.check();
      }
    });
    serviceWorker.register('sw.js').then((registration) => {
      this.#registration = registration;
      this.#checked = this.#now();
      const installed = (worker) => {
        // The first build kept on this browser is no update: no other build is active, or it
        // has become the active one itself by the time this is told.
        const active = registration.active;
        if (active !== null && active !== worker && worker !== this.#waiting) {
          this.#waiting = worker;
          this.#onReady(worker);
        }
      };
      if (registration.waiting) {
        installed(registration.waiting);
      }
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
          if (worker.state === 'installed') {
            installed(worker);
          }
        });
      });
    }).catch(() => {
      // Not kept for offline play; the page plays all the same.
    });
  }

  // The new build takes over, and this page reloads into it.
  static reloadInto(serviceWorker, worker) {
    serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
    worker.postMessage('take over');
  }
}

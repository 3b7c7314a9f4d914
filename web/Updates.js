// The site kept for offline play, and a new build of it: the new build's worker waits,
// installed, until the player is at a prompt and chooses to reload, so that files never change
// under a running game.
export class Updates {
  #waiting = null;
  #onReady;

  // onReady(worker) is told once a new build is installed and waits.
  constructor(onReady) {
    this.#onReady = onReady;
  }

  register(serviceWorker) {
    if (!serviceWorker) {
      return;
    }
    serviceWorker.register('sw.js').then((registration) => {
      const installed = (worker) => {
        // The first build kept on this browser is no update.
        if (serviceWorker.controller !== null && worker !== this.#waiting) {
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

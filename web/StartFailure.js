// When the game cannot start, or the page meets an error it did not expect, the player is told
// why, in words, and given a Reload button, instead of an empty screen. The page loads this
// module on its own, before the page's, so that it can tell when the page's own modules, the
// game's among them, cannot be downloaded. The first reason given is the one shown: what
// follows from it adds nothing.
const byId = (id) => document.getElementById(id);
const box = byId('start-failed');
let started = false;
let failed = false;

// From here on, a failure stops a game rather than its start.
export function gameStarted() {
  started = true;
}

export function fail(why) {
  if (failed) {
    return;
  }
  failed = true;
  const prefix = started ? 'The game has stopped' : 'The game could not start';
  box.querySelector('.reason').textContent = `${prefix}: ${why}. Reload the page to try again.`;
  for (const id of ['entry', 'touch-keys', 'keyboard-away']) {
    byId(id).hidden = true;
  }
  box.hidden = false;
  box.querySelector('button').focus();
}

box.querySelector('button').addEventListener('click', () => location.reload());
const described = (error) => String(error?.message ?? error ?? 'no reason given');
// A script that cannot be fetched tells its element, not the window: it is heard on the way.
window.addEventListener('error', (event) => {
  if (event.target instanceof HTMLScriptElement) {
    fail('a part of the page could not be downloaded');
  } else if (event.target === window && (event.error || !/ResizeObserver/.test(event.message))) {
    // A resize observer's loop is the browser's notice, no error.
    fail(`an error the page did not expect (${described(event.error ?? event.message)})`);
  }
}, true);
window.addEventListener('unhandledrejection', (event) => {
  fail(`an error the page did not expect (${described(event.reason)})`);
});

// When the game cannot start, or the page meets an error it did not expect, the player is told
// why, in words, and given a Reload button, instead of an empty screen. The first reason given
// is the one shown: what follows from it adds nothing.
export function watchFailures(box, { hide, started }) {
  const reason = box.querySelector('.reason');
  let failed = false;
  const fail = (why) => {
    if (failed) {
      return;
    }
    failed = true;
    const prefix = started() ? 'The game has stopped' : 'The game could not start';
    reason.textContent = `${prefix}: ${why}. Reload the page to try again.`;
    for (const element of hide) {
      element.hidden = true;
    }
    box.hidden = false;
    box.querySelector('button').focus();
  };
  box.querySelector('button').addEventListener('click', () => location.reload());
  const described = (error) => String(error?.message ?? error ?? 'no reason given');
  window.addEventListener('error', (event) => {
    // A resize observer's loop is the browser's notice, no error.
    if (!event.error && /ResizeObserver/.test(event.message)) {
      return;
    }
    fail(`an error the page did not expect (${described(event.error ?? event.message)})`);
  });
  window.addEventListener('unhandledrejection', (event) => {
    fail(`an error the page did not expect (${described(event.reason)})`);
  });
  return fail;
}

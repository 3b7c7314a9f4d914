import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CHECK_EVERY_MS, Updates } from '../Updates.js';

// A worker registration that counts the checks for a new build, and a page whose visibility the
// test sets.
function fixture() {
  const clock = { now: 0 };
  const registration = { checks: 0, update() {
    this.checks += 1;
    return Promise.resolve();
  }, addEventListener() {} };
  const listeners = [];
  const page = { visibilityState: 'visible',
    addEventListener: (name, listener) => listeners.push([name, listener]) };
  const updates = new Updates(() => {}, () => clock.now);
  updates.register({ controller: null, register: async () => registration }, page);
  const shown = (state) => {
    page.visibilityState = state;
    for (const [name, listener] of listeners) {
      if (name === 'visibilitychange') {
        listener();
      }
    }
  };
  return { clock, registration, updates, shown };
}

test('an open tab asks for a new build at a prompt once in a while, and when it is seen again',
  async () => {
    const { clock, registration, updates, shown } = fixture();
    await new Promise(setImmediate);
    const cases = [
      { at: 1000, act: 'prompt', checks: 0 },
      { at: CHECK_EVERY_MS - 1, act: 'prompt', checks: 0 },
      { at: CHECK_EVERY_MS, act: 'prompt', checks: 1 },
      { at: CHECK_EVERY_MS + 5, act: 'prompt', checks: 1 },
      { at: CHECK_EVERY_MS + 10, act: 'hidden', checks: 1 },
      { at: CHECK_EVERY_MS + 20, act: 'visible', checks: 2 },
      // Seen again, the wait for the next check at a prompt starts anew.
      { at: 2 * CHECK_EVERY_MS + 10, act: 'prompt', checks: 2 },
      { at: 2 * CHECK_EVERY_MS + 20, act: 'prompt', checks: 3 },
    ];
    for (const { at, act, checks } of cases) {
      clock.now = at;
      if (act === 'prompt') {
        updates.atPrompt();
      } else {
        shown(act);
      }
      assert.equal(registration.checks, checks, `${act} at ${at} ms`);
    }
  });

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

// A registration whose workers the test moves through their states, as the browser does.
function workers() {
  const listeners = { updatefound: [] };
  const registration = { active: null, waiting: null, installing: null, update: async () => {},
    addEventListener: (name, listener) => listeners[name].push(listener) };
  const worker = (name) => {
    const changes = [];
    return { name, state: 'installing',
      addEventListener: (event, listener) => changes.push(listener),
      become(state) {
        this.state = state;
        changes.forEach((listener) => listener());
      } };
  };
  const found = (installing) => {
    registration.installing = installing;
    listeners.updatefound.forEach((listener) => listener());
  };
  return { registration, worker, found };
}

test('only a build installed beside an active one is a new version, told once', async () => {
  const cases = [
    { name: 'the first build, told while it is installed', told: [], play: (w) => {
      const first = w.worker('first');
      w.found(first);
      first.become('installed');
    } },
    { name: 'the first build, told once it is active already', told: [], play: (w) => {
      const first = w.worker('first');
      w.found(first);
      w.registration.active = first;
      first.become('installed');
    } },
    { name: 'a new build beside the active one', told: ['next'], play: (w) => {
      w.registration.active = w.worker('first');
      const next = w.worker('next');
      w.found(next);
      next.become('installed');
    } },
  ];
  for (const { name, told, play } of cases) {
    const w = workers();
    const ready = [];
    new Updates((worker) => ready.push(worker.name), () => 0).register({ controller: {},
      register: async () => w.registration }, null);
    await new Promise(setImmediate);
    play(w);
    assert.deepEqual(ready, told, name);
  }
  // A page loaded while a new build waits is told of it at once.
  const w = workers();
  w.registration.active = w.worker('first');
  w.registration.waiting = w.worker('next');
  const ready = [];
  new Updates((worker) => ready.push(worker.name), () => 0).register({ controller: {},
    register: async () => w.registration }, null);
  await new Promise(setImmediate);
  assert.deepEqual(ready, ['next']);
});

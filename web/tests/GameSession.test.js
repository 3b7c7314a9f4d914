import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GameSession } from '../GameSession.js';
import { digestOf } from '../GameRecord.js';
import { TypedInput } from '../TypedInput.js';

// A session whose journal, lock, input and view write what is done to them in one log, in
// words: "record srs\n", "give n\n", "view back". The game has written OUTPUT. The journal
// first given is "first"; the one a linked game is kept in, "mine".
const OUTPUT = 'Command? ';
const text = (bytes) => new TextDecoder('latin1').decode(bytes);

// later: the pieces another tab left, or null if it finished the game.
function fixture({ pieces = [], check = null, linked = null, held = true, later = pieces,
  keeps = true, unkept = false } = {}) {
  const log = [];
  const journal = (id, kept) => ({
    id,
    check,
    kept: true,
    pieces: () => kept,
    record(at, bytes, echoed) {
      kept.push({ at, bytes, echoed });
      log.push(`record ${bytes}`);
      return keeps;
    },
    seen() {
      log.push('seen');
      return keeps;
    },
    stop: () => log.push('stop'),
    keepTranscript: (seen) => log.push(`keep transcript ${seen}`),
  });
  const first = journal('first', [...pieces]);
  const locks = [];
  const session = new GameSession({
    journal: first,
    linked,
    lockFor: (id, onLost) => {
      const lock = { id, onLost, take: async ({ steal = false } = {}) => {
        log.push(steal ? `steal ${id}` : `lock ${id}`);
        return held || steal;
      } };
      locks.push(lock);
      return lock;
    },
    reread: (id) => (later === null ? null : journal(id, [...later])),
    keep: (kept) => {
      log.push(`keep ${kept.length} pieces`);
      return journal('mine', kept);
    },
    input: {
      give: (bytes) => log.push(`give ${text(bytes)}`),
      end: () => log.push('end'),
    },
    seen: () => ({ length: OUTPUT.length, digest: digestOf(OUTPUT) }),
    output: () => OUTPUT,
    unkept,
    // A journal given to the view is written as its identity.
    view: new Proxy({}, { get: (_, name) => (...args) => log.push(['view', name, ...args
      .map((arg) => arg?.id ?? (typeof arg === 'object' ? JSON.stringify(arg) : String(arg)))]
      .join(' ')) }),
  });
  return { session, log, first, locks };
}

// The game's own wait and the session's microtasks, done.
const settled = () => new Promise((done) => {
  setImmediate(done);
});

const KEPT = [{ at: 0, bytes: 'n\n', echoed: true }, { at: 5, bytes: 'srs\n', echoed: false }];
const AGREES = { length: OUTPUT.length, digest: digestOf(OUTPUT) };
const DISAGREES = { length: OUTPUT.length, digest: digestOf('Command! ') };

// Each state, reached as the page reaches it, with what its fixture needs.
const STATES = {
  starting: { steps: [] },
  waiting: { options: { held: false }, steps: ['take'] },
  replaying: { options: { pieces: KEPT, check: AGREES }, steps: ['take'] },
  showing: { options: { linked: { bytes: 'n\nsrs', inputEnded: false } }, steps: ['take'] },
  shown: { options: { linked: { bytes: '', inputEnded: false }, pieces: KEPT },
    steps: ['take', 'waited'] },
  playing: { options: { pieces: KEPT }, steps: ['take', 'waited'] },
  halted: { options: { pieces: KEPT }, steps: ['take', 'waited', 'lost'] },
  ended: { options: { pieces: KEPT }, steps: ['take', 'waited', 'gameEnded'] },
};

const EVENTS = {
  take: (session) => session.take(),
  playHere: (session) => session.playHere(),
  replay: (session) => session.replay(),
  waited: (session) => session.waited(),
  typed: (session) => session.send('lrs\n', true),
  sent: (session) => session.send('lrs\n', false),
  nothing: (session) => session.send('', true),
  endInput: (session) => session.endInput(),
  gameEnded: (session) => session.gameEnded(),
  lost: (session, { locks }) => locks.at(-1).onLost(),
  playOn: (session) => session.playOn(),
  reload: (session) => session.keepWhatWasSeen(),
};

async function reach(state, options = {}) {
  const made = fixture({ ...STATES[state].options, ...options });
  for (const step of STATES[state].steps) {
    await EVENTS[step](made.session, made);
    await settled();
  }
  made.log.length = 0;
  return made;
}

test('each event in each state: the state it leads to, and what it does', async () => {
  const cases = [
    // [state, event, options, state after, what the event returns, what it does]
    ['starting', 'take', {}, 'playing', true, ['lock first']],
    ['starting', 'take', { pieces: KEPT }, 'replaying', true, ['lock first']],
    ['starting', 'take', { held: false }, 'waiting', false, ['lock first']],
    // A linked game is kept nowhere: no tab waits for it.
    ['starting', 'take', { linked: { bytes: 'n\n', inputEnded: false } }, 'showing', true, []],
    // The game as the other tab left it.
    ['waiting', 'playHere', { pieces: KEPT, later: [] }, 'playing', true, ['steal first']],
    ['waiting', 'playHere', { later: KEPT }, 'replaying', true, ['steal first']],
    ['waiting', 'playHere', { later: null }, 'waiting', false, ['steal first']],

    ['replaying', 'replay', {}, 'replaying', undefined,
      ['view replaying true', 'view echo 0 n\n', 'give n\n', 'give srs\n']],
    ['replaying', 'waited', {}, 'playing', true,
      ['view replaying false', 'view back', 'seen']],
    ['replaying', 'waited', { check: DISAGREES }, 'halted', true,
      ['view replaying false', 'stop', 'view refused first']],
    // A record from before the digest asks only that its pieces came within the output.
    ['replaying', 'waited', { check: null }, 'playing', true,
      ['view replaying false', 'view back', 'seen']],
    ['replaying', 'waited', { check: null, pieces: [{ at: 10, bytes: 'n\n', echoed: true }] },
      'halted', true, ['view replaying false', 'stop', 'view refused first']],
    ['replaying', 'sent', {}, 'replaying', true, ['record lrs\n', 'give lrs\n']],
    ['replaying', 'gameEnded', {}, 'ended', undefined,
      ['view replaying false', 'view back', 'view finished first false']],
    ['replaying', 'gameEnded', { check: DISAGREES }, 'ended', undefined,
      ['view replaying false', 'stop', 'view refused first']],

    // A linked game's lines go one at a time, as typed, each once the game's read waits.
    ['showing', 'waited', {}, 'showing', false, ['view echo 9 n\n', 'record n\n', 'give n\n']],
    ['showing', 'waited', { linked: { bytes: '', inputEnded: true } }, 'showing', false,
      ['end']],
    ['showing', 'waited', { linked: { bytes: '', inputEnded: false } }, 'shown', true,
      ['view replaying false', 'view shown {"finished":false}']],
    ['showing', 'gameEnded', {}, 'ended', undefined,
      ['view replaying false', 'view shown {"finished":true}']],
    ['showing', 'sent', {}, 'showing', true, ['record lrs\n', 'give lrs\n']],

    ['shown', 'typed', {}, 'shown', false, []],
    ['shown', 'endInput', {}, 'shown', undefined, []],
    ['shown', 'playOn', {}, 'playing', undefined, ['keep 2 pieces', 'lock mine', 'seen']],

    ['playing', 'typed', {}, 'playing', true,
      ['view echo 9 lrs\n', 'view playedOn', 'record lrs\n', 'give lrs\n']],
    ['playing', 'sent', {}, 'playing', true, ['record lrs\n', 'give lrs\n']],
    ['playing', 'nothing', {}, 'playing', false, []],
    ['playing', 'sent', { keeps: false, pieces: [] }, 'playing', true,
      ['record lrs\n', 'view unkept', 'give lrs\n']],
    // Told once a visit: at the prompt before, or by the page.
    ['playing', 'sent', { keeps: false }, 'playing', true, ['record lrs\n', 'give lrs\n']],
    ['playing', 'sent', { keeps: false, pieces: [], unkept: true }, 'playing', true,
      ['record lrs\n', 'give lrs\n']],
    ['playing', 'waited', {}, 'playing', true, ['seen']],
    ['playing', 'waited', { pieces: [] }, 'playing', true, []],
    ['playing', 'endInput', {}, 'playing', undefined, ['end']],
    ['playing', 'gameEnded', {}, 'ended', undefined, ['view finished first false']],
    ['playing', 'gameEnded', { pieces: [] }, 'ended', undefined, []],
    ['playing', 'lost', {}, 'halted', undefined, ['stop', 'view lost']],
    ['playing', 'reload', {}, 'playing', undefined, ['keep transcript n\nCommand? ']],
    ['playing', 'reload', { pieces: [] }, 'playing', undefined, []],

    ['halted', 'typed', {}, 'halted', false, []],
    ['halted', 'sent', {}, 'halted', false, []],
    ['halted', 'endInput', {}, 'halted', undefined, []],
    ['halted', 'waited', {}, 'halted', true, []],
    ['halted', 'reload', {}, 'halted', undefined, []],

    ['ended', 'sent', {}, 'ended', false, []],
    ['ended', 'endInput', {}, 'ended', undefined, []],
    ['ended', 'lost', {}, 'ended', undefined, ['stop', 'view lost']],
    ['ended', 'reload', {}, 'ended', undefined, []],
  ];
  for (const [state, event, options, after, returned, done] of cases) {
    const name = `${event} in ${state} ${JSON.stringify(options)}`;
    const made = await reach(state, options);
    assert.equal(made.session.state, state, name);
    assert.equal(await EVENTS[event](made.session, made), returned, name);
    await settled();
    assert.deepEqual(made.log, done, name);
    assert.equal(made.session.state, after, name);
  }
});

test('once the input has ended, the game takes no more, and a finished game says so', async () => {
  const { session, log } = await reach('playing');
  session.endInput();
  assert.equal(session.inputEnded, true);
  assert.equal(session.send('lrs\n', true), false);
  session.gameEnded();
  assert.deepEqual(log, ['end', 'view finished first true']);

  // A linked game whose input ended after its record ends so again, then is shown finished.
  const linked = await reach('showing', { linked: { bytes: 'n\n', inputEnded: true } });
  for (const expected of [false, false]) {
    assert.equal(linked.session.waited(), expected);
    await settled();
  }
  linked.session.gameEnded();
  assert.deepEqual(linked.log, ['view echo 9 n\n', 'record n\n', 'give n\n', 'end',
    'view replaying false', 'view shown {"finished":true}']);
  assert.equal(linked.session.inputEnded, true);
});

test('a linked game\'s lines reach the game\'s read, each as it asks, then its end', async () => {
  const input = new TypedInput(() => {
    session.waited();
  });
  const session = new GameSession({
    journal: { id: 'shown', check: null, kept: true, pieces: () => [], record: () => true,
      seen: () => true },
    linked: { bytes: 'n\n\nsrs', inputEnded: true },
    input,
    seen: () => ({ length: 0, digest: digestOf('') }),
    output: () => '',
    view: { echo() {}, replaying() {}, shown() {} },
  });
  await session.take();
  const read = [];
  for (;;) {
    // A read the session leaves waiting would never be answered.
    const bytes = await Promise.race([input.read(64), settled().then(() => null)]);
    assert.notEqual(bytes, null, `the read after ${JSON.stringify(read)}`);
    if (bytes.length === 0) {
      break;
    }
    read.push(text(bytes));
  }
  assert.deepEqual(read, ['n\n', '\n', 'srs']);
  assert.equal(session.inputEnded, true);
});

test('what each state tells the tools and the page', async () => {
  const cases = [
    // [state, restored, ended, a reload would lose moves the browser did not keep]
    ['starting', false, false, false],
    ['waiting', false, false, false],
    ['replaying', false, false, true],
    ['showing', false, false, false],
    ['shown', true, false, false],
    ['playing', true, false, true],
    ['halted', true, false, false],
    ['ended', true, true, false],
  ];
  for (const [state, restored, ended, wouldLose] of cases) {
    const { session } = await reach(state);
    session.journal.kept = false;
    assert.deepEqual({ restored: session.restored, ended: session.ended,
      wouldLose: session.wouldLose }, { restored, ended, wouldLose }, state);
  }
});

test('a linked game played on is kept as the player\'s, under a lock of its own', async () => {
  const { session, first, locks } = await reach('shown');
  await session.playOn();
  assert.notEqual(session.journal, first);
  assert.deepEqual(session.journal.pieces(), KEPT);
  assert.notEqual(session.journal.pieces(), first.pieces());
  assert.deepEqual(locks.map(({ id }) => id), ['mine']);
  assert.equal(session.send('lrs\n', false), true);
  assert.equal(first.pieces().length, KEPT.length);
});

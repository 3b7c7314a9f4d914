// The console game, on the frozen clock of the first patrol's galaxy, for the page's output to
// be compared with.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { resolve } from 'node:path';

// The galaxy of the first patrol, 2026-01-01 00:00:29 UTC.
export const CLOCK = 1767225629;
export const FROZEN_CLOCK = '2026-01-01 00:00:29';

// The console executable the web preset names; a missing one is named, not a bare failure.
export function nativeGame() {
  const game = resolve(process.env.VOIDFARER_NATIVE_GAME ?? 'build/release/voidfarer');
  if (!existsSync(game)) {
    throw new Error(`The console game ${game} is missing: build it with 'cmake --workflow `
      + '--preset release\', or name another with -DVOIDFARER_NATIVE_GAME=... in the web preset');
  }
  return game;
}

// The settings that freeze the clock: faketime's library preloaded directly, as the scripted
// games do, since its wrapper's named semaphores collide across reused process ids.
export function frozenClock() {
  const library = readdirSync('/usr/lib', { withFileTypes: true })
    .map((entry) => `/usr/lib/${entry.name}/faketime/libfaketime.so.1`).find(existsSync);
  if (!library) {
    throw new Error('libfaketime is missing (bash tools/dependencies.sh installs it)');
  }
  return { TZ: 'UTC', FAKETIME: FROZEN_CLOCK, LD_PRELOAD: library };
}

// What the console game writes for the bytes it is given, on the frozen clock, or on another
// second given as faketime takes it.
export function nativeOutput(typed, frozen = FROZEN_CLOCK) {
  const native = spawnSync(nativeGame(), [], {
    input: typed,
    env: { ...process.env, ...frozenClock(), FAKETIME: frozen },
    encoding: 'latin1',
    maxBuffer: 1 << 26,
  });
  assert.equal(native.status, 0, native.stderr);
  return native.stdout;
}

// A game is its galaxy's second and the bytes the player sent: its record, which the console
// game replays under a frozen clock, and the transcript the player saw, both as files to keep.
// Bytes are strings of byte values (0 to 255), as the game reads and writes them.

import { bytesOf } from './LineEntry.js';

// A digest of the game's output, kept with a record so that a replay by another build can be
// checked against what the player saw. Two FNV-1a lanes with different bases: 64 bits, fed
// one byte at a time as the game writes.
export class OutputDigest {
  #low = 0x811c9dc5;
  #high = 0x050c5d1f;
  length = 0;

  add(byte) {
    this.#low = Math.imul(this.#low ^ byte, 0x01000193) >>> 0;
    this.#high = Math.imul(this.#high ^ byte, 0x01000193) >>> 0;
    this.length += 1;
  }

  get value() {
    return this.#high.toString(16).padStart(8, '0') + this.#low.toString(16).padStart(8, '0');
  }
}

export function digestOf(bytes) {
  const digest = new OutputDigest();
  for (let index = 0; index < bytes.length; index += 1) {
    digest.add(bytes.charCodeAt(index));
  }
  return digest.value;
}

// What the game was sent, in order: the record's file.
export const recordBytes = (pieces) => pieces.map(({ bytes }) => bytes).join('');

// The output with each typed line where it was typed, as a console shows a game; what a tool
// sent unechoed stays unseen, as piped input does.
export function transcriptBytes(output, pieces) {
  const parts = [];
  let shown = 0;
  for (const { at, bytes, echoed } of pieces) {
    if (echoed) {
      const upTo = Math.min(Math.max(at, shown), output.length);
      parts.push(output.slice(shown, upTo), bytes);
      shown = upTo;
    }
  }
  parts.push(output.slice(shown));
  return parts.join('');
}

export const recordName = (clock) => `voidfarer-galaxy-${clock}.txt`;
export const transcriptName = (clock) => `voidfarer-galaxy-${clock}-transcript.txt`;

// The console command that plays the record again: the galaxy comes from the clock, frozen at
// the record's second.
export function replayCommand(clock) {
  const second = new Date(clock * 1000).toISOString().replace('T', ' ').slice(0, 19);
  return `TZ=UTC faketime -f '${second}' voidfarer < ${recordName(clock)}`;
}

// Bytes as a file the browser downloads, under the given name.
export function download(document, name, bytes) {
  const blob = new Blob([bytesOf(bytes)], { type: 'text/plain' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// A game's record, and its transcript, as the files the player downloads.
export function downloadRecord(document, clock, pieces) {
  download(document, recordName(clock), recordBytes(pieces));
}

export function downloadTranscript(document, clock, transcript) {
  download(document, transcriptName(clock), transcript);
}

// A game as a link: ?galaxy=SECONDS&play=RECORD, the record compressed by the browser's own
// deflate behind a header that checks it, all in base64url. Opened, the link is input from
// outside: its text and what it inflates to are bounded, and anything wrong with it is a problem
// to show, never a throw.
//
// The header: a version byte (1), a flags byte (bit 0: the input ended after the record), the
// record's length in 4 bytes and a CRC-32 in 4, over the version, the flags, the length, the
// galaxy's second in 4 bytes and the record. One character changed in the header changes 6 bits
// of it at most, one digit of the galaxy its 4 bytes: runs of bits that a CRC-32 always finds. A
// change in the deflated part may change the record anywhere, which the length and the CRC find
// but for one chance in 2^32. Links made before the check carry the bare deflated record as
// game=RECORD, a name one character cannot turn into play, and are read as they always were.
import { byteString, bytesOf } from './LineEntry.js';

export const LARGEST_LINKED_GAME = 1 << 20;
const LARGEST_TEXT = 1 << 17;
// Inflated a little at a time, so that a bomb stops at the bound, not after it has filled
// the tab.
const SLICE = 512;
const CHECKED = 'play';
const UNCHECKED = 'game';
const VERSION = 1;
const INPUT_ENDED = 1;
const HEADER = 10;

const DAMAGED = { problem: 'The game in this link is damaged, and cannot be shown.' };
const TOO_LONG = { problem: 'The game in this link is longer than any the page plays, and is not '
  + 'shown.' };

const CRC_TABLE = Uint32Array.from({ length: 256 }, (_, byte) => {
  let value = byte;
  for (let bit = 0; bit < 8; bit += 1) {
    value = value & 1 ? (value >>> 1) ^ 0xedb88320 : value >>> 1;
  }
  return value;
});

// The CRC-32 of zlib and PNG over a list of byte arrays, as if they were one.
export function crc32(...parts) {
  let crc = 0xffffffff;
  for (const bytes of parts) {
    for (const byte of bytes) {
      crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

const word = (value) => new Uint8Array([value >>> 24, value >>> 16, value >>> 8, value]);

function base64url(bytes) {
  return btoa(byteString(bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
    return null;
  }
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return bytesOf(binary);
}

// The record's bytes, a string of byte values, as a link's text: checked against the galaxy's
// second, and saying whether the input ended after it.
export async function encodeGame(bytes, clock, inputEnded = false) {
  const record = bytesOf(bytes);
  const stream = new Blob([record]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const deflated = new Uint8Array(await new Response(stream).arrayBuffer());
  const head = new Uint8Array([VERSION, inputEnded ? INPUT_ENDED : 0, ...word(record.length)]);
  return base64url(new Uint8Array([...head, ...word(crc32(head, word(clock), record)),
    ...deflated]));
}

// The deflated bytes inflated: a string of byte values, null if they are no deflate stream, or
// TOO_LONG once they inflate past largest.
async function inflate(compressed, largest) {
  const inflater = new DecompressionStream('deflate-raw');
  const writer = inflater.writable.getWriter();
  const reader = inflater.readable.getReader();
  const feeding = (async () => {
    for (let start = 0; start < compressed.length; start += SLICE) {
      await writer.write(compressed.subarray(start, start + SLICE));
    }
    await writer.close();
  })();
  feeding.catch(() => {
    // Its failure is the reader's too, and is reported there.
  });
  const parts = [];
  let total = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      total += value.length;
      if (total > largest) {
        await reader.cancel().catch(() => {});
        await writer.abort().catch(() => {});
        return TOO_LONG;
      }
      parts.push(byteString(value));
    }
    await feeding;
  } catch {
    return null;
  }
  return parts.join('');
}

// { bytes, inputEnded } from a link's text and the galaxy it names, or { problem }, what is
// wrong with it in the player's words.
export async function decodeGame(text, clock, largest = LARGEST_LINKED_GAME) {
  if (text.length > LARGEST_TEXT) {
    return { problem: 'The game in this link is too long to be one the page plays.' };
  }
  const payload = fromBase64url(text);
  if (payload === null || payload.length <= HEADER || payload[0] !== VERSION
    || (payload[1] & ~INPUT_ENDED) !== 0) {
    return DAMAGED;
  }
  const view = new DataView(payload.buffer);
  const length = view.getUint32(2);
  // A length past the bound is believed only of a record that goes past it too.
  const bytes = await inflate(payload.subarray(HEADER), Math.min(length, largest));
  if (bytes === TOO_LONG && length > largest) {
    return TOO_LONG;
  }
  if (typeof bytes !== 'string' || bytes.length !== length
    || crc32(payload.subarray(0, 6), word(clock), bytesOf(bytes)) !== view.getUint32(6)) {
    return DAMAGED;
  }
  return { bytes, inputEnded: (payload[1] & INPUT_ENDED) !== 0 };
}

// A link made before the check: the bare deflated record.
export async function decodeUncheckedGame(text, largest = LARGEST_LINKED_GAME) {
  if (text.length > LARGEST_TEXT) {
    return { problem: 'The game in this link is too long to be one the page plays.' };
  }
  const compressed = fromBase64url(text);
  if (compressed === null || compressed.length === 0) {
    return DAMAGED;
  }
  const bytes = await inflate(compressed, largest);
  return typeof bytes === 'string' ? { bytes, inputEnded: false } : bytes ?? DAMAGED;
}

// Whether an address's query carries a game, checked or not.
export const carriesGame = (query) => query.has(CHECKED) || query.has(UNCHECKED);

// The game a query carries, in the galaxy it names: as decodeGame gives it, or null if it
// carries none.
export async function linkedGame(query, clock) {
  if (query.has(CHECKED)) {
    return decodeGame(query.get(CHECKED), clock);
  }
  return query.has(UNCHECKED) ? decodeUncheckedGame(query.get(UNCHECKED)) : null;
}

// What becomes of a link's game when the galaxy it names is none.
export const WITHOUT_GALAXY = 'Without it, the game in this link cannot be shown: a new game '
  + 'begins, in a galaxy from the clock.';

// The address of a game: the page's own, with the galaxy and the game in its query.
export function gameLink(location, clock, encoded) {
  const link = new URL(location.href);
  link.search = `?galaxy=${clock}&${CHECKED}=${encoded}`;
  link.hash = '';
  return link.href;
}

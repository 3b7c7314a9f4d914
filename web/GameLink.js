// A game as a link: ?galaxy=SECONDS&game=RECORD, the record compressed by the browser's own
// deflate and written in base64url. Opened, the link is input from outside: its text and what
// it inflates to are bounded, and anything wrong with it is a problem to show, never a throw.
import { byteString, bytesOf } from './LineEntry.js';

export const LARGEST_LINKED_GAME = 1 << 20;
const LARGEST_TEXT = 1 << 17;
// Inflated a little at a time, so that a bomb stops at the bound, not after it has filled
// the tab.
const SLICE = 512;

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

// The record's bytes, a string of byte values, as the link's text.
export async function encodeGame(bytes) {
  const stream = new Blob([bytesOf(bytes)])
    .stream().pipeThrough(new CompressionStream('deflate-raw'));
  return base64url(new Uint8Array(await new Response(stream).arrayBuffer()));
}

// { bytes } from a link's text, or { problem }, what is wrong with it in the player's words.
export async function decodeGame(text, largest = LARGEST_LINKED_GAME) {
  const malformed = { problem: 'The game in this link is damaged, and cannot be shown.' };
  if (text.length > LARGEST_TEXT) {
    return { problem: 'The game in this link is too long to be one the page plays.' };
  }
  const compressed = fromBase64url(text);
  if (compressed === null || compressed.length === 0) {
    return malformed;
  }
  const inflate = new DecompressionStream('deflate-raw');
  const writer = inflate.writable.getWriter();
  const reader = inflate.readable.getReader();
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
        return { problem: 'The game in this link is longer than any the page plays, and is '
          + 'not shown.' };
      }
      parts.push(byteString(value));
    }
    await feeding;
  } catch {
    return malformed;
  }
  return { bytes: parts.join('') };
}

// The address of a game: the page's own, with the galaxy and the game in its query.
export function gameLink(location, clock, encoded) {
  const link = new URL(location.href);
  link.search = `?galaxy=${clock}&game=${encoded}`;
  link.hash = '';
  return link.href;
}

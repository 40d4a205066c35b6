// The page's packed parts: bytes kept deflated, in base64, in an element of the page's own, as a
// server that compresses nothing then sends them at a third of their weight.
import { inflateSync } from 'fflate';

const packed = (id) => {
  const text = document.getElementById(id).textContent;
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const bytes = atob(text); // by hand, where the browser cannot
  const all = new Uint8Array(bytes.length);
  for (let k = 0; k < bytes.length; k++) all[k] = bytes.charCodeAt(k);
  return all;
};

// Unpacked by the browser's own inflater, off the page's thread: a promise of a Blob of them.
export const unpacked = (id) =>
  new Response(
    new Blob([packed(id)]).stream().pipeThrough(new DecompressionStream('deflate-raw')),
  ).blob();

// Unpacked at once, where it is asked for as it is read: a language's words, the QR decoder.
export const unpack = (id) => inflateSync(packed(id));

// The program's WebAssembly, unpacked and compiled once, begun by the page's first script: it
// compiles while the page's modules are unpacked and run, and their poll then waits for nothing.
export const program = () =>
  (globalThis.agepollprogram ??= unpacked('agepoll-wasm')
    .then((wasm) => wasm.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes)));

// Whether the page's last bytes have come: those that it holds after all that its poll needs (its
// other languages' words, its QR decoder); and `then` run once they have, at once where they had.
export const iswhole = () => document.readyState !== 'loading';
export function whole(then) {
  if (iswhole()) then();
  else document.addEventListener('DOMContentLoaded', then, { once: true });
}

// The page's packed parts: bytes kept deflated, in base64, in an element of the page's own, as a
// server that compresses nothing then sends them at a third of their weight; unpacked at once,
// so that the page's modules run as it loads, as a module of its own would.
import { inflateSync } from 'fflate';

export function unpack(id) {
  const text = document.getElementById(id).textContent;
  let packed = Uint8Array.fromBase64?.(text); // where the browser has it, else by hand
  if (!packed) {
    const bytes = atob(text);
    packed = new Uint8Array(bytes.length);
    for (let k = 0; k < bytes.length; k++) packed[k] = bytes.charCodeAt(k);
  }
  return inflateSync(packed);
}

// Whether the page's last bytes have come: those that it holds after all that its poll needs (its
// other languages' words, its QR decoder); and `then` run once they have, at once where they had.
export const iswhole = () => document.readyState !== 'loading';
export function whole(then) {
  if (iswhole()) then();
  else document.addEventListener('DOMContentLoaded', then, { once: true });
}

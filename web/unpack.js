// The page's packed parts: bytes kept deflated, in base64, in an element of the page's own, as a
// server that compresses nothing then sends them at a third of their weight; unpacked at once,
// so that the page's modules run as it loads, as a module of its own would.
import { inflateSync } from 'fflate';

export function unpack(id) {
  const text = document.getElementById(id).textContent;
  return inflateSync(
    Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0)),
  );
}

// The page's packed parts: bytes kept deflated, in base64, in an element of the page's own, as a
// server that compresses nothing then sends them at a third of their weight.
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

// The program's WebAssembly, unpacked and compiled once, begun by the page's first script: it
// compiles while the page's modules are unpacked and run, and their poll then waits for nothing.
export const program = () =>
  (globalThis.agepollprogram ??= unpacked('agepoll-wasm')
    .then((wasm) => wasm.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes)));

// The page's last bytes: those that it holds after all that its poll needs, its other languages'
// words and its QR decoder. Once they have come, each is unpacked, and then read at once, as it
// is asked for (`last(id)`, its text); `then` is run once they are, at once where they were.
// Where they cannot be unpacked, the console says why, and the page goes on in English.
const lastparts = ['agepoll-languages', 'agepoll-decoder'];
const lastgot = {};
let coming = null;
export const iswhole = () => lastparts.every((id) => id in lastgot);
export const last = (id) => lastgot[id];
export function whole(then) {
  if (iswhole()) return then();
  coming ??= new Promise((come) => {
    if (document.readyState !== 'loading') come();
    else document.addEventListener('DOMContentLoaded', come, { once: true });
  })
    .then(() =>
      Promise.all(
        lastparts.map(async (id) => {
          lastgot[id] = await (await unpacked(id)).text();
        }),
      ),
    )
    .catch((error) => console.error(error));
  coming.then(then);
}

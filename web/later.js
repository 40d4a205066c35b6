// What waits, by name: for the next frame (the address, the screen's scroll), or for a task of
// its own after the present one (the picture). A name waits once: asked for again before it has
// run, only the newest runs. And long work in slices, the page given its turn between them.
const waiting = new Map();

export function cancel(name) {
  waiting.get(name)?.();
  waiting.delete(name);
}

// `run` once `start` calls it back, unless `stop` is given its handle first.
function wait(name, run, start, stop) {
  cancel(name);
  const id = start(() => {
    waiting.delete(name);
    run();
  });
  waiting.set(name, () => stop(id));
}

export const nextframe = (name, run) =>
  wait(name, run, requestAnimationFrame, cancelAnimationFrame);
export const nexttask = (name, run) => wait(name, run, setTimeout, clearTimeout);

// The page's turn: a promise kept in a task of its own, after what the browser has waiting; by a
// message, which a browser does not hold back as it holds back a timer's task that comes soon
// after another. Its channel is closed once the message has come: WebKit frees no channel left
// open while the page lives, and each of its messages then costs more than the last (1,500
// turns took 11.4 s, against 0.23 s with each channel closed).

export function turn() {
  const { port1, port2 } = new MessageChannel();
  return new Promise((next) => {
    port1.onmessage = () => {
      port1.close(); // and with it the channel
      next();
    };
    port2.postMessage(null);
  });
}

// Slices of `ms` milliseconds, well within a frame even on a slow phone: the function made
// gives the page its turn once the present slice has run that long, and is kept at once before.
export function slices(ms = 8) {
  let start = performance.now();
  return async () => {
    if (performance.now() - start < ms) return;
    await turn();
    start = performance.now();
  };
}

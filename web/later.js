// What waits, by name: for the next frame (the address, the screen's scroll), or for a task of
// its own after the present one (the picture). A name waits once: asked for again before it has
// run, only the newest runs.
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

export const frame = (name, run) => wait(name, run, requestAnimationFrame, cancelAnimationFrame);
export const task = (name, run) => wait(name, run, setTimeout, clearTimeout);

// What waits, by name: for the next frame (the address, the screen's scroll), or for a task of
// its own after the present one (the picture). A name waits once: asked for again before it has
// run, only the newest runs.
const waiting = new Map();

export function cancel(name) {
  waiting.get(name)?.();
  waiting.delete(name);
}

export function frame(name, run) {
  cancel(name);
  const id = requestAnimationFrame(() => {
    waiting.delete(name);
    run();
  });
  waiting.set(name, () => cancelAnimationFrame(id));
}

export function task(name, run) {
  cancel(name);
  const id = setTimeout(() => {
    waiting.delete(name);
    run();
  });
  waiting.set(name, () => clearTimeout(id));
}

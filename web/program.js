// The program in the page: its WebAssembly compiled once, a fresh instance of it for every
// run, and the degrees it holds. What passes between the page and the program is all here.
import agepoll from './agepoll.js';
import { finished, table } from './output.js';
import { keys } from './links.js';

// The WebAssembly from its base64, compiled off the main thread where the browser can.
export async function compile(base64) {
  let bytes = Uint8Array.fromBase64?.(base64); // where the browser has it, else by hand
  if (!bytes) {
    const text = atob(base64);
    bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
  }
  return WebAssembly.compile(bytes);
}

// Each person's degrees and projection, as the running program holds them.
export function degrees(program) {
  return Array.from({ length: program._persons() }, (_, k) => ({
    person: String(k), x: program._oldof(k), y: program._youngof(k),
    projection: program._projectionof(k),
  }));
}

// Runs a fresh instance of the program to its end: `write(byte)` for each byte of standard
// output, `clear()` for each clear of the screen, and `key(program)`, a promise of the next
// key's byte, at each wait for one. It gives the instance when main returns, after its last key.
export async function run(compiled, { write, clear, key }) {
  const module = await compiled;
  let line = '';
  const program = await agepoll({
    noInitialRun: true,
    instantiateWasm: (imports, receive) => {
      const instance = new WebAssembly.Instance(module, imports);
      receive(instance, module);
      return instance.exports;
    },
    stdout: (byte) => { if (byte !== null) write(byte); },
    stderr: (byte) => { // a line at a time to the browser's console
      if (byte === null) return;
      if (byte !== 10) {
        line += String.fromCharCode(byte);
        return;
      }
      console.error(line);
      line = '';
    },
    clear,
    key: () => key(program),
  });
  await program.ccall('main', 'number', [], [], { async: true });
  return program;
}

// A run with no screen: the program fed `bytes` until it waits for a key with none left, or
// ends. What it wrote, and the degrees it then holds; the run is left where it waits.
export function replay(compiled, bytes) {
  const fed = [...bytes];
  let written = [];
  return new Promise((done, fail) => {
    const stop = (program) => done({ text: new TextDecoder().decode(new Uint8Array(written)),
                                     persons: degrees(program) });
    run(compiled, {
      write: (byte) => written.push(byte),
      clear: () => (written = []),
      key: (program) => {
        if (fed.length) return Promise.resolve(fed.shift());
        stop(program);
        return new Promise(() => {}); // never
      },
    }).then(stop, fail);
  });
}

// Each of these students' answers replayed, in slices of a few milliseconds between tasks, so
// that no task holds the page for long; null once `wanted()` is false. Each run: the student,
// whether its string could be decoded, the letters the program took as answers, whether the
// poll was complete, the degrees it ended with and, if complete, the table as it printed it.
export async function replayall(compiled, students, wanted) {
  const runs = [];
  let slice = performance.now();
  for (const { raw, name } of students) {
    const bytes = keys(raw);
    const { text, persons } = await replay(compiled, bytes ?? []);
    const complete = finished(text);
    const letters = String.fromCharCode(...(bytes ?? []).filter((b) => b === 0x79 || b === 0x6e))
      .slice(0, 20);
    runs.push({ raw, name, decodable: bytes !== null, letters, complete, persons,
                table: complete ? table(text, persons.length) : null });
    if (performance.now() - slice > 12) { // well within a frame, even on a slow phone
      await new Promise((next) => setTimeout(next));
      if (!wanted()) return null;
      slice = performance.now();
    }
  }
  return runs;
}

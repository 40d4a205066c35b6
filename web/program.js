// The program in the page: its WebAssembly compiled once, a fresh instance of it for every run,
// the keys it is given and the degrees it holds. What passes between the page and the program
// is all here.
import agepoll from './agepoll.js';
import { keys } from './links.js';
import { begun, letters, take, waited } from './poll.js';
import { slices, turn } from './later.js';

const slice = 8; // ms of keys taken at once before the page has its turn

// An instance of the program: standard error a line at a time to the browser's console, and
// `callbacks` for the rest; in `memory` where given, else in a memory of its own.
function instance(module, callbacks, memory) {
  let line = '';
  return agepoll({
    noInitialRun: true,
    ...(memory && { wasmMemory: memory }),
    instantiateWasm: (imports, receive) => {
      const made = new WebAssembly.Instance(module, imports);
      receive(made, module);
      return made.exports;
    },
    stderr: (byte) => {
      if (byte === null) return;
      if (byte !== 10) {
        line += String.fromCharCode(byte);
        return;
      }
      console.error(line);
      line = '';
    },
    ...callbacks,
  });
}

// The WebAssembly from its base64, compiled off the main thread where the browser can, and the
// poll's size as the program gives it: its number of persons and of questions.
export async function compile(base64) {
  let bytes = Uint8Array.fromBase64?.(base64); // where the browser has it, else by hand
  if (!bytes) {
    const text = atob(base64);
    bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
  }
  const module = await WebAssembly.compile(bytes);
  const probe = await instance(module, {});
  return {
    module,
    pages: probe.HEAPU8.length / 65536, // of memory, that each instance takes
    size: { persons: probe._persons(), questions: probe._questions() },
  };
}

// Each person's degrees and projection, as the running program holds them.
const degrees = (program) =>
  Array.from({ length: program._persons() }, (_, k) => ({
    person: String(k),
    x: program._oldof(k),
    y: program._youngof(k),
    projection: program._projectionof(k),
  }));

// Runs a fresh instance of the program to its end. At each wait for a key, `waited(piece)` is
// told what it wrote since the last wait: `{ text, cleared, persons }`, `persons` the degrees it
// then holds, given where it wrote something. `key()` then gives the next key's byte, or null
// while there is none, and the instance waits until `resume()`. Keys at hand are taken without
// suspending the program, in slices between which the page has its turn. `done`: a promise of
// the instance, once main has returned. In `memory` where given: zeroed first, so that the
// instance starts as fresh as in a memory of its own.
export function run(compiled, { waited: told, key }, memory) {
  const decoder = new TextDecoder();
  let written = [];
  let cleared = false;
  let since = performance.now();
  let resume = () => {};
  const done = compiled.then(async ({ module }) => {
    if (memory) new Uint8Array(memory.buffer).fill(0);
    const program = await instance(
      module,
      {
        stdout: (byte) => byte !== null && written.push(byte),
        clear: () => {
          written = [];
          cleared = true;
        },
        keynow() {
          const text = written.length
            ? decoder.decode(new Uint8Array(written), { stream: true })
            : '';
          told({ text, cleared, persons: text ? degrees(program) : null });
          written = [];
          cleared = false;
          return performance.now() - since < slice ? (key() ?? -1) : -1;
        },
        key: () =>
          new Promise((give) => {
            const offer = () => {
              since = performance.now();
              const byte = key();
              resume = byte === null ? offer : () => {};
              if (byte !== null) give(byte);
            };
            if (performance.now() - since < slice) offer();
            else turn().then(offer);
          }),
      },
      memory,
    );
    await program.ccall('main', 'number', [], [], { async: true });
    return program;
  });
  return { done, resume: () => resume() };
}

// A run with no screen, fed `keys` until it waits for a key with none left, or ends: the poll
// as the page follows it (poll.js), `failed` where it could not be followed. Once it is done,
// the instance runs no more: nothing resumes it.
export function replay(compiled, keys, memory) {
  const poll = begun(keys);
  return new Promise((done, fail) => {
    run(
      compiled,
      {
        waited(piece) {
          try {
            waited(poll, piece);
          } catch (error) {
            poll.failed = error.message;
          }
        },
        key() {
          const byte = poll.failed ? null : take(poll);
          if (byte === null) done(poll);
          return byte;
        },
      },
      memory,
    ).done.then(() => {
      poll.over = true;
      done(poll);
    }, fail);
  });
}

// Each of these students' answers replayed in turn, the page given its turn between slices,
// and `told(run)` of each, which gives false once the runs are no longer wanted. A run: the
// student, whether its string could be decoded, what went wrong where the program could not
// run it, the letters it took as answers, whether the poll was complete, the degrees it ended
// with and, if complete, its table. The runs share one memory, each done before the next
// begins: WebKit takes milliseconds to make each memory anew, more than a run itself.
export async function replayall(compiled, students, told) {
  const breathe = slices();
  const { pages } = await compiled;
  const memory = new WebAssembly.Memory({ initial: pages, maximum: pages });
  for (const student of students) {
    const bytes = keys(student.raw);
    let poll;
    try {
      poll = await replay(compiled, bytes ?? [], memory);
    } catch (error) {
      console.error(error);
      poll = { ...begun(), failed: String(error.message ?? error) };
    }
    const run = {
      ...student,
      decodable: bytes !== null,
      failed: poll.failed,
      letters: letters(poll),
      complete: poll.table !== null && !poll.failed,
      persons: poll.persons,
      table: poll.table,
    };
    if (!told(run)) return;
    await breathe();
  }
}

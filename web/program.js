// The program in the page: its WebAssembly compiled once, a fresh instance of it for every run,
// the keys it is given and the degrees it holds. What passes between the page and the program
// is all here.
import agepoll from './agepoll.js';
import { read } from './chat.js';
import { keys, seats } from './links.js';
import { begun, follow, letters } from './poll.js';
import { turn } from './later.js';

const slice = 8; // ms of keys taken at once before the page has its turn

// An instance of the program: what it writes to standard output given to `write(bytes)`, as a
// view into its memory that holds until it runs on; standard error a line at a time to the
// browser's console; `callbacks` for the rest; in `memory` where given, else in one of its own.
function instance(module, { write, ...callbacks }, memory) {
  let line = '';
  const decoder = new TextDecoder();
  return agepoll({
    noInitialRun: true,
    ...(memory && { wasmMemory: memory }),
    instantiateWasm: (imports, receive) => {
      const made = new WebAssembly.Instance(module, imports);
      receive(made, module);
      return made.exports;
    },
    write: (fd, bytes) => {
      if (fd === 1) return write(bytes);
      const lines = (line + decoder.decode(bytes, { stream: true })).split('\n');
      line = lines.pop();
      lines.forEach((text) => console.error(text));
    },
    ...callbacks,
  });
}

// The program's WebAssembly module, compiled (by the page's first script, off the main thread
// where the browser can), with the poll's size as the program gives it: its number of persons
// and of questions.
export async function compile(module) {
  const probe = await instance(module, { write: () => {} });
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

// Runs a fresh instance of the program to its end. At each wait for a key where it wrote
// something, or where no key is at hand, `paused(piece)` is given what it wrote since the last:
// `{ text, cleared, persons, took }`, `persons` the degrees it then holds, given where it wrote
// something, and `took` the keys it has taken so far. `key(took)` gives the byte of the key after
// those, or null while there is none, and the instance waits until `resume()`. Keys at hand are
// taken without suspending the program, in slices between which the page has its turn. `done`:
// a promise of the keys it took in all, once main has returned. In `memory` where given: zeroed
// first, so that the instance starts as fresh as in a memory of its own.
export function run(compiled, { paused, key }, memory) {
  const decoder = new TextDecoder();
  let written = [];
  let cleared = false;
  let took = 0;
  let since = performance.now();
  let resume = () => {};
  const done = compiled.then(async ({ module }) => {
    if (memory) new Uint8Array(memory.buffer).fill(0);
    const program = await instance(
      module,
      {
        write: (bytes) => written.push(...bytes),
        clear: () => {
          written = [];
          cleared = true;
        },
        keynow() {
          const text = written.length
            ? decoder.decode(new Uint8Array(written), { stream: true })
            : '';
          // A wait that wrote nothing, with a key at hand, shows nothing new: a key dropped.
          if (text || cleared || key(took) === null) {
            paused({ text, cleared, persons: text ? degrees(program) : null, took });
          }
          written = [];
          cleared = false;
          const byte = performance.now() - since < slice ? key(took) : null;
          if (byte === null) return -1;
          took++;
          return byte;
        },
        key: () =>
          new Promise((give) => {
            const offer = () => {
              since = performance.now();
              const byte = key(took);
              resume = byte === null ? offer : () => {};
              if (byte === null) return;
              took++;
              give(byte);
            };
            if (performance.now() - since < slice) offer();
            else turn().then(offer);
          }),
      },
      memory,
    );
    await program.ccall('main', 'number', [], [], { async: true });
    return took;
  });
  return { done, resume: () => resume() };
}

// A class's replays, one after another in one instance of the program: before each, its memory
// is restored from the image it had before main (the C++ runtime made, no key yet read), so that
// each run starts as a fresh instance would; a run that stops at a wait has unwound its stack.
// The keys it takes are given at once, what it writes is kept with where it waited, and read once
// it has stopped: at a wait with no key left, or at its end. The same bytes and degrees as a
// fresh instance's run, without making one each time.
export async function replayer(compiled) {
  const { module, pages } = await compiled;
  const memory = new WebAssembly.Memory({ initial: pages, maximum: pages });
  let now = null; // the run under way
  // What the run writes, kept in a buffer that grows as it needs.
  const put = (bytes) => {
    if (now.length + bytes.length > now.written.length) {
      const more = new Uint8Array(Math.max(now.written.length * 2, now.length + bytes.length));
      more.set(now.written.subarray(0, now.length));
      now.written = more;
    }
    now.written.set(bytes, now.length);
    now.length += bytes.length;
  };
  const program = await instance(
    module,
    {
      write: put,
      clear: () => {
        now.cleared = now.length; // what comes after is the screen's
      },
      keynow() {
        const from = now.cleared ?? now.waits.at(-1)?.end ?? 0;
        now.waits.push({ from, end: now.length, cleared: now.cleared !== null });
        now.cleared = null;
        return now.next < now.keys.length ? now.keys[now.next++] : -1;
      },
      key() {
        now.stopped = true; // waiting for a key that no one gives: it runs no more
        return new Promise(() => {});
      },
    },
    memory,
  );
  const image = new Uint8Array(memory.buffer).slice();
  // No run writes above its heap's top, which only grows: below it, all that the last run wrote.
  let written = program._heaptop();
  return (keys) => {
    const restored = written; // how far the memory is restored for this run
    new Uint8Array(memory.buffer, 0, restored).set(image.subarray(0, restored));
    // What it writes, in a buffer that the last run left as large as it needed.
    const buffer = now?.written ?? new Uint8Array(4096);
    now = { keys, next: 0, written: buffer, length: 0, waits: [], cleared: null, stopped: false };
    program.ccall('main', 'number', [], [], { async: true }); // all at once: its keys are here
    const top = program._heaptop();
    written = Math.max(written, top);
    return { ...now, over: !now.stopped, persons: degrees(program), restored, top };
  };
}

// The poll as the page follows it, from a replay's waits, read at its end, each wait's degrees
// those that the run ended with: a class needs no more of them.
function followed({ keys, written, length, waits, over, persons }) {
  const poll = begun(keys);
  const bytes = written.subarray(0, length);
  // Its text at once where it is ASCII, as the program writes, and cut where it waited; else a
  // piece at a time.
  const all = new TextDecoder().decode(bytes);
  const ascii = !/[^\0-\x7f]/.test(all);
  const decoder = new TextDecoder();
  waits.forEach(({ from, end, cleared }, k) => {
    const text = ascii
      ? all.slice(from, end)
      : decoder.decode(bytes.subarray(from, end), { stream: true });
    follow(poll, { text, cleared, persons, took: k }); // a key after each wait but its last
  });
  if (over) poll.next = waits.length; // and the one that ended it
  poll.over = over;
  return poll;
}

// One student's string of answers `raw` replayed by `replayed` (a replayer's): whether it could
// be decoded, what went wrong where the program could not run it, the letters it took as
// answers, whether the poll was complete, the degrees it ended with and, if complete, its table.
function answered(replayed, raw) {
  const bytes = keys(raw);
  let poll;
  try {
    poll = followed(replayed([...(bytes ?? [])]));
  } catch (error) {
    console.error(error);
    poll = { ...begun(), failed: String(error.message ?? error) };
  }
  return {
    decodable: bytes !== null,
    failed: poll.failed,
    letters: letters(poll),
    complete: poll.table !== null && !poll.failed,
    persons: poll.persons,
    table: poll.table,
  };
}
// The run of one student: the student, with what their answers came to.
const replayone = (replayed, student) => ({ ...student, ...answered(replayed, student.raw) });

// Each of these students' answers replayed in turn, and `ran(runs)` given their runs a slice at a
// time, which gives false once the runs are no longer wanted: by the page's `helpers` where they
// stand ready, else here, the page given its turn between slices.
export async function replayall(compiled, students, ran, helpers = null) {
  const batch = helpers?.replay(students); // begun at once, off the page's thread
  await turn(); // after the view that the class's paste or address has drawn
  if (batch) {
    for (const [k, chunk] of batch.chunks.entries()) {
      const runs = await chunk;
      // The class in numbers in a task of its own, even where its last chunks came together.
      if (k === batch.chunks.length - 1) await turn();
      if (!ran(runs)) return batch.drop();
    }
    return;
  }
  let replayed;
  try {
    replayed = await replayer(compiled);
  } catch (error) {
    console.error(error);
    replayed = () => {
      throw error;
    };
  }
  let runs = [];
  let since = performance.now();
  for (const [k, student] of students.entries()) {
    runs.push(replayone(replayed, student));
    if (k < students.length - 1 && performance.now() - since < slice) continue;
    if (k === students.length - 1) await turn(); // the class in numbers, in a task of its own
    if (!ran(runs)) return;
    runs = [];
    await turn();
    since = performance.now();
  }
}

// The page's helpers for a class: workers that run the page's own modules again, from their
// address `url` and as a classic script, each reading the paste that it is given, or replaying
// the students that it is given in an instance of the program of its own (`serve`). They are
// started by `start()`, while the page is idle, and `readied(count)` told how many stand ready as
// each is; until one does, or where a browser can start none, the page does their work itself.
export function helpers(compiled, url, readied) {
  const count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency ?? 2) - 1));
  const ready = []; // the helpers that have their instance, each with the chunk it works on
  // The chunks of work that wait for a helper: what each asks, and where its answer goes.
  const queue = [];
  let started = false;

  // The next chunk that is still wanted, to `helper` where it has none.
  function next(helper) {
    while (!helper.chunk && queue.length) {
      const chunk = queue.shift();
      if (chunk.batch?.dropped) chunk.done(null);
      else {
        helper.chunk = chunk;
        helper.worker.postMessage(chunk.asked);
      }
    }
  }
  function start() {
    if (started || !url || typeof Worker !== 'function') return;
    started = true;
    compiled.then(
      ({ module, pages }) => {
        for (let k = 0; k < count; k++) {
          const helper = { worker: new Worker(url), chunk: null };
          helper.worker.onmessage = ({ data }) => {
            if (data.ready) readied(ready.push(helper));
            else {
              helper.chunk.done(data.answer);
              helper.chunk = null;
            }
            next(helper);
          };
          // A helper that fails is let go; the page does its chunk itself.
          helper.worker.onerror = (event) => {
            console.error(event.message ?? event);
            helper.worker.terminate();
            if (ready.includes(helper)) ready.splice(ready.indexOf(helper), 1);
            helper.chunk?.failed();
            helper.chunk = null;
            if (!ready.length) queue.splice(0).forEach((chunk) => chunk.failed());
          };
          helper.worker.postMessage({ module, pages });
        }
      },
      () => {}, // a browser without WebAssembly: its poll says so
    );
  }

  // `students` replayed by the helpers in chunks, a promise of each chunk's runs in their order;
  // or null where none stands ready. `drop()` leaves the chunks not yet begun unreplayed.
  function replay(students) {
    if (!ready.length) return null;
    const size = Math.min(100, Math.max(10, Math.ceil(students.length / ready.length)));
    const batch = { dropped: false, chunks: [], drop: () => (batch.dropped = true) };
    for (let k = 0; k < students.length; k += size) {
      const some = students.slice(k, k + size);
      batch.chunks.push(
        new Promise((resolve) => {
          // A helper is given the students' answers alone, and gives what they came to.
          const done = (answers) =>
            resolve(answers && some.map((s, n) => ({ ...s, ...answers[n] })));
          const failed = () =>
            replayer(compiled).then((r) => resolve(some.map((s) => replayone(r, s))));
          queue.push({ batch, asked: { raws: some.map((s) => s.raw) }, done, failed });
        }),
      );
    }
    ready.forEach(next);
    return batch;
  }

  // A class's paste read as the page reads it, off the page's thread: a promise of what it held
  // (chat.js), or null where no helper stands ready.
  function readall(text) {
    if (!ready.length) return null;
    return new Promise((done) => {
      queue.unshift({ asked: { text }, done, failed: () => done(read(text, [], seats)) });
      ready.forEach(next);
    });
  }
  return { start, replay, read: readall };
}

// A helper's side, in a worker that runs the page's modules: its instance of the program, made
// from the module the page has compiled, then the runs of each chunk of students it is given,
// and what each paste it is given holds.
export function serve() {
  let replayed = null;
  async function answer(data) {
    if (data.module) {
      replayed = await replayer(Promise.resolve(data));
      // Warmed by a class of its own, 64 students' answers sent as the chats and mail that
      // teachers paste send them, read and replayed: a cold helper reads and replays a class's
      // first students five times slower than its last.
      const lines = Array.from({ length: 64 }, (_, k) => {
        const raw = Array.from({ length: 20 }, (_, q) => (((k * 40503) >> q) & 1 ? 'y' : 'n'));
        const link = `https://example.org/agepoll.html#answers=${raw.join('')}`;
        const at = `09:${String(k % 60).padStart(2, '0')}`;
        return [
          `24/12/2026, ${at} - Student ${k}: ${link}`,
          `[24/12/2026, ${at}] Student ${k}: ${link}`,
          `From: Student ${k} <student${k}@example.org>\nSent: 24 December 2026 ${at}\n${link}\n`,
          `Student ${k}\n${at}\n${link}\n`,
        ][k % 4];
      });
      const { students } = await read(lines.join('\n'), [], seats);
      for (const { raw } of students) answered(replayed, raw);
      return { ready: true };
    }
    if (data.text !== undefined) return { answer: await read(data.text, [], seats) };
    return { answer: data.raws.map((raw) => answered(replayed, raw)) };
  }
  // A failure thrown again in a task of its own, as the worker's error, which lets it go.
  self.onmessage = ({ data }) =>
    answer(data).then(
      (message) => self.postMessage(message),
      (error) =>
        setTimeout(() => {
          throw error;
        }),
    );
}

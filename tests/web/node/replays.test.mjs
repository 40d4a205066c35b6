// A class's replays, all in one instance of the page's program whose memory is restored before
// each run, held to fresh instances of the same program and to the native program: for any
// answers, and any runs one after another (complete, empty, cut short, with keys that it drops,
// a megabyte of them), the same bytes written, the same degrees and the same table, student by
// student. The page's program is the one its build made, beside AGEPOLL_WEB_PAGE.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { register } from 'node:module';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { load } from '../driver.mjs';
import { nativerun, rows } from '../native.mjs';

const fc = (await load('fast-check')).default;
const built = dirname(process.env.AGEPOLL_WEB_PAGE ?? '');
process.env.AGEPOLL_PROGRAM_URL = pathToFileURL(join(built, 'agepoll.js')).href;
register('./hooks.mjs', import.meta.url);
const { compile, replayall, replayer, run } = await import('../../../web/program.js');
const compiled = WebAssembly.compile(readFileSync(join(built, 'agepoll.wasm'))).then(compile);

// A fresh instance's run of `keys`, to its end or its first wait with none left: all that it
// wrote, the degrees it then holds, and how many of the keys it took.
function fresh(keys) {
  const bytes = [];
  let persons = null;
  let taken = 0;
  return new Promise((done, fail) => {
    run(compiled, {
      paused({ text, persons: held }) {
        bytes.push(...Buffer.from(text, 'latin1'));
        if (held) persons = held;
      },
      key(took) {
        if (took < keys.length) {
          taken = took + 1;
          return keys[took];
        }
        done({ bytes, persons, taken });
        return null;
      },
    }).done.then(() => done({ bytes, persons, taken }), fail);
  });
}

// The degrees of printed rows, as numbers.
const degrees = (output) =>
  rows(output).map((r) => ({
    person: r.person,
    x: Number(r.x),
    y: Number(r.y),
    projection: Number(r.projection),
  }));

const answers = fc.oneof(
  fc.array(fc.constantFrom('y', 'n'), { minLength: 20, maxLength: 21 }).map((a) => a.join('')),
  fc.string({
    unit: fc.constantFrom('y', 'n', 'Y', 'x', '\r', '\n', ' ', '\u0003'),
    maxLength: 40,
  }),
  fc.constant(''),
  fc.array(fc.constantFrom('y', 'n'), { maxLength: 19 }).map((a) => a.join('')),
);

// Runs one after another in one instance, each held to a fresh instance's and the native
// program's.
async function held(replay, texts) {
  let top = 0; // the heap's top after the runs before, below which each run is restored
  for (const text of texts) {
    const keys = [...Buffer.from(text, 'latin1')];
    const got = replay(keys);
    assert.ok(got.restored >= top, `restored below ${got.restored}, where runs wrote below ${top}`);
    top = Math.max(top, got.top);
    const bytes = [...got.written.subarray(0, got.length)];
    const reference = await fresh(keys);
    const native = nativerun(text);
    const what = JSON.stringify(text.slice(0, 40));
    assert.deepEqual(bytes, reference.bytes, `${what}: as a fresh instance`);
    assert.deepEqual(got.persons, reference.persons ?? got.persons, `${what}: its degrees`);
    assert.equal(got.next, reference.taken, `${what}: the keys it took`);
    // The native program, its input ended, goes on to its table; a page's waits instead.
    const written = Buffer.from(bytes).toString('latin1');
    if (native.complete) {
      assert.equal(written, native.out, `${what}: as the native program`);
      assert.deepEqual(got.persons, degrees(native.out), `${what}: its degrees as printed`);
    } else {
      assert.ok(native.out.startsWith(written), `${what}: as the native program, so far`);
    }
  }
}

test('one instance restored before each run writes what fresh instances and the native program write', async () => {
  const replay = await replayer(compiled);
  await fc.assert(
    fc.asyncProperty(fc.array(answers, { minLength: 1, maxLength: 5 }), (all) => held(replay, all)),
    { numRuns: 40 },
  );
});

test('after a run that reads a megabyte of keys it drops, and one with none, runs start afresh', async () => {
  const ranked = 'yyyynyyynnyynnnynnnn';
  const junk = `${'x'.repeat(1024 * 1024)}${ranked}q`;
  await held(await replayer(compiled), [ranked, junk, '', `${ranked}x`, 'yyy', junk, ranked]);
});

test('a class replayed: each student as the native program runs them', async () => {
  const strings = ['yyyynyyynnyynnnynnnn', '', 'yyyy', 'y'.repeat(20), `Q${'n'.repeat(20)}x`];
  const students = strings.map((raw) => ({ raw: encodeURIComponent(raw), name: null }));
  const runs = [];
  await replayall(compiled, students, (some) => runs.push(...some) > 0);
  assert.deepEqual(
    runs.map((r) => [r.letters, r.complete]),
    strings.map((s) => [s.replace(/[^yn]/g, '').slice(0, 20), nativerun(s).complete]),
  );
  runs.forEach((r, k) => {
    if (!r.complete) return;
    const printed = rows(nativerun(strings[k]).out);
    assert.deepEqual(
      r.table.map(([person, x, y, , projection]) => ({ person, x, y, projection })),
      printed,
    );
  });
});

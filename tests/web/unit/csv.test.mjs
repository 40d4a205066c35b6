// The class as a spreadsheet, read back by a CSV parser: a header, a row a student counted with
// its name, the letters the program took and each person's degrees as the program printed them;
// names with commas and quotes kept whole, and no cell that a spreadsheet would run.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { csv, csvname } from '../../../web/csv.js';
import { wellformed } from '../../../web/links.js';
import { nameof, sentby, tally } from '../../../web/tally.js';
import { load } from '../driver.mjs';
import { fc, text as anytext } from './arbitrary.mjs';
import { contradiction, native, ranked, rows } from '../native.mjs';

const { parse } = await load('csv-parse/sync'); // skipped without it

// A student as the page counts it: its name, the letters and the table the program printed.
const student = (name, answers) => ({
  name,
  letters: answers,
  table: rows(native(answers)).map((r) => [r.person, r.x, r.y, `(${r.x},${r.y})`, r.projection]),
});

test('a header, then each student counted, in the order shown, as the program printed it', () => {
  const students = [
    student('Anna', ranked),
    student(null, contradiction),
    student('O\'Brien, "Dev"', 'y'.repeat(20)),
    student('=HYPERLINK("http://x")', ranked),
    student('+1', ranked),
    student('-2', ranked),
    student('@me', ranked),
    student('Zoë\nLine', ranked),
  ];
  const text = csv({ counted: students }, 5);
  assert.ok(text.startsWith('\ufeff'), 'no UTF-8 mark for a spreadsheet');
  assert.ok(text.endsWith('\r\n'));
  assert.equal(csvname, 'agepoll-class.csv');
  const [head, ...read] = parse(text, { bom: true, relax_column_count: false });
  assert.deepEqual(head.slice(0, 6), [
    'name',
    'sent by',
    'answers',
    'person 0 old',
    'person 0 young',
    'person 0 projection',
  ]);
  assert.equal(head.length, 3 + 5 * 3);
  const names = [
    'Anna',
    '',
    'O\'Brien, "Dev"',
    '\'=HYPERLINK("http://x")',
    "'+1",
    "'-2",
    "'@me",
    'Zoë\nLine',
  ];
  assert.deepEqual(
    read.map((row) => row[0]),
    names,
  );
  read.forEach((row, k) => {
    const { letters, table } = students[k];
    assert.deepEqual(
      row.slice(2),
      [letters, ...table.flatMap((r) => [r[1], r[2], r[4]])],
      `row ${k + 1}`,
    );
  });
});

test('no student, the header alone', () => {
  assert.deepEqual(
    parse(csv({ counted: [] }, 5), { bom: true }).map((row) => row.length),
    [18],
  );
});

// Each case: what a link and its paste said of a student, and the row's name and sender, as the
// class view shows them.
const whose = [
  [{ own: 'Lucía', name: 'Mamá de Lucía' }, ['Lucía', 'Mamá de Lucía']],
  [{ own: null, name: 'Ben Kurz' }, ['Ben Kurz', '']],
  [{ own: 'Ana Lima', name: 'ANA  LIMA' }, ['Ana Lima', '']],
  [
    { own: 'Ana', name: 'ana@school.example', mail: 'ana@school.example' },
    ['Ana', 'ana@school.example'],
  ],
  [{ own: 'Ana', name: 'Ana', mail: 'ana@school.example' }, ['Ana', '']],
  [{ own: 'Eva', name: null }, ['Eva', '']],
  [{ own: null, name: null }, ['', '']],
];

test("each row names its student by the link's own name first, and its sender beside", () => {
  const table = student(null, ranked).table;
  const counted = whose.map(([said]) => ({ mail: null, ...said, letters: ranked, table }));
  const read = parse(csv({ counted }, 5), { bom: true }).slice(1);
  whose.forEach(([said, names], k) => {
    assert.deepEqual(read[k].slice(0, 3), [...names, ranked], JSON.stringify(said));
  });
});

// Names as typed, and the cell a spreadsheet shows: one that begins as a formula begins with an
// apostrophe, which keeps it text; any other as it is.
const cells = [
  ['=1+1', "'=1+1"],
  ['+49 30 1234', "'+49 30 1234"],
  ['-x', "'-x"],
  ['@SUM(A1)', "'@SUM(A1)"],
  ['\tTab first', "'\tTab first"],
  ['\rCR first', "'\rCR first"],
  ['Ann=1+1', 'Ann=1+1'],
  ["'already", "'already"],
  ['"quoted"', '"quoted"'],
  ['\nLF first', '\nLF first'],
  [' space first', ' space first'],
];

test('a name that begins as a formula comes back with an apostrophe, any other as it is', () => {
  const file = csv({ counted: cells.map(([name]) => student(name, ranked)) }, 5);
  assert.deepEqual(
    parse(file, { bom: true })
      .slice(1)
      .map((row) => row[0]),
    cells.map(([, cell]) => cell),
  );
});

test('any name that begins with a letter comes back from the file whole', () => {
  const table = student(null, ranked).table;
  const named = fc.tuple(fc.constantFrom('A', 'z', 'Ö', 'Я', '名'), anytext(30));
  fc.assert(
    fc.property(fc.array(named, { maxLength: 8 }), (pairs) => {
      const names = pairs.map(([first, rest]) => first + rest);
      // As the browser saves it: in UTF-8, where half a pair of surrogates is U+FFFD.
      const file = Buffer.from(
        new TextEncoder().encode(
          csv({ counted: names.map((name) => ({ name, letters: ranked, table })) }, 5),
        ),
      );
      assert.deepEqual(
        parse(file, { bom: true })
          .slice(1)
          .map((row) => row[0]),
        names.map(wellformed),
      );
    }),
    { numRuns: 300 },
  );
});

// The file as Python's csv module reads it, strictly, as R and pandas users do: its rows, or the
// case skipped where Python is not installed.
function python(t, bytes) {
  const script =
    'import csv, io, json, sys\n' +
    "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8-sig', newline='')\n" +
    'print(json.dumps(list(csv.reader(text, strict=True))))';
  const run = spawnSync('python3', ['-c', script], { input: bytes });
  if (run.error?.code === 'ENOENT') return t.skip('python3 not found: install python3');
  assert.equal(run.status, 0, run.stderr.toString());
  return JSON.parse(run.stdout.toString());
}

test("names with every line end, read back by Python's strict csv reader", (t) => {
  const names = [
    ['CR\ralone', 'CR\ralone'],
    ['LF\nalone', 'LF\nalone'],
    ['CR LF\r\nboth', 'CR LF\r\nboth'],
    ['\r', "'\r"],
    ['quote " and, comma', 'quote " and, comma'],
    ['=1+1', "'=1+1"],
    ['Zoë', 'Zoë'],
  ];
  const file = Buffer.from(
    new TextEncoder().encode(csv({ counted: names.map(([name]) => student(name, ranked)) }, 5)),
  );
  const read = python(t, file);
  if (!read) return;
  assert.equal(read.length, names.length + 1, 'one row a student');
  assert.deepEqual(
    read.slice(1).map((row) => row[0]),
    names.map(([, cell]) => cell),
  );
  assert.ok(read.every((row) => row.length === 18));
});

// Any class, its links with or without their own names, moments, senders and mail addresses,
// read from words or quoted: the file's rows are the students the view lists, each by the name
// it shows them by and with the sender it shows beside, in its order.
test("any class's file holds the view's students, by the names the view shows", () => {
  const table = student(null, ranked).table;
  const who = fc.option(
    fc.constantFrom('Ana Lima', 'ana  LIMA', 'Lucía', 'Mamá de Lucía', '+49 1'),
    {
      nil: null,
    },
  );
  const run = fc.record({
    own: who,
    name: who,
    mail: fc.option(fc.constantFrom('ana@x.de', 'weber@y.de'), { nil: null }),
    at: fc.option(fc.integer({ min: 0, max: 3 }), { nil: null }),
    how: fc.constantFrom('', 'w', 'q', 'u'),
    letters: fc.constantFrom(ranked, contradiction),
  });
  // A cell as the file keeps it: one that a spreadsheet would run as a formula, as text.
  const cell = (text) => (/^[=+\-@\t\r]/.test(text) ? `'${text}` : text);
  fc.assert(
    fc.property(fc.array(run, { maxLength: 8 }), (runs) => {
      const tallied = tally(
        runs.map((r) => ({ ...r, raw: r.letters, date: null, complete: true, persons: [], table })),
      );
      const read = parse(csv(tallied, 5), { bom: true }).slice(1);
      assert.deepEqual(
        read.map((row) => row.slice(0, 3)),
        tallied.counted.map((r) => [cell(nameof(r) ?? ''), cell(sentby(r) ?? ''), r.letters]),
      );
    }),
    { numRuns: 300 },
  );
});

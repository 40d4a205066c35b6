// The class in numbers, from the native program's degrees: each person's places and
// projections with their counts, the means, the share off the scale, and what the view says and
// writes of them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decimals, leftout, meanrows, said, tally } from '../../../web/tally.js';
import { contradiction, nativerun, ranked, rows as printed } from '../native.mjs';

const yes = 'y'.repeat(20);
const no = 'n'.repeat(20);

// A student's run as the page makes it, its degrees those the native program prints.
function run(raw) {
  const { out, complete } = nativerun(raw);
  const persons = printed(out).map((r) => ({
    person: r.person,
    x: Number(r.x),
    y: Number(r.y),
    projection: Number(r.projection),
  }));
  return {
    raw,
    name: null,
    decodable: true,
    letters: raw.replace(/[^yn]/g, '').slice(0, 20),
    complete,
    persons,
  };
}

// Each case: the students' strings, and person 0 as the class put it (its places and its
// projections, each with its count), with the table's rows.
const cases = [
  {
    name: 'one student',
    strings: [ranked],
    counted: 1,
    out: 0,
    places: [[1, 0, 1]],
    projections: [[1, 1]],
    rows: [
      ['0', '1', '0', '1', '0 of 1 (0%)'],
      ['1', '0.75', '0.25', '0.75', '0 of 1 (0%)'],
      ['2', '0.5', '0.5', '0.5', '0 of 1 (0%)'],
      ['3', '0.25', '0.75', '0.25', '0 of 1 (0%)'],
      ['4', '0', '1', '0', '0 of 1 (0%)'],
    ],
  },
  {
    name: 'the same answers twice are two students at one place',
    strings: [ranked, ranked],
    counted: 2,
    out: 0,
    places: [[1, 0, 2]],
    projections: [[1, 2]],
  },
  {
    name: 'a contradiction is off the scale',
    strings: [ranked, contradiction, contradiction],
    counted: 3,
    out: 0,
    places: [
      [1, 0, 1],
      [1, 0.25, 2],
    ],
    projections: [
      [1, 1],
      [0.875, 2],
    ],
    row: ['0', '1', '0.167', '0.917', '2 of 3 (67%)'],
  },
  {
    name: 'all yes: off the scale, at the middle',
    strings: [yes, ranked, ranked],
    counted: 3,
    out: 0,
    places: [
      [1, 1, 1],
      [1, 0, 2],
    ],
    projections: [
      [0.5, 1],
      [1, 2],
    ],
    row: ['0', '1', '0.333', '0.833', '1 of 3 (33%)'],
  },
  {
    name: 'incomplete polls are left out',
    strings: [ranked, 'yyyy', '', ranked.slice(0, 19)],
    counted: 1,
    out: 3,
    places: [[1, 0, 1]],
    projections: [[1, 1]],
  },
  {
    name: 'a share of one half',
    strings: [ranked, contradiction],
    counted: 2,
    out: 0,
    places: [
      [1, 0, 1],
      [1, 0.25, 1],
    ],
    projections: [
      [1, 1],
      [0.875, 1],
    ],
    row: ['0', '1', '0.125', '0.938', '1 of 2 (50%)'],
  },
  {
    name: 'a share of 12.5% rounds up',
    strings: [contradiction, ...Array(7).fill(ranked)],
    counted: 8,
    out: 0,
    places: [
      [1, 0.25, 1],
      [1, 0, 7],
    ],
    projections: [
      [0.875, 1],
      [1, 7],
    ],
    row: ['0', '1', '0.031', '0.984', '1 of 8 (13%)'],
  },
  {
    name: 'a mean of 0.0625, half way between thousandths, rounds up',
    strings: [ranked, ...Array(15).fill('n'.repeat(20))],
    counted: 16,
    out: 0,
    places: [
      [1, 0, 1],
      [0, 0, 15],
    ],
    projections: [
      [1, 1],
      [0.5, 15],
    ],
    row: ['0', '0.063', '0', '0.531', '15 of 16 (94%)'],
  },
  {
    name: 'no complete poll',
    strings: ['yy', ''],
    counted: 0,
    out: 2,
    places: null,
    projections: null,
    rows: [],
  },
];

test('where the class put each person, its means and how many put it off the scale', () => {
  for (const c of cases) {
    const tallied = tally(c.strings.map(run));
    assert.equal(tallied.counted.length, c.counted, c.name);
    assert.equal(tallied.left.length, c.out, c.name);
    assert.deepEqual(
      tallied.persons[0]?.places.map(({ x, y, count }) => [x, y, count]) ?? null,
      c.places,
      c.name,
    );
    assert.deepEqual(
      tallied.persons[0]?.projections.map((p) => [p.projection, p.count]) ?? null,
      c.projections,
      c.name,
    );
    if (c.rows) assert.deepEqual(meanrows(tallied), c.rows, c.name);
    if (c.row) assert.deepEqual(meanrows(tallied)[0], c.row, c.name);
    const all = (marks) => marks.reduce((sum, { count }) => sum + count, 0);
    assert.ok(
      tallied.persons.every((p) => all(p.places) === c.counted && all(p.projections) === c.counted),
      `${c.name}: every student placed`,
    );
  }
});

test('a link left out, named as the teacher can ask its student again', () => {
  const cases = [
    {
      run: { name: 'Dev', letters: 'y'.repeat(11), decodable: true },
      says: 'Dev: 11 of 20 answers',
    },
    { run: { name: null, letters: 'yn', decodable: true }, says: '2 of 20 answers' },
    { run: { name: 'Eve', letters: '', decodable: true }, says: 'Eve: a link with no answers' },
    { run: { name: null, letters: '', decodable: false }, says: 'a link that cannot be decoded' },
    {
      run: { name: 'Finn, "F"', letters: '', decodable: false },
      says: 'Finn, "F": a link that cannot be decoded',
    },
  ];
  cases.push({
    run: { name: 'Gus', letters: 'yy', decodable: true, failed: 'the table drifted' },
    says: 'Gus: a link that the program could not run',
  });
  for (const c of cases) assert.equal(leftout(c.run, 20), c.says);
});

test('what the view says of a class', () => {
  const dev = { name: 'Dev', letters: 'y'.repeat(11), decodable: true };
  const empty = { name: null, letters: '', decodable: true };
  const cases = [
    { counted: 1, left: [], shown: 1, of: 1, says: '1 student.' },
    {
      counted: 2,
      left: [dev],
      shown: 3,
      of: 3,
      says: '2 students. 1 link with fewer than 20 answers was left out: Dev: 11 of 20 answers.',
    },
    {
      counted: 0,
      left: [dev, empty],
      shown: 2,
      of: 2,
      says:
        '0 students. 2 links with fewer than 20 answers were left out: Dev: 11 of 20 ' +
        'answers; a link with no answers.',
    },
    {
      counted: 10,
      left: [empty, dev, empty],
      shown: 1000,
      of: 1200,
      says:
        'The first 1000 of ' +
        '1200 links are shown. 10 students. 3 links with fewer than 20 answers were left out: a ' +
        'link with no answers (2 links); Dev: 11 of 20 answers.',
    },
    {
      counted: 10,
      left: [],
      shown: 10,
      of: 25,
      full: true,
      says: 'The first 10 of 25 links are shown, as many as an address holds. 10 students.',
    },
    {
      counted: 3,
      replaced: [{ name: 'Dev' }, { name: 'Eve' }, { name: 'Dev' }],
      left: [],
      shown: 6,
      of: 6,
      says: '3 students. 3 earlier links were replaced by a later one from the same name: Dev; Eve.',
    },
    {
      counted: 1,
      replaced: [{ name: 'Dev' }],
      left: [],
      shown: 2,
      of: 2,
      says: '1 student. An earlier link was replaced by a later one from the same name: Dev.',
    },
  ];
  for (const c of cases) {
    const { shown, of, full = false } = c;
    assert.equal(
      said(
        { counted: Array(c.counted), replaced: c.replaced ?? [], left: c.left },
        { shown, of, full, questions: 20 },
      ),
      c.says,
    );
  }
});

test('a mean in at most three decimals', () => {
  const cases = [
    [0, '0'],
    [1, '1'],
    [0.875, '0.875'],
    [1 / 3, '0.333'],
    [2 / 3, '0.667'],
    [0.0625, '0.063'],
    [0.9999, '1'],
  ];
  for (const [value, written] of cases) assert.equal(decimals(value), written, String(value));
});

test('a name counts once, its last complete poll, and is left out only while it does not count', () => {
  const named = (name, raw) => ({ ...run(raw), name });
  const cases = [
    {
      name: 'a student who sends twice counts once, the later poll',
      runs: [named('Ann', ranked), named('Ben', yes), named('Ann', contradiction)],
      counted: [
        ['Ben', yes],
        ['Ann', contradiction],
      ],
      replaced: [['Ann', ranked]],
      left: [],
    },
    {
      name: 'a complete poll takes its student off the left-out list, wherever it stands',
      runs: [named('Dev', 'yyyy'), named('Dev', ranked), named('Eve', 'yy')],
      counted: [['Dev', ranked]],
      replaced: [],
      left: [['Eve', 'yy']],
    },
    {
      name: 'a later poll left out does not replace a complete one',
      runs: [named('Dev', ranked), named('Dev', 'yyyy')],
      counted: [['Dev', ranked]],
      replaced: [],
      left: [],
    },
    {
      name: 'links without a name each count; a name is one however its letters are composed',
      runs: [named(null, ranked), named(null, ranked), named('Zoe\u0308', yes), named('Zoë', no)],
      counted: [
        [null, ranked],
        [null, ranked],
        ['Zoë', no],
      ],
      replaced: [['Zoe\u0308', yes]],
      left: [],
    },
  ];
  const pairs = (runs) => runs.map((r) => [r.name, r.raw]);
  for (const c of cases) {
    const tallied = tally(c.runs);
    assert.deepEqual(pairs(tallied.counted), c.counted, c.name);
    assert.deepEqual(pairs(tallied.replaced), c.replaced, c.name);
    assert.deepEqual(pairs(tallied.left), c.left, c.name);
  }
});

// The class in numbers, from the native program's degrees: each person's places and
// projections with their counts, the means, the share off the scale, and what the view says and
// writes of them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { leftout, meanrows, nolink, remarks } from '../../../web/classwords.js';
import { nameof, sentby, tally } from '../../../web/tally.js';
import { number as decimals } from '../../../web/lang.js';
import { contradiction, nativerun, no, ranked, rows as printed, yes } from '../native.mjs';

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
    own: null,
    at: null,
    mail: null,
    date: null,
    how: '',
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
    { counted: 1, left: [], listed: 1, of: 1, says: '1 student.' },
    {
      counted: 2,
      left: [dev],
      listed: 3,
      of: 3,
      says: '2 students. 1 link with fewer than 20 answers was left out: Dev: 11 of 20 answers.',
    },
    {
      counted: 0,
      left: [dev, empty],
      listed: 2,
      of: 2,
      says:
        '0 students. 2 links with fewer than 20 answers were left out: Dev: 11 of 20 ' +
        'answers; a link with no answers.',
    },
    {
      counted: 10,
      left: [empty, dev, empty],
      listed: 1000,
      of: 1200,
      says:
        'The first 1000 of ' +
        '1200 links are shown. 10 students. 3 links with fewer than 20 answers were left out: a ' +
        'link with no answers (2 links); Dev: 11 of 20 answers.',
    },
    {
      counted: 10,
      left: [],
      listed: 10,
      of: 25,
      full: true,
      says: 'The first 10 of 25 links are shown, as many as an address holds. 10 students.',
    },
    {
      counted: 2,
      left: [],
      listed: 2,
      of: 2,
      seen: { again: 1, wrapped: 2 },
      says:
        '2 students. 1 link that the class holds already was not added again. 2 Safe Links ' +
        'addresses held no answers and were passed over.',
    },
  ];
  for (const c of cases) {
    const { listed: count, of, full = false, seen } = c;
    const tallied = {
      counted: Array(c.counted),
      left: c.left,
      replaced: [],
      twice: [],
      quoted: [],
    };
    assert.equal(
      remarks({ ...tallied, owners: new Map() }, { listed: count, of, full, questions: 20, seen }),
      c.says,
    );
  }
});

// Each case: the links of a class, each with what the paste said of it, and what the view says
// of whose counted, was replaced, came twice under a name from words, and was quoted.
const at = (hour, minute) => new Date(2026, 11, 24, hour, minute).getTime();
const sent = (raw, said) => ({ ...run(raw), ...said });
const sayings = [
  {
    name: 'links without a moment: the later in the paste',
    runs: [sent(ranked, { name: 'Dev' }), sent(yes, { name: 'Eve' }), sent(no, { name: 'Dev' })],
    says: '2 students. An earlier link was replaced by a later one of the same student: Dev.',
  },
  {
    name: 'three of one student',
    runs: [sent(ranked, { name: 'Dev' }), sent(yes, { name: 'Dev' }), sent(no, { name: 'Dev' })],
    says: '1 student. 2 earlier links were replaced by a later one of the same student: Dev (2 links).',
  },
  {
    name: 'by their moments, the earlier pasted after',
    runs: [
      sent(no, { own: 'Ana Lima', at: at(10, 25) }),
      sent(ranked, { own: 'Ana Lima', at: at(10, 19) }),
    ],
    says:
      '1 student. An earlier link was replaced by a later one of the same student: Ana Lima, ' +
      'of 24 Dec 2026, 10:19:00, by the one of 24 Dec 2026, 10:25:00.',
  },
  {
    name: 'names from words each count',
    runs: [sent(ranked, { name: 'Gus', how: 'w' }), sent(no, { name: 'Gus', how: 'w' })],
    says:
      '2 students. 2 links came under a name read from words alone, and each counts: Gus (2 ' +
      'links). Remove any that is not theirs.',
  },
  {
    name: 'one typed name from two senders',
    runs: [
      sent(ranked, { own: 'Lucas', name: 'Ben Kurz' }),
      sent(no, { own: 'Lucas', name: 'Eva Roth' }),
    ],
    says:
      '2 students. 2 links carry one name that came from different senders, and each counts, ' +
      'as they may be different students: Lucas (2 links). Remove any that is not theirs.',
  },
  {
    name: 'links whose sender the paste could not tell',
    runs: [sent(ranked, { how: 'u' }), sent(no, { how: 'u' }), sent(yes, { name: 'Ben' })],
    says:
      '3 students. 2 links stood in messages whose senders the page could not tell: each ' +
      "counts without a sender's name.",
  },
  {
    name: 'a quoted link that names its own student is theirs, not given to an author',
    runs: [sent(ranked, { own: 'Ana Lima', name: 'Ben Kurz', how: 'q' })],
    says: '1 student.',
  },
  {
    name: 'a quoted link given to its author',
    runs: [sent(ranked, { name: 'Ana Lima', how: 'q' }), sent(no, { name: 'Ben' })],
    says: '2 students. A link quoted in a reply was given to the one who sent it first: Ana Lima.',
  },
];

test('what the view says of whose links counted', () => {
  for (const c of sayings) {
    assert.equal(
      remarks(tally(c.runs), { listed: c.runs.length, of: c.runs.length, questions: 20 }),
      c.says,
      c.name,
    );
  }
});

test('what the view says where a paste held no link', () => {
  const cases = [
    {
      seen: { lines: 0, addresses: 0 },
      says: 'Nothing was pasted: paste the links that the class sent.',
    },
    {
      seen: { lines: 1, addresses: 0 },
      says:
        "No poll's link was found in what was pasted: 1 line of text. A poll's link holds " +
        "#answers= after the page's address, as Copy link gives it.",
    },
    {
      seen: { lines: 3, addresses: 2 },
      says:
        "No poll's link was found in what was pasted: 3 lines of text, with 2 web addresses, " +
        "none of them a poll's link. A poll's link holds #answers= after the page's address, " +
        'as Copy link gives it.',
    },
  ];
  for (const c of cases) assert.equal(nolink(c.seen), c.says);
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

// Each case: the links of a class with what the paste said of each, and who counts, who was
// replaced and who was left out, each with the name shown and the answers.
const later = (hour) => new Date(2026, 11, 24, hour).getTime();
const students = [
  {
    name: 'a student who sends twice counts once, the later poll',
    runs: [
      sent(ranked, { name: 'Ann' }),
      sent(yes, { name: 'Ben' }),
      sent(contradiction, { name: 'Ann' }),
    ],
    counted: [
      ['Ben', yes],
      ['Ann', contradiction],
    ],
    replaced: [['Ann', ranked]],
  },
  {
    name: 'a complete poll takes its student off the left-out list, wherever it stands',
    runs: [
      sent('yyyy', { name: 'Dev' }),
      sent(ranked, { name: 'Dev' }),
      sent('yy', { name: 'Eve' }),
    ],
    counted: [['Dev', ranked]],
    left: [['Eve', 'yy']],
  },
  {
    name: 'a later poll left out does not replace a complete one',
    runs: [sent(ranked, { name: 'Dev' }), sent('yyyy', { name: 'Dev' })],
    counted: [['Dev', ranked]],
  },
  {
    name: 'links without a name each count',
    runs: [sent(ranked, {}), sent(ranked, {})],
    counted: [
      [null, ranked],
      [null, ranked],
    ],
  },
  {
    name: 'a name is one however its letters are composed, in any case and spacing',
    runs: [
      sent(yes, { name: 'Zoe\u0308 Berg' }),
      sent(ranked, { name: 'ZOË  BERG' }),
      sent(no, { name: ' zoë berg ' }),
    ],
    counted: [[' zoë berg ', no]],
    replaced: [
      ['Zoe\u0308 Berg', yes],
      ['ZOË  BERG', ranked],
    ],
  },
  {
    name: "a link's own name comes first: a student's link sent by another is theirs",
    runs: [
      sent(ranked, { own: 'Ana Lima', name: 'Ben Kurz' }),
      sent(no, { name: 'Ben Kurz' }),
      sent(yes, { own: 'Ana Lima' }),
    ],
    counted: [
      ['Ben Kurz', no],
      ['Ana Lima', yes],
    ],
    replaced: [['Ana Lima', ranked]],
  },
  {
    name: "a mail's sender is its address: with a name and without, one student",
    runs: [
      sent(ranked, { name: 'ana@x.de', mail: 'ana@x.de' }),
      sent(no, { name: 'Ana Lima', mail: 'ana@x.de' }),
      sent(yes, { name: 'Ana Lima' }),
      sent(contradiction, { name: 'Ana', mail: 'other@x.de' }),
    ],
    counted: [
      ['Ana Lima', yes],
      ['Ana', contradiction],
    ],
    replaced: [
      ['ana@x.de', ranked],
      ['Ana Lima', no],
    ],
  },
  {
    name: 'the one finished last counts, by the moments where both have one, else by order',
    runs: [
      sent(no, { own: 'Ana', at: later(11) }),
      sent(ranked, { own: 'Ana', at: later(10) }),
      sent(yes, { name: 'Ben', date: later(12) }),
      sent(contradiction, { name: 'Ben', date: later(9) }),
      sent(ranked, { name: 'Cy', date: later(12) }),
      sent(no, { name: 'Cy' }),
    ],
    counted: [
      ['Ana', no],
      ['Ben', yes],
      ['Cy', no],
    ],
    replaced: [
      ['Ana', ranked],
      ['Ben', contradiction],
      ['Cy', ranked],
    ],
  },
  {
    name: 'a name read from words alone never replaces, nor is replaced',
    runs: [
      sent(ranked, { name: 'Gus', how: 'w' }),
      sent(no, { name: 'Gus' }),
      sent(yes, { name: 'Gus', how: 'w' }),
      sent(contradiction, { own: 'Gus', how: 'w' }),
    ],
    counted: [
      ['Gus', ranked],
      ['Gus', yes],
      ['Gus', contradiction],
    ],
    replaced: [['Gus', no]],
    twice: [['Gus', 3]],
  },
  {
    name: 'one typed name from two phones: two students, both counted and said',
    runs: [
      sent(ranked, { own: 'Lucas', name: '+49 170 1111111' }),
      sent(no, { own: 'Lucas', name: '+49 171 2222222' }),
    ],
    counted: [
      ['Lucas', ranked],
      ['Lucas', no],
    ],
    twice: [['Lucas', 2]],
  },
  {
    name: 'one typed name from two mail addresses: two students',
    runs: [
      sent(ranked, { own: 'Lucas', name: 'Familie Weber', mail: 'weber@x.de' }),
      sent(no, { own: 'Lucas', name: 'lucas.b@y.de', mail: 'lucas.b@y.de' }),
    ],
    counted: [
      ['Lucas', ranked],
      ['Lucas', no],
    ],
    twice: [['Lucas', 2]],
  },
  {
    name: "a parent's correction from the same phone replaces the first",
    runs: [
      sent(ranked, { own: 'Lucía', name: 'Mamá de Lucía' }),
      sent(no, { own: 'Lucía', name: 'mamá de lucía' }),
    ],
    counted: [['Lucía', no]],
    replaced: [['Lucía', ranked]],
  },
  {
    name: "one parent's and the student's own: one student, the later",
    runs: [
      sent(ranked, { own: 'Lucía', name: 'Papá' }),
      sent(yes, { own: 'Lucía', name: 'Lucía' }),
      sent(no, { own: 'Lucía' }),
    ],
    counted: [['Lucía', no]],
    replaced: [
      ['Lucía', ranked],
      ['Lucía', yes],
    ],
  },
  {
    name: 'links the paste could not place each count, without a sender',
    runs: [sent(ranked, { how: 'u' }), sent(no, { how: 'u' }), sent(yes, { name: 'Ben' })],
    counted: [
      [null, ranked],
      [null, no],
      ['Ben', yes],
    ],
  },
];

test('a student counts once, their last complete poll, and is left out only while they do not count', () => {
  const pairs = (runs) => runs.map((r) => [nameof(r), r.raw]);
  for (const c of students) {
    const tallied = tally(c.runs);
    assert.deepEqual(pairs(tallied.counted), c.counted, c.name);
    assert.deepEqual(
      tallied.replaced.map(({ run: r }) => [nameof(r), r.raw]),
      c.replaced ?? [],
      c.name,
    );
    assert.deepEqual(pairs(tallied.left), c.left ?? [], c.name);
    assert.deepEqual(
      tallied.twice.map((t) => [t.name, t.count]),
      c.twice ?? [],
      c.name,
    );
  }
});

test('who sent a link, where it is not whose the link is', () => {
  const cases = [
    [{ own: 'Ana Lima', name: 'Ben Kurz' }, 'Ben Kurz'],
    [{ own: 'Ana Lima', name: 'ana  LIMA' }, null],
    [{ own: 'ana@x.de', name: 'Ana Lima', mail: 'ana@x.de' }, null],
    [{ own: 'Ana Lima', name: null }, null],
    [{ own: null, name: 'Ben Kurz' }, null],
  ];
  for (const [r, by] of cases) assert.equal(sentby(r), by, JSON.stringify(r));
});

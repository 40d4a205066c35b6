// The page's state and its named updates, without a browser: each update's state after it and
// what it asks of the world, the address that every change of a class asks for, a poll's link
// signed and finished, and Remove taking out every link of a student. The program's waits are
// the native program's output for the keys it has taken, its degrees those it prints.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { addressed, initial, nextkey, updates } from '../../../web/state.js';
import { contradiction, native, no, ranked, rows, upto, yes } from '../native.mjs';
import { scantold } from '../../../web/scanner.js';
import { nameof } from '../../../web/tally.js';

// What the scanner says of what it read last, as its view words it.
const told = (state) => state.scan.said.map(scantold).join(' ');

const page = 'file:///home/teacher/agepoll-1.0.html';
const christmas = Date.UTC(2026, 11, 24, 9, 19, 22);

const degrees = (answers) =>
  rows(native(answers)).map((r) => ({
    person: r.person,
    x: Number(r.x),
    y: Number(r.y),
    projection: Number(r.projection),
  }));

// The poll's program run as far as its keys go, as program.js runs it: at each wait, what it
// wrote since the last one, then the next key, until it has none; `now`, the clock then. Played
// again, it goes on from where it waited.
const runs = new WeakMap(); // each poll's run: the answers it took, and what it wrote
function play(state, now = christmas) {
  const { poll } = state;
  if (!runs.has(poll)) runs.set(poll, { given: '', shown: '', took: 0 });
  const run = runs.get(poll);
  for (;;) {
    const { given, shown, took } = run;
    const output = given.length < 20 ? upto(native(`${given}x`), given.length) : native(given);
    const text = output.slice(shown.length);
    run.shown = output;
    updates.waited(
      state,
      poll,
      { text, cleared: false, persons: text ? degrees(given) : null, took },
      now,
    );
    const byte = nextkey(state, poll, took);
    if (byte === null) return poll;
    run.took++;
    const key = String.fromCharCode(byte);
    if (given.length === 20) {
      updates.ended(state, poll, run.took);
      return poll;
    }
    if (key === 'y' || key === 'n') run.given += key;
  }
}

const opened = (href, name = null) => {
  const state = initial({ name });
  const asked = updates.opened(state, href);
  return { state, asked };
};

// The name kept on this device, Bo, is another student's on a shared tablet: offered, never the
// poll's own.
test('a poll opened, fresh or from a link: its keys, its name and its moment', () => {
  const cases = [
    { hash: '', keys: '', name: null, at: null },
    { hash: '#answers=', keys: '', name: null, at: null },
    { hash: '#answers=yyn', keys: 'yyn', name: null, at: null },
    {
      hash: '#answers=yyn&name=Ana%20Lima&at=20261224T091922Z',
      keys: 'yyn',
      name: 'Ana Lima',
      at: christmas,
    },
    { hash: '#answers=&name=Ana', keys: '', name: 'Ana', at: null },
    { hash: '#answers=%zz', keys: '', name: null, at: null },
    { hash: '#answers=y&name=%E2%80%AEAna%E2%81%A6', keys: 'y', name: 'Ana', at: null },
  ];
  for (const c of cases) {
    const { state, asked } = opened(`${page}${c.hash}`, 'Bo');
    assert.deepEqual(asked, { run: state.poll }, c.hash);
    assert.equal(Buffer.from(state.poll.keys).toString('latin1'), c.keys, c.hash);
    assert.equal(state.poll.name, c.name, c.hash);
    assert.equal(state.poll.at, c.at, c.hash);
    assert.equal(state.class, null);
    assert.equal(state.name, 'Bo', `${c.hash}: still offered`);
    const was = state.poll;
    assert.deepEqual(updates.opened(state, `${page}${c.hash}`), {}, `${c.hash} told twice`);
    assert.equal(state.poll, was, `${c.hash} told twice: the same poll`);
  }
});

test("the moment a poll was finished: by a person's key, to the second, never by a link's", () => {
  const typed = opened(page).state;
  updates.typed(typed, [...Buffer.from(ranked)]);
  play(typed, christmas + 789);
  assert.equal(typed.poll.at, christmas, 'the poll a person typed');
  assert.equal(addressed(typed), `${page}#answers=${ranked}&at=20261224T091922Z`);

  const linked = opened(`${page}#answers=${ranked}`).state;
  play(linked);
  assert.equal(linked.poll.at, null, 'a link without a moment');
  assert.equal(addressed(linked), `${page}#answers=${ranked}`);

  const stamped = opened(`${page}#answers=${ranked}&at=20200101T000000Z`).state;
  play(stamped);
  assert.equal(stamped.poll.at, Date.UTC(2020, 0, 1), "a link's own");

  // The last answer typed after a link's nineteen finishes it now.
  const nineteen = opened(`${page}#answers=${ranked.slice(0, 19)}`).state;
  play(nineteen);
  assert.equal(nineteen.poll.at, null);
  updates.typed(nineteen, [ranked.charCodeAt(19)]);
  play(nineteen, christmas);
  assert.equal(nineteen.poll.at, christmas);
});

test('a name signed: in the poll, its link and address, and kept for the next poll', () => {
  const { state } = opened(page);
  const { poll } = state;
  assert.deepEqual(updates.signed(state, poll, 'Ana Lima'), { keep: 'Ana Lima' });
  assert.equal(poll.name, 'Ana Lima');
  updates.typed(state, [...Buffer.from(ranked)]);
  play(state);
  assert.equal(addressed(state), `${page}#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`);
  assert.deepEqual(updates.fresh(state, false), {
    run: state.poll,
    address: 'replace',
    focus: 'yes',
  });
  assert.equal(state.poll.name, null, 'the next poll carries no name unasked');
  assert.equal(state.name, 'Ana Lima', 'offered for the next poll');
  assert.deepEqual(updates.signed(state, poll, 'Ben'), {}, 'a poll no longer shown');
  assert.equal(poll.name, 'Ana Lima', 'a poll no longer shown');
});

test('the keys of a poll, and Back', () => {
  const { state } = opened(page);
  const { poll } = state;
  assert.deepEqual(updates.typed(state, [121, 110]), { resume: poll });
  play(state);
  assert.equal(poll.answered.length, 2);
  const asked = updates.back(state);
  assert.deepEqual(asked, { run: state.poll });
  assert.notEqual(state.poll, poll);
  assert.equal(Buffer.from(state.poll.keys).toString('latin1'), 'y');
  assert.deepEqual(state.poll.goal, 'y');
  updates.ended(state, state.poll);
  assert.deepEqual(updates.typed(state, [121]), {}, 'a poll that is over');
  assert.deepEqual(state.poll.keys, [121], 'a poll that is over');
});

// A class's students run, as the page replays them, each through the native program.
function replayed(state) {
  const shown = state.class;
  for (const student of shown.students.slice(shown.runs.length)) {
    const bytes = decodeURIComponent(student.raw);
    const complete = bytes.replace(/[^yn]/g, '').length >= 20;
    updates.replayed(state, shown, [
      {
        ...student,
        decodable: true,
        failed: null,
        letters: bytes.replace(/[^yn]/g, '').slice(0, 20),
        complete,
        persons: complete ? degrees(bytes.replace(/[^yn]/g, '').slice(0, 20)) : [],
        table: null,
      },
    ]);
  }
  return shown.tallied;
}

const student = (raw, said = {}) => ({
  raw,
  own: null,
  at: null,
  name: null,
  mail: null,
  date: null,
  how: '',
  ...said,
});

test('every change of a class asks for its address, and the address holds what a later Add needs', () => {
  const { state } = opened(page);
  const first = [
    student(ranked, { name: 'Ann', how: 'w' }),
    student(contradiction, { name: 'Bo', mail: 'bo@x' }),
    student(yes),
  ];
  const asked = updates.gathered(state, first, 3, { lines: 3 });
  assert.deepEqual(asked, { replay: state.class, address: 'push', focus: 'class' });
  assert.equal(state.poll, null);
  replayed(state);
  assert.equal(
    addressed(state),
    `${page}#class=${ranked},${contradiction},${yes}&names=Ann,Bo,&mails=,bo%40x,&read=w,,`,
  );
  // Added: the class is not run again, and the address holds the newcomer.
  const runs = state.class.runs;
  const more = [student('yyyy', { own: 'Cy', at: christmas })];
  assert.deepEqual(updates.added(state, more, 1, { again: 0 }), {
    replay: state.class,
    address: 'replace',
    empty: 'more',
  });
  assert.deepEqual(state.class.runs, runs, 'the students run already, kept');
  replayed(state);
  assert.equal(
    addressed(state),
    `${page}#class=${ranked},${contradiction},${yes},yyyy&names=Ann,Bo,,&signed=,,,Cy` +
      '&at=,,,20261224T091922Z&mails=,bo%40x,,&read=w,,,',
  );
  // The address opened again gives the same class, which decides as the paste did.
  const again = opened(addressed(state)).state;
  assert.deepEqual(
    again.class.students,
    state.class.students.map((s) => ({ ...student(s.raw), ...s })),
  );
});

test('Remove takes out every link of the student, by their name or their address, or that link alone', () => {
  const cases = [
    {
      name: 'by name, an earlier link with the later',
      students: [
        student(ranked, { name: 'Ann' }),
        student(yes, { name: 'Bo' }),
        student(contradiction, { name: 'ann' }),
      ],
      remove: 1, // the counted one of Ann's, in the list of the counted
      left: [yes],
    },
    {
      name: 'by a mail address, under two names',
      students: [
        student(ranked, { name: 'Ann', mail: 'a@x' }),
        student(yes, { name: 'Bo' }),
        student(contradiction, { name: 'Ann Berg', mail: 'a@x' }),
      ],
      remove: 1,
      left: [yes],
    },
    {
      name: 'a link without a name, alone',
      students: [student(ranked), student(ranked), student(yes, { name: 'Bo' })],
      remove: 0,
      left: [ranked, yes],
    },
  ];
  for (const c of cases) {
    const { state } = opened(page);
    updates.gathered(state, c.students, c.students.length, null);
    const tallied = replayed(state);
    const asked = updates.removed(state, tallied.counted[c.remove]);
    assert.deepEqual(asked, { address: 'replace', focus: 'students' }, c.name);
    assert.deepEqual(
      state.class.students.map((s) => s.raw),
      c.left,
      c.name,
    );
    assert.equal(state.class.of, c.left.length, c.name);
    assert.deepEqual(
      state.class.tallied.counted.map((r) => r.raw),
      c.left,
      `${c.name}: counted`,
    );
    assert.ok(addressed(state).startsWith(`${page}#class=${c.left.join(',')}`), c.name);
  }
});

test('Present and Hand out', () => {
  const { state } = opened(page);
  assert.deepEqual(updates.presented(state), {}, 'no class');
  updates.gathered(state, [student(ranked), student(yes)], 2, null);
  assert.deepEqual(updates.presented(state), {}, 'a class not yet run');
  assert.equal(state.class.present, null, 'a class not yet run');
  replayed(state);
  assert.deepEqual(updates.presented(state), { fullscreen: true, focus: 'present' });
  assert.deepEqual(updates.stepped(state, -1), {});
  assert.equal(state.class.present.at, 0, 'the first step, the least');
  for (const at of [1, 2, 3, 4, 5, 5]) {
    updates.stepped(state, 1);
    assert.equal(state.class.present.at, at, `a step on, to ${at}: the table the last`);
  }
  assert.deepEqual(updates.presented(state), {}, 'shown already');
  assert.equal(state.class.present.at, 5, 'shown already');
  assert.deepEqual(updates.unpresented(state), { fullscreen: false, focus: 'present-open' });
  assert.deepEqual(updates.unpresented(state), {});
  assert.deepEqual(updates.stepped(state, 1), {});
  assert.equal(state.class.present, null);
  assert.deepEqual(updates.handedout(state, true), { focus: 'handout' });
  assert.deepEqual(updates.handedout(state, true), {});
  assert.deepEqual(updates.handedout(state, false), { focus: 'handout-open' });
});

test('a paste with no link changes nothing but what its box says, until the box is edited', () => {
  const { state } = opened(page);
  const poll = state.poll;
  const seen = { lines: 1, addresses: 0, wrapped: 0, again: 0 };
  assert.deepEqual(updates.gathered(state, [], 0, seen), { focus: 'links' });
  assert.equal(state.poll, poll);
  assert.equal(state.class, null);
  assert.deepEqual(state.unfound, { box: 'links', seen });
  assert.deepEqual(updates.edited(state, 'more'), {});
  assert.notEqual(state.unfound, null, 'another box');
  assert.deepEqual(updates.edited(state, 'links'), {});
  assert.equal(state.unfound, null);
  updates.gathered(state, [student(ranked)], 1, seen);
  const shown = state.class;
  assert.deepEqual(updates.added(state, [], 0, seen), { focus: 'more' });
  assert.equal(state.class, shown);
  assert.deepEqual(state.unfound, { box: 'more', seen });
  // Links that the class holds already are said so, not taken for no link.
  assert.equal(updates.added(state, [], 0, { ...seen, again: 1 }).address, 'replace');
  assert.equal(state.unfound, null);
});

test('Remove says whom it took out', () => {
  const { state } = opened(page);
  updates.gathered(state, [student(ranked, { name: 'Ann' }), student(yes)], 2, null);
  const tallied = replayed(state);
  updates.removed(state, tallied.counted[1]);
  assert.deepEqual([nameof(state.class.removed), state.class.removed.raw], [null, yes]);
  updates.removed(state, state.class.tallied.counted[0]);
  assert.equal(nameof(state.class.removed), 'Ann');
});

// What the scanner of codes asks of the camera, and says of each code read.
test('Scan codes: the camera started and stopped, and each code said and added as Add does', () => {
  const { state } = opened(page);
  const asked = updates.scanning(state, 'gather');
  assert.equal(asked.camera, 'start');
  assert.equal(asked.focus, 'scan');
  assert.equal(asked.address, 'push');
  assert.deepEqual(state.class.students, [], 'a class of none, to add to');
  assert.deepEqual(updates.scanning(state, 'gather'), {}, 'opened twice');
  assert.deepEqual(updates.filmed(state, 'on', [{ id: 'a', label: 'A' }], 'a'), {});
  const ana = `${page}#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`;
  const cases = [
    { text: 'https://school.example/timetable', said: "Not a poll's link: nothing was added." },
    { text: `javascript:alert(1)//#answers=${yes}`, said: "Not a poll's link: nothing was added." },
    // Said once it is run, not before: a reader hears what became of the student.
    { text: ana, said: "Not a poll's link: nothing was added.", replay: true },
  ];
  for (const c of cases) {
    const got = updates.scanned(state, c.text);
    assert.equal(told(state), c.said, c.text);
    assert.equal(Boolean(got.replay), Boolean(c.replay), c.text);
  }
  replayed(state);
  assert.equal(told(state), 'Ana Lima: 1 student.');
  updates.scanned(state, ana);
  assert.equal(told(state), 'Ana Lima again: already in.');
  updates.scanned(state, `${page}#answers=${yes}&name=ana%20lima&at=20261224T092000Z`);
  replayed(state);
  assert.equal(told(state), 'ana lima, a later poll: 1 student; their earlier one replaced.');
  assert.deepEqual(updates.visible(state, false), { camera: 'stop' });
  assert.deepEqual(updates.visible(state, true), { camera: 'start' });
  assert.deepEqual(updates.scanning(state, null), {
    camera: 'stop',
    focus: 'class',
    address: 'replace',
  });
  assert.equal(state.scan, null);
  assert.deepEqual(updates.visible(state, true), {}, 'no camera while no scanner is open');
});

// Each case: the codes held up to the camera one after another, each read as it comes back
// into view, and the class they make, with what the scanner said last.
const old = (letters) => `${page}#answers=${letters}`;
const scans = [
  {
    name: 'a code without a name or a moment, held up twenty times: one student',
    codes: Array(20).fill(old(ranked)),
    class: [[null, ranked]],
    said: 'That link again: already in.',
  },
  {
    name: 'two such codes flashing in turn: two students',
    codes: Array(10)
      .fill([old(ranked), old(yes)])
      .flat(),
    class: [
      [null, ranked],
      [null, yes],
    ],
    said: 'That link again: already in.',
  },
  {
    name: 'a code that holds two links: two students',
    codes: [`${old(ranked)}&name=Ana\n${old(yes)}&name=Ben`],
    class: [
      ['Ana', ranked],
      ['Ben', yes],
    ],
    said: 'Ana: 2 students. Ben: 2 students.',
  },
  {
    name: 'a code whose name turns the text around: the name without its controls',
    codes: [`${old(ranked)}&name=%E2%80%AEAna%E2%80%AC`],
    class: [['Ana', ranked]],
    said: 'Ana: 1 student.',
  },
];

test('Scan codes: each link once, however often its code comes back into view', () => {
  for (const c of scans) {
    const { state } = opened(page);
    updates.scanning(state, 'gather');
    let said = 0; // how often the words changed, each a thing said
    for (const code of c.codes) {
      const before = told(state);
      updates.scanned(state, code);
      replayed(state);
      if (told(state) !== before) said++;
    }
    assert.deepEqual(
      state.class.students.map((s) => [s.own ?? s.name, s.raw]),
      c.class,
      c.name,
    );
    assert.equal(told(state), c.said, c.name);
    assert.ok(said <= c.class.length + 1, `${c.name}: said ${said} times`);
  }
});

test('Add says whom it added, and a link without a name as such', () => {
  const { state } = opened(page);
  updates.gathered(state, [student(ranked, { name: 'Ann' })], 1, null);
  replayed(state);
  updates.added(state, [student(yes, { own: 'Ben Kurz' }), student(no)], 2, {});
  assert.deepEqual(state.class.added, ['Ben Kurz', null]);
  assert.equal(state.class.students.length, 3);
  replayed(state);
  updates.removed(state, state.class.tallied.counted[0]);
  assert.deepEqual(
    [nameof(state.class.removed), state.class.added],
    ['Ann', null],
    'the change, Remove',
  );
});

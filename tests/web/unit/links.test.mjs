// The page's addresses: what an address names, a poll's link with its student's name and the
// moment it was finished, a class's with what its paste said of each student, the bytes that a
// string of answers gives the program, and how many students a class's address can hold; and
// for any students with anything said of them, a class's address that gives them back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  classaddress,
  contents,
  fitting,
  keys,
  linked,
  longestaddress,
  pagebase,
  polladdress,
  scanaddress,
  stamp,
  unstamp,
  wellformed,
} from '../../../web/links.js';
import { fc, text } from './arbitrary.mjs';

const page = 'file:///home/teacher/agepoll-1.0.html';
const bytes = (raw) => (keys(raw) === null ? null : [...keys(raw)]);
const poll = (answers, own = null, at = null, lang = null) => ({ answers, own, at, lang });
// A student as a class's address gives them back, with nothing said of them but `said`.
const student = (raw, said = {}) => ({
  raw,
  name: null,
  own: null,
  at: null,
  mail: null,
  date: null,
  how: '',
  ...said,
});
const christmas = Date.UTC(2026, 11, 24, 9, 19, 22);

test('what an address names', () => {
  const cases = [
    { hash: '', names: poll('') },
    { hash: '#', names: poll('') },
    { hash: '#answers=yyn', names: poll('yyn') },
    { hash: '#answers=', names: poll('') },
    { hash: '#answers=Y%20y,n', names: poll('Y%20y,n') },
    { hash: '#answers=a#b', names: poll('a#b') },
    { hash: '#other=yy', names: poll('') },
    // A fresh poll in the language that Hand out gave the class; no other part is a language.
    { hash: '#lang=de', names: poll('', null, null, 'de') },
    { hash: '#lang=pt-BR', names: poll('', null, null, 'pt-BR') },
    { hash: '#lang=de&x', names: poll('') },
    { hash: '#lang=', names: poll('') },
    { hash: '#answers=yyn&lang=de', names: poll('yyn') },
    {
      hash: '#answers=yyn&name=Ana%20Lima&at=20261224T091922Z',
      names: poll('yyn', 'Ana Lima', christmas),
    },
    { hash: '#answers=yyn&at=20261224T091922Z', names: poll('yyn', null, christmas) },
    { hash: '#answers=yyn&name=%zz&at=2026', names: poll('yyn') },
    { hash: '#answers=yyn&name=%20&at=20260231T000000Z', names: poll('yyn') },
    {
      hash: '#answers=yyn&x=1&name=O%27Brien%2C%20%22Dev%22',
      names: poll('yyn', 'O\'Brien, "Dev"'),
    },
    {
      hash: '#class=yy,nn,',
      names: { students: [student('yy'), student('nn'), student('')], of: 3, scan: false },
    },
    { hash: '#class=', names: { students: [], of: 0, scan: false } },
    { hash: '#class=&names=', names: { students: [student('')], of: 1, scan: false } },
    {
      hash: '#class=yy,nn&names=Anna,',
      names: { students: [student('yy', { name: 'Anna' }), student('nn')], of: 2, scan: false },
    },
    {
      hash: "#class=y%26y&names=O'Brien%2C%20Dev",
      names: { students: [student('y%26y', { name: "O'Brien, Dev" })], of: 1, scan: false },
    },
    { hash: '#class=yy&names=%zz', names: { students: [student('yy')], of: 1, scan: false } },
    {
      hash:
        '#class=yy,nn&names=Ben%20Kurz,Gus&signed=Ana%20Lima,&at=20261224T091922Z,' +
        '&mails=ben%40x.de,&dates=,20261224T091922Z&read=q,w',
      names: {
        students: [
          student('yy', {
            name: 'Ben Kurz',
            own: 'Ana Lima',
            at: christmas,
            mail: 'ben@x.de',
            how: 'q',
          }),
          student('nn', { name: 'Gus', date: christmas, how: 'w' }),
        ],
        of: 2,
        scan: false,
      },
    },
    { hash: '#class=&scan=1', names: { students: [], of: 0, scan: true } },
    {
      hash: '#class=yy&names=Bo&scan=1',
      names: { students: [student('yy', { name: 'Bo' })], of: 1, scan: true },
    },
    {
      hash: '#class=yy&read=x&dates=soon&unknown=1',
      names: { students: [student('yy')], of: 1, scan: false },
    },
  ];
  for (const c of cases) assert.deepEqual(contents(`${page}${c.hash}`), c.names, c.hash);
});

test('a class address of many students is read as far as the first thousand', () => {
  const students = Array.from({ length: 50000 }, (_, k) => `y${k}`);
  const got = contents(`${page}#class=${students.join(',')}&names=${students.join(',')}`);
  assert.equal(got.of, 50000);
  assert.equal(got.students.length, 1000);
  assert.deepEqual(got.students[999], student('y999', { name: 'y999' }));
});

test('the addresses the page makes, from any address of its own', () => {
  for (const href of [page, `${page}#answers=yy`, `${page}#class=a,b`]) {
    assert.equal(pagebase(href), page);
    assert.equal(polladdress(href, 'yn'), `${page}#answers=yn`);
    const students = [
      { raw: 'yy', name: null },
      { raw: 'nn', name: null },
    ];
    assert.equal(classaddress(href, students), `${page}#class=yy,nn`);
    assert.equal(classaddress(href, []), `${page}#class=`);
  }
});

// Each case: the name a student gives and the moment the poll was finished, the link that the
// page makes of them, and what that link gives back.
test("the address that opens the scanner at this computer's own name, with the class", () => {
  const students = [{ raw: 'yy', name: 'Ana' }];
  const cases = [
    ['http://192.168.1.20:8000/agepoll-1.0.html', 'http://localhost:8000/agepoll-1.0.html'],
    [
      'http://10.0.0.5/7b/agepoll-1.0.html?lesson=3#answers=yy',
      'http://localhost/7b/agepoll-1.0.html?lesson=3',
    ],
    ['http://[fe80::1]:8080/agepoll.html#class=nn', 'http://localhost:8080/agepoll.html'],
  ];
  for (const [href, at] of cases) {
    assert.equal(scanaddress(href, students), `${at}#class=yy&names=Ana&scan=1`, href);
  }
});

test("a poll's link with its student's name and moment, and nothing after it that prose takes", () => {
  const cases = [
    { name: null, at: null, link: `${page}#answers=yn`, back: poll('yn') },
    { name: '  ', at: null, link: `${page}#answers=yn`, back: poll('yn') },
    {
      name: 'Ana Lima',
      at: christmas,
      link: `${page}#answers=yn&name=Ana%20Lima&at=20261224T091922Z`,
      back: poll('yn', 'Ana Lima', christmas),
    },
    {
      name: " O'Brien, Dev (7b)._*~! ",
      at: christmas + 999, // to the second
      link: `${page}#answers=yn&name=O%27Brien%2C%20Dev%20%287b%29%2E%5F%2A%7E%21&at=20261224T091922Z`,
      back: poll('yn', "O'Brien, Dev (7b)._*~!", christmas),
    },
    {
      name: 'Zoë & <b>#1</b>',
      at: null,
      link: `${page}#answers=yn&name=Zo%C3%AB%20%26%20%3Cb%3E%231%3C%2Fb%3E`,
      back: poll('yn', 'Zoë & <b>#1</b>'),
    },
    {
      name: 'half \ud83d',
      at: null,
      link: `${page}#answers=yn&name=half%20%EF%BF%BD`,
      back: poll('yn', 'half \ufffd'),
    },
  ];
  for (const c of cases) {
    const link = polladdress(page, 'yn', { name: c.name, at: c.at });
    assert.equal(link, c.link, c.name);
    assert.match(link, /[\w%]$/, `${c.name}: a link that ends in what prose leaves to it`);
    assert.deepEqual(contents(link), c.back, c.name);
  }
});

test('a moment as a link writes it, and what is no moment', () => {
  assert.equal(stamp(christmas), '20261224T091922Z');
  assert.equal(stamp(null), '');
  for (const [ms, text] of [
    [Date.UTC(2027, 0, 3, 4, 5, 6), '20270103T040506Z'],
    [Date.UTC(1969, 6, 20, 20, 17, 40, 500), '19690720T201740Z'],
    [Date.UTC(999, 11, 31, 23, 59, 59), '09991231T235959Z'],
    [Date.UTC(1000, 0, 1), '10000101T000000Z'],
    [Date.UTC(9999, 11, 31, 23, 59, 59, 999), '99991231T235959Z'],
  ]) {
    assert.equal(stamp(ms), text, text);
  }
  for (const text of ['20261224T091922Z', '20000229T000000Z']) {
    assert.equal(stamp(unstamp(text)), text);
  }
  for (const text of ['', '2026', '20261324T000000Z', '20260230T000000Z', '20261224T246000Z']) {
    assert.equal(unstamp(text), null, text);
  }
  assert.deepEqual(linked('yy&at=20261224T091922Z&name=Bo'), {
    raw: 'yy',
    own: 'Bo',
    at: christmas,
  });
  // A name as a link holds it: percent-encoded, where + is a plus, as a phone's keyboard typed it,
  // and no control that turns round the text around it.
  const names = [
    ['Ana+Lima', 'Ana+Lima'],
    ['Ana%2BLima', 'Ana+Lima'],
    ['Ana%20Lima', 'Ana Lima'],
    ['%E2%80%AEAna%E2%80%AC', 'Ana'],
    ['%E2%81%A7Ana%E2%81%A9%20Lima', 'Ana Lima'],
    ['%E2%80%AE', null],
  ];
  for (const [written, own] of names) assert.equal(linked(`yy&name=${written}`).own, own, written);
});

test("a class's address keeps its students' names, whatever they hold", () => {
  const students = [
    { raw: 'yyyn', name: 'Anna' },
    { raw: 'Y%20n&x', name: null },
    { raw: 'nn', name: 'O\'Brien, "Dev" & co' },
    { raw: 'yn', name: '=cmd|/c calc' },
    { raw: '', name: 'Zoë, 50% <b>' },
    { raw: 'y,n#y é', name: 'half an emoji \ud83d' },
  ];
  const address = classaddress(page, students);
  assert.equal(address.split('#').length, 2, address);
  assert.equal(address.split('&names=').length, 2, address);
  const back = contents(address).students;
  assert.deepEqual(
    back.map((s) => s.name),
    [...students.map((s) => s.name).slice(0, 5), 'half an emoji \ufffd'],
  );
  assert.deepEqual(
    back.map((s) => bytes(s.raw)),
    students.map((s) => bytes(s.raw)),
  );
});

test('the bytes of a string of answers, decoded as the program takes them', () => {
  const cases = [
    { raw: 'yn', bytes: [0x79, 0x6e] },
    { raw: 'Y%20n', bytes: [0x59, 0x20, 0x6e] },
    { raw: '%C3%A9y', bytes: [0xc3, 0xa9, 0x79] }, // UTF-8, as a terminal sends it
    { raw: '%0D%0A', bytes: [13, 10] },
    { raw: '', bytes: [] },
    { raw: '%zz', bytes: null }, // undecodable
    { raw: '%', bytes: null },
    { raw: 'y%E0%A4%A', bytes: null },
  ];
  for (const c of cases) assert.deepEqual(bytes(c.raw), c.bytes, c.raw);
});

test('a class address holds at most a thousand students, and at most 1 MiB', () => {
  const long = 'x'.repeat(100 * 1024);
  const cases = [
    { name: 'a few', students: Array(3).fill({ raw: 'yn', name: 'Anna' }), fit: 3 },
    {
      name: 'more than a thousand',
      students: Array(1200).fill({ raw: 'yn', name: null }),
      fit: 1000,
    },
    { name: '25 names of 100 KB', students: Array(25).fill({ raw: 'yn', name: long }), fit: 10 },
    { name: 'one link too long', students: [{ raw: long.repeat(11), name: null }], fit: 0 },
    {
      name: 'names, mails and dates of 100 KB',
      students: Array(25).fill({ raw: 'yn', name: long, mail: long, date: christmas }),
      fit: 5,
    },
  ];
  for (const c of cases) {
    const count = fitting(page, c.students);
    assert.equal(count, c.fit, c.name);
    assert.ok(classaddress(page, c.students.slice(0, count)).length <= longestaddress, c.name);
    if (count < c.students.length && count < 1000) {
      assert.ok(classaddress(page, c.students.slice(0, count + 1)).length > longestaddress, c.name);
    }
  }
});

// Three students, the last one's name of the length that makes their class's address exactly
// as long as an address may be, and one character more.
test("a class address's cap: exactly at its limit, and one character past it", () => {
  for (const lists of [
    { name: 'Anna' },
    { name: 'Anna', mail: 'a@x', date: christmas, how: 'w', own: 'Ana', at: christmas },
  ]) {
    const two = [
      { raw: 'yyyn', ...lists },
      { raw: 'nn', ...lists },
    ];
    const short = classaddress(page, [...two, { raw: 'y', ...lists, name: 'x' }]).length;
    for (const [over, fit] of [
      [0, 3],
      [1, 2],
    ]) {
      const name = 'x'.repeat(1 + longestaddress - short + over);
      const all = [...two, { raw: 'y', ...lists, name }];
      assert.equal(classaddress(page, all).length, longestaddress + over);
      assert.equal(fitting(page, all), fit, `${Object.keys(lists).length} lists, ${over} over`);
    }
  }
});

const moments = fc.option(
  fc.integer({ min: 0, max: 4e12 }).map((ms) => Math.floor(ms / 1000) * 1000),
);
const students = fc.array(
  fc.record({
    raw: text(30),
    name: fc.option(text(30)),
    own: fc.option(text(30)),
    at: moments,
    mail: fc.option(text(20)),
    date: moments,
    how: fc.constantFrom('', 'w', 'q', 'u'),
  }),
  { maxLength: 12 },
);

test("any students with anything said of them come back from their class's address", () => {
  const back = (value) => (value ? wellformed(value) : null);
  // A name without the controls that turn round the text beside it.
  const unturned = (value) => back(value)?.replace(/[\u202a-\u202e\u2066-\u2069]/g, '') || null;
  fc.assert(
    fc.property(students, (all) => {
      const read = contents(classaddress(page, all));
      assert.equal(read.of, all.length);
      assert.deepEqual(
        read.students.map(({ raw, ...rest }) => ({ bytes: bytes(raw), ...rest })),
        all.map(({ raw, name, own, mail, ...rest }) => ({
          bytes: bytes(raw),
          name: unturned(name),
          own: unturned(own),
          mail: back(mail),
          ...rest,
        })),
      );
    }),
    { numRuns: 500 },
  );
});

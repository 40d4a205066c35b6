// The page's addresses: what an address names, a class's with its names, the bytes that a string
// of answers gives the program, and how many students a class's address can hold; and for any
// students with any names, a class's address that gives them back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  classaddress,
  fitting,
  keys,
  named,
  pagebase,
  polladdress,
  whole,
} from '../../../web/links.js';
import { fc, text } from './arbitrary.mjs';

const page = 'file:///home/teacher/agepoll-1.0.html';
const bytes = (raw) => (keys(raw) === null ? null : [...keys(raw)]);

test('what an address names', () => {
  const cases = [
    { hash: '', names: { answers: '' } },
    { hash: '#', names: { answers: '' } },
    { hash: '#answers=yyn', names: { answers: 'yyn' } },
    { hash: '#answers=', names: { answers: '' } },
    { hash: '#answers=Y%20y,n', names: { answers: 'Y%20y,n' } },
    { hash: '#answers=a#b', names: { answers: 'a#b' } },
    { hash: '#other=yy', names: { answers: '' } },
    {
      hash: '#class=yy,nn,',
      names: {
        students: [
          { raw: 'yy', name: null },
          { raw: 'nn', name: null },
          { raw: '', name: null },
        ],
        of: 3,
      },
    },
    { hash: '#class=', names: { students: [], of: 0 } },
    { hash: '#class=&names=', names: { students: [{ raw: '', name: null }], of: 1 } },
    {
      hash: '#class=yy,nn&names=Anna,',
      names: {
        students: [
          { raw: 'yy', name: 'Anna' },
          { raw: 'nn', name: null },
        ],
        of: 2,
      },
    },
    {
      hash: "#class=y%26y&names=O'Brien%2C%20Dev",
      names: { students: [{ raw: 'y%26y', name: "O'Brien, Dev" }], of: 1 },
    },
    { hash: '#class=yy&names=%zz', names: { students: [{ raw: 'yy', name: null }], of: 1 } },
  ];
  for (const c of cases) assert.deepEqual(named(`${page}${c.hash}`), c.names, c.hash);
});

test('a class address of many students is read as far as the first thousand', () => {
  const students = Array.from({ length: 50000 }, (_, k) => `y${k}`);
  const got = named(`${page}#class=${students.join(',')}&names=${students.join(',')}`);
  assert.equal(got.of, 50000);
  assert.equal(got.students.length, 1000);
  assert.deepEqual(got.students[999], { raw: 'y999', name: 'y999' });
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
  const back = named(address).students;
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
  ];
  for (const c of cases) {
    const count = fitting(page, c.students);
    assert.equal(count, c.fit, c.name);
    assert.ok(classaddress(page, c.students.slice(0, count)).length <= 1024 * 1024, c.name);
    if (count < c.students.length && count < 1000) {
      assert.ok(classaddress(page, c.students.slice(0, count + 1)).length > 1024 * 1024);
    }
  }
});

const students = fc.array(
  fc.record({
    raw: text(30),
    name: fc.option(text(30)),
  }),
  { maxLength: 12 },
);

test("any students with any names come back from their class's address", () => {
  fc.assert(
    fc.property(students, (all) => {
      const back = named(classaddress(page, all));
      assert.equal(back.of, all.length);
      assert.deepEqual(
        back.students.map(({ raw, name }) => ({ bytes: bytes(raw), name })),
        all.map(({ raw, name }) => ({ bytes: bytes(raw), name: name ? whole(name) : null })),
      );
    }),
    { numRuns: 500 },
  );
});

// The page's addresses: what an address names, a class's with its names, the bytes that a string
// of answers gives the program, the links found in a paste with who sent them, and the first
// thousand of a class.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { base, classof, first, found, keys, named, poll, sender } from '../../../web/links.js';

const page = 'file:///home/teacher/agepoll-1.0.html';

test('what an address names', () => {
  const cases = [
    { hash: '', names: { answers: '' } },
    { hash: '#', names: { answers: '' } },
    { hash: '#answers=yyn', names: { answers: 'yyn' } },
    { hash: '#answers=', names: { answers: '' } },
    { hash: '#answers=Y%20y,n', names: { answers: 'Y%20y,n' } },
    { hash: '#class=yy,nn,', names: { students: [{ raw: 'yy', name: null },
                                                  { raw: 'nn', name: null },
                                                  { raw: '', name: null }] } },
    { hash: '#class=', names: { students: [{ raw: '', name: null }] } },
    { hash: '#class=yy,nn&names=Anna,', names: { students: [{ raw: 'yy', name: 'Anna' },
                                                            { raw: 'nn', name: null }] } },
    { hash: '#class=y%26y&names=O\'Brien%2C%20Dev', names: { students: [
      { raw: 'y%26y', name: "O'Brien, Dev" }] } },
    { hash: '#class=yy&names=%zz', names: { students: [{ raw: 'yy', name: null }] } },
    { hash: '#other=yy', names: { answers: '' } },
    { hash: '#answers=a#b', names: { answers: 'a#b' } },
  ];
  for (const c of cases) assert.deepEqual(named(`${page}${c.hash}`), c.names, c.hash);
});

test('the addresses the page makes, from any address of its own', () => {
  for (const href of [page, `${page}#answers=yy`, `${page}#class=a,b`]) {
    assert.equal(base(href), page);
    assert.equal(poll(href, 'yn'), `${page}#answers=yn`);
    assert.equal(classof(href, [{ raw: 'yy', name: null }, { raw: 'nn', name: null }]),
                 `${page}#class=yy,nn`);
  }
});

test("a class's address keeps its students' names, whatever they hold", () => {
  const students = [
    { raw: 'yyyn', name: 'Anna' },
    { raw: 'Y%20n&x', name: null },
    { raw: 'nn', name: 'O\'Brien, "Dev" & co' },
    { raw: 'yn', name: '=cmd|/c calc' },
    { raw: '', name: 'Zoë, 50% <b>' },
  ];
  const address = classof(page, students);
  assert.equal(address.split('#')[1].split('&names=').length, 2, address);
  assert.deepEqual(named(address).students, students.map((s) => ({ ...s,
    raw: s.raw.replaceAll('&', '%26') })));
  assert.deepEqual(keys(named(address).students[1].raw), keys(students[1].raw));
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
  for (const c of cases) assert.deepEqual(keys(c.raw), c.bytes, c.raw);
});

test('who sent a line, in the chats that classes use', () => {
  const cases = [
    { line: '[24/12/2026, 09:01:22] Anna Berg: mine x.html#answers=yy', name: 'Anna Berg' },
    { line: "[12/24/26, 9:01 AM] O'Brien, Dev: here: #answers=yy", name: "O'Brien, Dev" },
    { line: '09:01:22 From Cleo to Everyone: #answers=yy', name: 'Cleo' },
    { line: '9:01 AM From Dan Li to Everyone : #answers=yy', name: 'Dan Li' },
    { line: '10:15:03 From  "=1+1"  to  Everyone: #answers=yy', name: '"=1+1"' },
    { line: 'Eve: #answers=yy', name: 'Eve' },
    { line: '=HYPERLINK("x"): #answers=yy', name: '=HYPERLINK("x")' },
    { line: `${page}#answers=yy`, name: null },
    { line: '#answers=yy', name: null },
    { line: '<img src=x onerror="y">#answers=yy', name: null },
    { line: 'https://school.example/agepoll.html#answers=yy', name: null },
  ];
  for (const c of cases) assert.equal(sender(c.line), c.name, c.line);
});

test('every link in a paste, to the first space, comma, quote or angle bracket, with its sender',
     () => {
  const cases = [
    { text: '', found: [] },
    { text: 'no links here, #answer=yy', found: [] },
    { text: `[09:01] Anna: ${page}#answers=yyn ok?`, found: [['Anna', 'yyn']] },
    { text: 'Ben: <a href="x.html#answers=nn">here</a>', found: [['Ben', 'nn']] },
    { text: "Cleo: '#answers=yy' and \"#answers=nn\"", found: [['Cleo', 'yy'], ['Cleo', 'nn']] },
    { text: '#answers=yy,#answers=nn\t#answers=\n#answers=%3Cb',
      found: [[null, 'yy'], [null, 'nn'], [null, ''], [null, '%3Cb']] },
    { text: 'Dev: #answers=y<script>\r\nEve: x', found: [['Dev', 'y']] },
  ];
  for (const c of cases) {
    assert.deepEqual(found(c.text).map(({ name, raw }) => [name, raw]), c.found, c.text);
  }
});

test('a class shows its first thousand students, and says of how many', () => {
  for (const count of [0, 1, 999, 1000, 1001, 1200]) {
    const students = Array.from({ length: count }, (_, k) => ({ raw: String(k), name: null }));
    const { students: shown, of } = first(students);
    assert.equal(of, count);
    assert.deepEqual(shown, students.slice(0, 1000));
  }
});

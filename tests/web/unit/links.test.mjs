// The page's addresses: what an address names, the bytes that a string of answers gives the
// program, the links found in a paste, and the first thousand of a class.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { base, classof, first, found, keys, named, poll } from '../../../web/links.js';

const page = 'file:///home/teacher/agepoll-1.0.html';

test('what an address names', () => {
  const cases = [
    { hash: '', names: { answers: '' } },
    { hash: '#', names: { answers: '' } },
    { hash: '#answers=yyn', names: { answers: 'yyn' } },
    { hash: '#answers=', names: { answers: '' } },
    { hash: '#answers=Y%20y,n', names: { answers: 'Y%20y,n' } },
    { hash: '#class=yy,nn,', names: { strings: ['yy', 'nn', ''] } },
    { hash: '#class=', names: { strings: [''] } },
    { hash: '#other=yy', names: { answers: '' } },
    { hash: '#answers=a#b', names: { answers: 'a#b' } },
  ];
  for (const c of cases) assert.deepEqual(named(`${page}${c.hash}`), c.names, c.hash);
});

test('the addresses the page makes, from any address of its own', () => {
  for (const href of [page, `${page}#answers=yy`, `${page}#class=a,b`]) {
    assert.equal(base(href), page);
    assert.equal(poll(href, 'yn'), `${page}#answers=yn`);
    assert.equal(classof(href, ['yy', 'nn']), `${page}#class=yy,nn`);
  }
});

test('the bytes of a string of answers, decoded as the program takes them', () => {
  const cases = [
    { raw: 'yn', bytes: [0x79, 0x6e] },
    { raw: 'Y%20n', bytes: [0x59, 0x20, 0x6e] },
    { raw: '%C3%A9y', bytes: [0xc3, 0xa9, 0x79] }, // UTF-8, as a terminal sends it
    { raw: '%0D%0A', bytes: [13, 10] },
    { raw: '', bytes: [] },
    { raw: '%zz', bytes: [] }, // undecodable: none at all
    { raw: '%', bytes: [] },
    { raw: 'y%E0%A4%A', bytes: [] },
  ];
  for (const c of cases) assert.deepEqual(keys(c.raw), c.bytes, c.raw);
});

test('every link in a paste, to the first space, comma, quote or angle bracket', () => {
  const cases = [
    { text: '', found: [] },
    { text: 'no links here, #answer=yy', found: [] },
    { text: `[09:01] Anna: ${page}#answers=yyn ok?`, found: ['yyn'] },
    { text: '<a href="x.html#answers=nn">here</a>', found: ['nn'] },
    { text: "'#answers=yy' and \"#answers=nn\"", found: ['yy', 'nn'] },
    { text: '#answers=yy,#answers=nn\t#answers=\n#answers=%3Cb', found: ['yy', 'nn', '', '%3Cb'] },
    { text: '#answers=y<script>', found: ['y'] },
  ];
  for (const c of cases) assert.deepEqual(found(c.text), c.found, c.text);
});

test('a class shows its first thousand strings, and says of how many', () => {
  for (const count of [0, 1, 999, 1000, 1001, 1200]) {
    const strings = Array.from({ length: count }, (_, k) => String(k));
    const { strings: shown, of } = first(strings);
    assert.equal(of, count);
    assert.deepEqual(shown, strings.slice(0, 1000));
  }
});

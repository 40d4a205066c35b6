// The links in a paste with who sent them: the chats that classes use, a link to the next white
// space, comma, quote, angle bracket or #, and any text at all read without a throw.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { found, sender } from '../../../web/chat.js';
import { char, fc } from './arbitrary.mjs';

const page = 'file:///home/teacher/agepoll-1.0.html';

test('who sent a line, in the chats that classes use', () => {
  const cases = [
    { line: '[24/12/2026, 09:01:22] Anna Berg: mine x.html#answers=yy', name: 'Anna Berg' },
    { line: "[12/24/26, 9:01 AM] O'Brien, Dev: here: #answers=yy", name: "O'Brien, Dev" },
    { line: '09:01:22 From Cleo to Everyone: #answers=yy', name: 'Cleo' },
    { line: '9:01 AM From Dan Li to Everyone : #answers=yy', name: 'Dan Li' },
    { line: '10:15:03 From  "=1+1"  to  Everyone: #answers=yy', name: '"=1+1"' },
    { line: '10:15:03 From Bo to Ann to Everyone: #answers=yy', name: 'Bo' },
    { line: 'Eve: #answers=yy', name: 'Eve' },
    { line: '=HYPERLINK("x"): #answers=yy', name: '=HYPERLINK("x")' },
    { line: 'half \ud83d: #answers=yy', name: 'half \ufffd' },
    { line: `${page}#answers=yy`, name: null },
    { line: '#answers=yy', name: null },
    { line: '<img src=x onerror="y">#answers=yy', name: null },
    { line: 'https://school.example/agepoll.html#answers=yy', name: null },
    { line: '[]   : #answers=yy', name: '[]' },
  ];
  for (const c of cases) assert.equal(sender(c.line), c.name, c.line);
});

test('every link in a paste, to the first space, comma, quote, angle bracket or #', () => {
  const cases = [
    { text: '', found: [] },
    { text: 'no links here, #answer=yy', found: [] },
    { text: `[09:01] Anna: ${page}#answers=yyn ok?`, found: [['Anna', 'yyn']] },
    { text: 'Ben: <a href="x.html#answers=nn">here</a>', found: [['Ben', 'nn']] },
    {
      text: 'Cleo: \'#answers=yy\' and "#answers=nn"',
      found: [
        ['Cleo', 'yy'],
        ['Cleo', 'nn'],
      ],
    },
    {
      text: '#answers=yy,#answers=nn\t#answers=\n#answers=%3Cb',
      found: [
        [null, 'yy'],
        [null, 'nn'],
        [null, ''],
        [null, '%3Cb'],
      ],
    },
    {
      text: 'x.html#answers=yyyy#answers=nnnn',
      found: [
        [null, 'yyyy'],
        [null, 'nnnn'],
      ],
    },
    { text: 'Dev: #answers=y<script>\r\nEve: x', found: [['Dev', 'y']] },
  ];
  for (const c of cases) {
    assert.deepEqual(
      found(c.text).map(({ name, raw }) => [name, raw]),
      c.found,
      c.text,
    );
  }
});

test('any text is read without a throw, each link a string of its own', () => {
  const text = fc.string({ unit: fc.oneof(char, fc.constant('#answers=')), maxLength: 200 });
  fc.assert(
    fc.property(text, (t) => {
      for (const { raw, name } of found(t)) {
        assert.equal(typeof raw, 'string');
        assert.ok(!/[\s,"'<>#]/.test(raw), raw);
        assert.ok(name === null || (typeof name === 'string' && name.length > 0));
      }
    }),
    { numRuns: 1000 },
  );
});

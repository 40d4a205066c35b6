// The links in a paste with who sent them: the chats and mails that classes use, each message
// over the lines that follow it, a link to the next white space, comma, quote, angle bracket or
// #, and any text at all read without a throw.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { found } from '../../../web/chat.js';
import { char, fc } from './arbitrary.mjs';

const page = 'file:///home/teacher/agepoll-1.0.html';
const lrm = '\u200e';

// Each case: a message as a chat or a mail writes it, with a link in it, and who sent it.
const formats = [
  { chat: '[24/12/2026, 09:01:22] Anna Berg: mine x.html#answers=yy', name: 'Anna Berg' },
  { chat: "[12/24/26, 9:01:22 AM] O'Brien, Dev: here: #answers=yy", name: "O'Brien, Dev" },
  { chat: `${lrm}[24.12.26, 09:01:22] ${lrm}Zoë Põder: #answers=yy`, name: 'Zoë Põder' },
  { chat: '[24/12/2026, 9:01:22\u202fPM] =1+1: #answers=yy', name: '=1+1' },
  { chat: '[24/12/2026,\u00a009:01:22] Nia: #answers=yy', name: 'Nia' },
  { chat: '24/12/2026, 9:01\u202fPM\u00a0- Oli Eng: #answers=yy', name: 'Oli Eng' },
  { chat: '[24/12/2026, 09:01:22] \u2068Pia Ruiz\u2069: #answers=yy', name: 'Pia Ruiz' },
  { chat: '\u2066[24/12/2026, 09:01:22]\u2069 \u2067Quin\u2069: #answers=yy', name: 'Quin' },
  { chat: '24/12/2026, 10:19 - Mia: #answers=yy', name: 'Mia' },
  { chat: '12/24/26, 10:19 AM - "Jo" Smith: #answers=yy', name: '"Jo" Smith' },
  { chat: '24.12.26, 10:19 - Tõnu, Ants: #answers=yy', name: 'Tõnu, Ants' },
  { chat: `${lrm}2026-12-24, 10:19 - ${lrm}Ali: #answers=yy`, name: 'Ali' },
  { chat: '24/12/2026, 10:19 - Messages are end-to-end encrypted. #answers=yy', name: null },
  { chat: '10:15:03 From Cleo to Everyone: #answers=yy', name: 'Cleo' },
  { chat: '9:01 AM From Dan Li to Everyone : #answers=yy', name: 'Dan Li' },
  { chat: '10:15:03 From Bo to Ann to Everyone: #answers=yy', name: 'Bo' },
  { chat: '10:15:03\t From  Eve Ek : #answers=yy', name: 'Eve Ek' },
  { chat: '[09:01] Finn: #answers=yy', name: 'Finn' },
  { chat: 'Gus: #answers=yy', name: 'Gus' },
  { chat: '=HYPERLINK("x"): #answers=yy', name: '=HYPERLINK("x")' },
  { chat: 'half \ud83d: #answers=yy', name: 'half \ufffd' },
  { chat: 'From: "O\'Brien, Dara" <dara@school.example>\n\n#answers=yy', name: "O'Brien, Dara" },
  { chat: 'From: "Say \\"Hi\\"" <hi@school.example>\n#answers=yy', name: 'Say "Hi"' },
  { chat: 'From: Ivo Ilves <ivo@school.example>\nSubject: mine\n#answers=yy', name: 'Ivo Ilves' },
  { chat: 'from: jaan@school.example\n#answers=yy', name: 'jaan@school.example' },
  { chat: `${page}#answers=yy`, name: null },
  { chat: '<img src=x onerror="y">#answers=yy', name: null },
  { chat: 'https://school.example/agepoll.html#answers=yy', name: null },
];

test('who sent a link, in each way that the chats and mails of classes write a message', () => {
  for (const c of formats) {
    assert.deepEqual(
      found(c.chat).map(({ name }) => name),
      [c.name],
      c.chat,
    );
  }
});

test("a message's next lines are its own, until the next message or mail begins", () => {
  const cases = [
    {
      text: '[24/12/2026, 09:01:22] Mia: here is mine\n#answers=yy\nsee: #answers=nn',
      names: ['Mia', null], // a second link of one message: whose, the page cannot tell
    },
    { text: '24/12/2026, 10:19 - Ali: mine\r\n\r\nx.html#answers=yy', names: ['Ali'] },
    { text: 'Gus: mine\n#answers=yy\nHal: #answers=nn', names: ['Gus', 'Hal'] },
    {
      text: '#answers=yy\n10:15:03 From Cleo to Everyone: hi\n#answers=nn',
      names: [null, 'Cleo'],
    },
    {
      text: 'From: Ivo <i@x>\nTo: teacher@x\nSubject: Re: mine\n\nHi: #answers=yy\nFrom: Uku <u@x>\n#answers=nn',
      names: ['Ivo', 'Uku'],
    },
    {
      text: '[24/12/2026, 09:01:22] Mia: hi\nFrom: Ivo <i@x>\n#answers=yy',
      names: ['Ivo'],
    },
  ];
  for (const c of cases) {
    assert.deepEqual(
      found(c.text).map(({ name }) => name),
      c.names,
      c.text,
    );
  }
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
    {
      text: 'Dev: #answers=y<script>\r\nEve: x',
      found: [['Dev', 'y']],
    },
    // The punctuation that prose puts after a link, which is never the link's.
    ...[
      '(#answers=yn)',
      '#answers=yn.',
      '#answers=yn;',
      '#answers=yn:',
      '#answers=yn!?',
      '[#answers=yn]',
      '{#answers=yn}',
      '**#answers=yn**',
      '_#answers=yn_',
      '#answers=yn\u200b',
      '#answers=yn\u2060 ok',
    ].map((text) => ({ text: `Fay: ${text}`, found: [['Fay', 'yn']] })),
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
  const text = fc.string({
    unit: fc.oneof(char, fc.constantFrom('#answers=', 'From: ', '] ', ' - ', ': ', '\n')),
    maxLength: 200,
  });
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

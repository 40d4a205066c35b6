// The teacher's loop as a class runs it: the page handed out by its QR code only where a phone
// can open it; a result sent from the laptop's network address, where the browser has no secure
// context, by Copy, mail or WhatsApp; the class gathered from the chats and mails that classes
// use, by the students' names, a student who sends twice counted once, late links added and a
// student taken out; and the class kept as a CSV and as a workbook that LibreOffice opens in
// German, held to the native program's degrees.
import assert from 'node:assert/strict';
import {
  contradiction,
  downloaded,
  load,
  nativerun,
  network,
  no,
  open,
  pageurl,
  paste,
  press,
  qrcodes,
  ranked,
  rows,
  served,
  signedpolls,
  stamped,
  test,
  violations,
  windowcodes,
  workbook,
  yes,
} from './browser.mjs';

const { parse } = await load('csv-parse/sync');

// The teacher's foot of the page opened, and Hand out pressed, once the poll has begun and the
// page stands still.
async function handout(page) {
  await page.wait(() => document.getElementById('told').textContent !== '');
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#handout-open');
  await page.wait(() => document.getElementById('handout').open);
}

// Each case: where the page is served and opened, and whether a phone could open it there.
const handouts = [
  { name: "this machine's address on its network", host: network, phone: true },
  { name: 'that address with a query', host: network, query: '?lesson=3&room=B%202', phone: true },
  {
    name: 'the address the server listens on',
    host: () => '0.0.0.0',
    phone: false,
    needs: ['unspecified'],
  },
  {
    name: 'an address too long for a code',
    host: network,
    query: `?lesson=${'x'.repeat(3000)}`,
    phone: true,
    toolong: true,
  },
  { name: 'localhost', host: () => 'localhost', phone: false },
  { name: 'the loopback', host: () => '127.0.0.1', phone: false },
];

for (const c of handouts) {
  test(
    `served at ${c.name}, Hand out shows a code only where a phone can open it`,
    { needs: c.needs ?? [] },
    async (t) => {
      const address = `${await served(t, c.host())}${c.query ?? ''}`;
      const page = await open(t, {
        viewport: { width: 1280, height: 720 },
        url: `${address}#answers=yy`,
      });
      await handout(page);
      const codes =
        c.phone && !c.toolong ? await windowcodes(page) : qrcodes(await page.screenshot());
      if (c.toolong) {
        assert.equal(await page.box('#handout-code svg'), null);
        assert.deepEqual(codes, []);
        assert.equal(
          await page.text('#handout-code'),
          "This page's address is too long for a QR code: opened from a shorter folder or " +
            'file name, or with a shorter query, it has one.',
        );
        assert.equal(await page.text('#handout-address'), `${address}#lang=en`);
      } else if (c.phone) {
        // The page in the teacher's language, whatever the phones' own.
        const box = await page.box('#handout-code svg');
        assert.ok(box.height >= 720 / 3, `the code ${box.height} px high`);
        assert.deepEqual(codes, [`${address}#lang=en`]);
      } else {
        assert.equal(await page.box('#handout-code svg'), null);
        assert.deepEqual(codes, []);
        const said = await page.text('#handout-address');
        const { port, pathname } = new URL(address);
        assert.match(said, /which no phone can open/);
        assert.ok(said.includes(`http://ADDRESS:${port}${pathname}`), said);
        assert.ok(said.includes('hostname -I'), said);
      }
      assert.deepEqual(await violations(page), [], 'axe-core');
      await page.press('Escape');
      await page.wait(() => !document.getElementById('handout').open);
      assert.equal(await page.focused(), 'handout-open');
      assert.deepEqual(await page.errors(), []);
    },
  );
}

test('opened from disk, Hand out shows no code but how to serve the page', async (t) => {
  const page = await open(t);
  await handout(page);
  assert.equal(await page.box('#handout-code svg'), null);
  assert.deepEqual(qrcodes(await page.screenshot()), []);
  assert.match(await page.text('#handout'), /python3 -m http\.server/);
  await press(page, '#handout-close');
  await page.wait(() => !document.getElementById('handout').open);
});

// The poll answered to its closing prompt at `url` with `answers`, with `share` in place of the
// browser's own Web Share, as a phone has it, or none where it is null.
async function answered(t, { url = pageurl(), share = null, viewport, answers = ranked } = {}) {
  const page = await open(t, { url, viewport });
  await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
  if (share !== null) {
    await page.eval((stub) => {
      window.agepollShared = [];
      Object.defineProperty(navigator, 'share', {
        configurable: true,
        value: stub
          ? (data) => {
              window.agepollShared.push(data);
              return Promise.resolve();
            }
          : undefined,
      });
    }, share);
  }
  for (const key of answers) await page.press(key);
  await page.wait(() => !document.getElementById('results').hidden);
  return page;
}

test("Share where the browser can share, the page's address with the answers", async (t) => {
  const from = Date.now();
  const page = await answered(t, { share: true });
  assert.equal(await page.hidden('#share'), false);
  assert.equal(await page.hidden('#mail'), true);
  await press(page, '#share');
  await page.wait(() => window.agepollShared.length === 1);
  const [shared] = await page.eval(() => window.agepollShared);
  assert.equal(stamped(shared.url, from), `${pageurl()}#answers=${ranked}`);
});

test("on the laptop's network address, with no secure context: Copy, mail and WhatsApp", async (t) => {
  const address = await served(t, network());
  const from = Date.now();
  const page = await answered(t, { url: address });
  const link = await page.eval(() => document.getElementById('written').value);
  assert.equal(stamped(link, from), `${address}#answers=${ranked}`);
  assert.deepEqual(
    await page.eval(() => [
      isSecureContext,
      Boolean(navigator.clipboard),
      Boolean(navigator.share),
    ]),
    [false, false, false],
  );
  assert.equal(await page.hidden('#share'), true);
  // Copy, read back where the browser copies: what is selected as its copy command runs.
  await page.eval(() => {
    document.addEventListener('copy', () => {
      const field = document.activeElement;
      window.agepollCopied = field.value.slice(field.selectionStart, field.selectionEnd);
    });
  });
  await press(page, '#copy');
  await page.wait(() => document.getElementById('copied').textContent === 'Copied.');
  assert.equal(await page.eval(() => window.agepollCopied), link);
  // Mail and WhatsApp, each carrying the link.
  const hrefs = await page.eval(() =>
    ['mail', 'whatsapp'].map((id) => document.getElementById(id).href),
  );
  const mail = new URL(hrefs[0]);
  assert.equal(mail.protocol, 'mailto:');
  assert.equal(mail.searchParams.get('body'), link);
  const whatsapp = new URL(hrefs[1]);
  assert.equal(`${whatsapp.origin}${whatsapp.pathname}`, 'https://wa.me/');
  assert.equal(whatsapp.searchParams.get('text'), link);
  // The link written out, selected whole by a tap.
  await press(page, '#written');
  await page.wait((whole) => {
    const field = document.getElementById('written');
    return field.value.slice(field.selectionStart, field.selectionEnd) === whole;
  }, link);
  assert.deepEqual(await page.errors(), []);
});

test(
  'after Finish on a phone, what sends the answers stands in view',
  { needs: ['phone'] },
  async (t) => {
    const viewport = { width: 390, height: 844 };
    const page = await answered(t, { viewport, url: await served(t, network()) });
    await press(page, '#finish');
    await page.wait(() => document.activeElement?.id === 'results-title');
    for (const selector of ['#written', '#copy', '#mail', '#whatsapp']) {
      const box = await page.box(selector);
      assert.ok(
        box && box.top >= 0 && box.bottom <= viewport.height,
        `${selector}: ${JSON.stringify(box)}`,
      );
    }
  },
);

// The chats and mails that classes use, each with a name that holds a comma, a quote, an accent
// or a leading =: as Android and iPhone export WhatsApp, Zoom in both its layouts, any other
// chat, and a mail; a link on a message's next line; and links left out. In a chat stamped with
// the time, a line that looks like "Name: text" goes on with the message before it.
const lrm = '\u200e';
const chat = [
  `Finn: #answers=${ranked} and #answers=${ranked.slice(0, 11)}`,
  `12/24/26, 9:01 AM - Anna Berg, 7b: mine ${pageurl()}#answers=${ranked}`,
  `${lrm}[24.12.26, 09:02:10] ${lrm}Zoë "Zo" Põder: here is mine`,
  `agepoll.html#answers=${contradiction}`,
  `10:15:03 From O'Brien, Dev to Everyone: #answers=${yes}`,
  `10:15:09\t From  =2+5 Mo : #answers=${no}`,
  '24/12/2026, 09:05 - Gus: #answers=',
  'From: "Hal, the Tall" <hal@school.example>',
  'Subject: Re: the poll',
  '',
  `Hi, mine: agepoll.html#answers=%zz and #answers=Y${ranked}`,
].join('\n');
const named = [
  ['Finn', ranked],
  ['Anna Berg, 7b', ranked],
  ['Zoë "Zo" Põder', contradiction],
  ["O'Brien, Dev", yes],
  ['=2+5 Mo', no],
  ['Hal, the Tall', `Y${ranked}`],
];
// Finn's and Hal's links left out are not said, as they count by their complete ones.
const status =
  '6 students. 1 link with fewer than 20 answers was left out: Gus: a link with no answers.';

// The class view as drawn: each student's name and answers, and what it says.
async function students(page) {
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  return page.eval(() => ({
    listed: [...document.querySelectorAll('#students li')].map((li) => [
      li.querySelector('.name')?.textContent ?? null,
      li.querySelector('a').textContent,
    ]),
    status: document.getElementById('class-status').textContent,
    hash: location.hash,
    injected: document.querySelectorAll('#class b, #class img, #class script').length,
  }));
}

test('a chat gathered by name, a student who sends twice counted once, and kept in the address', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  let got = await students(page);
  assert.deepEqual(got.listed, named);
  assert.equal(got.status, status);
  assert.equal(got.injected, 0);
  // The names stay with the class in its address: a reload shows them again.
  await page.reload();
  assert.deepEqual((await students(page)).listed, named);
  // Anna sends again, having mis-tapped: her later link counts, in its place, and the view says so.
  await paste(page, `12/24/26, 9:30 AM - Anna Berg, 7b: #answers=${no}`, '#more', '#add');
  await page.wait(() => document.getElementById('class-status').textContent.includes('replaced'));
  got = await students(page);
  assert.deepEqual(got.listed, [named[0], ...named.slice(2), ['Anna Berg, 7b', no]]);
  assert.match(
    got.status,
    /An earlier link was replaced by a later one of the same student: Anna Berg, 7b, of 24 Dec 2026, 09:01:00, by the one of 24 Dec 2026, 09:30:00\./,
  );
  // A line typed as Name: link never replaces: both count, and the view says so.
  await paste(page, `Finn: #answers=${no}`, '#more', '#add');
  await page.wait(() => document.querySelectorAll('#students li').length === 7);
  assert.match(
    (await students(page)).status,
    /2 links came under a name read from words alone, and each counts: Finn \(2 links\)\./,
  );
  // The same link again is no more than one sending, and Add says it added nobody; a link
  // without a name or a moment, pasted once more, neither.
  await paste(page, `12/24/26, 9:30 AM - Anna Berg, 7b: #answers=${no}`, '#more', '#add');
  await page.wait(() => document.getElementById('class-status').textContent.includes('again'));
  got = await students(page);
  assert.equal(got.listed.length, 7);
  assert.ok(!got.status.includes('Added:'), got.status);
  await paste(page, `#answers=${ranked}\n#answers=${ranked}`, '#more', '#add');
  await page.wait(() =>
    document.getElementById('class-status').textContent.startsWith('Added: 1 link'),
  );
  await paste(page, `#answers=${ranked}`, '#more', '#add');
  await page.wait(() => document.getElementById('class-status').textContent.includes('already'));
  got = await students(page);
  assert.equal(got.listed.length, 8);
  assert.match(
    got.status,
    /^\d+ students\. .*1 link that the class holds already was not added again\./,
  );
  assert.deepEqual(await page.errors(), []);
});

test('Add that brings a complete link takes its student off the left-out list', async (t) => {
  const page = await open(t);
  await paste(page, `Gus: #answers=yyyy\nIvy: #answers=${ranked}`);
  assert.equal(
    (await students(page)).status,
    '1 student. 1 link with fewer than 20 answers was left out: Gus: 4 of 20 answers.',
  );
  await paste(page, `Gus: #answers=${contradiction}`, '#more', '#add');
  await page.wait(() => document.querySelectorAll('#students li').length === 2);
  const got = await students(page);
  assert.equal(got.status, 'Added: Gus. 2 students.');
  assert.deepEqual(got.listed, [
    ['Ivy', ranked],
    ['Gus', contradiction],
  ]);
  assert.equal(await page.eval(() => document.getElementById('more').value), '');
});

test('Remove takes a student out: the count, the table, the address and the CSV follow', async (t) => {
  const page = await open(t);
  await paste(page, `#answers=${contradiction}\nAnn: #answers=${ranked}\nBo: #answers=${yes}`);
  await students(page);
  await page.eval(() => {
    document.querySelector('#class details').open = true;
  });
  await press(page, '#students li:nth-child(3) .remove'); // Bo
  await page.wait(() => document.querySelectorAll('#students li').length === 2);
  const got = await students(page);
  assert.deepEqual(got.listed, [
    [null, contradiction],
    ['Ann', ranked],
  ]);
  assert.equal(got.status, 'Taken out: Bo. 2 students.');
  assert.equal(got.hash, `#class=${contradiction},${ranked}&names=,Ann&read=,w`);

  // The focus on the Remove now in Bo's place, or before it where Bo was last.
  assert.equal(
    await page.eval(() => document.activeElement.getAttribute('aria-label')),
    'Remove Ann',
  );
  const { bytes } = await downloaded(page, '#download');
  assert.deepEqual(
    parse(bytes, { bom: true }).map((row) => row[0]),
    ['name', '', 'Ann'],
  );
  await page.reload();
  assert.deepEqual((await students(page)).listed, got.listed);
  assert.equal((await students(page)).status, '2 students.');
});

// Two Removes pressed one after the other, before the list is drawn again after the first, as
// two taps come faster than a slow laptop draws a class of 300: each takes out the student it
// stood beside, as the list showed.
test('two quick Removes take out the two students pressed', async (t) => {
  const page = await open(t);
  const names = Array.from({ length: 300 }, (_, k) => `Student ${k + 1}`);
  await paste(page, names.map((name) => `${name}: #answers=${ranked}`).join('\n'));
  await students(page);
  await page.eval(() => {
    document.querySelector('#class details').open = true;
  });
  // The second pressed in the same turn of the page as the first.
  await page.eval(() => {
    for (const who of ['Student 2', 'Student 4']) {
      document.querySelector(`[aria-label="Remove ${who}"]`).click();
    }
  });
  await page.wait(
    () =>
      document.getElementById('class-status').textContent.startsWith('Taken out: Student 4') &&
      document.querySelectorAll('#students li').length === 298,
    undefined,
    'two taken out',
  );
  const left = (await students(page)).listed.map(([name]) => name);
  assert.deepEqual(
    left,
    names.filter((name) => name !== 'Student 2' && name !== 'Student 4'),
  );
});

// A paste in which no link is found: said by its box, which keeps the paste and the focus, and
// nothing else changes; an edit of the box takes the words away.
test('a paste with no link says so by its box, and keeps it', async (t) => {
  const page = await open(t);
  await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
  const cases = [
    ['', 'Nothing was pasted: paste the links that the class sent.'],
    [
      'Ada: see you tomorrow, I answered all twenty\nhttps://school.example/timetable',
      "No poll's link was found in what was pasted: 2 lines of text, with 1 web address, none " +
        "of them a poll's link. A poll's link holds #answers= after the page's address, as Copy " +
        'link gives it.',
    ],
  ];
  for (const [text, said] of cases) {
    await paste(page, text);
    await page.wait((s) => document.getElementById('links-error').textContent === s, said, said);
    assert.deepEqual(
      await page.eval(() => [
        document.getElementById('links').value,
        document.getElementById('links').getAttribute('aria-invalid'),
        document.activeElement.id,
        document.getElementById('class').hidden,
        location.hash,
      ]),
      [text, 'true', 'links', true, ''],
    );
  }
  await page.press('x');
  await page.wait(() => document.getElementById('links-error').textContent === '');
  assert.equal(
    await page.eval(() => document.getElementById('links').hasAttribute('aria-invalid')),
    false,
  );
});

// What each counted student's row must hold, from the native program's degrees.
const wanted = () =>
  named.map(([name, answers]) => [
    name,
    answers,
    ...rows(nativerun(answers.replace(/^Y/, '')).out).flatMap((r) => [r.x, r.y, r.projection]),
  ]);

test('Download CSV: the class as a spreadsheet, held to the native program', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  await students(page);
  const { name, bytes } = await downloaded(page, '#download');
  assert.equal(name, 'agepoll-class.csv');
  const [head, ...read] = parse(bytes, { bom: true });
  assert.deepEqual(head.slice(0, 3), ['name', 'sent by', 'answers']);
  assert.equal(head.length, 18);
  assert.deepEqual(
    read,
    wanted().map(([who, answers, ...degrees]) => [
      who === '=2+5 Mo' ? "'=2+5 Mo" : who, // a formula's apostrophe keeps it text
      '', // each sent their own
      answers.replace(/^Y/, ''),
      ...degrees,
    ]),
  );
});

test('Download spreadsheet: a workbook that LibreOffice opens in German, every degree a number', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  await students(page);
  const { name, bytes } = await downloaded(page, '#download-xlsx');
  assert.equal(name, 'agepoll-class.xlsx');
  const [head, ...read] = workbook(bytes);
  assert.equal(head.length, 18);
  assert.ok(head.every((c) => c.type === 'string'));
  assert.equal(head[1].value, 'sent by');
  // An empty text cell, as a reader may read it: empty, or a string of nothing.
  const blank = (cell) => (cell.value === '' ? { type: 'string', value: '' } : cell);
  assert.deepEqual(
    read.map((row) => row.map(blank)),
    wanted().map(([who, answers, ...degrees]) => [
      { type: 'string', value: who },
      { type: 'string', value: '' },
      { type: 'string', value: answers.replace(/^Y/, '') },
      ...degrees.map((d) => ({ type: 'float', value: Number(d) })),
    ]),
  );
});

test("the page's own links, signed by the students who ran them here, pasted as mail and chats give them", async (t) => {
  const [ana, ben, again, cem] = await signedpolls(t, [
    ['Ana Lima', ranked],
    ['Ben Okafor', contradiction],
    ['Ben Okafor', yes],
    ['Cem', no],
  ]);
  // Cem's in a chat that names nobody; then Ben's correction, as a mail program lists a thread
  // newest first, quoting his first mail, and Ana's link sent on by Ben.
  const thread = [
    `Hier mein Link: ${cem}.`,
    'Von: Ben Okafor <ben@schule.example>',
    'Gesendet: Donnerstag, 24. Dezember 2026 10:31',
    'Betreff: AW: Umfrage',
    '',
    `Korrektur: ${again}`,
    `Und für Ana: ${ana}`,
    '',
    'Am 24.12.2026 um 10:21 schrieb Ben Okafor <ben@schule.example>:',
    `> ${ben}`,
  ].join('\r\n');
  const page = await open(t);
  await paste(page, thread);
  const got = await students(page);
  assert.deepEqual(got.listed, [
    ['Cem', no],
    ['Ben Okafor', yes],
    ['Ana Lima', ranked],
  ]);
  // Ana's link stands on a later line of Ben's mail than his own: it is Ana's by its own name,
  // and whether Ben sent it or a message the page does not know, the page cannot tell.
  assert.deepEqual(
    await page.eval(() =>
      [...document.querySelectorAll('#students .sender')].map((s) => s.textContent),
    ),
    [],
  );
  assert.match(
    got.status,
    /^3 students\. An earlier link was replaced by a later one of the same student: Ben Okafor, of /,
  );
  // A student's link in the class replays their answers under their name.
  const replay = await page.eval(() => document.querySelector('#students li:nth-child(3) a').href);
  assert.equal(replay, ana);
  assert.deepEqual(await page.errors(), []);
});

// The class's files where a browser blocks downloads as insecure, as Chromium does at a network
// address: the way to the same class at localhost, said beside them; from disk, nothing.
test("at the laptop's network address, the way to keep the class's files at localhost", async (t) => {
  const address = await served(t, network());
  const cases = [
    { url: address, said: true },
    { url: pageurl(), said: false },
  ];
  for (const c of cases) {
    const page = await open(t, { url: `${c.url}#class=${ranked},${yes}&names=Ann,Bo` });
    await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
    const got = await page.eval(() => ({
      shown: !document.getElementById('keep-here').hidden,
      link: document.querySelector('#keep-here a')?.href ?? null,
    }));
    const { port, pathname } = new URL(address);
    assert.deepEqual(
      got,
      c.said
        ? {
            shown: true,
            link: `http://localhost:${port}${pathname}#class=${ranked},${yes}&names=Ann,Bo`,
          }
        : { shown: false, link: null },
      c.url,
    );
    await page.close();
  }
});

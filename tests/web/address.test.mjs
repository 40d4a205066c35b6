// A poll held in its address: the answers so far after every answer, in place of the last; a
// reload that comes back where it was; and Back, which runs the program again with one answer
// fewer. All held to the native program's screen and degrees.
import assert from 'node:assert/strict';
import {
  answered,
  native,
  open,
  pageurl,
  pictured,
  press,
  ranked,
  rows,
  screen,
  shows,
  stamped,
  test,
  titles,
  upto,
} from './browser.mjs';

// The address's part after #, without the moment that a poll finished by a person's key holds.
const hash = (page) => page.eval(() => location.hash.replace(/&at=\d{8}T\d{6}Z$/, ''));
const unstamped = (want) => location.hash.replace(/&at=\d{8}T\d{6}Z$/, '') === want;
const entries = (page) => page.eval(() => history.length);

// The poll as the page shows it after these answers: the screen, the progress, the address and
// the picture's titles, all as the program has them.
async function at(page, answers, what) {
  const output = native(answers + (answers.length === 20 ? '' : 'x'));
  await shows(page, answers.length === 20 ? native(answers) : upto(output, answers.length));
  await pictured(page, answers.length);
  const shown = await page.eval(() =>
    [...document.querySelectorAll('#picture .person title')].map((t) => t.textContent).sort(),
  );
  assert.deepEqual(shown, titles(rows(native(answers))), `${what}: the picture`);
  assert.equal(
    await page.eval(() => document.getElementById('progress').value),
    answers.length,
    what,
  );
  // No answer at all is the page's own address, or one that holds no answer; the address
  // follows with the frame.
  try {
    await page.wait(
      (want) => (location.hash.replace(/&at=\d{8}T\d{6}Z$/, '') || '#answers=') === want,
      `#answers=${answers}`,
    );
  } catch {
    assert.equal((await hash(page)) || '#answers=', `#answers=${answers}`, `${what}: address`);
  }
}

test('after every answer the address holds the answers so far, in place of the last', async (t) => {
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  const before = await entries(page);
  assert.equal(await hash(page), '');
  const from = Date.now();
  for (let q = 0; q < 20; q++) {
    await page.press(ranked[q]);
    await answered(page, q + 1);
    await page.wait(unstamped, `#answers=${ranked.slice(0, q + 1)}`);
  }
  assert.equal(await entries(page), before, "the browser's Back would step through answers");
  await page.press('x');
  // With the moment the last answer finished it, once that is given.
  assert.equal(stamped(await page.eval(() => location.hash), from), `#answers=${ranked}`);
});

test('a reload comes back at the same question with the same picture and progress', async (t) => {
  for (const count of [1, 7, 19, 20]) {
    const page = await open(t);
    for (const key of ranked.slice(0, count)) await page.press(key);
    await at(page, ranked.slice(0, count), `before the reload at ${count}`);
    await page.reload();
    await at(page, ranked.slice(0, count), `after the reload at ${count}`);
    if (count < 20) {
      await page.press(ranked[count]); // and goes on from there
      await at(page, ranked.slice(0, count + 1), `after the reload at ${count}, one more`);
    }
    assert.deepEqual(await page.errors(), []);
    await page.close();
  }
});

test('Back takes the last answer back, during the poll and at the closing prompt', async (t) => {
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  assert.equal(
    await page.eval(() => document.getElementById('back').disabled),
    true,
    'Back before any answer',
  );
  // What is typed, and then Back pressed, or a key that the program drops.
  const steps = [
    { type: 'yyyyn', then: 'back' },
    { type: 'y', then: 'back' },
    { type: '', then: 'Backspace' },
    { type: ranked.slice(4), then: 'back' }, // at the closing prompt
    { type: ranked[19], then: 'back' },
  ];
  let given = '';
  for (const s of steps) {
    for (const key of s.type) await page.press(key);
    given += s.type;
    await at(page, given, `before ${s.then} after ${given}`);
    if (s.then === 'back') {
      await press(page, '#back');
      given = given.slice(0, -1);
    } else {
      await page.press(s.then);
    }
    await at(page, given, `after ${s.then}`);
  }
  // Back to no answers at all: Back cannot go further.
  for (let k = given.length; k > 0; k--) await press(page, '#back');
  await at(page, '', 'back to the start');
  assert.equal(await page.eval(() => document.getElementById('back').disabled), true);
  // After the final key the poll is over, and there is no way back.
  for (const key of ranked) await page.press(key);
  await shows(page, native(ranked));
  await page.press('x');
  await page.wait(
    () =>
      document.getElementById('status').textContent ===
      'The poll is over. Its results stand below.',
  );
  assert.equal(await page.hidden('#back'), true);
  assert.equal(await screen(page), native(`${ranked}x`));
  await page.wait(unstamped, `#answers=${ranked}`); // with the frame

  assert.deepEqual(await page.errors(), []);
});

test('a link opened keeps its answers in the address as letters, and Back works from it', async (t) => {
  const page = await open(t, { url: `${pageurl()}#answers=Yy%20yyN${'n'}` });
  await at(page, 'yyyn', 'opened');
  await press(page, '#back');
  await at(page, 'yyy', 'after Back');
});

// Links that the program reads far into, or not to their end: the poll goes on from where they
// leave it, and the address then holds the letters alone.
const links = [
  {
    name: 'a megabyte of keys that the program drops, then answers',
    hash: `${'x'.repeat(1000000)}${ranked.slice(0, 7)}`,
    letters: ranked.slice(0, 7),
    status: '',
  },
  {
    name: 'more after the final key, left unread and said so',
    hash: `${ranked}x${'y'.repeat(5000)}`,
    letters: ranked,
    status:
      'The poll is over. Its results stand below. Its link held 5000 bytes more, left unread.',
  },
];
for (const c of links) {
  test(`a link with ${c.name}`, async (t) => {
    const page = await open(t, { url: `${pageurl()}#answers=${c.hash}` });
    await shows(page, c.status ? native(`${ranked}x`) : upto(native(`${c.hash}q`), 7));
    await page.wait((want) => location.hash === want, `#answers=${c.letters}`);
    assert.equal(await page.text('#status'), c.status);
    assert.deepEqual(await page.errors(), []);
  });
}

// The ways about the page, as one journey: each row an action, then the view it shows, the
// address, how many answers the poll holds and where the focus stands. Back runs the program
// again; the browser's Back and Forward, a link and an address typed in the page each show
// what the address names.
import assert from 'node:assert/strict';
import {
  contradiction,
  native,
  open,
  pageurl,
  paste,
  press,
  ranked,
  shows,
  test,
} from './browser.mjs';

const type = (keys) => async (page) => {
  for (const key of keys) await page.press(key);
};
const run = (fn, arg) => (page) => page.eval(fn, arg);
const classhash = `#class=${ranked},${contradiction}`;

// `focus`, where given: the id of the element that holds it; `answers`, in a poll.
const journey = [
  { action: 'opened from disk', do: () => {}, view: 'poll', hash: '', answers: 0 },
  { action: 'five answers', do: type('yyyyn'), view: 'poll', hash: '#answers=yyyyn', answers: 5 },
  {
    action: 'Back',
    do: (page) => press(page, '#back'),
    view: 'poll',
    hash: '#answers=yyyy',
    answers: 4,
    focus: 'back',
  },
  {
    action: 'Back twice at once: the second during the replay that the first starts',
    do: run(() => {
      const back = document.getElementById('back');
      back.click();
      back.click();
    }),
    view: 'poll',
    hash: '#answers=yy',
    answers: 2,
    focus: 'back',
  },
  {
    action: 'Back',
    do: (page) => press(page, '#back'),
    view: 'poll',
    hash: '#answers=y',
    answers: 1,
    focus: 'back',
  },
  {
    action: 'Back to no answers: Back is disabled, and the focus goes on to Yes',
    do: (page) => press(page, '#back'),
    view: 'poll',
    hash: '#answers=',
    answers: 0,
    focus: 'yes',
  },
  {
    action: 'a class pasted and shown',
    do: (page) => paste(page, `#answers=${ranked} #answers=${contradiction}`),
    view: 'class',
    hash: classhash,
    focus: 'class-title',
  },
  {
    action: "the browser's Back",
    do: run(() => history.back()),
    view: 'poll',
    hash: '#answers=',
    answers: 0,
  },
  {
    action: "the browser's Forward",
    do: run(() => history.forward()),
    view: 'class',
    hash: classhash,
  },
  {
    action: 'Run a poll of your own: the focus on Yes',
    do: (page) => press(page, '#own'),
    view: 'poll',
    hash: '',
    answers: 0,
    focus: 'yes',
  },
  { action: "the browser's Back", do: run(() => history.back()), view: 'class', hash: classhash },
  {
    action: "a student's link followed",
    do: async (page) => {
      await run(() => {
        document.querySelector('#class details').open = true;
      })(page);
      await press(page, '#students li:first-child a');
    },
    view: 'poll',
    hash: `#answers=${ranked}`,
    answers: 20,
  },
  {
    action: 'an address changed in the page',
    do: run(() => (location.hash = '#answers=nyn')),
    view: 'poll',
    hash: '#answers=nyn',
    answers: 3,
  },
];

// What the page shows once it has settled on the row's view.
const settled = (page, row) =>
  page.wait(
    ({ view, hash, answers }) => {
      const seen = (node) => node.getClientRects().length > 0;
      const shown = seen(document.getElementById('class'))
        ? 'class'
        : seen(document.querySelector('.stage'))
          ? 'poll'
          : 'none';
      const count = document.getElementById('progress').value;
      if (shown !== view || location.hash !== hash) return false;
      if (view === 'class') return document.getElementById('class').dataset.drawn !== undefined;
      return count === answers && document.getElementById('counted').textContent.startsWith(count);
    },
    { view: row.view, hash: row.hash, answers: row.answers },
    `${row.view} at ${row.hash}`,
  );

test("the ways about the page: Back, the browser's Back and Forward, links and addresses", async (t) => {
  const page = await open(t);
  for (const row of journey) {
    await row.do(page);
    await settled(page, row).catch(async () => {
      const now = await page.eval(() => [location.hash, document.getElementById('progress').value]);
      assert.fail(`${row.action}: not ${row.view} at "${row.hash}"; at ${JSON.stringify(now)}`);
    });
    if (row.focus) assert.equal(await page.focused(), row.focus, `${row.action}: the focus`);
  }
  assert.deepEqual(await page.errors(), []);
});

test('Copy puts the link of the answers on the clipboard', { needs: ['clipboard'] }, async (t) => {
  const page = await open(t, { url: `${pageurl()}#answers=${ranked}`, clipboard: true });
  await shows(page, native(ranked));
  await press(page, '#copy');
  await page.wait(() => document.getElementById('copied').textContent === 'Copied.');
  assert.equal(
    await page.eval(() => navigator.clipboard.readText()),
    `${pageurl()}#answers=${ranked}`,
  );
});

// The results as the page shows them beside the screen: the table as a real table, the answers
// given, and a link that holds them and replays them.
import assert from 'node:assert/strict';
import {
  contradiction,
  native,
  open,
  over,
  press,
  pageurl,
  questions,
  ranked,
  rows,
  screen,
  shows,
  stamped,
  test,
  upto,
  windowcodes,
} from './browser.mjs';

async function shown(page) {
  return page.eval(() => ({
    caption: document.querySelector('#results caption')?.textContent.trim(),
    heads: [...document.querySelectorAll('#results thead th')].map((th) => th.textContent),
    cells: [...document.querySelectorAll('#rows tr')].map((tr) =>
      [...tr.children].map((cell) => `${cell.tagName}:${cell.textContent}`),
    ),
    given: [...document.querySelectorAll('#given li')].map((li) => li.textContent),
    link: document.getElementById('written').value,
  }));
}

// What the page must show for the bytes the program took.
function expected(bytes, answers) {
  const output = native(bytes);
  return {
    cells: rows(output).map((r) => [
      `TH:${r.person}`,
      `TD:${r.x}`,
      `TD:${r.y}`,
      `TD:(${r.x},${r.y})`,
      `TD:${r.projection}`,
    ]),
    given: questions(output).map((q, k) => `${q} ${answers[k] === 'y' ? 'yes' : 'no'}`),
    link: `${pageurl()}#answers=${answers}`,
  };
}

test('the table, the answers given and the link, with stray keys that answer nothing', async (t) => {
  const page = await open(t);
  const from = Date.now();
  const keys = [];
  for (let q = 0; q < 20; q++) keys.push(q % 3 ? '' : 'Shift+Y', 'Enter', contradiction[q]);
  for (const key of keys.filter(Boolean)) await page.press(key);
  const bytes = [...contradiction].map((a, q) => `${q % 3 ? '' : 'Y'}\r${a}`).join('');
  await shows(page, native(bytes));
  const got = await shown(page);
  assert.equal(got.caption, "Each person's degrees, as the program writes them");
  assert.deepEqual(
    got.heads.map((h) => h.replace('\u00ad', '')),
    ['Person', 'Linear Old', 'Linear Young', 'Multidimensional', 'Projection (old)'],
  );
  const want = expected(bytes, contradiction);
  assert.deepEqual(got.cells, want.cells);
  assert.deepEqual(got.given, want.given);
  assert.equal(got.given[4], 'Is 0 younger than 1? yes');
  assert.equal(stamped(got.link, from), want.link);
  assert.deepEqual(await page.errors(), []);
});

test('a whole link replays through the program, dropping what it drops, and so does its own', async (t) => {
  const hash = 'Y-y%20yyy N\nnyyynnyy!nnnynnnn'; // twenty answers among stray characters
  const page = await open(t, { url: `${pageurl()}#answers=${hash}` });
  const bytes = decodeURIComponent(hash);
  await shows(page, native(bytes));
  const want = expected(bytes, ranked);
  const got = await shown(page);
  assert.deepEqual(got.cells, want.cells);
  assert.deepEqual(got.given, want.given);
  assert.equal(got.link, want.link);
  assert.deepEqual(await page.errors(), []);
  await page.close();
  // The link opened again shows the same results.
  const again = await open(t, { url: got.link });
  await shows(again, native(ranked));
  assert.deepEqual((await shown(again)).cells, want.cells);
  assert.deepEqual(await again.errors(), []);
  await again.close();
});

test('a link with fewer answers stops at the next question, from which a person goes on', async (t) => {
  const cases = [
    { name: 'seven answers: it waits at the eighth question', hash: 'yyyyXnnnq', asked: 7 },
    { name: 'none at all', hash: 'ABC', asked: 0 },
  ];
  for (const c of cases) {
    const page = await open(t, { url: `${pageurl()}#answers=${c.hash}` });
    const bytes = decodeURIComponent(c.hash);
    await shows(page, upto(native(bytes + 'x'), c.asked));
    assert.equal(await page.hidden('#results'), true, c.name);
    assert.equal(await page.eval(() => document.getElementById('progress').value), c.asked);
    await page.press('y');
    await shows(page, upto(native(bytes + 'y'), c.asked + 1));
    assert.deepEqual(await page.errors(), [], c.name);
    await page.close();
  }
});

test(
  'on a phone every cell of the table is seen in place, with no sideways scrolling',
  { needs: ['phone'] },
  async (t) => {
    const page = await open(t, {
      viewport: { width: 390, height: 844 },
      touch: true,
      url: `${pageurl()}#answers=${ranked}`,
    });
    await shows(page, native(ranked));
    const fit = await page.eval(() => ({
      page: document.documentElement.scrollWidth,
      cells: [...document.querySelectorAll('#results th, #results td')].map((cell) => {
        const box = cell.getBoundingClientRect();
        return [box.left, box.right];
      }),
    }));
    assert.ok(fit.page <= 390, `the page is ${fit.page} px wide`);
    for (const [left, right] of fit.cells) assert.ok(left >= 0 && right <= 390, `${left}-${right}`);
    await page.press('x');
    await over(page);
    assert.equal(await screen(page), native(ranked + 'x'));
  },
);

// The results' name and link as the page shows them.
const signing = (page) =>
  page.eval(() => ({
    field: document.getElementById('signer').value,
    whose: document.getElementById('whose').textContent,
    link: document.getElementById('written').value,
  }));

test('the name a student gives goes into the link, which shows it again, and is offered next time', async (t) => {
  const page = await open(t);
  const from = Date.now();
  for (const key of ranked) await page.press(key);
  await page.wait(() => !document.getElementById('results').hidden);
  const before = await signing(page);
  assert.equal(before.field, '', 'a name before one was given');
  assert.match(before.whose, /^Finished \d{1,2} [A-Z][a-z]{2} \d{4}, \d\d:\d\d:\d\d\.$/);
  // Typed as a person types it, a name of punctuation that prose would take from a link.
  await press(page, '#signer');
  for (const key of "O'Brien, Dev (7b).") await page.press(key);
  const signed = await page.wait(
    () => document.getElementById('written').value.includes('&name='),
    undefined,
    'the name in the link',
  );
  assert.ok(signed);
  const after = await signing(page);
  const link = stamped(after.link, from);
  assert.equal(link, `${pageurl()}#answers=${ranked}&name=O%27Brien%2C%20Dev%20%287b%29%2E`);
  assert.match(after.whose, /^O'Brien, Dev \(7b\)\., finished \d/);
  await page.wait(
    (want) => location.href === want,
    after.link,
    'the address with the name and the moment',
  );
  // A fresh poll on this device offers the name again, kept across a reload, but puts it in the
  // link only once the student says it is theirs: a shared tablet's next student is another.
  await press(page, '#finish');
  await over(page);
  await press(page, '#again');
  await page.reload();
  await shows(page, upto(native(contradiction), 0));
  for (const key of contradiction) await page.press(key);
  await page.wait(() => !document.getElementById('results').hidden);
  const offered = await signing(page);
  assert.equal(offered.field, '', 'the name kept is offered, not filled in');
  assert.ok(!offered.link.includes('&name='), offered.link);
  assert.match(offered.whose, /^Finished /);
  assert.equal(
    await page.eval(() => document.getElementById('offer-name').textContent),
    "Are you O'Brien, Dev (7b).? Put this name in the link",
  );
  await press(page, '#offer-name');
  await page.wait(
    () => document.getElementById('written').value.includes('&name='),
    undefined,
    'the name offered, taken',
  );
  const taken = await signing(page);
  assert.equal(taken.field, "O'Brien, Dev (7b).");
  assert.match(taken.whose, /^O'Brien, Dev \(7b\)\., finished \d/);
  assert.ok(await page.eval(() => document.getElementById('offer').hidden), 'the offer gone');
  assert.deepEqual(await page.errors(), []);
  await page.close(); // an engine may show one page at a time
  // The link opened elsewhere shows the same name and moment, and the same results; a link
  // without a name shows none, not the one offered on this device.
  const other = await open(t, { url: after.link });
  await shows(other, native(ranked));
  await other.wait(() => !document.getElementById('results').hidden);
  assert.deepEqual(await signing(other), after);
  await other.close();
  const nameless = await open(t, { url: `${pageurl()}#answers=${ranked}` });
  await nameless.wait(() => !document.getElementById('results').hidden);
  assert.equal((await signing(nameless)).field, '');
});

// Addresses as long as a page's can be, opened from a deep folder or with a long query: the
// poll ends as any other, and where the link is too long for a QR code, its place says so.
test('at an address too long for a QR code the poll ends as any other, and says so in place of the code', async (t) => {
  for (const [length, code] of [
    [200, true],
    [2400, false],
    [20000, false],
  ]) {
    // As long as that, or as the page's own where the checkout's folder is deeper still.
    const base = `${pageurl()}?folder=${'x'.repeat(Math.max(0, length - pageurl().length - 8))}`;
    assert.equal(base.length, Math.max(length, pageurl().length + 8));
    const page = await open(t, { url: base });
    await shows(page, upto(native('x'), 0));
    for (const key of ranked) await page.press(key);
    await shows(page, native(ranked));
    await page.wait(() => !document.getElementById('results').hidden);
    const got = await page.eval(() => ({
      back: document.getElementById('back').getClientRects().length > 0,
      code: Boolean(document.querySelector('#replay-code svg')),
      said: document.querySelector('#replay-code .toolong')?.textContent ?? null,
      link: document.getElementById('written').value,
    }));
    assert.equal(got.back, true, `${length}: Back`);
    assert.equal(got.code, code, `${length}: a code`);
    assert.equal(
      got.said,
      code
        ? null
        : "This link is too long for a QR code, as the page's own address is long: opened from " +
            'a shorter folder or file name, it has one.',
      `${length}: in place of the code`,
    );
    assert.ok(got.link.startsWith(`${base}#answers=${ranked}&at=`), `${length}: the link`);
    await press(page, '#finish');
    await over(page);
    assert.deepEqual(await page.errors(), [], `${length}`);
    await page.close();
  }
});

// The student's own code on the screen, as a phone shows it to the teacher's camera: large, dark
// on white in either scheme, and read as exactly the link that Copy gives.
for (const scheme of ['light', 'dark']) {
  test(
    `on a phone, in the ${scheme} scheme, Show my code shows the link's code, large and dark on white`,
    { needs: ['phone'] },
    async (t) => {
      const viewport = { width: 390, height: 844 };
      const page = await open(t, { viewport, scheme, touch: true });
      await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
      for (const key of ranked) await page.press(key);
      await page.wait(() => !document.getElementById('results').hidden);
      await press(page, '#signer');
      for (const key of 'Zoe (7b)') await page.press(key);
      await page.wait(() => document.getElementById('written').value.includes('&name='));
      await press(page, '#mine summary');
      await page.eval(() => document.getElementById('my-code').scrollIntoView({ block: 'center' }));
      const box = await page.box('#my-code svg');
      assert.ok(box.width >= 260 && box.width <= viewport.width, `a code ${box.width} px wide`);
      const link = await page.eval(() => document.getElementById('written').value);
      assert.deepEqual(await windowcodes(page), [link]);
      const fills = await page.eval(() =>
        ['.light', '.dark'].map(
          (c) => getComputedStyle(document.querySelector(`#my-code ${c}`)).fill,
        ),
      );
      assert.deepEqual(fills, ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
      assert.deepEqual(await page.errors(), []);
    },
  );
}

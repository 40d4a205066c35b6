// The results as the page shows them beside the screen: the table as a real table, the answers
// given, and a link that holds them and replays them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { can, launch, native, open, over, pageurl, questions, rows, screen, shows, upto }
  from './browser.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const ranked = 'yyyynyyynnyynnnynnnn';
const contradiction = 'yyyyyyyynnyynnnynnnn';

async function shown(page) {
  return page.eval(() => ({
    caption: document.querySelector('#results caption')?.textContent,
    heads: [...document.querySelectorAll('#results thead th')].map((th) => th.textContent),
    cells: [...document.querySelectorAll('#rows tr')].map((tr) =>
      [...tr.children].map((cell) => `${cell.tagName}:${cell.textContent}`)),
    given: [...document.querySelectorAll('#given li')].map((li) => li.textContent),
    link: document.getElementById('link').href,
  }));
}

// What the page must show for the bytes the program took.
function expected(bytes, answers) {
  const output = native(bytes);
  return {
    cells: rows(output).map((r) => [`TH:${r.person}`, `TD:${r.x}`, `TD:${r.y}`,
                                     `TD:(${r.x},${r.y})`, `TD:${r.projection}`]),
    given: questions(output).map((q, k) => `${q} ${answers[k] === 'y' ? 'yes' : 'no'}`),
    link: `${pageurl()}#answers=${answers}`,
  };
}

test('the table, the answers given and the link, with stray keys that answer nothing', async () => {
  const page = await open(browser);
  const keys = [];
  for (let q = 0; q < 20; q++) keys.push(q % 3 ? '' : 'Shift+Y', 'Enter', contradiction[q]);
  for (const key of keys.filter(Boolean)) await page.press(key);
  const bytes = [...contradiction].map((a, q) => `${q % 3 ? '' : 'Y'}\r${a}`).join('');
  await shows(page, native(bytes));
  const got = await shown(page);
  assert.equal(got.caption, "Each person's degrees, as the program writes them");
  assert.deepEqual(got.heads.map((h) => h.replace('\u00ad', '')),
                   ['Person', 'Linear Old', 'Linear Young', 'Multidimensional',
                    'Projection (old)']);
  const want = expected(bytes, contradiction);
  assert.deepEqual(got.cells, want.cells);
  assert.deepEqual(got.given, want.given);
  assert.equal(got.given[4], 'Is 0 younger than 1? yes');
  assert.equal(got.link, want.link);
  assert.deepEqual(await page.errors(), []);
  await page.close();
});

test('a link replays its answers through the program, dropping what it drops', async () => {
  const cases = [
    { name: 'twenty answers among stray characters', hash: 'Y-y%20yyy N\nnyyynnyy!nnnynnnn',
      answers: ranked, asked: 20 },
    { name: 'seven answers: it waits at the eighth question', hash: 'yyyyXnnnq',
      answers: 'yyyynnn', asked: 7 },
    { name: 'none at all', hash: 'ABC', answers: '', asked: 0 },
  ];
  for (const c of cases) {
    const page = await open(browser, { url: `${pageurl()}#answers=${c.hash}` });
    const bytes = decodeURIComponent(c.hash);
    const output = native(bytes + (c.asked === 20 ? '' : 'x'));
    if (c.asked === 20) {
      await shows(page, native(bytes));
      const want = expected(bytes, c.answers);
      const got = await shown(page);
      assert.deepEqual(got.cells, want.cells, c.name);
      assert.deepEqual(got.given, want.given, c.name);
      assert.equal(got.link, want.link, c.name);
      assert.deepEqual(await page.errors(), [], c.name);
      await page.close();
      // The link opened again shows the same results.
      const again = await open(browser, { url: got.link });
      await shows(again, native(c.answers));
      assert.deepEqual((await shown(again)).cells, want.cells, c.name);
      assert.deepEqual(await again.errors(), [], c.name);
      await again.close();
    } else {
      await shows(page, upto(output, c.asked));
      assert.equal(await page.hidden('#results'), true, c.name);
      assert.equal(await page.eval(() => document.getElementById('progress').value), c.asked);
      await page.press('y'); // a person goes on from there
      await shows(page, upto(native(bytes + 'y'), c.asked + 1));
      assert.deepEqual(await page.errors(), [], c.name);
      await page.close();
    }
  }
});

test('on a phone every cell of the table is seen in place, with no sideways scrolling',
     async (t) => {
  if (!can(t, 'phone')) return;
  const page = await open(browser, { viewport: { width: 390, height: 844 }, touch: true,
                                     url: `${pageurl()}#answers=${ranked}` });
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
  await page.close();
});

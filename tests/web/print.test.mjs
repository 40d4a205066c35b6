// The page on paper: a poll's results and a class view each take one A4 page, printed as the
// browser prints, and print dark on white in either scheme, without the controls.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { can, contradiction, native, open, over, pageurl, pages, pictured, ranked, rows, shows }
  from './browser.mjs';

const big = Array.from({ length: 40 }, (_, k) => [ranked, contradiction, 'y'.repeat(20)][k % 3]);

// Each case: what is printed, how it is opened, when it is ready, what paper shows and hides,
// whose ink must be black, and what else must be read there.
const cases = [
  {
    name: 'the results of a poll', url: `#answers=${ranked}`,
    ready: async (page) => {
      await shows(page, native(ranked));
      await page.press('x');
      await over(page);
      await pictured(page, 20);
    },
    hidden: ['button', 'progress', '#screen', '.console', '#gather'],
    shown: ['#results table', '#picture > svg', '#picture .legend', '#given', '#letters',
            '#address'],
    inks: '#results, #results td, #picture text, figcaption',
    // The answers can be found again: as letters, and the link as text; and the picture is
    // of the whole poll.
    read: () => ({
      letters: document.getElementById('letters').textContent,
      address: document.getElementById('address').textContent,
      caption: /so far/.test(document.getElementById('picture-caption').textContent),
    }),
    want: () => ({ letters: ranked, address: `${pageurl()}#answers=${ranked}`, caption: false }),
  },
  {
    name: 'a class view', url: `#class=${big.join(',')}`,
    ready: (page) => page.wait(() => document.getElementById('class').dataset.drawn !== undefined),
    hidden: ['button', '#gather', '#students'],
    shown: ['#class table', '#class-squares svg'],
    inks: '#class, #class td, #class-squares text',
    read: () => ({
      marks: [...document.querySelectorAll('#class-squares .place, #class-squares .mean')]
        .filter((node) => node.getClientRects().length > 0).length,
    }),
    // Each person's places, as the native program's degrees give them, and its mean.
    want: () => ({ marks: [0, 1, 2, 3, 4].reduce((sum, k) => sum + 1 + new Set([...new Set(big)].map((answers) =>
      Object.values(rows(native(answers))[k]).slice(1, 3).join())).size, 0) }),
  },
];

for (const c of cases) {
  test(`printed, ${c.name} takes one A4 page`, async (t) => {
    if (!can(t, 'pdf')) return;
    for (const scheme of ['light', 'dark']) {
      const page = await open(t, { scheme, url: `${pageurl()}${c.url}` });
      await c.ready(page);
      assert.equal(pages(await page.pdf()), 1, `${scheme}: pages`);
      await page.close();
    }
  });

  test(`on paper ${c.name}, dark on white in either scheme, without the controls`, async (t) => {
    if (!can(t, 'printmedia')) return;
    for (const scheme of ['light', 'dark']) {
      const page = await open(t, { scheme, url: `${pageurl()}${c.url}` });
      await c.ready(page);
      await page.printmedia();
      const printed = await page.eval(({ hidden, shown, inks }) => {
        const seen = (node) => node.getClientRects().length > 0;
        return {
          hidden: hidden.filter((s) => [...document.querySelectorAll(s)].some(seen)),
          shown: shown.filter((s) => !seen(document.querySelector(s))),
          paper: getComputedStyle(document.documentElement).backgroundColor,
          inks: [...new Set([...document.querySelectorAll(inks)]
            .map((n) => getComputedStyle(n)[n instanceof SVGElement ? 'fill' : 'color']))],
        };
      }, { hidden: c.hidden, shown: c.shown, inks: c.inks });
      assert.deepEqual(printed.hidden, [], `${scheme}: on paper`);
      assert.deepEqual(printed.shown, [], `${scheme}: not on paper`);
      assert.equal(printed.paper, 'rgb(255, 255, 255)', scheme);
      assert.deepEqual(printed.inks, ['rgb(0, 0, 0)'], scheme);
      assert.deepEqual(await page.eval(c.read), c.want(), scheme);
      await page.close();
    }
  });
}

// The page on paper: a poll's results, a poll part way and a class view each take one page, A4
// or Letter, printed as a browser prints by default, with margins of 10 mm, and read there as
// text; and print dark on white in either scheme, without the controls.
import assert from 'node:assert/strict';
import {
  contradiction,
  native,
  network,
  open,
  over,
  pages,
  pageurl,
  pdfcodes,
  pdftext,
  pdfwords,
  pictured,
  ranked,
  rows,
  served,
  shows,
  test,
  upto,
} from './browser.mjs';

const big = Array.from({ length: 40 }, (_, k) => [ranked, contradiction, 'y'.repeat(20)][k % 3]);
// The page opened at an address of `length` characters before its #, as from a deep folder, or
// no longer than its own where the checkout's folder is deeper still.
const at = (length) => `?folder=${'x'.repeat(Math.max(0, length - pageurl().length - 8))}`;
const signed = `#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`;
const part = ranked.slice(0, 12);
const spaced = (...cells) => new RegExp(cells.map((c) => c.replace(/[().]/g, '\\$&')).join('\\s+'));

// The class's first row, from the native program's degrees: person 0's means, and the share
// of students that put it off the scale.
function first() {
  const all = big.map((answers) => rows(native(answers))[0]);
  const mean = (f) =>
    String(Number((all.reduce((sum, r) => sum + Number(r[f]), 0) / all.length).toFixed(3)));
  const off = all.filter((r) => Number(r.x) + Number(r.y) !== 1).length;
  return spaced(
    '0',
    mean('x'),
    mean('y'),
    mean('projection'),
    `${off} of ${all.length}`,
    `(${Math.round((100 * off) / all.length)}%)`,
  );
}

// The poll of `ranked` to its end, the picture drawn with all its answers.
async function finished(page) {
  await shows(page, native(ranked));
  await page.press('x');
  await over(page);
  await pictured(page, 20);
}

// Each case: what is printed, how it is opened, when it is ready, what paper shows and hides,
// whose ink must be black, what else must be read there, and what its printed text holds.

const cases = [
  {
    name: 'the results of a poll',
    url: `#answers=${ranked}`,
    ready: finished,
    hidden: ['button', 'progress', '#screen', '.console', '#gather', '.send', '#written'],
    shown: [
      '#replay-code svg',
      '#results table',
      '#picture > svg',
      '#picture .legend',
      '#given',
      '#letters',
      '#address',
    ],
    inks: '#results, #results td, #picture text, figcaption',
    // The answers can be found again: as letters, and the link as text; and the picture is
    // of the whole poll.
    read: () => ({
      letters: document.getElementById('letters').textContent,
      address: document.getElementById('address').textContent,
      caption: /so far/.test(document.getElementById('picture-caption').textContent),
    }),
    want: () => ({ letters: ranked, address: `${pageurl()}#answers=${ranked}`, caption: false }),
    // The program's table, the letters, and the link, whole on its line and in its code.
    printed: () => [
      ...rows(native(ranked)).map((r) =>
        spaced(r.person, r.x, r.y, `(${r.x},${r.y})`, r.projection),
      ),
      new RegExp(ranked),
    ],
    link: `${pageurl()}#answers=${ranked}`,
  },
  {
    name: 'the results of a poll signed and finished, at an address of 200 characters',
    url: `${at(200)}${signed}`,
    ready: finished,
    hidden: ['button', '#gather', '.send', '#written', '#signer'],
    shown: ['#replay-code svg', '#results table', '#whose', '#address'],
    inks: '#results, #results td, #picture text, figcaption',
    read: () => ({ whose: document.getElementById('whose').textContent }),
    want: () => ({ whose: 'Ana Lima, finished 24 Dec 2026, 10:19:22.' }),
    printed: () => [/Ana Lima, finished 24 Dec 2026, 10:19:22\./, new RegExp(ranked)],
    link: `${pageurl()}${at(200)}${signed}`,
  },
  {
    name: 'the results at an address of 20,000 characters, too long for a code',
    url: `${at(20000)}${signed}`,
    ready: finished,
    hidden: ['button', '#replay-code svg', '.replay > p'],
    shown: ['#replay-code .toolong', '#results table', '#whose', '#address'],
    inks: '#results, #results td, #picture text, figcaption',
    read: () => ({ address: document.getElementById('address').textContent }),
    want: () => {
      const link = `${pageurl()}${at(20000)}${signed}`;
      return {
        address:
          `${link.slice(0, 320)} … ${link.slice(-120)} (a link of ` +
          `${link.length.toLocaleString('en')} characters, shown here in part)`,
      };
    },
    printed: () => [
      /This link is too long for a QR code/,
      /a\s+link\s+of\s+20,065\s+characters,\s+shown\s+here\s+in\s+part/,
    ],
    // The link's head and its tail, each on lines of their own.
    parts: [`${pageurl()}?folder=xxx`, `xxx#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`],
    code: [],
  },
  {
    name: 'a poll part way',
    url: `#answers=${part}`,
    ready: async (page) => {
      await shows(page, upto(native(`${part}x`), 12));
      await pictured(page, 12);
    },
    hidden: ['button', 'progress', '.console', '#results'],
    shown: ['#picture > svg', '#picture .legend', '#unfinished'],
    inks: '#picture text, figcaption, #unfinished',
    read: () => ({ said: document.getElementById('unfinished').textContent }),
    want: () => ({ said: '12 of 20 answers: the poll is not finished.' }),
    printed: () => [/12 of 20 answers: the poll is not\s+finished\./, /so\s+far/],
  },
  {
    name: 'a class view, served on the network as a lesson serves it',
    network: true,
    url: `#class=${big.join(',')}`,
    ready: (page) => page.wait(() => document.getElementById('class').dataset.drawn !== undefined),
    hidden: ['button', '#gather', '#students', '#keep-here'],
    shown: ['#class table', '#class-squares svg'],
    inks: '#class, #class td, #class-squares text',
    read: () => ({
      marks: [...document.querySelectorAll('#class-squares .place, #class-squares .mean')].filter(
        (node) => node.getClientRects().length > 0,
      ).length,
    }),
    // Each person's places and projections, as the native program's degrees give them, and its
    // mean; on paper each person, its ruler, the table with its shares, and the class's size.
    want: () => ({
      marks: [0, 1, 2, 3, 4].reduce((sum, k) => {
        const printed = [...new Set(big)].map((answers) => rows(native(answers))[k]);
        return (
          sum +
          new Set(printed.map((r) => `${r.x},${r.y}`)).size +
          new Set(printed.map((r) => r.projection)).size +
          1
        );
      }, 0),
    }),
    printed: () => [
      /40 students\./,
      ...[0, 1, 2, 3, 4].map((k) => new RegExp(`Person ${k}`)),
      /(Projection \(old\)[^]*){5}/,
      first(),
    ],
  },
];

// The page's address for case `c`: served at this machine's network address where it says so.
const base = (t, c) => (c.network ? served(t, network()) : pageurl());

for (const c of cases) {
  test(
    `printed, ${c.name} takes one page, A4 or Letter, with the browser's margins, no word under 8 pt`,
    { needs: ['pdf'] },
    async (t) => {
      for (const scheme of ['light', 'dark']) {
        const page = await open(t, { scheme, url: `${await base(t, c)}${c.url}` });
        await c.ready(page);
        for (const paper of ['A4', 'Letter']) {
          const what = `${scheme}, ${paper}`;
          const pdf = await page.pdf(paper);
          assert.equal(pages(pdf), 1, `${what}: pages`);
          // Read as laid out on the page, and word after word, as a paragraph beside a picture is.
          const words = pdfwords(pdf);
          const text = `${pdftext(pdf)}\n${words.map((w) => w.text).join(' ')}`;
          for (const want of c.printed()) assert.match(text, want, `${what}: ${want}`);
          // The smallest word, its height as drawn from its font's ascent to its descent, which
          // spans 1.16 of the font's size in the page's type.
          const smallest = Math.min(...words.map((w) => w.height));
          assert.ok(smallest >= 8 * 1.16, `${what}: a word ${(smallest / 1.16).toFixed(1)} pt`);
          if (c.link) {
            // On its lines, broken where the paper is too narrow for it.
            assert.ok(text.replace(/\s+/g, '').includes(c.link), `${what}: the link whole`);
            assert.deepEqual(pdfcodes(pdf), [c.link], `${what}: the code`);
          }
          for (const part of c.parts ?? []) {
            assert.ok(text.replace(/\s+/g, '').includes(part), `${what}: ${part}`);
          }
          if (c.code) assert.deepEqual(pdfcodes(pdf), c.code, `${what}: the code`);
        }
        await page.close();
      }
    },
  );

  test(
    `on paper ${c.name}, dark on white in either scheme, without the controls`,
    { needs: ['printmedia'] },
    async (t) => {
      for (const scheme of ['light', 'dark']) {
        const page = await open(t, { scheme, url: `${await base(t, c)}${c.url}` });
        await c.ready(page);
        await page.printmedia();
        const printed = await page.eval(
          ({ hidden, shown, inks }) => {
            const seen = (node) => node.getClientRects().length > 0;
            return {
              hidden: hidden.filter((s) => [...document.querySelectorAll(s)].some(seen)),
              shown: shown.filter((s) => !seen(document.querySelector(s))),
              paper: getComputedStyle(document.documentElement).backgroundColor,
              inks: [
                ...new Set(
                  [...document.querySelectorAll(inks)].map(
                    (n) => getComputedStyle(n)[n instanceof SVGElement ? 'fill' : 'color'],
                  ),
                ),
              ],
            };
          },
          { hidden: c.hidden, shown: c.shown, inks: c.inks },
        );
        assert.deepEqual(printed.hidden, [], `${scheme}: on paper`);
        assert.deepEqual(printed.shown, [], `${scheme}: not on paper`);
        assert.equal(printed.paper, 'rgb(255, 255, 255)', scheme);
        assert.deepEqual(printed.inks, ['rgb(0, 0, 0)'], scheme);
        assert.deepEqual(await page.eval(c.read), c.want(), scheme);
        await page.close();
      }
    },
  );
}

// The page on a phone with taps alone, on a laptop with the keyboard alone, and on paper: the
// controls never move, the first sight is compact, and the results print on one A4 page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { answered, launch, native, open, over, pageurl, screen, shows, upto } from './browser.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const ranked = 'yyyynyyynnyynnnynnnn';
const box = async (page, selector) => {
  const b = await page.locator(selector).boundingBox();
  return b && [b.x, b.y, b.width, b.height].map(Math.round);
};
const centre = ([x, y, width, height]) => [x + width / 2, y + height / 2];

const screens = [
  { name: 'a phone held upright, tapped', viewport: { width: 390, height: 844 }, touch: true },
  { name: 'a laptop, clicked', viewport: { width: 1280, height: 800 }, touch: false },
];

for (const s of screens) {
  test(`${s.name}: Yes, No and Finish stay in one place, in view, from first to last`,
       async () => {
    const { page, errors } = await open(browser, { viewport: s.viewport, hasTouch: s.touch,
                                                   isMobile: s.touch });
    const expected = native(ranked + '\r');
    await shows(page, upto(expected, 0));
    const yes = await box(page, '#yes'), no = await box(page, '#no');
    for (const b of [yes, no]) assert.ok(b[1] + b[3] <= s.viewport.height, `out of view: ${b}`);
    for (let q = 0; q < 20; q++) {
      await shows(page, upto(expected, q));
      assert.deepEqual(await box(page, '#yes'), yes, `Yes moved at question ${q + 1}`);
      assert.deepEqual(await box(page, '#no'), no, `No moved at question ${q + 1}`);
      const [x, y] = centre(ranked[q] === 'y' ? yes : no); // the same spot every time
      if (s.touch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
      await answered(page, q + 1);
    }
    await shows(page, expected);
    const finish = await box(page, '#finish');
    assert.deepEqual(finish.slice(0, 2), yes.slice(0, 2), 'Finish stands where Yes stood');
    const [x, y] = centre(finish);
    if (s.touch) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
    await over(page);
    assert.equal(await screen(page), expected);
    assert.deepEqual(errors, []);
    await page.context().close();
  });
}

test('a laptop: the first question and its buttons seen together, with no empty gap', async () => {
  const { page } = await open(browser, { viewport: { width: 1280, height: 800 } });
  await shows(page, upto(native(ranked), 0));
  const question = await page.evaluate(() => {
    const b = document.querySelector('#screen span:last-child').getBoundingClientRect();
    return [b.top, b.bottom];
  });
  const [, top, , height] = await box(page, '#yes');
  assert.ok(question[0] >= 0 && top + height <= 800, 'both in view');
  assert.ok(top - question[1] < 48, `${top - question[1]} px between the question and Yes`);
  await page.context().close();
});

// The number of pages of a PDF, from its page objects.
const pages = (pdf) => pdf.toString('latin1').match(/\/Type\s*\/Page(?!s)/g)?.length ?? 0;

test('printed, the results fit one A4 page, dark on white, without the controls', async () => {
  for (const scheme of ['light', 'dark']) {
    const { page } = await open(browser, { colorScheme: scheme,
                                           url: `${pageurl()}#answers=${ranked}` });
    await shows(page, native(ranked));
    await page.keyboard.press('x');
    await over(page);
    assert.equal(pages(await page.pdf({ format: 'A4' })), 1, `${scheme}: pages`);
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const seen = (node) => node.getClientRects().length > 0;
      return {
        hidden: ['button', 'progress', '#screen', '.console'].map((s) =>
          [...document.querySelectorAll(s)].filter(seen).length),
        shown: ['#results table', '#picture > svg', '#picture .legend', '#given'].map((s) =>
          seen(document.querySelector(s))),
        paper: getComputedStyle(document.documentElement).backgroundColor,
        inks: [...document.querySelectorAll('#results, #results td, #picture text, figcaption')]
          .map((n) => getComputedStyle(n)[n instanceof SVGElement ? 'fill' : 'color']),
      };
    });
    assert.deepEqual(printed.hidden, [0, 0, 0, 0], `${scheme}: controls on paper`);
    assert.deepEqual(printed.shown, [true, true, true, true], `${scheme}: results on paper`);
    assert.equal(printed.paper, 'rgb(255, 255, 255)', scheme);
    for (const ink of new Set(printed.inks)) assert.equal(ink, 'rgb(0, 0, 0)', scheme);
    await page.context().close();
  }
});

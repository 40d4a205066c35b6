// The page's screen against the native program: for the same keys, line for line the same text.
import assert from 'node:assert/strict';
import {
  contradiction,
  native,
  open,
  over,
  ranked,
  screen,
  shows,
  test,
  upto,
} from './browser.mjs';

// Keys as the browser names them, and the bytes a terminal sends for them.
const stray = [
  { press: 'Shift+Y', bytes: 'Y' },
  { press: 'Enter', bytes: '\r' },
  { press: 'Escape', bytes: '\x1b' },
  { press: 'ArrowUp', bytes: '\x1b[A' },
  { press: 'Control+c', bytes: '\x03' },
  { press: 'Shift+N', bytes: 'N' },
  { press: 'q', bytes: 'q' },
];

const cases = [
  { name: 'ranked, a stray key before every answer', answers: ranked, noise: true },
  { name: 'a contradiction: 0 is also younger than 1', answers: contradiction },
  { name: 'all yes', answers: 'y'.repeat(20) },
  { name: 'all no', answers: 'n'.repeat(20), final: stray[4] },
];

for (const c of cases) {
  test(c.name, async (t) => {
    const presses = [],
      bytes = [];
    for (let q = 0; q < 20; q++) {
      const keys = c.noise
        ? [stray[q % stray.length], { press: c.answers[q], bytes: c.answers[q] }]
        : [{ press: c.answers[q], bytes: c.answers[q] }];
      presses.push(keys);
      bytes.push(keys.map((k) => k.bytes).join(''));
    }
    const final = c.final ?? { press: 'x', bytes: 'x' };
    const expected = native(bytes.join('') + final.bytes);
    const page = await open(t);
    for (let q = 0; q < 20; q++) {
      await shows(page, upto(expected, q)); // each question whole before its key
      for (const k of presses[q]) await page.press(k.press);
    }
    await shows(page, expected);
    await page.press(final.press);
    await over(page);
    assert.equal(await screen(page), expected);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
}

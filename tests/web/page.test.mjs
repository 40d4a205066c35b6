// The page as a person uses it: buttons and keys alike, the end of the poll and a fresh run, a
// keyboard alone, no network, and no accessibility violation that axe-core finds.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { launch, native, open, over, pageurl, screen, shows, upto } from './browser.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

const ranked = 'yyyynyyynnyynnnynnnn';
const button = { y: 'Yes (y)', n: 'No (n)' };

test('the buttons answer as the keys do, and the poll runs again afresh', async () => {
  const { page, errors } = await open(browser);
  // Every other answer a button, and the final key the No button.
  const expected = native(ranked + 'n');
  for (let q = 0; q < 20; q++) {
    await shows(page, upto(expected, q));
    if (q % 2) await page.keyboard.press(ranked[q]);
    else await page.getByRole('button', { name: button[ranked[q]] }).click();
  }
  await shows(page, expected);
  await page.getByRole('button', { name: 'No (n)' }).click();
  await over(page);
  assert.equal(await page.getByRole('status').textContent(), 'The poll is over.');
  assert.equal(await screen(page), expected);
  assert.equal(await page.getByRole('button', { name: 'Yes (y)' }).count(), 0);

  // A second run starts from nothing: its table holds its own answers only.
  await page.getByRole('button', { name: 'Run the poll again' }).click();
  const second = native('n'.repeat(20) + 'y');
  await shows(page, upto(second, 0));
  assert.equal(await page.isHidden('#picture'), true);
  for (const key of 'n'.repeat(20)) await page.keyboard.press(key);
  await shows(page, second);
  await page.keyboard.press('y');
  await over(page);
  assert.equal(await screen(page), second);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a keyboard alone: the buttons by Tab, Enter and Space, and keys wherever the focus is',
     async () => {
  const { page } = await open(browser);
  const expected = native(ranked + 'x');
  await shows(page, upto(expected, 0));
  await page.keyboard.press('Tab'); // the screen, which scrolls, takes the focus first
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.keyboard.press('y');
  await shows(page, upto(expected, 1));
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'yes');
  await page.keyboard.press('Enter'); // one answer, y, and no Enter key beside it
  await shows(page, upto(expected, 2));
  await page.keyboard.press(' ');
  await shows(page, upto(expected, 3));
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'no');
  for (const key of ranked.slice(3)) await page.keyboard.press(key); // typed, focus on No
  await shows(page, expected);
  await page.keyboard.press('x');
  await over(page);
  // The focus moves from the buttons that are gone to the one that runs the poll again.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  await page.keyboard.press('Enter');
  await shows(page, upto(expected, 0));
  await page.context().close();
});

test('opened from disk with the browser offline, it asks for nothing but itself', async () => {
  const { page, requests, errors } = await open(browser, { offline: true });
  for (const key of ranked + 'x') await page.keyboard.press(key);
  await over(page);
  assert.equal(await screen(page), native(ranked + 'x'));
  assert.deepEqual(requests, [pageurl()]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  await page.evaluate(axe);
  const found = await page.evaluate(async () => (await window.axe.run()).violations);
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`);
}

test('axe-core finds no violation, during the poll or after it', async () => {
  for (const scheme of ['light', 'dark']) {
    const { page } = await open(browser, { colorScheme: scheme });
    await shows(page, upto(native(ranked), 0));
    assert.deepEqual(await violations(page), [], `${scheme}, at the first question`);
    for (const key of ranked + 'x') await page.keyboard.press(key);
    await over(page);
    assert.deepEqual(await violations(page), [], `${scheme}, with the table and the picture`);
    await page.context().close();
  }
});

test('a browser that cannot run the program says so on the page', async () => {
  const { page } = await open(browser, { init: () => delete window.WebAssembly });
  await page.waitForFunction(
    () => document.querySelector('[role=status]').textContent.startsWith('The poll cannot run'));
  assert.equal(await page.isHidden('#answers'), true);
  assert.equal(await page.isHidden('#again'), true);
  await page.context().close();
});

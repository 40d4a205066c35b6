// The page as a person uses it: buttons and keys alike, Finish and a fresh run, a keyboard
// alone, keys as a person means them, no network, and no accessibility violation.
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

test('the buttons answer as the keys do, Finish ends it, and the poll runs again afresh',
     async () => {
  const { page, errors } = await open(browser);
  // Every other answer a button, and the final key the Finish button, which sends Enter.
  const expected = native(ranked + '\r');
  for (let q = 0; q < 20; q++) {
    await shows(page, upto(expected, q));
    if (q % 2) await page.keyboard.press(ranked[q]);
    else await page.getByRole('button', { name: button[ranked[q]] }).click();
  }
  await shows(page, expected);
  assert.equal(await page.getByRole('button', { name: 'Yes (y)' }).count(), 0);
  await page.getByRole('button', { name: 'Finish' }).click();
  await over(page);
  assert.equal(await page.getByRole('status').first().textContent(), 'The poll is over.');
  assert.equal(await screen(page), expected);
  assert.equal(await page.getByRole('button', { name: 'Finish' }).count(), 0);

  // A second run starts from nothing: its table holds its own answers only.
  await page.getByRole('button', { name: 'Run the poll again' }).click();
  const second = native('n'.repeat(20) + 'y');
  await shows(page, upto(second, 0));
  assert.equal(await page.isHidden('#results'), true);
  for (const key of 'n'.repeat(20)) await page.keyboard.press(key);
  await shows(page, second);
  await page.keyboard.press('y');
  await over(page);
  assert.equal(await screen(page), second);
  assert.deepEqual(errors, []);
  await page.context().close();
});

const focused = (page) => page.evaluate(() => document.activeElement.id);

test('a keyboard alone: the buttons by Tab, Enter and Space, and keys wherever the focus is',
     async () => {
  const { page } = await open(browser);
  const expected = native(ranked + 'x');
  await shows(page, upto(expected, 0));
  await page.keyboard.press('Tab'); // the screen, which scrolls, takes the focus first
  assert.equal(await page.evaluate(() => document.activeElement.className), 'console');
  await page.keyboard.press('y');
  await shows(page, upto(expected, 1));
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'yes');
  await page.keyboard.press('Enter'); // one answer, y, and no Enter key beside it
  await shows(page, upto(expected, 2));
  await page.keyboard.press(' ');
  await shows(page, upto(expected, 3));
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'no');
  for (const key of ranked.slice(3)) await page.keyboard.press(key); // typed, focus on No
  await shows(page, expected);
  await page.keyboard.press('x');
  await over(page);
  // The focus moves from the buttons that are gone to the results they made.
  assert.equal(await focused(page), 'results-title');
  await page.context().close();
});

test('keys as a person means them: a held key answers once, Space never scrolls, and after the ' +
     'end no key starts a new poll', async () => {
  const { page } = await open(browser, { viewport: { width: 1280, height: 400 } });
  await shows(page, upto(native(ranked), 0));
  await page.keyboard.down('y');
  await page.keyboard.down('y'); // repeats while held
  await page.keyboard.down('y');
  await page.keyboard.up('y');
  await page.keyboard.press('n');
  await shows(page, upto(native('yn'), 2));
  assert.equal(await page.evaluate(() => document.getElementById('progress').value), 2);
  await page.keyboard.press(' ');
  await page.keyboard.press('y');
  await shows(page, upto(native('yn y'), 3));
  assert.equal(await page.evaluate(() => window.scrollY), 0, 'Space scrolled the page');

  for (const key of ranked.slice(3) + 'x') await page.keyboard.press(key);
  await over(page);
  const results = await page.textContent('#results');
  for (const key of ['Enter', ' ', 'y', 'Enter']) await page.keyboard.press(key);
  await page.keyboard.press('Tab');
  assert.equal(await screen(page), native('yn y' + ranked.slice(3) + 'x'));
  assert.equal(await page.textContent('#results'), results);
  // Run the poll again is a button reached on purpose.
  for (let tab = 0; tab < 20 && (await focused(page)) !== 'again'; tab++) {
    await page.keyboard.press('Tab');
  }
  assert.equal(await focused(page), 'again');
  await page.keyboard.press('Enter');
  await shows(page, upto(native(ranked), 0));
  assert.equal(await page.evaluate(() => document.getElementById('progress').value), 0);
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
    for (const key of ranked.slice(0, 7)) await page.keyboard.press(key);
    await shows(page, upto(native(ranked), 7));
    assert.deepEqual(await violations(page), [], `${scheme}, during the poll`);
    for (const key of ranked.slice(7)) await page.keyboard.press(key);
    await shows(page, native(ranked));
    assert.deepEqual(await violations(page), [], `${scheme}, with the results, at Finish`);
    await page.keyboard.press('x');
    await over(page);
    assert.deepEqual(await violations(page), [], `${scheme}, after the poll`);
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

// The page as a person uses it: buttons and keys alike, Finish and a fresh run, a keyboard
// alone, keys as a person means them, no network, no accessibility violation, and nothing run
// but its own script.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import {
  native,
  open,
  over,
  press,
  ranked,
  screen,
  shows,
  test,
  upto,
  violations,
} from './browser.mjs';

const button = { y: '#yes', n: '#no' };
const progress = (page) => page.eval(() => document.getElementById('progress').value);

test('the buttons answer as the keys do, Finish ends it, and the poll runs again afresh', async (t) => {
  const page = await open(t);
  // Every other answer a button, and the final key the Finish button, which sends Enter.
  const expected = native(ranked + '\r');
  for (let q = 0; q < 20; q++) {
    await shows(page, upto(expected, q));
    if (q % 2) await page.press(ranked[q]);
    else await press(page, button[ranked[q]]);
  }
  await shows(page, expected);
  assert.equal(await page.hidden('#yes'), true);
  await press(page, '#finish');
  await over(page);
  assert.equal(await page.text('#status'), 'The poll is over. Its results stand below.');
  assert.equal(await screen(page), expected);
  assert.equal(await page.hidden('#finish'), true);

  // A second run starts from nothing: its table holds its own answers only.
  await press(page, '#again');
  const second = native('n'.repeat(20) + 'y');
  await shows(page, upto(second, 0));
  assert.equal(await page.hidden('#results'), true);
  for (const key of 'n'.repeat(20)) await page.press(key);
  await shows(page, second);
  await page.press('y');
  await over(page);
  assert.equal(await screen(page), second);
  assert.deepEqual(await page.errors(), []);
});

test('a keyboard alone: the buttons by Tab, Enter and Space, and keys in the poll', async (t) => {
  const page = await open(t);
  const expected = native(ranked + 'x');
  await shows(page, upto(expected, 0));
  // The console's keys take the focus first; Firefox stops at the screen that scrolls before.
  await page.press('Tab');
  if (await page.eval(() => document.activeElement.className === 'console'))
    await page.press('Tab');
  assert.equal(await page.focused(), 'keys');
  await page.press('y');
  await shows(page, upto(expected, 1));
  await page.press('Tab');
  assert.equal(await page.focused(), 'yes');
  await page.press('Enter'); // one answer, y, and no Enter key beside it
  await shows(page, upto(expected, 2));
  await page.press(' ');
  await shows(page, upto(expected, 3));
  await page.press('Tab');
  assert.equal(await page.focused(), 'no');
  for (const key of ranked.slice(3)) await page.press(key); // typed, focus on No
  await shows(page, expected);
  await page.press('x');
  await over(page);
  // The focus moves from the buttons that are gone to the results they made.
  assert.equal(await page.focused(), 'results-title');
});

test('a key held down answers once', { needs: ['repeat'] }, async (t) => {
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  await page.down('y');
  await page.down('y'); // repeats while held
  await page.down('y');
  await page.up('y');
  await page.press('n');
  await shows(page, upto(native('yn'), 2));
  assert.equal(await progress(page), 2);
});

test('Space never scrolls the page, and after the end no key starts a new poll', async (t) => {
  const page = await open(t, { viewport: { width: 1280, height: 400 } });
  await shows(page, upto(native(ranked), 0));
  await page.press('y');
  await page.press(' ');
  await page.press('n');
  await shows(page, upto(native('y n'), 2));
  assert.equal(await page.eval(() => window.scrollY), 0, 'Space scrolled the page');

  for (const key of ranked.slice(2) + 'x') await page.press(key);
  await over(page);
  const results = await page.text('#results');
  for (const key of ['Enter', ' ', 'y', 'Enter']) await page.press(key);
  await page.press('Tab');
  assert.equal(await screen(page), native('y n' + ranked.slice(2) + 'x'));
  assert.equal(await page.text('#results'), results);
  // Run the poll again is a button reached on purpose.
  for (let tab = 0; tab < 20 && (await page.focused()) !== 'again'; tab++) await page.press('Tab');
  assert.equal(await page.focused(), 'again');
  await page.press('Enter');
  await shows(page, upto(native(ranked), 0));
  assert.equal(await progress(page), 0);
});

test(
  'opened from disk with the browser offline, it asks for nothing but itself',
  { needs: ['offline'] },
  async (t) => {
    const page = await open(t, { offline: true });
    for (const key of ranked + 'x') await page.press(key);
    await over(page);
    assert.equal(await screen(page), native(ranked + 'x'));
    assert.deepEqual(await page.errors(), []);
  },
);

test('axe-core finds no violation, during the poll or after it', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await open(t, { scheme });
    await shows(page, upto(native(ranked), 0));
    assert.equal(
      await page.eval(() => matchMedia('(prefers-color-scheme: dark)').matches),
      scheme === 'dark',
    );
    assert.deepEqual(await violations(page), [], `${scheme}, at the first question`);
    for (const key of ranked.slice(0, 7)) await page.press(key);
    await shows(page, upto(native(ranked), 7));
    assert.deepEqual(await violations(page), [], `${scheme}, during the poll`);
    for (const key of ranked.slice(7)) await page.press(key);
    await shows(page, native(ranked));
    assert.deepEqual(await violations(page), [], `${scheme}, with the results, at Finish`);
    await page.press('x');
    await over(page);
    assert.deepEqual(await violations(page), [], `${scheme}, after the poll`);
    await page.close();
  }
});

test(
  'a browser that cannot run the program says so on the page',
  { needs: ['init'] },
  async (t) => {
    const page = await open(t, { init: () => delete window.WebAssembly });
    await page.wait(() =>
      document.getElementById('status').textContent.startsWith('The poll cannot run'),
    );
    assert.equal(await page.hidden('#answers'), true);
    assert.equal(await page.hidden('#again'), true);
  },
);

test('the page runs its own script and style alone: markup slipped in runs nothing', async (t) => {
  const file = readFileSync(process.env.AGEPOLL_WEB_PAGE, 'utf8');
  const hash = (body) => `'sha256-${createHash('sha256').update(body).digest('base64')}'`;
  const [script] = [...file.matchAll(/<script>([^]*?)<\/script>/g)].map((m) => m[1]);
  const [style] = [...file.matchAll(/<style>([^]*?)<\/style>/g)].map((m) => m[1]);
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  const policy = await page.eval(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
  );
  assert.equal(
    policy,
    "default-src 'none'; script-src 'wasm-unsafe-eval' " +
      `${hash(script)} blob:; style-src ${hash(style)}; img-src data:; worker-src blob:`,
  );
  assert.deepEqual(await page.errors(), [], 'a violation by the page itself');
  await page.eval(() =>
    document.body.insertAdjacentHTML(
      'beforeend',
      '<img src="data:," onerror="window.hacked = 1"><b onclick="window.hacked = 1">b</b>' +
        '<iframe srcdoc="<script>parent.hacked = 1</script>"></iframe>',
    ),
  );
  await page.eval(() => document.querySelector('body > b').click());
  await page.wait(() => window.agepollErrors.some((e) => e === 'blocked: inline'));
  assert.equal(await page.eval(() => window.hacked ?? null), null);
  // A worker from a blob, as the page's QR decoder is, runs; one from anywhere else, not.
  const workers = await page.eval(async () => {
    const tried = async (url) =>
      new Promise((done) => {
        try {
          const worker = new Worker(url);
          worker.onmessage = () => done('ran');
          worker.onerror = () => done('refused');
          setTimeout(() => done('refused'), 2000);
        } catch {
          done('refused');
        }
      });
    const blob = URL.createObjectURL(new Blob(['postMessage(1)'], { type: 'text/javascript' }));
    return [await tried(blob), await tried('data:text/javascript,postMessage(1)')];
  });
  assert.deepEqual(workers, ['ran', 'refused']);
});

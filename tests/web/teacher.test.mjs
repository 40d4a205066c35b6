// The teacher's loop without a server of the page's own: the page handed out by its QR code,
// where it is served; a result shared from a phone, or copied from the link written out; the
// class gathered from a chat by the students' names, with late links added; and the class kept
// as a spreadsheet, read back and held to the native program's degrees.
import assert from 'node:assert/strict';
import {
  contradiction,
  load,
  nativerun,
  open,
  pageurl,
  paste,
  press,
  qrcodes,
  ranked,
  rows,
  served,
  test,
  violations,
} from './browser.mjs';

const { parse } = await load('csv-parse/sync');

// The teacher's foot of the page opened, and Hand out pressed.
async function handout(page) {
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#handout-open');
  await page.wait(() => !document.getElementById('handout').hidden);
}

test("served, Hand out shows a code that a camera reads as the page's own address", async (t) => {
  const address = await served(t);
  // The address with what it asks of the server, and without what stands after its #.
  for (const { viewport, query } of [
    { viewport: { width: 1024, height: 768 }, query: '' },
    { viewport: { width: 1280, height: 720 }, query: '?lesson=3&room=B%202' },
  ]) {
    const page = await open(t, { viewport, url: `${address}${query}#answers=yy` });
    await handout(page);
    const box = await page.box('#handout-code svg');
    const height = await page.eval(() => innerHeight);
    assert.ok(box.height >= height / 3, `the code ${box.height} px high of ${height}`);
    assert.deepEqual(qrcodes(await page.screenshot()), [`${address}${query}`]);
    assert.deepEqual(await violations(page), [], 'axe-core');
    await page.press('Escape');
    await page.wait(() => document.getElementById('handout').hidden);
    assert.equal(await page.focused(), 'handout-open');
    assert.deepEqual(await page.errors(), []);
    await page.close();
  }
});

test('opened from disk, Hand out shows no code but how to serve the page', async (t) => {
  const page = await open(t);
  await handout(page);
  assert.equal(await page.eval(() => document.querySelector('#handout svg')), null);
  assert.deepEqual(qrcodes(await page.screenshot()), []);
  assert.match(await page.text('#handout'), /python3 -m http\.server/);
  await press(page, '#handout-close');
  await page.wait(() => document.getElementById('handout').hidden);
});

// The poll answered to its closing prompt, with `share` in place of the browser's own Web Share
// (none: the browser has none), as a phone has it.
async function answered(t, share) {
  const page = await open(t);
  await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
  await page.eval((stub) => {
    window.agepollShared = [];
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: stub
        ? (data) => {
            window.agepollShared.push(data);
            return Promise.resolve();
          }
        : undefined,
    });
  }, share);
  for (const key of ranked) await page.press(key);
  await page.wait(() => !document.getElementById('results').hidden);
  return page;
}

test("Share where the browser can share, the page's address with the answers", async (t) => {
  const page = await answered(t, true);
  assert.equal(await page.hidden('#share'), false);
  await press(page, '#share');
  await page.wait(() => window.agepollShared.length === 1);
  const [shared] = await page.eval(() => window.agepollShared);
  assert.equal(shared.url, `${pageurl()}#answers=${ranked}`);
});

test('no Share where the browser cannot; Copy, and the link written out to select', async (t) => {
  const page = await answered(t, false);
  assert.equal(await page.hidden('#share'), true);
  assert.equal(await page.hidden('#copy'), false);
  await press(page, '#written');
  const link = `${pageurl()}#answers=${ranked}`;
  const chosen = () =>
    page.eval(() => {
      const field = document.getElementById('written');
      return [
        field.value,
        field.readOnly,
        field.value.slice(field.selectionStart, field.selectionEnd),
      ];
    });
  await page
    .wait((whole) => {
      const field = document.getElementById('written');
      return field.value.slice(field.selectionStart, field.selectionEnd) === whole;
    }, link)
    .catch(async () => assert.deepEqual(await chosen(), [link, true, link]));
  assert.deepEqual(await chosen(), [link, true, link]);
});

// A chat as the three kinds write it, with a name that holds a comma and a quote, one that
// begins as a formula, a link alone, two links on one line, and links left out.
const chat = [
  `[24/12/2026, 09:01:22] Anna Berg: ${pageurl()}#answers=${ranked}`,
  `09:02:10 From O'Brien, "Dev" to Everyone: agepoll.html#answers=${contradiction}`,
  `=2+5 Mo: #answers=${'y'.repeat(20)}`,
  `agepoll.html#answers=${'n'.repeat(20)}`,
  `Finn: #answers=${ranked} and #answers=${ranked.slice(0, 11)}`,
  '[24/12/2026, 09:05] Gus: #answers=',
  '[24/12/2026, 09:06] Hal: #answers=%zz',
].join('\n');
const named = [
  ['Anna Berg', ranked],
  [`O'Brien, "Dev"`, contradiction],
  ['=2+5 Mo', 'y'.repeat(20)],
  [null, 'n'.repeat(20)],
  ['Finn', ranked],
];
const leftout =
  'Finn: 11 of 20 answers; Gus: a link with no answers; Hal: a link that cannot be ' + 'decoded.';

// The class view as drawn: each student's name and answers, and what it says.
async function students(page) {
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  return page.eval(() => ({
    listed: [...document.querySelectorAll('#students li')].map((li) => [
      li.querySelector('.name')?.textContent ?? null,
      li.querySelector('a').textContent,
    ]),
    status: document.getElementById('class-status').textContent,
    injected: document.querySelectorAll('#class b, #class img, #class script').length,
  }));
}

test('a chat gathered by name, kept in the address, and late links added', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  const got = await students(page);
  assert.deepEqual(got.listed, named);
  assert.ok(
    got.status.endsWith(`3 links with fewer than 20 answers were left out: ${leftout}`),
    got.status,
  );
  assert.equal(got.injected, 0);
  // The names stay with the class in its address: a reload shows them again.
  await page.reload();
  assert.deepEqual((await students(page)).listed, named);
  // Late links join the class shown, names and all, and the address follows.
  await paste(page, `Ivy: #answers=${contradiction}\n#answers=${ranked}`, '#more', '#add');
  await page.wait(() => document.querySelectorAll('#students li').length === 7);
  const more = [...named, ['Ivy', contradiction], [null, ranked]];
  assert.deepEqual((await students(page)).listed, more);
  assert.equal(await page.eval(() => document.getElementById('more').value), '');
  await page.reload();
  assert.deepEqual((await students(page)).listed, more);
  assert.deepEqual(await page.errors(), []);
});

test('Download CSV: the class as a spreadsheet, held to the native program', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  await students(page);
  // What the download would save, caught where the page hands it to the browser.
  await page.eval(() => {
    window.agepollSaved = [];
    URL.createObjectURL = (blob) => {
      blob.text().then((text) => window.agepollSaved.push(text));
      return 'about:blank';
    };
    HTMLAnchorElement.prototype.click = function () {
      window.agepollName = this.download;
    };
  });
  await press(page, '#download');
  await page.wait(() => window.agepollSaved.length === 1);
  const [text] = await page.eval(() => window.agepollSaved);
  assert.equal(await page.eval(() => window.agepollName), 'agepoll-class.csv');
  const [head, ...read] = parse(text, { bom: true });
  assert.equal(head.length, 17);
  const want = named.map(([name, answers]) => {
    const guarded = name && /^[=+\-@]/.test(name) ? `'${name}` : (name ?? '');
    const table = rows(nativerun(answers).out);
    return [guarded, answers, ...table.flatMap((r) => [r.x, r.y, r.projection])];
  });
  assert.deepEqual(read, want);
});

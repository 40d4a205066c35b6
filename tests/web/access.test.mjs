// Every student takes part, by ear and by keyboard: what each answer did said in words, held to
// the native program's degrees, and what a Back took back; the poll's keys only where the focus
// is in the poll, the console's box among them, and the progress said in answers; Hand out and
// Present as modal dialogs that hold the focus, fit a small or zoomed window and widened text;
// the class's squares told in words; and axe-core clean in every state, light, dark and in
// forced colours.
import assert from 'node:assert/strict';
import {
  answered,
  contradiction,
  native,
  network,
  open,
  overlaps,
  pageurl,
  press,
  questions,
  ranked,
  rows,
  served,
  shows,
  test,
  toldafter,
  upto,
  violations,
} from './browser.mjs';

// The degrees the native program holds after these answers, as it prints them.
const degrees = (answers) => rows(native(answers));

const told = (page) => page.text('#told');

for (const answers of [ranked, contradiction]) {
  test(`after each answer of ${answers}, what it did is said and written under the picture`, async (t) => {
    const page = await open(t);
    await shows(page, upto(native(answers), 0));
    assert.equal(await told(page), `First: ${questions(native(answers))[0]}`);
    assert.equal(await page.eval(() => document.getElementById('told').ariaLive), 'polite');
    for (let q = 1; q <= 20; q++) {
      await page.press(answers[q - 1]);
      await answered(page, q);
      const want = toldafter(answers, q);
      await page
        .wait((w) => document.getElementById('told').textContent === w, want)
        .catch(async () => assert.equal(await told(page), want, `after ${q} answers`));
      assert.ok(want.length <= 300, `${want.length} characters to hear`);
      // The bar drawn, and what a screen reader reads in its place, never a percentage.
      assert.deepEqual(
        await page.eval(() => [
          document.getElementById('progress').ariaHidden,
          document.getElementById('counted').textContent,
        ]),
        ['true', `${q} of 20 answers`],
      );
    }
  });
}

test('after Back, what it took back is said, with the degree as it was', async (t) => {
  const page = await open(t);
  for (const key of 'yyyyn') await page.press(key);
  await answered(page, 5);
  await press(page, '#back');
  await answered(page, 4);
  // The fifth answer, n to "Is 0 younger than 1?", gave person 1 its young degree.
  const before = degrees('yyyy');
  const want =
    `Taken back: No: 0 is not younger than 1. Person 1's young degree is ${before[1].y} again, ` +
    `and its foot stands at ${before[1].projection}. Next: ${questions(native(ranked))[4]}`;
  await page
    .wait((w) => document.getElementById('told').textContent === w, want)
    .catch(async () => assert.equal(await told(page), want));
});

// Where the focus is when a letter is typed, and whether the letter answers.
const focuses = [
  { name: "the console's keys, taken from Tab", focus: '#keys', answers: true },
  { name: 'the Yes button', focus: '#yes', answers: true },
  { name: 'nothing', focus: null, answers: true },
  { name: "the teacher's summary", focus: '#gather summary', answers: false },
  { name: 'the box for the class links', focus: '#links', answers: false },
];

for (const c of focuses) {
  test(`with the focus on ${c.name}, y ${c.answers ? 'answers' : 'answers nothing'}`, async (t) => {
    const page = await open(t);
    await shows(page, upto(native(ranked), 0));
    await page.eval((s) => {
      document.getElementById('gather').open = true;
      if (s) document.querySelector(s).focus();
    }, c.focus);
    await page.press('y');
    await page.press('n');
    if (c.answers) await answered(page, 2);
    else await new Promise((done) => setTimeout(done, 300));
    assert.equal(
      await page.eval(() => document.getElementById('progress').value),
      c.answers ? 2 : 0,
    );
    assert.equal(await page.eval(() => document.getElementById('keys').value), '', 'typed into');
  });
}

// Tab pressed again and again in an open dialog: every control that takes the focus is the
// dialog's own, or none of the page's (the browser's own, beyond the page).
async function tabbing(page, dialog) {
  const stops = [];
  for (let k = 0; k < 12; k++) {
    await page.press('Tab');
    stops.push(
      await page.eval((d) => {
        const a = document.activeElement;
        return a === document.body || document.getElementById(d).contains(a)
          ? null
          : a.id || a.localName;
      }, dialog),
    );
  }
  return stops.filter(Boolean);
}

test('Hand out holds the focus, closes on Escape, and gives the focus back', async (t) => {
  const page = await open(t, { url: `${await served(t, network())}` });
  await page.wait(() => document.getElementById('told').textContent !== '');
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#handout-open');
  await page.wait(() => document.getElementById('handout').open);
  assert.equal(await page.focused(), 'handout-title');
  assert.deepEqual(await tabbing(page, 'handout'), []);
  await page.press('Escape');
  await page.wait(() => !document.getElementById('handout').open);
  assert.equal(await page.focused(), 'handout-open');
});

const strings = [ranked, ranked, contradiction, 'y'.repeat(20), 'ynynnynynynyynnyynny'];

test('Scan codes is opened, used and closed by keys, and gives the focus back', async (t) => {
  const page = await open(t, { url: `${await served(t, network())}#class=${strings.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  await page.eval(() => document.getElementById('class-scan').focus());
  await page.press('Enter');
  await page.wait(() => document.getElementById('scan').open);
  assert.equal(await page.focused(), 'scan-title');
  assert.deepEqual(await tabbing(page, 'scan'), []);
  await page.press('Escape');
  await page.wait(() => !document.getElementById('scan').open);
  assert.equal(await page.focused(), 'class-scan');
});

test('Present, with full screen refused, holds the focus and says each step it shows', async (t) => {
  const page = await open(t, { url: `${pageurl()}#class=${strings.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  await page.eval(() => {
    Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
  });
  await press(page, '#present-open');
  await page.wait(() => document.getElementById('present').open);
  assert.deepEqual(await tabbing(page, 'present'), []);
  const said = () => page.text('#present-said');
  const squares = await page.eval(() =>
    [...document.querySelectorAll('#class-squares svg')].map((s) => s.getAttribute('aria-label')),
  );
  assert.equal(await said(), `1 of 6: ${squares[0]}`);
  for (let k = 1; k < 6; k++) {
    await press(page, '#present-next');
    const want = k < 5 ? `${k + 1} of 6: ${squares[k]}` : "6 of 6: The class's means";
    await page.wait((w) => document.getElementById('present-said').textContent === w, want);
  }
  await page.press('Escape');
  await page.wait(() => !document.getElementById('present').open);
  assert.equal(await page.focused(), 'present-open');
});

test('the class by ear: each square says each place and projection with its students', async (t) => {
  const page = await open(t, { url: `${pageurl()}#class=${strings.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  const labels = await page.eval(() =>
    [...document.querySelectorAll('#class-squares svg')].map((s) => s.getAttribute('aria-label')),
  );
  const means = await page.eval(() =>
    [...document.querySelectorAll('#class-rows tr')].map((tr) =>
      [...tr.children].map((c) => c.textContent),
    ),
  );
  const students = (n) => `${n} ${n === 1 ? 'student' : 'students'}`;
  const counted = (all) => {
    const seen = new Map();
    for (const a of all) seen.set(a, (seen.get(a) ?? 0) + 1);
    return [...seen].map(([at, n]) => `${students(n)} at ${at}`).join('; ');
  };
  const printed = strings.map((s) => rows(native(s)));
  labels.forEach((label, k) => {
    const all = printed.map((r) => r[k]);
    assert.equal(
      label,
      `Person ${k}: ${counted(all.map((p) => `old ${p.x}, young ${p.y}`))}. On the scale of ` +
        `oldness: ${counted(all.map((p) => p.projection))}. The mean: old ${means[k][1]}, ` +
        `young ${means[k][2]}, projection ${means[k][3]}.`,
    );
  });
});

// The WCAG's spacing of text, as a reader's style sheet widens it (1.4.12), put in by the
// page's own style sheet's rules, as its policy allows no style of another's.
function spacing() {
  const sheet = document.styleSheets[0];
  for (const rule of [
    '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }',
    'p { margin-bottom: 2em !important; }',
  ]) {
    sheet.insertRule(rule, sheet.cssRules.length);
  }
}

// What of a dialog cannot be read: its texts that lie beyond its sides, that a scroll inside it
// cannot bring into view, or that lie on one another.
async function unreadable(page, dialog) {
  const texts = `#${dialog} :is(h2, p:not(:has(button)), kbd, button, th, td, caption, svg text)`;
  const bounds = await page.eval((d) => {
    const node = document.getElementById(d);
    const b = node.getBoundingClientRect();
    return {
      left: b.left,
      right: b.right,
      sideways: node.scrollWidth > node.clientWidth + 1,
      height: node.scrollHeight,
    };
  }, dialog);
  const boxes = (await page.boxes(texts)).filter((b) => b.text.trim() && b.width > 1);
  const found = [];
  if (bounds.sideways) found.push('the dialog scrolls sideways');
  for (const b of boxes) {
    if (b.left < bounds.left - 1 || b.right > bounds.right + 1)
      found.push(`"${b.text}" cut at a side`);
  }
  // Scrolled to its end, the dialog shows its last text whole.
  const last = await page.eval((d) => {
    const node = document.getElementById(d);
    node.scrollTop = node.scrollHeight;
    const texts = [...node.querySelectorAll('h2, p, button')].filter(
      (n) => n.getClientRects().length,
    );
    const b = texts.at(-1).getBoundingClientRect();
    return b.bottom <= innerHeight + 1 && b.top >= 0;
  }, dialog);
  if (!last) found.push('its end cannot be scrolled into view');
  const nested = (a, b) =>
    a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
  // Boxes that share a border, as a table's cells do, are apart.
  const inner = boxes
    .filter((a) => !boxes.some((b) => a !== b && nested(a, b)))
    .map((b) => ({
      ...b,
      left: b.left + 1,
      right: b.right - 1,
      top: b.top + 1,
      bottom: b.bottom - 1,
    }));
  found.push(...overlaps(inner, []));
  return found;
}

// Each window: its size, and whether the text is spaced as WCAG widens it.
const windows = [
  { name: '320 by 256, as 400% zoom makes 1280 by 1024', viewport: { width: 320, height: 256 } },
  { name: '640 by 400, as 200% zoom makes 1280 by 800', viewport: { width: 640, height: 400 } },
  {
    name: '1280 by 800 with text spaced widely',
    viewport: { width: 1280, height: 800 },
    spaced: true,
  },
  {
    name: '320 by 256 with text spaced widely',
    viewport: { width: 320, height: 256 },
    spaced: true,
  },
];

for (const w of windows) {
  test(
    `at ${w.name}: every part of Hand out, Present and Scan codes reached, none cut or on another`,
    { needs: w.viewport.width < 447 ? ['phone'] : [] },
    async (t) => {
      const page = await open(t, { viewport: w.viewport, url: `${await served(t, network())}` });
      if (w.spaced) await page.eval(spacing);
      await page.eval(() => {
        document.getElementById('gather').open = true;
      });
      await press(page, '#handout-open');
      await page.wait(() => document.getElementById('handout').open);
      assert.deepEqual(await unreadable(page, 'handout'), [], 'Hand out');
      await page.press('Escape');
      await page.eval((s) => {
        location.hash = `#class=${s.join(',')}`;
      }, strings);
      await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
      await press(page, '#present-open');
      for (let k = 0; k < 6; k++) {
        await page.wait(
          (n) => document.getElementById('present-step').textContent === `${n} of 6`,
          k + 1,
        );
        assert.deepEqual(await unreadable(page, 'present'), [], `Present, step ${k + 1}`);
        await press(page, '#present-next').catch(() => {}); // disabled at the last
      }
      await page.press('Escape');
      await page.wait(() => !document.getElementById('present').open);
      await press(page, '#class-scan');
      await page.wait(() => document.getElementById('scan-help').textContent !== '');
      assert.deepEqual(await unreadable(page, 'scan'), [], 'Scan codes');
    },
  );
}

// Every state the page can be in, for axe-core: its address, and what brings it there.
const states = [
  { name: 'the first question', url: '', ready: (page) => shows(page, upto(native(ranked), 0)) },
  {
    name: 'a poll part way',
    url: `#answers=${ranked.slice(0, 7)}`,
    ready: (page) => answered(page, 7),
  },
  { name: 'the results', url: `#answers=${ranked}`, ready: (page) => shows(page, native(ranked)) },
  {
    name: 'the class view',
    url: `#class=${strings.join(',')},yyyy`,
    ready: (page) => page.wait(() => document.getElementById('class').dataset.drawn !== undefined),
  },
  {
    name: 'Present',
    url: `#class=${strings.join(',')}`,
    ready: async (page) => {
      await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
      await press(page, '#present-open');
      await page.wait(() => document.getElementById('present').open);
    },
  },
  {
    name: 'Hand out',
    url: '',
    ready: async (page) => {
      await page.wait(() => document.getElementById('told').textContent !== '');
      await page.eval(() => {
        document.getElementById('gather').open = true;
      });
      await press(page, '#handout-open');
      await page.wait(() => document.getElementById('handout').open);
    },
  },
  {
    name: 'Scan codes, and the results with their code shown',
    url: `#answers=${ranked}`,
    ready: async (page) => {
      await shows(page, native(ranked));
      await press(page, '#mine summary');
      await page.wait(() => Boolean(document.querySelector('#my-code svg')));
      await page.eval(() => {
        document.getElementById('gather').open = true;
      });
      await press(page, '#gather-scan');
      await page.wait(() => document.getElementById('scan-help').textContent !== '');
    },
  },
];

for (const look of [
  { scheme: 'light' },
  { scheme: 'dark' },
  { scheme: 'light', forced: true, needs: ['forced'] },
]) {
  const name = look.forced ? 'forced colours' : look.scheme;
  test(
    `axe-core finds no violation in any state, in ${name}`,
    { needs: look.needs ?? [] },
    async (t) => {
      for (const s of states) {
        const page = await open(t, {
          scheme: look.scheme,
          forced: look.forced,
          url: `${pageurl()}${s.url}`,
        });
        await s.ready(page);
        assert.deepEqual(await violations(page), [], `${name}, ${s.name}`);
        await page.close();
      }
    },
  );
}

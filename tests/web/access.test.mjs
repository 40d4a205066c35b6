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
  over,
  overlaps,
  pageurl,
  paste,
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
    // Then a key that the console surely takes, n. Alone it makes person 1 old, which no way
    // through y and n before it shows, so once the picture shows that, no other key was taken.
    await page.eval(() => document.getElementById('keys').focus());
    await page.press('n');
    if (c.answers) await answered(page, 3);
    else {
      await page.wait(
        () =>
          document
            .querySelector('#picture > svg')
            ?.getAttribute('aria-label')
            .includes('Person 1: old 0.25,'),
        null,
        'the picture of the one answer n',
      );
    }
    assert.equal(
      await page.eval(() => document.getElementById('progress').value),
      c.answers ? 3 : 1,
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
        // A stop hidden from a screen reader is a stop it cannot say.
        if (a.closest('[aria-hidden="true"]')) return `hidden ${a.id || a.localName}`;
        return a === document.body || document.getElementById(d).contains(a)
          ? null
          : a.id || a.localName;
      }, dialog),
    );
  }
  return stops.filter(Boolean);
}

// The dialog `dialog`, just opened: the focus on `inside` and kept there through Tab, and given
// back to `back` once Escape has closed it.
async function heldfocus(page, dialog, inside, back) {
  await page.wait((d) => document.getElementById(d).open, dialog, `${dialog} open`);
  assert.equal(await page.focused(), inside);
  assert.deepEqual(await tabbing(page, dialog), []);
  await page.press('Escape');
  await page.wait((d) => !document.getElementById(d).open, dialog, `${dialog} closed`);
  assert.equal(await page.focused(), back);
}

test('Hand out holds the focus, closes on Escape, and gives the focus back', async (t) => {
  const page = await open(t, { url: `${await served(t, network())}` });
  await page.wait(() => document.getElementById('told').textContent !== '');
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#handout-open');
  await heldfocus(page, 'handout', 'handout', 'handout-open');
});

const strings = [ranked, ranked, contradiction, 'y'.repeat(20), 'ynynnynynynyynnyynny'];

test('Scan codes is opened, used and closed by keys, and gives the focus back', async (t) => {
  const page = await open(t, { url: `${await served(t, network())}#class=${strings.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  await page.eval(() => document.getElementById('class-scan').focus());
  await page.press('Enter');
  await heldfocus(page, 'scan', 'scan', 'class-scan');
});

// Each person of `strings` in words, from the native program's degrees.
const heard = [
  'Person 0: mean old 0.9, young 0.35, projection 0.775; 2 of 5 students off the scale. 2 students at old 1, young 0; 1 student at old 1, young 0.25; 1 student at old 1, young 1; and 1 more place. Projections: 2 students at 1; 2 students at 0.5; and 1 more projection.',
  'Person 1: mean old 0.7, young 0.35, projection 0.675; 2 of 5 students off the scale. 2 students at old 0.75, young 0.25; 1 student at old 0.75, young 0; 1 student at old 0.75, young 0.75; and 1 more place. Projections: 2 students at 0.75; 2 students at 0.5; and 1 more projection.',
  'Person 2: mean old 0.5, young 0.45, projection 0.525; 1 of 5 students off the scale. 4 students at old 0.5, young 0.5; 1 student at old 0.5, young 0.25. Projections: 4 students at 0.5; 1 student at 0.625.',
  'Person 3: mean old 0.35, young 0.65, projection 0.35; 2 of 5 students off the scale. 3 students at old 0.25, young 0.75; 1 student at old 0.25, young 0.25; 1 student at old 0.75, young 0.75. Projections: 3 students at 0.25; 2 students at 0.5.',
  'Person 4: mean old 0.05, young 0.7, projection 0.175; 2 of 5 students off the scale. 3 students at old 0, young 1; 1 student at old 0, young 0; 1 student at old 0.25, young 0.5. Projections: 3 students at 0; 1 student at 0.5; and 1 more projection.',
];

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
  assert.equal(await said(), `1 of 6: ${heard[0]}`);
  for (let k = 1; k < 6; k++) {
    await press(page, '#present-next');
    const want = k < 5 ? `${k + 1} of 6: ${heard[k]}` : "6 of 6: The class's means";
    await page.wait((w) => document.getElementById('present-said').textContent === w, want);
  }
  await page.press('Escape');
  await page.wait(() => !document.getElementById('present').open);
  assert.equal(await page.focused(), 'present-open');
});

// A class of 25 whose answers put each person at many places: each square's words, from the
// native program's degrees, begin with the mean and how many students put the person off the
// scale, then name the places where the most students put it, most first (those alike in the
// order met), three of them and the rest counted, and the two largest projections; within 60
// words, as a reader hears them.
const wide = Array.from({ length: 25 }, (_, k) =>
  Array.from({ length: 20 }, (_, q) => ((((k * 7 + q * 3) % 5) + q) % 3 ? 'y' : 'n')).join(''),
);
test('the class by ear, short: the mean first, then the places with the most students', async (t) => {
  const page = await open(t, { url: `${pageurl()}#class=${wide.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  const labels = await page.eval(() =>
    [...document.querySelectorAll('#class-squares svg')].map((s) => s.getAttribute('aria-label')),
  );
  const students = (n) => `${n} ${n === 1 ? 'student' : 'students'}`;
  const decimals = (v) => String(Number(v.toFixed(3)));
  // The `shown` with the most students of `all`, each as `what` says it, and the rest counted.
  const commonest = (all, shown, [one, many]) => {
    const seen = new Map();
    for (const a of all) seen.set(a, (seen.get(a) ?? 0) + 1);
    const sorted = [...seen].sort((a, b) => b[1] - a[1]);
    const rest = sorted.length - shown;
    const named = sorted.slice(0, shown).map(([at, n]) => `${students(n)} at ${at}`);
    return named.join('; ') + (rest > 0 ? `; and ${rest} more ${rest === 1 ? one : many}` : '');
  };
  const printed = wide.map((s) => rows(native(s)));
  assert.equal(labels.length, 5);
  labels.forEach((label, k) => {
    const all = printed.map((r) => r[k]);
    const mean = (f) => decimals(all.reduce((sum, p) => sum + Number(p[f]), 0) / all.length);
    const off = all.filter((p) => Number(p.x) + Number(p.y) !== 1).length;
    assert.equal(
      label,
      `Person ${k}: mean old ${mean('x')}, young ${mean('y')}, projection ${mean('projection')}; ` +
        `${off} of 25 students off the scale. ` +
        `${commonest(
          all.map((p) => `old ${p.x}, young ${p.y}`),
          3,
          ['place', 'places'],
        )}. ` +
        `Projections: ${commonest(
          all.map((p) => p.projection),
          2,
          ['projection', 'projections'],
        )}.`,
    );
    const words = label.split(/\s+/).length;
    assert.ok(words <= 60, `${words} words for person ${k}`);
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

// Each image read as one, in every engine: no part of the picture, a square or a code stands in
// the accessibility tree of its own, as Firefox would put them there.
test('the picture, the squares and the codes are each one image to a screen reader', async (t) => {
  for (const hash of [`#answers=${ranked}`, `#class=${strings.join(',')}`]) {
    const page = await open(t, { url: `${pageurl()}${hash}` });
    await page.wait(() => document.querySelectorAll('svg[role=img]').length > 1);
    const parts = await page.eval(() =>
      [...document.querySelectorAll('svg[role=img]')].flatMap((svg) =>
        [...svg.querySelectorAll('*')]
          .filter((part) => !part.closest('[aria-hidden=true]'))
          .map((part) => `${svg.parentElement.id}: ${part.localName}`),
      ),
    );
    assert.deepEqual(parts, [], hash);
    const names = await page.eval(() =>
      [...document.querySelectorAll('svg[role=img]')].every((svg) =>
        svg.getAttribute('aria-label'),
      ),
    );
    assert.ok(names, `${hash}: an image without a name`);
    await page.close();
  }
});

// How often the page writes the element `id` from now on, in window.agepollWritten[id]: each
// writing of a live region is said.
const counting = (page, id) =>
  page.eval((watched) => {
    window.agepollWritten ??= {};
    window.agepollWritten[watched] = 0;
    new MutationObserver(() => window.agepollWritten[watched]++).observe(
      document.getElementById(watched),
      { childList: true, characterData: true, subtree: true },
    );
  }, id);

test("the start and the end said: the question awaited with the console's keys, and once that the poll is over", async (t) => {
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  const described = () =>
    page.eval(() => {
      const keys = document.getElementById('keys');
      return keys
        .getAttribute('aria-describedby')
        .split(' ')
        .map((id) => document.getElementById(id).textContent)
        .join(' ');
    });
  assert.equal(await described(), 'Awaited: Is 0 older than 1?');
  await counting(page, 'told');
  for (const key of ranked) await page.press(key);
  await page.wait(() => !document.getElementById('results').hidden);
  assert.equal(await described(), 'Every question is answered: any key ends the poll.');
  const told = await page.eval(() => window.agepollWritten.told);
  assert.equal(told, 20, 'the told words written once an answer');
  await press(page, '#finish');
  await over(page);
  // The end said once, by the told words, whose region every reader says beside the keys.
  assert.equal(await page.eval(() => window.agepollWritten.told), told + 1, 'the end told once');
  assert.equal(await page.text('#told'), 'The poll is over. Its results stand below.');
  await press(page, '#copy');
  await page.wait(() => document.getElementById('copied').textContent !== '');
  assert.equal(
    await page.eval(() => window.agepollWritten.told),
    told + 1,
    'the told words written again',
  );
  assert.equal(await page.text('#status'), 'The poll is over. Its results stand below.');
});

test('Hand out and Present say what they are as they open', async (t) => {
  const page = await open(t, { url: `${await served(t, network())}#class=${strings.join(',')}` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  const description = (id) =>
    page.eval((d) => {
      const dialog = document.getElementById(d);
      return dialog
        .getAttribute('aria-describedby')
        .split(' ')
        .map((part) => document.getElementById(part).textContent.trim())
        .join(' ')
        .replace(/\s+/g, ' ');
    }, id);
  await press(page, '#present-open');
  await page.wait(() => document.getElementById('present').open);
  assert.match(await description('present'), /^1 of 6: Person 0: mean old /);
  await page.press('Escape');
  await page.wait(() => !document.getElementById('present').open);
  await page.eval(() => {
    location.hash = '';
  });
  await page.wait(() => !document.getElementById('gather').hidden);
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#handout-open');
  await page.wait(() => document.getElementById('handout').open);
  assert.match(
    await description('handout'),
    /^A phone that reads this code with its camera opens this page, where its student runs the poll\. http:\/\//,
  );
  await page.press('Escape');
  await page.wait(() => !document.getElementById('handout').open);
  // At the network address the scanner says why it has no camera, as it opens.
  await press(page, '#gather-scan');
  await page.wait(() => document.getElementById('scan').open);
  assert.equal(await page.focused(), 'scan');
  assert.equal(
    await description('scan'),
    "Scan codes: no camera at this address. A browser gives the camera only to a page opened at this computer's " +
      'own address, not at the address on the network that the phones open. Escape closes.',
  );
});

// What a reader says of the poll's end, the student's code, and each student of the class: the
// end said once, never again while a name is typed; the code and each link named for whose they
// are, never by their letters; and what Add and Remove changed, with the count, alone.
test('names as words, and each change said once', async (t) => {
  const page = await open(t);
  await shows(page, upto(native(ranked), 0));
  await counting(page, 'status');
  for (const key of ranked) await page.press(key);
  await press(page, '#finish');
  await over(page);
  assert.equal(await page.eval(() => window.agepollWritten.status), 1, 'the end written once');
  await press(page, '#signer');
  for (const key of 'Ana Lima') await page.press(key);
  await page.wait(() => document.getElementById('written').value.includes('&name=Ana%20Lima'));
  assert.equal(await page.eval(() => window.agepollWritten.status), 1, 'the end written again');
  const label = () =>
    page.eval(() => document.querySelector('#replay-code svg').getAttribute('aria-label'));
  assert.equal(await label(), 'Your code: your answers and your name, Ana Lima');
  const link = await page.eval(() => document.getElementById('written').value);
  await page.close();
  const teacher = await open(t);
  await paste(teacher, `From: Ben Kurz <ben@x.org>\n\n${link}\n\nCem: #answers=${contradiction}`);
  await teacher.wait(() => document.getElementById('class').dataset.drawn === '2');
  const heard = () =>
    teacher.eval(() => ({
      said: document.getElementById('class-said').textContent,
      links: [...document.querySelectorAll('#students a')].map((a) => a.getAttribute('aria-label')),
    }));
  assert.deepEqual(await heard(), {
    said: '2 students.',
    links: ["Ana Lima's answers, sent by Ben Kurz", "Cem's answers"],
  });
  await paste(teacher, `#answers=${ranked}`, '#more', '#add');
  await teacher.wait(() => document.getElementById('class').dataset.drawn === '3');
  assert.deepEqual(await heard(), {
    said: 'Added: 1 link without a name. 3 students.',
    links: ["Ana Lima's answers, sent by Ben Kurz", "Cem's answers", 'Answers without a name'],
  });
  await teacher.eval(() => {
    document.querySelector('#class details').open = true;
  });
  await press(teacher, '[aria-label="Remove Cem"]');
  await teacher.wait(() => document.getElementById('class').dataset.drawn === '2');
  assert.equal((await heard()).said, 'Taken out: Cem. 2 students.');
});

// The square's frame and the ticks as drawn, against the paper, in both schemes: at 3:1 and
// more, its line a pixel wide at the least; and a foot apart from the scale it stands on.
const luminance = (rgb) => {
  const [r, g, b] = rgb
    .match(/\d+/g)
    .slice(0, 3)
    .map((c) => {
      const v = Number(c) / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};
for (const scheme of ['light', 'dark']) {
  test(`in the ${scheme} scheme, the square's frame and ticks at 3:1, and a foot apart from its line`, async (t) => {
    const page = await open(t, { scheme, url: `${pageurl()}#class=${strings.join(',')}` });
    await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
    const drawn = await page.eval(() => {
      const paper = getComputedStyle(document.documentElement).backgroundColor;
      const frames = [...document.querySelectorAll('svg .square')].map((rect) => {
        const style = getComputedStyle(rect);
        const scale = rect.getScreenCTM().a;
        return { color: style.stroke, width: parseFloat(style.strokeWidth) * scale };
      });
      const ticks = [...document.querySelectorAll('svg .tick')].map(
        (t) => getComputedStyle(t).fill,
      );
      const foot = getComputedStyle(
        document.querySelector('#class-picture .legend .foot, #picture .foot') ??
          document.querySelector('.foot'),
      );
      const scale = getComputedStyle(document.querySelector('svg .scale')).stroke;
      return { paper, frames, ticks: [...new Set(ticks)], foot: [foot.fill, foot.stroke], scale };
    });
    for (const frame of drawn.frames) {
      assert.ok(
        contrast(frame.color, drawn.paper) >= 3,
        `a frame of ${frame.color} on ${drawn.paper}`,
      );
      assert.ok(frame.width >= 1, `a frame ${frame.width} px wide`);
    }
    for (const tick of drawn.ticks) assert.ok(contrast(tick, drawn.paper) >= 3, `ticks of ${tick}`);
    assert.notEqual(drawn.foot[0], drawn.scale, 'a foot filled as its line');
  });
}

// At 320 CSS px, as 400% zoom leaves a laptop, the page never scrolls sideways: a table wider
// scrolls in a box of its own, named, and its headers break between their words alone, or where
// a word is marked to break with a hyphen.
test(
  'at 320 px the page never scrolls sideways, and no header breaks inside a word',
  { needs: ['phone'] },
  async (t) => {
    for (const hash of [`#answers=${ranked}`, `#class=${strings.join(',')}`]) {
      const page = await open(t, {
        viewport: { width: 320, height: 640 },
        url: `${pageurl()}${hash}`,
      });
      await page.wait(() => document.querySelectorAll('table tbody tr').length >= 5);
      const got = await page.eval(() => {
        const broken = [...document.querySelectorAll('th')]
          .filter((th) => th.getClientRects().length)
          .flatMap((th) => {
            const text = th.firstChild;
            if (!text || text.nodeType !== Node.TEXT_NODE) return [];
            // Each word broken between two of its letters but after a soft hyphen, where it may
            // break with a hyphen: a letter on a line below the one before it.
            const top = (k) => {
              const range = document.createRange();
              range.setStart(text, k);
              range.setEnd(text, k + 1);
              return Math.round(range.getClientRects()[0]?.top ?? 0);
            };
            return [...text.textContent.matchAll(/\S+/g)]
              .filter((w) => {
                for (let k = w.index + 1; k < w.index + w[0].length; k++) {
                  // Near the break: Chromium draws the hyphen as part of the letter after it.
                  const at = text.textContent.slice(Math.max(0, k - 2), k + 1);
                  if (top(k) !== top(k - 1) && !at.includes('\u00ad')) return true;
                }
                return false;
              })
              .map((w) => w[0]);
          });
        const scrollers = [...document.querySelectorAll('.scroller')]
          .filter((s) => s.getClientRects().length)
          .map((s) => [
            s.getAttribute('role'),
            Boolean(document.getElementById(s.getAttribute('aria-labelledby'))?.textContent.trim()),
          ]);
        return { wide: document.documentElement.scrollWidth, broken, scrollers };
      });
      assert.ok(got.wide <= 320, `${hash}: the page ${got.wide} px wide`);
      assert.deepEqual(got.broken, [], `${hash}: headers broken inside a word`);
      assert.ok(
        got.scrollers.length && got.scrollers.every(([role, named]) => role === 'region' && named),
        hash,
      );
      await page.close();
    }
  },
);

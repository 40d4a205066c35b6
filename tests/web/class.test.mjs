// The class view against the program: a class by its address and by a paste, each student's
// answers run as a poll is, the picture's titles and the table held to the native program's
// degrees, what was left out, bad input kept as text, and the view on paper.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  contradiction,
  lacks,
  nativerun,
  open,
  overlaps,
  pageurl,
  paste,
  press,
  ranked,
  rows,
  violations,
} from './browser.mjs';

const decimals = (v) => String(Number(v.toFixed(3)));
// The mean of one field over the printed rows, as the view writes it.
const mean = (all, f) => decimals(all.reduce((sum, p) => sum + Number(p[f]), 0) / all.length);

// The bytes a string of answers gives the program, as opening its link does: none when it
// cannot be decoded.
function bytes(raw) {
  try {
    return Buffer.from(decodeURIComponent(raw), 'utf8').toString('latin1');
  } catch {
    return '';
  }
}

// What the view must show for these strings, from the native program's degrees.
function expected(strings, names = []) {
  const runs = strings.map((raw, k) => ({ raw, name: names[k] ?? null, ...nativerun(bytes(raw)) }));
  const counted = runs.filter((r) => r.complete);
  const persons = counted.length
    ? [0, 1, 2, 3, 4].map((k) => counted.map((r) => rows(r.out)[k]))
    : [];
  // How many of `all` give each value of `key`, as [value, count].
  const tallied = (all, key) => {
    const seen = new Map();
    for (const p of all) seen.set(key(p), (seen.get(key(p)) ?? 0) + 1);
    return [...seen];
  };
  const students = (count) => `${count} ${count === 1 ? 'student' : 'students'}`;
  const titles = persons.flatMap((all, k) => [
    ...tallied(all, (p) => `old ${p.x}, young ${p.y}`).map(
      ([at, count]) => `Person ${k}: ${at}, ${students(count)}`,
    ),
    ...tallied(all, (p) => p.projection).map(
      ([p, count]) => `Person ${k}, projection ${p}: ${students(count)}`,
    ),
    `Person ${k}, mean: old ${mean(all, 'x')}, young ${mean(all, 'y')}, ` +
      `projection ${mean(all, 'projection')}`,
  ]);
  // The share of students that put a person off the scale.
  const table = persons.map((all, k) => {
    const off = all.filter((p) => Number(p.x) + Number(p.y) !== 1).length;
    return [
      String(k),
      mean(all, 'x'),
      mean(all, 'y'),
      mean(all, 'projection'),
      `${off} of ${all.length} (${Math.round((100 * off) / all.length)}%)`,
    ];
  });
  // Each link left out, with its name and what it holds, as the teacher reads it.
  const each = runs
    .filter((r) => !r.complete)
    .map(({ raw, name }) => {
      let holds;
      try {
        const count = [...decodeURIComponent(raw)].filter((c) => c === 'y' || c === 'n').length;
        holds = count ? `${count} of 20 answers` : 'a link with no answers';
      } catch {
        holds = 'a link that cannot be decoded';
      }
      return name ? `${name}: ${holds}` : holds;
    });
  const left = [...new Set(each)].map((what) => {
    const count = each.filter((e) => e === what).length;
    return count > 1 ? `${what} (${count} links)` : what;
  });
  return {
    titles: titles.sort(),
    table,
    students: counted.map((r) => r.raw),
    left,
    out: each.length,
  };
}

// What the view shows, once drawn.
async function shown(page) {
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  return page.eval(() => ({
    titles: [...document.querySelectorAll('#class-squares title')].map((t) => t.textContent).sort(),
    table: [...document.querySelectorAll('#class-rows tr')].map((tr) =>
      [...tr.children].map((cell) => cell.textContent),
    ),
    students: [...document.querySelectorAll('#students a')].map((a) => a.textContent),
    links: [...document.querySelectorAll('#students a')].map((a) => a.href),
    status: document.getElementById('class-status').textContent,
    poll: document.querySelector('.stage').getClientRects().length,
    hash: location.hash,
    injected:
      document.querySelectorAll('#class img, #class b, #class script').length +
      (window.hacked ? 1 : 0),
  }));
}

function held(got, strings, what, names) {
  const want = expected(strings, names);
  assert.deepEqual(got.titles, want.titles, `${what}: titles`);
  assert.deepEqual(got.table, want.table, `${what}: table`);
  assert.deepEqual(got.students, want.students, `${what}: students`);
  assert.deepEqual(
    got.links,
    want.students.map((raw) => new URL(`#answers=${raw}`, pageurl()).href),
    `${what}: links`,
  );
  assert.match(got.status, new RegExp(`^${want.students.length} students?\\.`), what);
  const count = want.out;
  const out =
    `${count} ${count === 1 ? 'link' : 'links'} with fewer than 20 answers ` +
    `${count === 1 ? 'was' : 'were'} left out: ${want.left.join('; ')}.`;
  assert.equal(got.status.includes(out), count > 0, `${what}: ${got.status}`);
  assert.equal(got.poll, 0, `${what}: the poll shown beside the class`);
  assert.equal(got.injected, 0, `${what}: markup put in`);
}

// Each case: a class's strings as the address holds them.
const classes = [
  {
    name: 'ranked, a contradiction, all yes and all no',
    strings: [ranked, contradiction, 'y'.repeat(20), 'n'.repeat(20)],
  },
  { name: 'the same answers twice are two students', strings: [ranked, ranked, contradiction] },
  {
    name: 'incomplete, empty and undecodable strings are left out, the rest count',
    strings: [ranked, 'yyyy', '', '%zz', '%', `${ranked.slice(0, 19)}`, contradiction],
  },
  {
    name: 'stray characters dropped as the program drops them',
    strings: [`Y-y%20yyy%20N${ranked.slice(5)}`, `%0A${contradiction}x`, 'YN%0D' + 'y'.repeat(20)],
  },
  {
    name: 'markup, raw and percent-encoded, stays text',
    strings: [
      `%3Cimg%20src=x%3E${ranked}`,
      `<b>${contradiction}`,
      `%3Cscript%3Ewindow.hacked=1%3C/script%3E${ranked}`,
    ],
  },
  { name: 'no complete poll at all', strings: ['yy', ''] },
];

for (const c of classes) {
  test(`by its address: ${c.name}`, async (t) => {
    const page = await open(t, { url: `${pageurl()}#class=${c.strings.join(',')}` });
    held(
      await shown(page),
      c.strings.map((raw) => raw.replace(/[<>]/g, encodeURIComponent)),
      c.name,
    );
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
}

const chat = `[09:01] Anna: mine is ${pageurl()}#answers=${ranked} ok?
[09:02] Ben: <a href="agepoll.html#answers=${contradiction}">here</a>
[09:02] Cleo: agepoll.html#answers=${ranked}, the same as Anna
[09:03] Dan: #answers=yyyy (my phone died)
[09:04] Eve: '#answers=${'y'.repeat(20)}' and "#answers=${'n'.repeat(20)}"
<img src=x onerror="window.hacked=1">#answers=%3Cimg%20src=x%3E${ranked}<script>window.hacked=1</script>
[09:05] Finn: #answers=Y${ranked}\t#answers=
`;
const pasted = [
  ranked,
  contradiction,
  ranked,
  'yyyy',
  'y'.repeat(20),
  'n'.repeat(20),
  `%3Cimg%20src=x%3E${ranked}`,
  `Y${ranked}`,
  '',
];
const senders = ['Anna', 'Ben', 'Cleo', 'Dan', 'Eve', 'Eve', '', 'Finn', 'Finn'];

test('by a paste: the links among a chat log, and the address holds them', async (t) => {
  const page = await open(t);
  await paste(page, chat);
  const got = await shown(page);
  held(got, pasted, 'pasted', senders);
  assert.equal(got.hash, `#class=${pasted.join(',')}&names=${senders.join(',')}`);
  assert.equal(await page.focused(), 'class-title');
  assert.deepEqual(await page.errors(), []);
});

test('a disc is the larger the more students it stands for', async (t) => {
  const strings = [ranked, ranked, ranked, contradiction, contradiction, 'y'.repeat(20)];
  const page = await open(t, { url: `${pageurl()}#class=${strings.join(',')}` });
  await shown(page);
  const discs = await page.eval(() =>
    [...document.querySelectorAll('#class-squares .place')].map((g) => ({
      title: g.querySelector('title').textContent,
      size: g.querySelector('circle').getBoundingClientRect().width,
    })),
  );
  const count = (disc) => Number(/(\d+) students?$/.exec(disc.title)[1]);
  assert.ok(new Set(discs.map(count)).size >= 3, 'discs of three counts at the least');
  for (const a of discs) {
    for (const b of discs.filter((d) => count(d) < count(a))) {
      assert.ok(a.size > b.size, `${a.title} drawn ${a.size} px, ${b.title} ${b.size} px`);
    }
  }
});

test('keys typed into the box are its own, never answers', async (t) => {
  const page = await open(t);
  await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
  await page.eval(() => {
    document.getElementById('gather').open = true;
    document.getElementById('links').scrollIntoView({ block: 'center' });
  });
  await press(page, '#links');
  for (const key of 'yn ny') await page.press(key);
  await page.press('Enter');
  assert.equal(await page.eval(() => document.getElementById('links').value), 'yn ny\n');
  assert.equal(await page.eval(() => document.getElementById('progress').value), 0);
});

test('more than 1000 links: the first 1000, said so, without a long task', async (t) => {
  const strings = Array.from({ length: 1200 }, (_, k) => (k % 100 ? 'yyyy' : ranked));
  const longtasks = !lacks('longtask');
  if (!longtasks) t.diagnostic(`long tasks not measured: ${lacks('longtask')}`);
  const page = await open(t);
  if (longtasks) {
    await page.eval(() => {
      window.agepollTasks = [];
      new PerformanceObserver((list) =>
        window.agepollTasks.push(...list.getEntries().map((e) => e.duration)),
      ).observe({ type: 'longtask' });
    });
  }
  await paste(page, strings.map((s) => `${pageurl()}#answers=${s}`).join('\n'));
  const got = await shown(page);
  assert.match(got.status, /^The first 1000 of 1200 links are shown\. 10 students\. 990 links/);
  assert.equal(got.hash, `#class=${strings.slice(0, 1000).join(',')}`);
  assert.equal(got.students.length, 10);
  if (longtasks) {
    const tasks = await page.eval(() => window.agepollTasks);
    assert.ok(
      tasks.every((ms) => ms <= 100),
      `tasks of ${tasks.join(', ')} ms`,
    );
  }
  await page.close();
  // The same class by the address alone.
  const again = await open(t, { url: `${pageurl()}#class=${strings.join(',')}` });
  const by = await shown(again);
  assert.match(by.status, /^The first 1000 of 1200 links are shown\./);
  assert.equal(by.hash, `#class=${strings.slice(0, 1000).join(',')}`);
  await again.close();
});

// The boxes of the view's texts and marks, read from the rendered page.
const drawn = (page) =>
  page.eval(() => {
    const box = (node) => {
      const b = node.getBoundingClientRect();
      return { left: b.left, right: b.right, top: b.top, bottom: b.bottom, text: node.textContent };
    };
    return {
      texts: [...document.querySelectorAll('#class-squares text')].map(box),
      marks: [...document.querySelectorAll('#class-squares circle, #class-squares .mean path')].map(
        box,
      ),
    };
  });

test('no text of the picture on another or on a mark, on a laptop and a phone', async (t) => {
  const strings = [
    ranked,
    contradiction,
    'y'.repeat(20),
    'n'.repeat(20),
    'ynynnynynynyynnyynny',
    ...Array(30).fill(ranked),
  ];
  const sizes = [
    { width: 1280, height: 800 },
    { width: 390, height: 844 },
  ];
  for (const viewport of sizes) {
    if (viewport.width < 447 && lacks('phone')) {
      t.diagnostic(`not at ${viewport.width} px: ${lacks('phone')}`);
      continue;
    }
    const page = await open(t, { viewport, url: `${pageurl()}#class=${strings.join(',')}` });
    await shown(page);
    const { texts, marks } = await drawn(page);
    assert.ok(texts.length >= 5 * 9 && marks.length >= 10);
    assert.deepEqual(overlaps(texts, marks), [], `at ${viewport.width} px`);
    await page.close();
  }
});

const big = Array.from({ length: 40 }, (_, k) => [ranked, contradiction, 'y'.repeat(20)][k % 3]);

test('axe-core finds no violation in the class view, light and dark', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await open(t, { scheme, url: `${pageurl()}#class=${big.join(',')},yyyy` });
    await shown(page);
    assert.deepEqual(await violations(page), [], scheme);
    await page.close();
  }
});

// The class view against the program: a class by its address and by a paste, each student's
// answers run as a poll is, the picture's places held to the native program's degrees, the table
// and what the view says held to tables written out, bad input kept as text, and hostile input
// (names and links of any length, half an emoji, no students at all) read whole and quickly.
import assert from 'node:assert/strict';
import {
  classtitles,
  contradiction,
  no,
  open,
  overlaps,
  pageurl,
  paste,
  press,
  ranked,
  test,
  violations,
  yes,
} from './browser.mjs';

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
    address: location.href.length,
    injected:
      document.querySelectorAll('#class img, #class b, #class script').length +
      (window.hacked ? 1 : 0),
  }));
}

// The page's long tasks from now on, as the browser reports them: each over 50 ms.
const watch = (page) =>
  page.eval(() => {
    window.agepollTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.agepollTasks.push([e.startTime, e.duration]);
    }).observe({ type: 'longtask' });
  });

// That the page kept its turn through `work`: none of its tasks took a tenth of the whole, as
// the one task that did the work at once would, on a machine of any speed.
async function sliced(page, work) {
  const start = Date.now();
  const done = await work();
  const whole = Date.now() - start;
  const tasks = (await page.eval(() => window.agepollTasks)).map(([, ms]) => ms);
  assert.ok(
    tasks.every((ms) => ms < whole / 10),
    `tasks of ${tasks.join(', ')} ms in ${whole} ms`,
  );
  return done;
}

// That the page kept its turn while it read a paste: from the click on `button` to the class's
// first words, that its links are being run, none of its tasks took a tenth of that time.
async function readsliced(page, button) {
  await page.eval(() => {
    window.agepollRead = null;
    const status = document.getElementById('class-status');
    new MutationObserver(() => (window.agepollRead ??= performance.now())).observe(status, {
      childList: true,
      characterData: true,
      subtree: true,
    });
    window.agepollTasks = [];
    window.agepollClicked = null;
    document.addEventListener('click', () => (window.agepollClicked ??= performance.now()), true);
  });
  await press(page, button);
  const done = await shown(page);
  const { from, to, tasks } = await page.eval(async () => {
    await new Promise((next) => setTimeout(next, 100)); // the long tasks told
    return { from: window.agepollClicked, to: window.agepollRead, tasks: window.agepollTasks };
  });
  const reading = to - from;
  const during = tasks.filter(([start]) => start >= from && start < to).map(([, ms]) => ms);
  assert.ok(
    during.every((ms) => ms < reading / 10),
    `tasks of ${during.join(', ')} ms in a read of ${Math.round(reading)} ms`,
  );
  return done;
}

// The view held to a case: its table and its words as written out, its places from the native
// program, its students and their links.
function held(got, c) {
  assert.deepEqual(got.table, c.table, `${c.name}: table`);
  assert.equal(got.status, c.status, `${c.name}: status`);
  assert.deepEqual(got.titles, classtitles(c.strings, c.table), `${c.name}: titles`);
  assert.deepEqual(got.students, c.counted, `${c.name}: students`);
  assert.deepEqual(
    got.links,
    c.counted.map((raw) => new URL(`#answers=${raw}`, pageurl()).href),
    `${c.name}: links`,
  );
  assert.equal(got.poll, 0, `${c.name}: the poll shown beside the class`);
  assert.equal(got.injected, 0, `${c.name}: markup put in`);
}

// Each case: a class's strings as the address holds them, and what the view must show.
const classes = [
  {
    name: 'ranked, a contradiction, all yes and all no: means half way round up',
    strings: [ranked, contradiction, yes, no],
    counted: [ranked, contradiction, yes, no],
    table: [
      ['0', '0.75', '0.313', '0.719', '3 of 4 (75%)'],
      ['1', '0.625', '0.313', '0.656', '3 of 4 (75%)'],
      ['2', '0.5', '0.5', '0.5', '0 of 4 (0%)'],
      ['3', '0.375', '0.625', '0.375', '2 of 4 (50%)'],
      ['4', '0.25', '0.75', '0.25', '2 of 4 (50%)'],
    ],
    status: '4 students.',
  },
  {
    name: 'the same answers twice are two students',
    strings: [ranked, ranked, contradiction],
    counted: [ranked, ranked, contradiction],
    table: [
      ['0', '1', '0.083', '0.958', '1 of 3 (33%)'],
      ['1', '0.75', '0.167', '0.792', '1 of 3 (33%)'],
      ['2', '0.5', '0.5', '0.5', '0 of 3 (0%)'],
      ['3', '0.25', '0.75', '0.25', '0 of 3 (0%)'],
      ['4', '0', '1', '0', '0 of 3 (0%)'],
    ],
    status: '3 students.',
  },
  {
    name: 'incomplete, empty and undecodable strings are left out; one of two is off the scale',
    strings: [ranked, 'yyyy', '', '%zz', '%', `${ranked.slice(0, 19)}`, contradiction],
    counted: [ranked, contradiction],
    table: [
      ['0', '1', '0.125', '0.938', '1 of 2 (50%)'],
      ['1', '0.75', '0.125', '0.813', '1 of 2 (50%)'],
      ['2', '0.5', '0.5', '0.5', '0 of 2 (0%)'],
      ['3', '0.25', '0.75', '0.25', '0 of 2 (0%)'],
      ['4', '0', '1', '0', '0 of 2 (0%)'],
    ],
    status:
      '2 students. 5 links with fewer than 20 answers were left out: 4 of 20 answers; a link ' +
      'with no answers; a link that cannot be decoded (2 links); 19 of 20 answers.',
  },
  {
    name: 'stray characters dropped as the program drops them',
    strings: [`Y-y%20yyy%20N${ranked.slice(5)}`, `%0A${contradiction}x`, `YN%0D${yes}`],
    counted: [`%0A${contradiction}x`, `YN%0D${yes}`],
    table: [
      ['0', '1', '0.625', '0.688', '2 of 2 (100%)'],
      ['1', '0.75', '0.375', '0.688', '2 of 2 (100%)'],
      ['2', '0.5', '0.5', '0.5', '0 of 2 (0%)'],
      ['3', '0.25', '0.5', '0.375', '1 of 2 (50%)'],
      ['4', '0', '0.5', '0.25', '1 of 2 (50%)'],
    ],
    status: '2 students. 1 link with fewer than 20 answers was left out: 19 of 20 answers.',
  },
  {
    name: 'markup, raw and percent-encoded, stays text',
    strings: [
      `%3Cimg%20src=x%3E${ranked}`,
      `%3Cb%3E${contradiction}`,
      `%3Cscript%3Ewindow.hacked=1%3C/script%3E${ranked}`,
    ],
    counted: [
      `%3Cimg%20src=x%3E${ranked}`,
      `%3Cb%3E${contradiction}`,
      `%3Cscript%3Ewindow.hacked=1%3C/script%3E${ranked}`,
    ],
    table: [
      ['0', '0.917', '0.417', '0.75', '2 of 3 (67%)'],
      ['1', '0.75', '0.083', '0.833', '2 of 3 (67%)'],
      ['2', '0.5', '0.417', '0.542', '1 of 3 (33%)'],
      ['3', '0.25', '0.667', '0.292', '1 of 3 (33%)'],
      ['4', '0.083', '0.917', '0.083', '0 of 3 (0%)'],
    ],
    status: '3 students.',
  },
  {
    name: 'no complete poll at all',
    strings: ['yy', ''],
    counted: [],
    table: [],
    status:
      '0 students. 2 links with fewer than 20 answers were left out: 2 of 20 answers; a link ' +
      'with no answers.',
  },
];

for (const c of classes) {
  test(`by its address: ${c.name}`, async (t) => {
    const page = await open(t, { url: `${pageurl()}#class=${c.strings.join(',')}` });
    held(await shown(page), c);
    assert.deepEqual(await page.errors(), []);
  });
}

// The same classes replayed by the page's helpers, the workers that stand ready once the page
// has shown its first question: their address given to the page then.
for (const c of classes) {
  test(`by its address, replayed by the page's helpers: ${c.name}`, async (t) => {
    const page = await open(t);
    await page.wait(() => document.documentElement.dataset.helpers, undefined, 'a helper ready');
    await page.eval((hash) => (location.hash = hash), `#class=${c.strings.join(',')}`);
    held(await shown(page), c);
    assert.deepEqual(await page.errors(), []);
  });
}

test('a class of no students comes back from its own address as none', async (t) => {
  const page = await open(t, { url: `${pageurl()}#class=` });
  const got = await shown(page);
  assert.equal(got.status, '0 students.');
  assert.equal(got.hash, '#class=');
  await page.reload();
  assert.equal((await shown(page)).status, '0 students.');
});

const chat = `[09:01] Anna: mine is ${pageurl()}#answers=${ranked} ok?
[09:02] Ben: <a href="agepoll.html#answers=${contradiction}">here</a>
[09:02] Cleo: agepoll.html#answers=${ranked}, the same as Anna
[09:03] Dan: #answers=yyyy (my phone died)
[09:04] Eve: '#answers=${yes}' and "#answers=${no}"
<img src=x onerror="window.hacked=1">#answers=%3Cimg%20src=x%3E${ranked}<script>window.hacked=1</script>
[09:05] Finn: #answers=Y${ranked}\t#answers=
`;
const pasted = [ranked, contradiction, ranked, 'yyyy', yes, no, `%3Cimg%20src=x%3E${ranked}`];
// The line of markup stands in no layout that the page knows, after Eve's message: its link
// counts without a sender, where Eve's later link on her own line counts.
const senders = ['Anna', 'Ben', 'Cleo', 'Dan', 'Eve', 'Eve', '', 'Finn', 'Finn'];

// Read at once, as the page opens, or by one of its helpers once they stand ready.
for (const [way, helped] of [
  ['by a paste', false],
  ["by a paste read by the page's helpers", true],
]) {
  test(`${way}: the links among a chat log, and the address holds them`, async (t) => {
    const page = await open(t);
    if (helped) {
      await page.wait(() => document.documentElement.dataset.helpers, undefined, 'a helper ready');
    }
    await paste(page, chat);
    const got = await shown(page);
    held(got, {
      name: 'pasted',
      strings: [ranked, contradiction, ranked, no, `%3Cimg%20src=x%3E${ranked}`, `Y${ranked}`],
      counted: [ranked, contradiction, ranked, no, `%3Cimg%20src=x%3E${ranked}`, `Y${ranked}`],
      table: [
        ['0', '0.833', '0.042', '0.896', '2 of 6 (33%)'],
        ['1', '0.667', '0.208', '0.729', '2 of 6 (33%)'],
        ['2', '0.5', '0.5', '0.5', '0 of 6 (0%)'],
        ['3', '0.333', '0.75', '0.292', '1 of 6 (17%)'],
        ['4', '0.167', '1', '0.083', '1 of 6 (17%)'],
      ],
      status:
        '6 students. An earlier link was replaced by a later one of the same student: Eve. A ' +
        "link stood in a message whose sender the page could not tell: it counts without a sender's name. " +
        '1 link with fewer than 20 answers was left out: Dan: 4 of 20 answers.',
    });
    assert.equal(
      got.hash,
      `#class=${[...pasted, `Y${ranked}`, ''].join(',')}&names=${senders.join(',')}&read=${',,,,,,u,,'}`,
    );
    assert.equal(await page.focused(), 'class-title');
    assert.deepEqual(await page.errors(), []);
  });
}

test('a name with half an emoji, as a chat may cut it, is kept with the class', async (t) => {
  const page = await open(t);
  await paste(page, `Zoë \ud83d: #answers=${ranked}\nAnna 😀: #answers=${contradiction}`);
  const names = () =>
    page.eval(() => [...document.querySelectorAll('#students .name')].map((n) => n.textContent));
  await shown(page);
  assert.deepEqual(await names(), ['Zoë \ufffd', 'Anna 😀']);
  await page.reload();
  assert.equal((await shown(page)).status, '2 students.');
  assert.deepEqual(await names(), ['Zoë \ufffd', 'Anna 😀']);
  assert.deepEqual(await page.errors(), []);
});

test('names of 100 KB: an address of at most 1 MiB, said so, and every name in the window', async (t) => {
  const long = (k) => `${k} ${'Berg'.repeat(25 * 1024)}`;
  const page = await open(t);
  await paste(
    page,
    Array.from({ length: 25 }, (_, k) => `${long(k)}: #answers=${ranked}`).join('\n'),
  );
  const got = await shown(page);
  assert.equal(
    got.status,
    'The first 10 of 25 links are shown, as many as an address holds. 10 students. 10 names ' +
      "are longer than a spreadsheet's cell holds: the workbook keeps the first 32,767 " +
      'characters of each.',
  );
  assert.ok(got.address <= 1024 * 1024, `an address of ${got.address} characters`);
  await page.eval(() => {
    document.querySelector('#class details').open = true;
  });
  const wide = await page.eval(() => [document.documentElement.scrollWidth, innerWidth]);
  assert.ok(wide[0] <= wide[1], `the page ${wide[0]} px wide in a window of ${wide[1]}`);
  await page.reload();
  assert.equal((await shown(page)).students.length, 10);
});

// Links that the program must read far into: a long run of keys that it drops before the
// answers, once as long as a spread into a call could hold, and once nearly as long as an
// address holds.
const junk = (length) => `${'x'.repeat(length)}${ranked}`;
test('links of 130,000 and 800,000 bytes are read to their answers, the others shown', async (t) => {
  const page = await open(t);
  await paste(
    page,
    [
      `Anna: #answers=${ranked}`,
      `Ben: #answers=${junk(130000)}`,
      `Cleo: #answers=${junk(800000)}`,
      `Dan: #answers=${contradiction}`,
    ].join('\n'),
  );
  const got = await shown(page);
  assert.equal(got.status, '4 students.');
  assert.equal(got.table[0][4], '1 of 4 (25%)');
  assert.deepEqual(await page.errors(), []);
});

// The worst line of each kind that a chat's patterns once took in time beyond linear, and links
// among them, 20 MB in all.
const hostile = [
  `10:00 From x${' '.repeat(500)}to${' '.repeat(500)}y`,
  '10:00 From Bob to Everyone '.repeat(40),
  `[]${' '.repeat(1000)}x`,
  `Eve: #answers=${ranked}`,
];
// Pastes of 16 to 20 MB, each made in the page as a browser's paste holds it: the hostile lines
// above, each copy's link from a student of its own, as the same link from one is one sending;
// megabytes of blank lines before 30 links; and one line of megabytes with 30 links at its
// end.
// Read fast, the last two are read with the CPU slowed down as a low-end laptop's is, so that
// a read in one task would show.
const huge = [
  { kind: 'hostile', status: /^The first 1000 of 6690 links are shown\./, slower: 1 },
  { kind: 'blank', status: /^30 students\.$/, slower: 4 },
  { kind: 'long', status: /^30 students\.$/, slower: 4 },
];
for (const c of huge) {
  test(
    `a paste of megabytes (${c.kind}) is read in slices, the page keeping its turn`,
    { needs: c.slower > 1 ? ['longtask', 'slower'] : ['longtask'] },
    async (t) => {
      const page = await open(t, { slower: c.slower });
      await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
      await watch(page);
      // Pasted as a browser pastes, the paste's own task told before the tasks that follow it.
      const held = await page.eval(
        ({ kind, hostile, ranked }) => {
          const students = Array.from({ length: 30 }, (_, k) => `Ann ${k}: #answers=${ranked}`);
          let text;
          if (kind === 'hostile') {
            const block = hostile.join('\n');
            const copies = Math.ceil((20 * 1024 * 1024) / block.length);
            text = Array.from({ length: copies }, (_, k) => block.replace('Eve:', `Eve ${k}:`));
            text = text.join('\n');
          } else if (kind === 'blank') {
            text = '\n'.repeat(16 * 1024 * 1024) + students.join('\n');
          } else {
            text =
              'x'.repeat(20 * 1024 * 1024) +
              students.map((s, k) => `${s.slice(s.indexOf('#'))}&name=Ann${k}`).join(' ');
          }
          document.getElementById('gather').open = true;
          const data = new DataTransfer();
          data.setData('text/plain', text);
          const box = document.getElementById('links');
          box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));
          return [box.value, document.getElementById('links-held').textContent, text.length];
        },
        { kind: c.kind, hostile, ranked },
      );
      assert.deepEqual(held, [
        '',
        `A paste of ${held[2].toLocaleString('en')} characters is held ` +
          'here, not shown; Show the class reads it.',
        held[2],
      ]);
      assert.ok(held[2] >= 16 * 1024 * 1024, `${held[2]} characters`);
      await page.eval(async () => {
        await new Promise((done) => setTimeout(done, 200));
        window.agepollTasks = [];
      });
      // The hostile lines with a thousand students run after their read; the others, the read
      // alone, a view of thirty being drawn faster than it.
      const got =
        c.kind === 'hostile'
          ? await sliced(page, async () => {
              await press(page, '#show-class');
              return shown(page);
            })
          : await readsliced(page, '#show-class');
      assert.match(got.status, c.status);
    },
  );
}

test('a disc is the larger the more students it stands for', async (t) => {
  const strings = [ranked, ranked, ranked, contradiction, contradiction, yes];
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

// Each link a sending of its own: a student's answers, then keys that the program passes over,
// numbered.
const many = Array.from({ length: 1200 }, (_, k) => `${k % 100 ? 'yyyy' : ranked}z${k}`);

test('more than 1000 links: the first 1000, said so, by a paste and by the address', async (t) => {
  const page = await open(t);
  await paste(page, many.map((s) => `${pageurl()}#answers=${s}`).join('\n'));
  const got = await shown(page);
  assert.equal(
    got.status,
    'The first 1000 of 1200 links are shown. 10 students. 990 links with fewer than 20 ' +
      'answers were left out: 4 of 20 answers (990 links).',
  );
  assert.equal(got.hash, `#class=${many.slice(0, 1000).join(',')}`);
  assert.equal(got.students.length, 10);
  await page.close();
  const again = await open(t, { url: `${pageurl()}#class=${many.join(',')}` });
  const by = await shown(again);
  assert.match(by.status, /^The first 1000 of 1200 links are shown\./);
  assert.equal(by.hash, `#class=${many.slice(0, 1000).join(',')}`);
});

test(
  'a class of 1200 links is run in slices, the page keeping its turn',
  { needs: ['longtask'] },
  async (t) => {
    const page = await open(t);
    await watch(page);
    await sliced(page, async () => {
      await paste(page, many.map((s) => `${pageurl()}#answers=${s}`).join('\n'));
      await shown(page);
    });
  },
);

test(
  'a class of 300 on a CPU four times slower: its progress shown, the page keeping its turn',
  { needs: ['slower', 'longtask'] },
  async (t) => {
    const page = await open(t, { slower: 4 });
    await watch(page);
    await page.eval(() => {
      window.agepollSaid = [];
      window.agepollRunning = [];
      const status = document.getElementById('class-status');
      new MutationObserver(() => {
        window.agepollSaid.push(status.textContent);
        if (status.textContent.startsWith('Running')) window.agepollRunning.push(performance.now());
      }).observe(status, { childList: true, characterData: true, subtree: true });
    });
    const chat = Array.from(
      { length: 300 },
      (_, k) => `Student ${k}: #answers=${[ranked, contradiction, yes][k % 3]}`,
    );
    await paste(page, chat.join('\n'));
    const got = await shown(page);
    assert.equal(got.status, '300 students.');
    // While the students are run, from the first progress said to the last: none of the page's
    // tasks takes a tenth of that time. The view drawn after it is a task of its own, and its list
    // of students is drawn in slices.
    const { running, tasks } = await page.eval(async () => {
      await new Promise((next) => setTimeout(next, 100)); // the long tasks told
      return { running: window.agepollRunning, tasks: window.agepollTasks };
    });
    const [from, to] = [running[0], running.at(-1)];
    const during = tasks.filter(([start]) => start >= from && start < to).map(([, ms]) => ms);
    assert.ok(running.length > 2, `progress said ${running.length} times`);
    assert.ok(
      during.every((ms) => ms < (to - from) / 10),
      `tasks of ${during.join(', ')} ms while ${Math.round(to - from)} ms of runs`,
    );
    const said = await page.eval(() => window.agepollSaid);
    assert.ok(
      said.some((s) =>
        /^Running 300 links through the program: ([1-9]\d?|[12]\d\d) done\.$/.test(s),
      ),
      said.slice(0, 3).join(' | '),
    );
  },
);

const crowded = [ranked, contradiction, yes, no, 'ynynnynynynyynnyynny', ...Array(30).fill(ranked)];
for (const { viewport, needs } of [
  { viewport: { width: 1280, height: 800 }, needs: [] },
  { viewport: { width: 390, height: 844 }, needs: ['phone'] },
]) {
  test(
    `no text of the picture on another or on a mark, at ${viewport.width} px`,
    { needs },
    async (t) => {
      const page = await open(t, { viewport, url: `${pageurl()}#class=${crowded.join(',')}` });
      await shown(page);
      const texts = await page.boxes('#class-squares text');
      const marks = await page.boxes('#class-squares circle, #class-squares .mean path');
      assert.ok(texts.length >= 5 * 9 && marks.length >= 10);
      assert.deepEqual(overlaps(texts, marks), []);
    },
  );
}

const big = Array.from({ length: 40 }, (_, k) => [ranked, contradiction, yes][k % 3]);

test('axe-core finds no violation in the class view, light and dark', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await open(t, { scheme, url: `${pageurl()}#class=${big.join(',')},yyyy` });
    await shown(page);
    assert.deepEqual(await violations(page), [], scheme);
    await page.close();
  }
});

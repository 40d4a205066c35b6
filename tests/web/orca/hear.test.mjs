// The page as a blind student and teacher take it: Orca, the screen reader, reading a headed
// Chromium, each on an X display and a D-Bus session of this test's own, and keys pressed as a
// keyboard presses them (xdotool), so that Orca takes them first and passes them on, or not, as
// it does for a person. What Orca would speak is read from its debug file ("SPEECH OUTPUT"):
// its speech server here speaks nothing aloud (agepollquiet.py). A poll answered by y and n on
// the console and by the buttons, each answer heard with what it did, and Present's steps.
//   AGEPOLL_WEB_PAGE=… AGEPOLL_NATIVE=… node tests/web/orca/hear.test.mjs
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { load, skip, until } from '../driver.mjs';
import { held, rows, standin, y4m } from '../frames.mjs';
import { ranked, toldafter } from '../native.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const engine = process.env.AGEPOLL_ENGINE || 'chromium'; // or firefox

// A program on PATH, or the test skipped, saying which package brings it.
function found(name, pkg) {
  const run = spawnSync('sh', ['-c', `command -v ${name}`]);
  if (run.status !== 0) skip(`${name} not found: install ${pkg}`);
  return run.stdout.toString().trim();
}

// What the test started, each with all that it started, ended when it ends, however it ends;
// and its folder, with the browser's profile and Orca's settings in it, removed.
const children = [];
let dir = null;
function end() {
  for (const { pid, group = true, signal = 'SIGKILL' } of children.splice(0)) {
    try {
      process.kill(group ? -pid : pid, signal);
    } catch {
      // already ended
    }
  }
  if (dir) rmSync(dir, { recursive: true, force: true });
  dir = null;
}
process.on('exit', end);
const start = (command, args, env) => {
  const child = spawn(command, args, { env, detached: true, stdio: 'ignore' });
  children.push(child);
  return child;
};

// Orca will not start beside another Orca of the same user, and its --replace kills that one,
// which may be the screen reader of the person who runs the tests: this test's Orca runs in a
// PID namespace of its own, where it sees no other (as root, or in a user namespace that maps
// this user to itself). Where no namespace can be made, it runs as it is, and the test is
// skipped while another Orca runs.
function alone() {
  const namespace = [
    ...(process.getuid?.() === 0 ? [] : ['--map-current-user']),
    '--pid',
    '--fork',
    '--kill-child=SIGKILL',
    '--mount-proc',
  ];
  if (spawnSync('unshare', [...namespace, 'true']).status === 0) return ['unshare', namespace];
  const others = spawnSync('pgrep', ['-u', String(process.getuid()), '-x', 'orca']);
  if (others.status === 0) {
    skip('another Orca runs for this user, and no PID namespace can be made to run one beside it');
  }
  return [null, []];
}

let env; // the display, the session bus and the home that Orca, Chromium and xdotool share
let spoken; // the file of what Orca speaks, a line each (agepollquiet.py)
let browser;
let window; // the browser's window on the display
let code; // the link of the code that the camera shows

before(async () => {
  for (const [name, pkg] of [
    ['orca', 'orca'],
    ['xdotool', 'xdotool'],
    ['dbus-launch', 'dbus-x11'],
    ['Xvfb', 'xvfb'],
  ]) {
    found(name, pkg);
  }
  const program =
    engine === 'firefox' ? found('firefox-esr', 'firefox-esr') : found('chromium', 'chromium');
  const { default: pptr } = await load('puppeteer-core');
  dir = mkdtempSync(join(tmpdir(), 'agepoll-orca-'));
  const home = join(dir, 'home');
  const runtime = join(dir, 'run');
  for (const d of [home, runtime]) mkdirSync(d, { recursive: true, mode: 0o700 });
  // Xvfb names the display it found free on the descriptor given.
  const x = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x800x24'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    detached: true,
  });
  children.push(x);
  const display = await new Promise((done) => {
    let text = '';
    x.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) done(`:${text.trim()}`);
    });
  });
  env = {
    PATH: process.env.PATH,
    HOME: home,
    XDG_RUNTIME_DIR: runtime,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_DATA_HOME: join(home, '.local/share'),
    DISPLAY: display,
    GTK_MODULES: 'gail:atk-bridge',
    ACCESSIBILITY_ENABLED: '1',
  };
  const bus = spawnSync('dbus-launch', ['--sh-syntax'], { env }).stdout.toString();
  env.DBUS_SESSION_BUS_ADDRESS = /DBUS_SESSION_BUS_ADDRESS='([^']*)'/.exec(bus)[1];
  // Ended as it asks to be, so that it takes its socket in /tmp with it.
  children.push({
    pid: Number(/DBUS_SESSION_BUS_PID=(\d+)/.exec(bus)[1]),
    group: false,
    signal: 'SIGTERM',
  });
  start('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'], env);
  await until(
    () =>
      spawnSync(
        'dbus-send',
        [
          '--session',
          '--print-reply',
          '--dest=org.a11y.Bus',
          '/org/a11y/bus',
          'org.a11y.Bus.GetAddress',
        ],
        { env },
      ).status === 0,
    'the accessibility bus',
  );
  // Orca's settings of this test's own: its speech by the quiet server, found on PYTHONPATH.
  const prefs = join(dir, 'orca');
  mkdirSync(prefs);
  writeFileSync(
    join(prefs, 'user-settings.conf'),
    JSON.stringify({
      general: { enableSpeech: true, speechServerFactory: 'agepollquiet', speechServerInfo: null },
      profiles: { default: { profile: ['Default', 'default'] } },
      pronunciations: {},
      keybindings: {},
    }),
  );
  spoken = join(dir, 'spoken');
  writeFileSync(spoken, '');
  const [unshare, namespace] = alone();
  const orca = ['--user-prefs', prefs, '--debug-file', join(dir, 'orca.out')];
  start(unshare ?? 'orca', unshare ? [...namespace, 'orca', ...orca] : orca, {
    ...env,
    PYTHONPATH: here,
    PYTHONDONTWRITEBYTECODE: '1', // nothing written beside the server's source
    AGEPOLL_SPOKEN: spoken,
  });
  await until(() => heard().includes('Screen reader on.'), 'Orca');
  // A camera that shows a student's code, held up, as the scanner reads it.
  const video = join(dir, 'code.y4m');
  // Its link as the student's phone sent it, at the page's address on the class's network, of
  // the size that a class's codes have, whatever folder the page under test stands in.
  code = `http://192.0.2.2:8000/agepoll-1.0.html#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`;
  writeFileSync(
    video,
    y4m(
      held([{ text: code, size: 300, angle: 3, x: 0.5, y: 0.5 }], {
        width: 640,
        height: 480,
        gap: 0,
      }),
      640,
      480,
    ),
  );
  browser = await pptr.launch(
    engine === 'firefox'
      ? {
          browser: 'firefox',
          executablePath: program,
          headless: false,
          defaultViewport: null,
          env: { ...env, GNOME_ACCESSIBILITY: '1', MOZ_ENABLE_WAYLAND: '0' },
          args: ['--width=1280', '--height=800'],
          extraPrefsFirefox: {
            'accessibility.force_disabled': -1, // on, for the screen reader that asks
            'browser.shell.checkDefaultBrowser': false,
            'general.smoothScroll': false,
          },
        }
      : {
          executablePath: program,
          headless: false,
          defaultViewport: null,
          env,
          args: [
            '--force-renderer-accessibility',
            '--window-position=0,0',
            '--window-size=1280,800',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--use-fake-device-for-media-stream',
            '--use-fake-ui-for-media-stream',
            `--use-file-for-fake-video-capture=${video}`,
            `--user-data-dir=${join(dir, 'chromium')}`,
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
          ],
        },
  );
  window = await until(() => {
    const run = spawnSync('xdotool', ['search', '--onlyvisible', '--class', engine], { env });
    return run.stdout.toString().trim().split('\n').filter(Boolean).pop();
  }, `the window of ${engine}`);
});
after(async () => {
  await browser?.close();
  end();
});

// What Orca has spoken so far, each utterance in turn.
const heard = () => readFileSync(spoken, 'utf8').split('\n').slice(0, -1);

// A key pressed as a keyboard presses it, with Chromium's window focused.
function key(name) {
  spawnSync('xdotool', ['windowfocus', '--sync', window], { env });
  spawnSync('xdotool', ['key', '--clearmodifiers', name], { env });
}

// The page opened afresh in the browser's one tab, once Orca has read it (`read`, what it says
// then), and the keyboard's focus in the page, as a click beside its heading gives it.
async function opened(hash, read = (u) => /^(Finished loading|First: |Browse mode)/.test(u)) {
  const [tab] = await browser.pages();
  await tab.goto('about:blank');
  const since = heard().length;
  await tab.goto(`${pathToFileURL(process.env.AGEPOLL_WEB_PAGE).href}${hash}`);
  await until(() => heard().slice(since).some(read), 'the page read').catch((error) => {
    throw new Error(`${error.message}; heard: ${JSON.stringify(heard().slice(since))}`);
  });
  await until(
    () =>
      tab.evaluate(
        () =>
          document.getElementById('screen').textContent.includes('(y/n)') ||
          document.getElementById('class').dataset.drawn !== undefined,
      ),
    'the page ready',
  );
  const [x, y] = await tab.evaluate(() => {
    const b = document.querySelector('h1').getBoundingClientRect();
    return [b.right + 20, b.top + b.height / 2 + outerHeight - innerHeight].map(Math.round);
  });
  spawnSync('xdotool', ['mousemove', '--window', window, `${x}`, `${y}`, 'click', '1'], { env });
  return tab;
}

// The focus given to what `selector` finds, by the page, and what Orca then says.
async function focus(tab, selector, want) {
  const since = heard().length;
  await tab.evaluate((s) => document.querySelector(s).focus(), selector);
  await until(() => heard().slice(since).some(want), `the focus on ${selector}`).catch((error) => {
    throw new Error(`${error.message}; heard: ${JSON.stringify(heard().slice(since))}`);
  });
}

// Presses `name` and waits until Orca says what `want` finds among what it says then; gives
// all it said from the key on.
async function says(name, want, what) {
  const since = heard().length;
  key(name);
  try {
    await until(() => heard().slice(since).some(want), what);
  } catch (error) {
    throw new Error(`${what}; heard: ${JSON.stringify(heard().slice(since))}`, { cause: error });
  }
  await new Promise((done) => setTimeout(done, 300)); // what follows it at once
  return heard().slice(since);
}

// Answers in a row, each by the key or the control given, and all that Orca says for each.
async function answer(ways) {
  const spoken = [];
  for (let q = 0; q < ways.length; q++) {
    const want = toldafter(ranked, q + 1);
    const said = await says(ways[q], (u) => u === want, `what answer ${q + 1} did`);
    spoken.push(said);
    assert.ok(!said.some((u) => /percent/.test(u)), `a percentage: ${JSON.stringify(said)}`);
    const length = said.join(' ').length;
    assert.ok(length <= 400, `${length} characters to hear for answer ${q + 1}`);
  }
  return spoken;
}

test('the whole poll by y and n on the console: its keys in focus mode with the question awaited, each answer heard with what it did', async () => {
  const tab = await opened('');
  // Firefox stops at the console's screen first, which scrolls.
  let focused = await says(
    'Tab',
    (u) => u === 'Focus mode' || u.startsWith('Console screen'),
    'the console',
  );
  if (!focused.includes('Focus mode')) {
    focused = await says('Tab', (u) => u === 'Focus mode', "the console's keys");
  }
  assert.ok(
    focused.some((u) => u.startsWith("The console's keys: y answers yes")),
    focused.join(' | '),
  );
  assert.ok(
    focused.some((u) => u.includes('Awaited: Is 0 older than 1?')),
    `the first question, said with the keys: ${focused.join(' | ')}`,
  );
  const spoken = await answer([...ranked]);
  console.log(
    `# heard, the first three answers by keys:\n` +
      spoken
        .slice(0, 3)
        .map((s) => `#   ${s.join(' | ')}`)
        .join('\n'),
  );
  assert.equal(await tab.evaluate(() => document.getElementById('progress').value), 20);
  // The closing key: the end said once, and not again while the student types their name.
  const end = 'The poll is over. Its results stand below.';
  const closed = await says('Return', (u) => u.includes(end), 'the poll over');
  assert.equal(closed.filter((u) => u.includes(end)).length, 1, closed.join(' | '));
  const since = heard().length;
  await tab.evaluate(() => document.getElementById('signer').focus());
  for (const letter of 'Ana') key(letter);
  await until(
    () => tab.evaluate(() => document.getElementById('written').value.includes('&name=Ana')),
    'the name in the link',
  );
  await new Promise((done) => setTimeout(done, 1000));
  const typing = heard().slice(since);
  assert.ok(!typing.some((u) => u.includes(end)), `said again: ${typing.join(' | ')}`);
  console.log(
    `# heard, the closing key: ${closed.join(' | ')}; a name typed: ${typing.join(' | ')}`,
  );
});

test('by the buttons, Yes and No by Space', async () => {
  const tab = await opened('');
  await focus(tab, '#keys', (u) => u === 'Focus mode');
  await says('Tab', (u) => u.startsWith('Yes (y)'), 'Yes');
  // Yes for the first answer, then No, from Yes by Tab, then Yes again by Shift and Tab.
  const spoken = [await answer(['space'])];
  await says('Tab', (u) => u.startsWith('No (n)'), 'No');
  const no = toldafter('yn', 2);
  spoken.push(await says('space', (u) => u === no, 'what No did'));
  console.log(
    `# heard, two answers by the buttons:\n${spoken.map((s) => `#   ${s.flat().join(' | ')}`).join('\n')}`,
  );
  assert.equal(await tab.evaluate(() => document.getElementById('progress').value), 2);
});

test("Present's Next says which person is shown, with what the class put it at", async () => {
  const strings = [ranked, ranked, 'y'.repeat(20)];
  const tab = await opened(`#class=${strings.join(',')}`);
  await focus(tab, '#present-open', (u) => u.startsWith('Present'));
  await says('Return', (u) => /1 of 6: /.test(u), 'Present');
  key('Tab');
  await until(() => tab.evaluate(() => document.activeElement.id === 'present-next'), 'its Next');
  const squares = await tab.evaluate(() =>
    [...document.querySelectorAll('#class-squares svg')].map((s) => s.getAttribute('aria-label')),
  );
  const said = await says('Return', (u) => u === `2 of 6: ${squares[1]}`, 'the next person');
  console.log(`# heard, Next in Present: ${said.join(' | ')}`);
});

test('Scan codes by keys: each student that the camera reads is said as they are added', async () => {
  const tab = await opened(`#class=${'y'.repeat(20)}&names=Ben`);
  if (engine !== 'chromium') {
    // A canvas's stream of the same code in place of a camera that plays a video, the code held
    // up two seconds after the scanner opens, as a student would, and not while Orca still reads
    // the dialog, whose words would then hold the student too.
    await tab.evaluate(standin, {
      codes: [{ rows: rows(code), size: 300, angle: 3, x: 0.5, y: 0.5 }],
      width: 640,
      height: 480,
      fps: 15,
      hold: 15,
      gap: 30,
    });
  }
  await focus(tab, '#class-scan', (u) => u.startsWith('Scan codes'));
  const said = await says('Return', (u) => u === 'Ana Lima: 2 students.', 'the student read');
  console.log(`# heard, a code scanned: ${said.join(' | ')}`);
  // As it opens, what it is and what to do; and each student once.
  assert.ok(
    said.some((u) => u.includes("the camera is on; hold each student's code up to it")),
    said.join(' | '),
  );
  assert.equal(said.filter((u) => u.includes('Ana Lima')).length, 1, said.join(' | '));
  key('Escape');
  await until(
    () =>
      tab.evaluate(
        () => !document.getElementById('scan').open && document.activeElement.id === 'class-scan',
      ),
    'the scanner closed, the focus back on its button',
  );
  await new Promise((done) => setTimeout(done, 1500));
  console.log(`# heard, after Escape: ${JSON.stringify(heard().slice(-4))}`);
  assert.equal(await tab.evaluate(() => document.querySelectorAll('#students li').length), 2);
});

// Where the browser refuses the camera, or finds none, as the page is told so: why, and what to
// do, said as it comes.
for (const [error, why] of [
  ['NotAllowedError', 'The camera was refused to this page.'],
  ['NotFoundError', 'No camera was found.'],
]) {
  test(`Scan codes by keys with ${error}: why there is no camera said as it comes`, async () => {
    const tab = await opened(`#class=${'y'.repeat(20)}&names=Ben`);
    await tab.evaluate((name) => {
      navigator.mediaDevices.getUserMedia = () =>
        new Promise((_, refuse) => setTimeout(() => refuse(new DOMException('no', name)), 500));
    }, error);
    await focus(tab, '#class-scan', (u) => u.startsWith('Scan codes'));
    const said = await says('Return', (u) => u.includes(why), 'why there is no camera');
    console.log(`# heard, ${error}: ${said.join(' | ')}`);
    assert.equal(said.filter((u) => u.includes(why)).length, 1, said.join(' | '));
    key('Escape');
    await until(
      () => tab.evaluate(() => !document.getElementById('scan').open),
      'the scanner closed',
    );
  });
}

test("the teacher's flow by keys: a paste with no link, the class shown, Remove and Present, each said", async () => {
  const tab = await opened('');
  await tab.evaluate(() => {
    document.getElementById('gather').open = true;
  });
  const heardall = [];
  // A paste with no link, said as an error by its box.
  await tab.evaluate(() => {
    document.getElementById('links').value = 'Ada: see you tomorrow, I answered all twenty';
  });
  await focus(tab, '#show-class', (u) => u.startsWith('Show the class'));
  heardall.push(
    await says('Return', (u) => u.includes("No poll's link was found"), 'the paste with no link'),
  );
  // The class shown, its count said.
  const links = ['Ann', 'Bo', 'Cy'].map(
    (n, k) => `${n}: #answers=${[ranked, 'y'.repeat(20), 'n'.repeat(20)][k]}`,
  );
  await tab.evaluate((text) => {
    document.getElementById('links').value = text;
  }, links.join('\n'));
  await focus(tab, '#show-class', (u) => u.startsWith('Show the class'));
  heardall.push(await says('Return', (u) => u.startsWith('3 students.'), 'the class shown'));
  // Each student's link by Tab, named by whose answers it holds, never by its letters.
  await tab.evaluate(() => {
    document.querySelector('#class details').open = true;
  });
  await focus(tab, '#students li:first-child a', (u) => u.startsWith("Ann's answers"));
  // Add, said with whom it added and the count, not every remark again.
  await tab.evaluate((text) => {
    document.getElementById('more').value = text;
  }, `Dee: #answers=${ranked}`);
  await focus(tab, '#add', (u) => u.startsWith('Add'));
  const added = await says('Return', (u) => u.startsWith('Added: Dee. 4 students.'), 'Add');
  heardall.push(added);
  assert.ok(added.join(' ').length < 200, added.join(' | '));
  // Remove, said with whom it took out and the count after it.
  await tab.evaluate(() => {
    document.querySelector('#class details').open = true;
  });
  await focus(tab, '#students li:first-child .remove', (u) => u.startsWith('Remove Ann'));
  heardall.push(await says('Return', (u) => u.startsWith('Taken out: Ann. 3 students.'), 'Remove'));
  // Present, said with its first step as it opens.
  await focus(tab, '#present-open', (u) => u.startsWith('Present'));
  heardall.push(
    await says('Return', (u) => /1 of 6: Person 0: mean old/.test(u), 'Present opened'),
  );
  console.log(
    `# heard, the teacher's flow:\n${heardall.map((s) => `#   ${s.join(' | ')}`).join('\n')}`,
  );
});

test('Hand out, said with what its code is for as it opens, and closed by Escape', async () => {
  const tab = await opened('');
  await tab.evaluate(() => {
    document.getElementById('gather').open = true;
  });
  await focus(tab, '#handout-open', (u) => u.startsWith('Hand out'));
  const said = await says('Return', (u) => /Serve this page to hand it out/.test(u), 'Hand out');
  assert.ok(
    said.some((u) => u.includes('A phone that reads this code')),
    said.join(' | '),
  );
  console.log(`# heard, Hand out: ${said.join(' | ')}`);
  key('Escape');
  await until(
    () =>
      tab.evaluate(
        () =>
          !document.getElementById('handout').open && document.activeElement.id === 'handout-open',
      ),
    'Hand out closed, the focus back on its button',
  );
  await new Promise((done) => setTimeout(done, 1500));
  console.log(`# heard, after Hand out's Escape: ${JSON.stringify(heard().slice(-3))}`);
});

// The page handed out in German: what Orca says is the page's German, the console's keys and
// each answer's words, under <html lang="de">; the program's own lines stay as it writes them.
// Orca 43 reads the language of the text but picks no voice by it, so that the voice itself is
// not heard here.
test('the page in German: the keys and each answer said in German', async () => {
  const tab = await opened('#lang=de', (u) =>
    /^(Finished loading|Erste Frage: |Browse mode)/.test(u),
  );
  try {
    assert.equal(await tab.evaluate(() => document.documentElement.lang), 'de');
    const focused = [];
    await focus(tab, '#keys', (u) => {
      focused.push(u);
      return u === 'Focus mode';
    });
    await new Promise((done) => setTimeout(done, 300));
    assert.ok(
      heard().some((u) => u.startsWith('Die Tasten der Konsole: y heißt ja, n heißt nein')),
      focused.join(' | '),
    );
    const first =
      'Ja: 0 ist älter als 1. Der Grad „alt“ von Person 0 ging von 0 auf 0.25; ihr Fußpunkt ' +
      'steht jetzt bei 0.625 auf der Skala des Alters. Nächste Frage: Ist 0 älter als 2?';
    const said = await says('y', (u) => u === first, 'the first answer in German');
    console.log(`# heard, the first answer in German: ${said.join(' | ')}`);
  } finally {
    // The language kept on this browser's device: the other cases' page is in English.
    await tab.evaluate(() => localStorage.removeItem('agepoll-lang'));
  }
});

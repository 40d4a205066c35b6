// The class by camera: polls run here, each signed by its student, their codes held up to the
// teacher's camera one after another as phones are held up (turned, small and large, off the
// middle, with a camera's noise), among them a correction, the same code twice, a name with
// markup, a code of another site and a javascript: one; the class then stands as the same links
// pasted give it, and the camera is off. Chromium's fake camera plays a video of the codes; in
// Firefox and WebKit a canvas's stream of the same codes stands in for the camera. Where the
// camera cannot be had, the scanner says why in place.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import {
  contradiction,
  downloaded,
  engine,
  load,
  native,
  network,
  no,
  open,
  paste,
  press,
  ranked,
  rows as printed,
  served,
  signedpolls,
  test,
  workbook,
  yes,
} from './browser.mjs';
import { held, rows, standin, y4m } from './frames.mjs';

// The files' readers, loaded before any case is set, as `open` asks.
const { parse } = await load('csv-parse/sync');
const { default: sheetjs } = await load('xlsx');

// The page as the class's phones have it, served on the teacher's laptop, whatever folder the
// page under test stands in: a student's link as their phone sent it, and so the code it shows,
// of the size that a class's codes have.
const phone = 'http://192.0.2.2:8000/agepoll-1.0.html';
const onphone = (link) => `${phone}${link.slice(link.indexOf('#'))}`;

// The class as the view lists it: each student's name and answers.
const listed = (page) =>
  page.eval(() =>
    [...document.querySelectorAll('#students li')].map((li) => [
      li.querySelector('.name')?.textContent ?? null,
      li.querySelector('a').textContent,
    ]),
  );

// Every stream the page took from its camera, kept to see whether each track ended; all that
// the scanner said, as it said it; and each picture that the page's thread copied out of a canvas.
function watch() {
  window.agepollStreams = [];
  window.agepollSaid = [];
  window.agepollCopied = 0;
  const copy = CanvasRenderingContext2D.prototype.getImageData;
  CanvasRenderingContext2D.prototype.getImageData = function (...args) {
    window.agepollCopied++;
    return copy.apply(this, args);
  };
  const take = navigator.mediaDevices?.getUserMedia?.bind(navigator.mediaDevices);
  if (take) {
    navigator.mediaDevices.getUserMedia = async (asked) => {
      const stream = await take(asked);
      window.agepollStreams.push(stream);
      return stream;
    };
  }
  const said = document.getElementById('scan-said');
  new MutationObserver(() => window.agepollSaid.push(said.textContent)).observe(said, {
    childList: true,
    characterData: true,
    subtree: true,
  });
}
const ended = (page) =>
  page.eval(() =>
    window.agepollStreams.every((s) => s.getTracks().every((t) => t.readyState === 'ended')),
  );

// A video for the camera to show, `frames` of Y4M, in a folder of its own for test `t`, removed
// once the test has ended.
function film(t, frames) {
  const dir = mkdtempSync(join(tmpdir(), 'agepoll-camera-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const file = join(dir, 'film.y4m');
  writeFileSync(file, frames);
  return file;
}

// The page opened before a camera that shows `codes` held up one after another, as a video of
// `width` by `height` at 15 frames a second plays them, each for `hold` frames with `gap` frames
// of the room between; what the page takes of its camera watched.
async function filmed(t, codes, { width, height, hold, gap }) {
  const fps = 15;
  let page;
  if (engine === 'chromium') {
    const file = film(t, y4m(held(codes, { width, height, hold, gap }), width, height, fps));
    page = await open(t, { camera: { file, allowed: true } });
  } else {
    page = await open(t);
    await page.eval(standin, {
      codes: codes.map((c) => ({ ...c, rows: rows(c.text) })),
      width,
      height,
      fps,
      hold,
      gap,
    });
  }
  await page.eval(watch);
  return page;
}

// The codes held up, each with where and how it is held.
const placed = [
  { size: 0.55, angle: 4, x: 0.5, y: 0.5 },
  { size: 0.4, angle: -6, x: 0.42, y: 0.55 },
  { size: 0.7, angle: 2, x: 0.55, y: 0.48 },
  { size: 0.45, angle: -3, x: 0.6, y: 0.45 },
  { size: 0.5, angle: 7, x: 0.45, y: 0.5 },
  { size: 0.35, angle: 0, x: 0.5, y: 0.6 },
  { size: 0.6, angle: -8, x: 0.5, y: 0.5 },
  { size: 0.5, angle: 5, x: 0.52, y: 0.52 },
];

// Each way of reading a frame: handed to the decoder's worker as it is, where the browser can,
// or copied out of the video by the page, where it cannot (VideoFrame taken away).
for (const [width, height, handed] of [
  [640, 480, false],
  [1280, 720, true],
]) {
  const way = handed ? 'each frame handed to the decoder' : 'each frame copied by the page';
  test(`a class held up to the camera at ${width}x${height}, ${way}, stands as its links pasted, and the camera is off`, async (t) => {
    const [ana, ben, again, cem, dana] = (
      await signedpolls(t, [
        ['Ana Lima', ranked],
        ['Ben Okafor', contradiction],
        ['Ben Okafor', yes],
        ['<img src=x onerror="window.hacked=1">Cem', no],
        ['Dana', 'ynynnynynynyynnyynny'],
      ])
    ).map(onphone);
    const texts = [
      ana,
      ben,
      'https://school.example/timetable.html',
      again,
      cem,
      ana,
      `javascript:window.hacked=1//${phone}#answers=${yes}`,
      dana,
    ];
    const codes = texts.map((text, k) => ({
      text,
      ...placed[k],
      size: Math.round(placed[k].size * height),
    }));
    const page = await filmed(t, codes, { width, height, hold: 10, gap: 5 });
    if (!handed) await page.eval(() => delete window.VideoFrame);
    await page.eval(() => {
      document.getElementById('gather').open = true;
    });
    await press(page, '#gather-scan');
    await page.wait(() => document.getElementById('scan').open, undefined, 'the scanner');
    assert.equal(await page.focused(), 'scan');
    // Every student in, and each kind of code read at least once: the video goes round.
    await page.wait(
      () =>
        document.querySelectorAll('#students li').length === 4 &&
        window.agepollSaid.some((s) => s === "Not a poll's link: nothing was added.") &&
        window.agepollSaid.some((s) => /^Ana Lima again: already in\.$/.test(s)),
      undefined,
      'the class read, and a code read again',
    );
    const said = await page.eval(() => window.agepollSaid);
    assert.ok(
      said.includes('Ana Lima: 1 student.') ||
        said.some((s) => /^Ana Lima: \d students\.$/.test(s)),
      said.join(' | '),
    );
    assert.ok(
      said.some((s) => /^Ben Okafor(, a later poll|: an earlier poll)/.test(s)),
      said.join(' | '),
    );
    assert.match(await page.text('#scan-count'), /^4 students in the class\.$/);
    const copied = await page.eval(() => window.agepollCopied);
    assert.ok(handed ? copied === 0 : copied > 0, `${copied} pictures copied by the page`);
    // Escape closes it: the class view, its address as after Add, and the camera off.
    await page.press('Escape');
    await page.wait(() => !document.getElementById('scan').open, undefined, 'the scanner closed');
    assert.equal(await page.focused(), 'class-title');
    assert.equal(await ended(page), true, 'every track ended');
    const got = await listed(page);
    const hash = await page.eval(() => location.hash);
    assert.equal(
      await page.eval(
        () =>
          document.querySelectorAll('#class img, #class script').length + (window.hacked ? 1 : 0),
      ),
      0,
      'markup put in, or a code followed',
    );
    assert.deepEqual(await page.errors(), []);
    await page.close();
    // The same links pasted give the same class, student by student.
    const pasted = await open(t);
    await paste(pasted, [ana, ben, again, cem, ana, dana].join('\n'));
    await pasted.wait(() => document.getElementById('class').dataset.drawn !== undefined);
    const sorted = (students) => [...students].sort((a, b) => (a[0] < b[0] ? -1 : 1));
    assert.deepEqual(sorted(got), sorted(await listed(pasted)));
    assert.deepEqual(sorted(got), [
      ['<img src=x onerror="window.hacked=1">Cem', no],
      ['Ana Lima', ranked],
      ['Ben Okafor', yes],
      ['Dana', 'ynynnynynynyynnyynny'],
    ]);
    assert.ok(hash.startsWith(`#class=`) && hash.includes('&signed='), hash);
  });
}

// A code held still before the camera for five seconds is one read, said once: never again
// while it stays in view.
test('a code held still is read once, and never said again while it stays', async (t) => {
  const text = `${phone}#answers=${ranked}&name=Ana%20Lima&at=20261224T090000Z`;
  const page = await filmed(t, [{ text, ...placed[0], size: 260 }], {
    width: 640,
    height: 480,
    hold: 90,
    gap: 0,
  });
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#gather-scan');
  await page.wait(() => document.querySelectorAll('#students li').length === 1);
  await new Promise((done) => setTimeout(done, 5000));
  assert.deepEqual(await page.eval(() => window.agepollSaid), ['Ana Lima: 1 student.']);
});

// A class of thirty, their links as the page writes them, each held up once in turn.
test('a class of thirty held up one by one stands as it answered', async (t) => {
  const answers = (k) =>
    Array.from({ length: 20 }, (_, q) => (((k >> (q % 5)) + q) % 3 ? 'y' : 'n')).join('');
  const students = Array.from({ length: 30 }, (_, k) => [`Student ${k + 1}`, answers(k)]);
  // Each link as a phone writes it, the name's space encoded, finished a second after the last.
  const links = students.map(
    ([name, letters], k) =>
      `${phone}#answers=${letters}&name=${name.replace(' ', '%20')}` +
      `&at=20261224T0900${String(k).padStart(2, '0')}Z`,
  );
  const codes = links.map((text, k) => ({
    text,
    ...placed[k % placed.length],
    size: Math.round(placed[k % placed.length].size * 480),
  }));
  const page = await filmed(t, codes, { width: 640, height: 480, hold: 6, gap: 3 });
  await page.eval(() => {
    document.getElementById('gather').open = true;
  });
  await press(page, '#gather-scan');
  await page.wait(
    () => document.querySelectorAll('#students li').length === 30,
    undefined,
    'thirty students',
  );
  await press(page, '#scan-close');
  await page.wait(() => !document.getElementById('scan').open);
  assert.equal(await ended(page), true);
  const sorted = (all) => [...all].sort((a, b) => a[0].localeCompare(b[0]));
  assert.deepEqual(sorted(await listed(page)), sorted(students));
});

// The CSV as Python's csv module reads it, strictly, as R and pandas users do.
function python(bytes) {
  const script =
    'import csv, io, json, sys\n' +
    "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8-sig', newline='')\n" +
    'print(json.dumps(list(csv.reader(text, strict=True))))';
  const run = spawnSync('python3', ['-c', script], { input: bytes });
  assert.equal(run.status, 0, run.stderr?.toString() ?? String(run.error));
  return JSON.parse(run.stdout.toString());
}

// Both files of the class shown, each read back by its readers: the CSV by a CSV parser and by
// Python's strict reader, the workbook by SheetJS and by LibreOffice in German; each as rows of
// text, the degrees as the program printed them.
async function files(page) {
  const csv = (await downloaded(page, '#download')).bytes;
  const xlsx = (await downloaded(page, '#download-xlsx')).bytes;
  const sheet = sheetjs.read(xlsx, { type: 'buffer' }).Sheets.Class;
  return {
    'csv-parse': parse(csv, { bom: true }),
    python: python(csv),
    SheetJS: sheetjs.utils
      .sheet_to_json(sheet, { header: 1, raw: true, defval: '' })
      .map((row) => row.map(String)),
    LibreOffice: workbook(xlsx).map((row) =>
      row.map((c) => (c.type === 'float' ? String(c.value) : c.value)),
    ),
  };
}

// The whole way, as a lesson goes it: four polls finished on the page, their names typed (one
// with markup, one with the mark that turns a text around, one none), their links sent from the
// class's phones as families send them, pasted, and one held up to the camera with another's
// again; then both files, and again from the class's address: each the literal class.
test('the whole way: each name typed on a phone to its row in both files, by paste and by camera', async (t) => {
  const [ana, nameless, ben, ada] = (
    await signedpolls(t, [
      ['Ana Lima', ranked],
      ['', contradiction],
      ['<b>Ben</b> & "Co"', yes],
      ['\u202eAda Ng', no],
    ])
  ).map(onphone);
  const thread = [
    `03/01/2027 à 09:12 - Mamá de Ana: ${ana}`,
    '',
    'Gesendet: Sonntag, 03. Januar 2027 um 09:14 Uhr',
    'Von: "Cem Yilmaz" <cem.yilmaz@gmx.de>',
    'Betreff: Umfrage',
    '',
    `Hier: ${nameless}`,
    '',
    `[09:15, 3.1.2027] +49 170 1234567: ${ben}`,
  ].join('\r\n');
  const codes = [ada, ana].map((text, k) => ({ text, ...placed[k], size: 240 }));
  const page = await filmed(t, codes, { width: 640, height: 480, hold: 10, gap: 5 });
  await paste(page, thread);
  await page.wait(() => document.querySelectorAll('#students li').length === 3);
  await press(page, '#class-scan');
  await page.wait(
    () =>
      document.querySelectorAll('#students li').length === 4 &&
      window.agepollSaid.some((s) => s === 'Ana Lima again: already in.'),
    undefined,
    "Ada's code read, and Ana's again",
  );
  await page.press('Escape');
  await page.wait(() => !document.getElementById('scan').open, undefined, 'the scanner closed');
  await page.wait(() => document.getElementById('class').dataset.drawn === '4');
  const view = await page.eval(() =>
    [...document.querySelectorAll('#students li')].map((li) => [
      li.querySelector('.name')?.textContent ?? '',
      li.querySelector('.sender')?.textContent ?? '',
    ]),
  );
  assert.deepEqual(view, [
    ['Ana Lima', ', sent by Mamá de Ana'],
    ['Cem Yilmaz', ''],
    ['<b>Ben</b> & "Co"', ', sent by +49 170 1234567'],
    ['Ada Ng', ''],
  ]);
  const degrees = (answers) => printed(native(answers)).flatMap((r) => [r.x, r.y, r.projection]);
  const head = ['name', 'sent by', 'answers'];
  for (let k = 0; k < 5; k++)
    head.push(`person ${k} old`, `person ${k} young`, `person ${k} projection`);
  const want = [
    head,
    ['Ana Lima', 'Mamá de Ana', ranked, ...degrees(ranked)],
    ['Cem Yilmaz', '', contradiction, ...degrees(contradiction)],
    ['<b>Ben</b> & "Co"', '+49 170 1234567', yes, ...degrees(yes)],
    ['Ada Ng', '', no, ...degrees(no)],
  ];
  // The CSV keeps a cell that begins as a formula would as text, by an apostrophe.
  const ascsv = want.map((row) => row.map((cell) => (cell.startsWith('+') ? `'${cell}` : cell)));
  const wanted = { 'csv-parse': ascsv, python: ascsv, SheetJS: want, LibreOffice: want };
  const here = await page.eval(() => location.href);
  for (const [reader, read] of Object.entries(await files(page))) {
    assert.deepEqual(read, wanted[reader], `${reader}, the class as gathered`);
  }
  await page.close();
  const again = await open(t, { url: here });
  await again.wait(() => document.getElementById('class').dataset.drawn === '4');
  for (const [reader, read] of Object.entries(await files(again))) {
    assert.deepEqual(read, wanted[reader], `${reader}, the class from its address`);
  }
  assert.deepEqual(await again.errors(), []);
});

// Where the camera cannot be had, the scanner says why, and nothing is thrown.
const refusals = [
  {
    name: 'no camera',
    open: () => ({}),
    help: 'No camera was found. Connect one and press Scan codes again, or paste the links instead.',
  },
  {
    name: 'the camera refused',
    open: (file) => ({ camera: { file, allowed: false } }),
    help:
      'The camera was refused to this page. Allow it with the camera sign in the address bar, or ' +
      "in the browser's settings for this site, then press Scan codes again.",
  },
];
for (const c of refusals) {
  test(`with ${c.name}, the scanner says so in place`, { needs: ['camera'] }, async (t) => {
    const file = film(t, y4m([new Uint8Array(320 * 240).fill(128)], 320, 240));
    const page = await open(t, c.open(file));
    await page.eval(() => {
      document.getElementById('gather').open = true;
    });
    await press(page, '#gather-scan');
    await page.wait(
      (help) => document.getElementById('scan-help').textContent === help,
      c.help,
      c.help,
    );
    assert.deepEqual(await page.errors(), []);
  });
}

test("at the laptop's network address, the scanner opens the same page at localhost with the class", async (t) => {
  const address = await served(t, network());
  const page = await open(t, { url: `${address}#class=${ranked}&names=Ana` });
  await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
  await press(page, '#class-scan');
  const link = await page.wait(
    () => document.querySelector('#scan-help a')?.href,
    undefined,
    'the way to the scanner at localhost',
  );
  const { port, pathname } = new URL(address);
  assert.equal(link, `http://localhost:${port}${pathname}#class=${ranked}&names=Ana&scan=1`);
  assert.match(
    await page.text('#scan-help'),
    /^A browser gives the camera only to a page opened at this computer's own address/,
  );
  assert.deepEqual(await page.errors(), []);
});

// The classroom guide's lesson on the one laptop: the page served to the network, the class gathered at
// the network address, then the scanner opened at localhost by its own link, reading on.
// A camera that goes with the page to its next address: Chromium's own.
test(
  "a lesson on one laptop: the scanner's link from the network address opens it at localhost, and it reads",
  { needs: ['camera'] },
  async (t) => {
    const [ana] = await signedpolls(t, [['Ana Lima', ranked]]);
    const everywhere = new URL(await served(t, '0.0.0.0'));
    const at = (host) => `http://${host}:${everywhere.port}${everywhere.pathname}`;
    const first = await open(t, { url: `${at(network())}#class=${yes}&names=Ben` });
    await first.wait(() => document.getElementById('class').dataset.drawn !== undefined);
    await press(first, '#class-scan');
    const link = await first.wait(() => document.querySelector('#scan-help a')?.href);
    assert.equal(link, `${at('localhost')}#class=${yes}&names=Ben&scan=1`);
    await first.close();
    const codes = [{ text: ana, ...placed[0], size: 260 }];
    const page = await filmed(t, codes, { width: 640, height: 480, hold: 10, gap: 5 });
    await page.eval((href) => {
      location.href = href;
    }, link);
    await page.wait(
      () =>
        document.getElementById('scan').open &&
        document.querySelectorAll('#students li').length === 2,
      undefined,
      'the scanner open at localhost, and Ana read',
    );
    assert.equal(await page.eval(() => location.hostname), 'localhost');
    assert.ok(
      !(await page.eval(() => location.hash)).includes('scan='),
      'the address kept to open it',
    );
  },
);

test(
  'the camera is off when the page is hidden, and on again when it is seen',
  { needs: ['camera'] },
  async (t) => {
    const file = film(t, y4m([new Uint8Array(320 * 240).fill(128)], 320, 240));
    const page = await open(t, { camera: { file, allowed: true } });
    await page.eval(watch);
    await page.eval(() => {
      document.getElementById('gather').open = true;
    });
    await press(page, '#gather-scan');
    await page.wait(() => window.agepollStreams.length === 1, undefined, 'the camera on');
    // Hidden, as a browser hides a page in a tab behind another or a window made small.
    await page.eval(() => {
      Object.defineProperty(document, 'visibilityState', {
        configurable: true,
        get: () => 'hidden',
      });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.wait(
      () => window.agepollStreams[0].getTracks().every((t) => t.readyState === 'ended'),
      undefined,
      'the camera off',
    );
    await page.eval(() => {
      Object.defineProperty(document, 'visibilityState', {
        configurable: true,
        get: () => 'visible',
      });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.wait(() => window.agepollStreams.length === 2, undefined, 'the camera on again');
    await press(page, '#scan-close');
    await page.wait(() => !document.getElementById('scan').open);
    assert.equal(await ended(page), true);
  },
);

// Where there are several cameras, a choice of them, each asked for by its own name.
test('with two cameras, the scanner offers the choice and takes the one chosen', async (t) => {
  const page = await open(t);
  await page.eval(() => {
    window.agepollAsked = [];
    const canvas = Object.assign(document.createElement('canvas'), { width: 320, height: 240 });
    const devices = navigator.mediaDevices ?? {};
    Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: devices });
    devices.getUserMedia = async (asked) => {
      window.agepollAsked.push(asked.video.deviceId?.exact ?? 'default');
      return canvas.captureStream(5);
    };
    devices.enumerateDevices = async () => [
      { kind: 'audioinput', deviceId: 'mic', label: 'A microphone' },
      { kind: 'videoinput', deviceId: 'own', label: "The laptop's own" },
      { kind: 'videoinput', deviceId: 'usb', label: 'A camera on USB' },
    ];
    document.getElementById('gather').open = true;
  });
  await press(page, '#gather-scan');
  await page.wait(() => !document.getElementById('scan-choice').hidden, undefined, 'the choice');
  assert.deepEqual(
    await page.eval(() =>
      [...document.querySelectorAll('#scan-camera option')].map((o) => o.textContent),
    ),
    ["The laptop's own", 'A camera on USB'],
  );
  await page.eval(() => {
    const select = document.getElementById('scan-camera');
    select.value = 'usb';
    select.dispatchEvent(new Event('change'));
  });
  await page.wait(() => window.agepollAsked.length === 2, undefined, 'the camera chosen');
  assert.deepEqual(await page.eval(() => window.agepollAsked), ['default', 'usb']);
  assert.deepEqual(await page.errors(), []);
});

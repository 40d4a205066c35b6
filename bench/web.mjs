// The web page's figures in each engine, run by hand after `npm ci` and the page's build:
//   node bench/web.mjs [page] [runs] [engines]
// its size raw and gzipped, and in each engine (chromium,firefox,webkit by default) the medians
// of the time from opening it to the first question, and from a key to the next question on
// the screen and to the picture drawn anew; in Chromium also with the CPU six times slower, as
// on a low-end phone; the class view of 40 and of 1000 links from the click to the view drawn;
// Present's step, from the key to the next person's square drawn; a class of 40 named links from
// the click to its CSV made, and to its workbook; in Chromium, a class of 300 named links on a
// CPU four times slower, as on a slow Chromebook, to the view drawn, with its longest task; Back
// from the click to the screen drawn again; and a class's address of 1,000 and of 49,000
// students (about 1 MB, the longest Firefox opens), from opening it to the view drawn; and Scan
// codes with a canvas's stream in place of a camera, at 640x480 and at 1280x720, the frames read
// a second and the time from a code in view to its student added, and in Chromium at 1280x720
// on a CPU four times slower, with the share of the page's thread it takes, each frame handed
// to the decoder and each copied by the page. Before the engines, in
// Node.js: each chat line that a pattern once read in time beyond linear (the worst inputs that
// recheck reported), at 320 KB, against a plain line as long.
import { spawn, spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename, dirname, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const file = resolve(process.argv[2] ?? 'build-web/agepoll.html');
// Another build of the page, such as an earlier commit's, measured beside it where named, each
// engine's figures for one page and then the other's, each page opened as it loads (not once it
// says it has started, as an earlier build does not):
//   AGEPOLL_AGAINST=other/agepoll.html node bench/web.mjs
const against = process.env.AGEPOLL_AGAINST ? resolve(process.env.AGEPOLL_AGAINST) : null;
const runs = Number(process.argv[3] ?? 20);
const engines = (process.argv[4] ?? 'chromium,firefox,webkit').split(',');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (xs) => `${median(xs).toFixed(1)} ms`;
const ranked = 'yyyynyyynnyynnnynnnn';

// The pages measured: this one, and the one against it, each figure of one beside the other's.
const pages = [['this page', file], ...(against ? [['the page against it', against]] : [])];
const kb = (n) => `${(n / 1000).toFixed(1)} KB`;

// The worst lines for the patterns that read a paste, each at 320 KB, timed against a plain line
// of the same length (medians of five).
async function patterns() {
  const { found } = await import('../web/chat.js');
  const size = 320 * 1024;
  const spaces = ' '.repeat(size / 2);
  const cases = {
    'Zoom, spaces around "to"': `10:00 From x${spaces}to${spaces}y`,
    'Zoom, "From Bob to Everyone" again and again': '10:00 From Bob to Everyone '.repeat(size / 27),
    'WhatsApp, "[]", spaces and a letter': `[]${spaces}${spaces}x`,
    'a word of "!"': `Ana ${'!'.repeat(size)}x: `,
    'From: with "[mailto:" again and again': `From: ${'[mailto:'.repeat(size / 8)}`,
    'From: with spaces before "x("': `From: Ana${spaces}x(`,
    "an attribution's author of spaces": `On 3 Jan 2027 at 09:12, Ana${spaces}${spaces}x wrote:`,
    'a Teams stamp without its ]': `[${'1:11 '.repeat(size / 5)}`,
  };
  const time = (text) => {
    const line = `${text.slice(0, size)} #answers=${ranked}`;
    const took = [];
    for (let r = 0; r < 5; r++) {
      const start = performance.now();
      found(line);
      took.push(performance.now() - start);
    }
    return median(took);
  };
  const plain = time('a'.repeat(size));
  for (const [name, text] of Object.entries(cases)) {
    const took = time(text);
    console.log(
      `a chat's line at 320 KB, ${name}: ${took.toFixed(1)} ms, ` +
        `${(took / plain).toFixed(1)} times a plain line's ${plain.toFixed(1)} ms (aim: at most 3)`,
    );
  }
}

// In the page: a key's times, from the page's own clock, to the screen's next piece and to the
// picture drawn after it.
function answer() {
  const screen = document.getElementById('screen');
  const figure = document.querySelector('#picture > svg'); // the picture itself, not its words
  const times = { screen: [], picture: [] };
  let chain = Promise.resolve();
  for (let q = 0; q < 20; q++) {
    chain = chain.then(
      () =>
        new Promise((done) => {
          const start = performance.now();
          const seen = (node, into) =>
            new Promise((got) => {
              const observer = new MutationObserver(() => {
                observer.disconnect();
                into.push(performance.now() - start);
                got();
              });
              observer.observe(node, { childList: true, subtree: true, characterData: true });
            });
          Promise.all([seen(screen, times.screen), seen(figure, times.picture)]).then(done);
          // As a key pressed with nothing focused, which the poll answers.
          document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'y', bubbles: true }));
        }),
    );
  }
  return chain.then(() => times);
}

// In the page: from a click on Show the class, with these links pasted, to the view drawn.
function showclass(text) {
  const section = document.getElementById('class');
  document.getElementById('links').value = text;
  const start = performance.now();
  return new Promise((done) => {
    new MutationObserver((_, observer) => {
      if (section.dataset.drawn === undefined) return;
      observer.disconnect();
      requestAnimationFrame(() => done(performance.now() - start));
    }).observe(section, { attributes: true });
    document.getElementById('show-class').click();
  });
}

// In the page, with a class of named links drawn: from the click on the control `selector`
// (Download CSV or the workbook's) to the file made, caught where the page hands it to the browser.
function download(selector) {
  const start = performance.now();
  return new Promise((done) => {
    URL.createObjectURL = (blob) => {
      blob.text().then(() => done(performance.now() - start));
      return 'about:blank';
    };
    HTMLAnchorElement.prototype.click = () => {};
    document.querySelector(selector).click();
  });
}

// In the page, with a class drawn: Present, and each step from the key to the square drawn.
async function steps() {
  document.getElementById('present-open').click();
  const view = document.getElementById('present-view');
  const times = [];
  for (let k = 1; k < 5; k++) {
    const start = performance.now();
    await new Promise((done) => {
      new MutationObserver((_, observer) => {
        observer.disconnect();
        done();
      }).observe(view, { childList: true });
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
    });
    times.push(performance.now() - start);
  }
  return times;
}

// In the page, at the closing prompt: Back ten times, each from the click to the frame that
// shows the poll one answer earlier, its count and its address.
async function back(given) {
  const counted = document.getElementById('counted');
  const times = [];
  for (let k = given.length - 1; k >= given.length - 10; k--) {
    const start = performance.now();
    await new Promise((done) => {
      new MutationObserver((_, observer) => {
        if (counted.textContent !== `${k} of 20 answers`) return;
        observer.disconnect();
        // After the address, which follows in the same frame.
        requestAnimationFrame(() => {
          if (location.hash === `#answers=${given.slice(0, k)}`) done();
        });
      }).observe(counted, { childList: true });
      document.getElementById('back').click();
    });
    times.push(performance.now() - start);
  }
  return times;
}

// In the page: Scan codes with a canvas's stream of `width` by `height` in place of a camera,
// the room alone for two seconds, then the code of `rows` (its modules, a string a row) held
// up: the frames read a second while the room shows, and the time from the code's first frame
// to its student in the class. With `copied`, as a browser without VideoFrame reads them.
async function scanned({ rows, width, height, copied }) {
  if (copied) delete window.VideoFrame;
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const g = canvas.getContext('2d');
  let shown = null; // when the code was first drawn
  const draw = () => {
    g.fillStyle = `rgb(140, 140, ${138 + Math.floor(Math.random() * 4)})`; // a frame anew
    g.fillRect(0, 0, width, height);
    if (shown === null) return;
    const side = Math.round(height * 0.6);
    const unit = side / rows.length;
    g.fillStyle = '#e1e1e1';
    g.fillRect((width - side) / 2, (height - side) / 2, side, side);
    g.fillStyle = '#232323';
    rows.forEach((row, r) => {
      for (let c = 0; c < row.length; c++) {
        if (row[c] === '1') {
          g.fillRect(
            (width - side) / 2 + c * unit,
            (height - side) / 2 + r * unit,
            unit + 0.5,
            unit + 0.5,
          );
        }
      }
    });
  };
  const ticking = setInterval(draw, 1000 / 30);
  Object.defineProperty(navigator, 'mediaDevices', {
    configurable: true,
    value: {
      getUserMedia: async () => canvas.captureStream(30),
      enumerateDevices: async () => [{ kind: 'videoinput', deviceId: 'canvas', label: 'A canvas' }],
    },
  });
  let decodes = 0;
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) {
    if (message?.type === 'decode' || message?.frame) decodes++;
    return post.call(this, message, ...rest);
  };
  document.getElementById('gather').open = true;
  document.getElementById('gather-scan').click();
  await new Promise((done) => setTimeout(done, 1000)); // the camera started
  const before = [decodes, performance.now()];
  await new Promise((done) => setTimeout(done, 2000));
  const rate = ((decodes - before[0]) * 1000) / (performance.now() - before[1]);
  shown = performance.now();
  draw();
  await new Promise((done) => {
    const list = document.getElementById('students');
    new MutationObserver((_, observer) => {
      if (!list.children.length) return;
      observer.disconnect();
      done();
    }).observe(list, { childList: true });
  });
  const added = performance.now() - shown;
  clearInterval(ticking);
  Worker.prototype.postMessage = post;
  return { rate, added };
}

// The first question, from the start of the page's navigation to the first look after its load
// that sees it: a bound from above, the same in every engine.
const first = () =>
  document.getElementById('screen')?.textContent.includes('? (y/n)') && performance.now();

// The page's folder served as the README serves it, by Python's http.server, which compresses
// nothing: its address, and the server to end.
async function served() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '-b', '127.0.0.1', '0'], {
    cwd: dirname(file),
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const port = await new Promise((done, fail) => {
    let text = '';
    server.stdout.on('data', (data) => {
      text += data;
      const m = /port (\d+)/.exec(text);
      if (m) done(m[1]);
    });
    server.on('exit', () => fail(new Error('python3 -m http.server ended')));
  });
  return { url: `http://127.0.0.1:${port}/${basename(file)}`, end: () => server.kill() };
}

async function measure() {
  const { engine, launch, lacks } = await import('../tests/web/driver.mjs');
  const browser = await launch();
  const url = pathToFileURL(file).href;
  const version = await browser.version();
  if (!lacks('slower')) {
    // A slow phone on a school's slow network: 2 Mbit/s, 100 ms each way, the CPU six times
    // slower, the page served as the README serves it, from the start of its navigation.
    const server = await served();
    const took = [];
    for (let r = 0; r < Math.min(runs, 5); r++) {
      const network = { bits: 2e6, latency: 100 };
      const page = await browser.open({ url: server.url, slower: 6, network, started: false });
      took.push(await page.wait(first));
      await page.close();
    }
    server.end();
    console.log(
      `${engine}: at 2 Mbit/s, 100 ms of latency and the CPU six times slower, served by ` +
        `python3 -m http.server, the first question ${ms(took)} after opening (aim: 1000 ms)`,
    );
  }
  for (const slower of lacks('slower') ? [1] : [1, 6]) {
    const starts = [],
      keys = [],
      pictures = [];
    for (let r = 0; r < runs; r++) {
      const page = await browser.open({ url, slower, started: false });
      starts.push(await page.wait(first));
      const times = await page.eval(answer);
      keys.push(...times.screen);
      pictures.push(...times.picture);
      await page.close();
    }
    if (slower > 1) {
      // Where the time to the first question goes: the page's file read and parsed (its script
      // and the program's WebAssembly among it), the first paint, the first question.
      const page = await browser.open({ url, slower, started: false });
      const at = await page.wait(first);
      const parts = await page.eval(() => {
        const [nav] = performance.getEntriesByType('navigation');
        const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0;
        return { parsed: nav.domInteractive, loaded: nav.domContentLoadedEventEnd, paint };
      });
      await page.close();
      console.log(
        `${engine}, the CPU ${slower} times slower, where the first question's ${at.toFixed(0)} ms ` +
          `go: parsed at ${parts.parsed.toFixed(0)} ms, its script run by ` +
          `${parts.loaded.toFixed(0)} ms, first painted at ${parts.paint.toFixed(0)} ms`,
      );
    }
    const aims = slower > 1 ? ['600 ms', '10 ms', '33 ms'] : ['200 ms', '16 ms', '33 ms'];
    console.log(
      `${engine} (${version})${slower > 1 ? `, the CPU ${slower} times slower` : ''}: ` +
        `the first question ${ms(starts)} after opening (aim: ${aims[0]}); a key to the ` +
        `screen ${ms(keys)} (aim: ${aims[1]}), to the picture ${ms(pictures)} (aim: ` +
        `${aims[2]}); medians of ${runs} runs`,
    );
  }
  const linked = (strings) => strings.map((s) => `${url}#answers=${s}`).join('\n');
  const presented = [];
  for (const [count, times] of [
    [40, 5],
    [1000, 1],
  ]) {
    const strings = Array.from(
      { length: count },
      (_, k) => [ranked, 'y'.repeat(20), 'ynynnynynynyynnyynny'][k % 3],
    );
    const took = [];
    for (let r = 0; r < times; r++) {
      const page = await browser.open({ url, started: false });
      await page.wait(first);
      took.push(await page.eval(showclass, linked(strings)));
      if (count === 40) presented.push(...(await page.eval(steps)));
      await page.close();
    }
    console.log(
      `${engine}: a class of ${count} links, from the click to the view drawn, ` +
        `${ms(took)}${count === 40 ? ' (aim: 500 ms)' : ''}`,
    );
  }
  console.log(
    `${engine}: Present, a step from the key to the square drawn, ${ms(presented)} ` +
      `(aim: 16 ms; median of ${presented.length})`,
  );
  const chat = Array.from(
    { length: 40 },
    (_, k) =>
      `[24/12/2026, 09:${String(k).padStart(2, '0')}] Student ${k}: ${url}#answers=` +
      [ranked, 'y'.repeat(20)][k % 2],
  ).join('\n');
  const shown = [],
    kept = [],
    sheets = [];
  for (let r = 0; r < 5; r++) {
    const page = await browser.open({ url, started: false });
    await page.wait(first);
    shown.push(await page.eval(showclass, chat));
    kept.push(await page.eval(download, '#download'));
    sheets.push(await page.eval(download, '#download-xlsx'));
    await page.close();
  }
  console.log(
    `${engine}: a class of 40 named links, from the click to the view drawn, ` +
      `${ms(shown)}, to its CSV, ${ms(kept)}, and to its workbook, ${ms(sheets)} (aim: 500 ms)`,
  );
  if (!lacks('slower') && !lacks('longtask')) {
    const many = Array.from(
      { length: 300 },
      (_, k) =>
        `24/12/2026, 09:${String(k % 60).padStart(2, '0')} - Student ${k}: ${url}#answers=${[ranked, 'y'.repeat(20)][k % 2]}`,
    ).join('\n');
    const took = [],
      longest = [];
    for (let r = 0; r < Math.min(runs, 7); r++) {
      const page = await browser.open({ url, slower: 4, started: false });
      await page.wait(first);
      // Pasted a second after the page has shown its first question, as a teacher pastes at the
      // soonest: the page is idle before, and makes ready what a class's view needs.
      await new Promise((done) => setTimeout(done, 1000));
      await page.eval(() => {
        window.agepollTasks = [0];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.agepollTasks.push(e.duration);
        }).observe({ type: 'longtask' });
      });
      took.push(await page.eval(showclass, many));
      longest.push(await page.eval(() => Math.max(...window.agepollTasks)));
      await page.close();
    }
    console.log(
      `${engine}, the CPU 4 times slower: a class of 300 named links pasted a second after ` +
        `the first question, from the click to the ` +
        `view drawn, ${ms(took)} (aim: 600 ms), its longest task ${ms(longest)} (aim: 50 ms)`,
    );
  }
  for (const count of [1000, 49000]) {
    const took = [];
    for (let r = 0; r < 3; r++) {
      const page = await browser.open({
        url: `${url}#class=${Array(count).fill(ranked).join(',')}`,
        started: false,
      });
      took.push(
        await page.wait(
          () => document.getElementById('class').dataset.drawn !== undefined && performance.now(),
        ),
      );
      await page.close();
    }
    console.log(
      `${engine}: a class's address of ${count.toLocaleString('en')} students, from opening it ` +
        `to the view of the first 1,000 drawn, ${ms(took)} (aim: the same for both)`,
    );
  }
  const { modules } = await import('../tests/web/frames.mjs');
  const { side, dark } = modules(`${url}#answers=${ranked}&name=Ana%20Lima&at=20261224T091922Z`);
  const rows = Array.from({ length: side }, (_, r) =>
    Array.from({ length: side }, (_, c) => (dark(r, c) ? '1' : '0')).join(''),
  );
  // Each size at full speed, and 720p on a CPU four times slower, as on a slow Chromebook, with
  // the share of the page's own thread that reading takes while the room shows: each frame
  // handed to the decoder where the browser can, and copied by the page as where it cannot.
  const scans = [
    [640, 480, 1, false],
    [1280, 720, 1, false],
    ...(lacks('slower')
      ? []
      : [
          [1280, 720, 4, false],
          [1280, 720, 4, true],
        ]),
  ];
  for (const [width, height, slower, copied] of scans) {
    const rates = [],
      added = [],
      shares = [];
    for (let r = 0; r < 3; r++) {
      const page = await browser.open({ url, slower, started: false });
      await page.wait(first);
      const got = page.eval(scanned, { rows, width, height, copied });
      if (slower > 1) {
        await new Promise((done) => setTimeout(done, 1100)); // the camera started
        const before = [await page.busy(), performance.now()];
        await new Promise((done) => setTimeout(done, 1700));
        shares.push(((await page.busy()) - before[0]) / ((performance.now() - before[1]) / 1000));
      }
      rates.push((await got).rate);
      added.push((await got).added);
      await page.close();
    }
    const share = shares.length
      ? `, the page's thread ${(median(shares) * 100).toFixed(0)} % busy (aim: 10 %)`
      : '';
    console.log(
      `${engine}${slower > 1 ? `, the CPU ${slower} times slower` : ''}: Scan codes at ` +
        `${width}x${height}${copied ? ', each frame copied by the page' : ''}, ` +
        `${median(rates).toFixed(1)} frames read a second (aim: ${slower > 1 ? 25 : 10} or more)` +
        `${share}, a code in view to its student added ${ms(added)} (aim: 300 ms; medians of 3)`,
    );
  }
  // A class of 1,000, pasted a second after the first question, as a teacher pastes at the
  // soonest, and opened from its address.
  const idle = () => new Promise((done) => setTimeout(done, 1000));
  const thousand = Array.from(
    { length: 1000 },
    (_, k) => [ranked, 'y'.repeat(20), 'ynynnynynynyynnyynny'][k % 3],
  );
  const aim = engine === 'webkit' ? 350 : 200;
  const pasted = [],
    opened = [],
    few = [];
  for (let r = 0; r < 5; r++) {
    let page = await browser.open({ url, started: false });
    await page.wait(first);
    await idle();
    few.push(await page.eval(showclass, linked(thousand.slice(0, 40))));
    await page.close();
    page = await browser.open({ url, started: false });
    await page.wait(first);
    await idle();
    pasted.push(await page.eval(showclass, linked(thousand)));
    await page.close();
    page = await browser.open({ url: `${url}#class=${thousand.join(',')}`, started: false });
    opened.push(
      await page.wait(
        () => document.getElementById('class').dataset.drawn !== undefined && performance.now(),
      ),
    );
    await page.close();
  }
  const each = ((median(pasted) - median(few)) * 1000) / 960;
  console.log(
    `${engine}: a class of 1,000 pasted a second after the first question, from the click to the view drawn, ` +
      `${ms(pasted)}, opened from its address ${ms(opened)} (aim: ${aim} ms); ` +
      `${each.toFixed(0)} µs a student; medians of 5`,
  );
  const page = await browser.open({ url: `${url}#answers=${ranked}`, started: false });
  await page.wait(() => document.getElementById('screen').textContent.includes('Press any'));
  const backs = await page.eval(back, ranked);
  await page.close();
  console.log(
    `${engine}: Back, from the click to the screen drawn again, ${ms(backs)} ` +
      '(aim: 100 ms; median of 10)',
  );
  await browser.close();
}

if (process.env.AGEPOLL_ENGINE) {
  await measure(); // one engine, for one page, in a process of its own
} else {
  for (const [which, page] of pages) {
    const bytes = readFileSync(page);
    console.log(
      `${against ? which : 'the page'}: ${kb(bytes.length)} as a plain server sends it ` +
        `(aim: at most 200 KB), gzipped ${kb(gzipSync(bytes, { level: 9 }).length)}`,
    );
  }
  await patterns();
  for (const engine of engines) {
    for (const [which, page] of pages) {
      const run = spawnSync(process.execPath, [process.argv[1], page, String(runs)], {
        env: { ...process.env, AGEPOLL_ENGINE: engine },
        encoding: 'utf8',
      });
      const lines = run.stdout.split('\n').filter(Boolean);
      for (const line of lines) console.log(against ? `${which}, ${line}` : line);
      process.stderr.write(run.stderr);
    }
  }
}

// What the page's tests share in a browser: the engine under test (driver.mjs), started once
// for a test file and ended with it, and what they look for on the page; and, from native.mjs,
// the native program that they hold the page to.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { networkInterfaces, tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { after, test as nodetest } from 'node:test';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { engine, lacks, launch } from './driver.mjs';

export { engine, lacks, load, skip } from './driver.mjs';
export * from './native.mjs';

// A test of what this engine lacks, as AGEPOLL_LACKING names it, runs no engine: it reports each
// case that needs it as skipped, and exits with 77, which CTest counts as skipped. With
// AGEPOLL_CASES set, a test file runs nothing and lists what each of its cases needs, for CMake.
// A case that finds a tool of this machine missing (`Missing`) is skipped, the others run, and
// the file then exits with 77 too.
const reporting = process.env.AGEPOLL_LACKING;
const listing = process.env.AGEPOLL_CASES ? [] : null;
let reported = 0;
const missing = new Set(); // the tools that cases found missing
process.on('exit', (code) => {
  if (listing) console.log(`cases: ${JSON.stringify(listing)}`);
  if (missing.size && code === 0) {
    console.log(`skipped: ${[...missing].join('; ')}`);
    process.exitCode = 77;
  }
  if (!reporting || code !== 0) return;
  if (reported) process.exitCode = 77;
  else {
    console.error(`no case needs ${reporting}, or ${engine} does not lack it`);
    process.exitCode = 1;
  }
});

// A case of the page's tests, `needs` what of an engine's automation it needs, of those that
// driver.mjs lists. Where this engine lacks any of them, the case is not run with the others
// but left to the test of what it lacks (above).
export function test(name, ...rest) {
  const given = rest.pop();
  const run = async (t) => {
    try {
      await given(t);
    } catch (error) {
      if (!(error instanceof Missing)) throw error;
      missing.add(error.message);
      t.skip(error.message);
    }
  };
  const needs = rest[0]?.needs ?? [];
  if (listing) {
    listing.push(needs);
  } else if (reporting) {
    if (!needs.includes(reporting) || !lacks(reporting)) return;
    reported++;
    nodetest(name, { skip: `${engine}: ${lacks(reporting)}` }, run);
  } else if (!needs.some(lacks)) {
    nodetest(name, run);
  }
}

// Started for the first case that opens a page, and ended after the last. A case that runs
// after that, as one set after a wait at the top of its file does once the cases before it
// were skipped, would start a browser that nothing ends: it fails instead.
let browser;
let ended = false;
after(async () => {
  ended = true;
  await (await browser)?.close();
});

// What Present shows now, read from the rendered page: an SVG text's size is its font size
// times the picture's scale.
const texts = ['svg', 'svg text', 'h2', 'p', 'button', 'th', 'td', 'caption']
  .map((s) => `#present ${s}`)
  .join(', ');
export async function presented(page) {
  const [width, height] = await page.eval(() => [innerWidth, innerHeight]);
  const outside = (await page.boxes(texts))
    .filter((b) => b.left < 0 || b.top < 0 || b.right > width || b.bottom > height)
    .map((b) => `"${b.text}"`);
  return {
    section: await page.box('#present'),
    square: await page.box('#present svg .square'),
    outside,
    window: [width, height],
    ...(await page.eval(() => {
      const section = document.getElementById('present');
      const svg = section.querySelector('svg');
      const scale = svg ? svg.getBoundingClientRect().height / svg.viewBox.baseVal.height : 1;
      return {
        title: document.getElementById('present-title').textContent,
        step: document.getElementById('present-step').textContent,
        titles: [...section.querySelectorAll('svg title')].map((t) => t.textContent).sort(),
        rows: [...section.querySelectorAll('tbody tr')].map((tr) =>
          [...tr.children].map((cell) => cell.textContent),
        ),
        small: [...section.querySelectorAll('svg text, h2, p, button, th, td, caption')]
          .filter(
            (t) =>
              parseFloat(getComputedStyle(t).fontSize) * (t instanceof SVGElement ? scale : 1) < 20,
          )
          .map((t) => `"${t.textContent}"`),
        focused: document.activeElement?.id,
      };
    })),
  };
}

// The page under test, as AGEPOLL_WEB_PAGE names it.
export function pageurl() {
  const file = process.env.AGEPOLL_WEB_PAGE;
  if (!file) throw new Error('AGEPOLL_WEB_PAGE names no page to test');
  return pathToFileURL(file).href;
}

// This machine's address on its network, as `hostname -I` tells it first, not the loopback: a
// page opened there is no secure context to the browser.
export function network() {
  const found = Object.values(networkInterfaces())
    .flat()
    .find((i) => i.family === 'IPv4' && !i.internal);
  if (!found) throw new Error('this machine has no address on a network but the loopback');
  return found.address;
}

// The page under test served as a teacher's laptop serves it to a class, for the test `t`: on
// the loopback, or on `host`, the server listening there (on all addresses for 0.0.0.0) and
// the page opened at it; its address there.
export async function served(t, host = '127.0.0.1') {
  const page = await readFile(process.env.AGEPOLL_WEB_PAGE);
  const server = createServer((request, response) => {
    const found = request.url.split(/[?#]/)[0] === '/agepoll.html';
    response.writeHead(found ? 200 : 404, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(found ? page : 'not found');
  });
  await new Promise((done) => server.listen(0, host === 'localhost' ? '127.0.0.1' : host, done));
  t.after(
    () =>
      new Promise((done) => {
        server.closeAllConnections(); // a browser's kept open
        server.close(done);
      }),
  );
  return `http://${host}:${server.address().port}/agepoll.html`;
}

// The page opened in the engine for the test `t`, from disk unless another address is given,
// and closed when the test ends, however it ends.
export async function open(t, { url = pageurl(), ...options } = {}) {
  if (ended) throw new Error('a case set after a wait at the top of its file: set it before');
  browser ??= launch();
  const page = await (await browser).open({ url, ...options });
  t.after(() => page.close());
  return page;
}

export const screen = (page) => page.text('#screen');

// A poll's link, or its address's part after #, as the page gives it once a person's key has
// finished the poll: the same without its moment, which must lie between `from` (ms) and now.
export function stamped(link, from) {
  const m = /&at=(\d{4})(\d\d)(\d\d)T(\d\d)(\d\d)(\d\d)Z$/.exec(link);
  if (!m) throw new Error(`no moment at the end of ${link}`);
  const [y, mo, d, h, mi, s] = m.slice(1).map(Number);
  const at = Date.UTC(y, mo - 1, d, h, mi, s);
  if (at < Math.floor(from / 1000) * 1000 || at > Date.now()) {
    throw new Error(`${link} finished at ${new Date(at).toISOString()}, not since ${from}`);
  }
  return link.slice(0, m.index);
}

// Waits until the screen shows exactly `text`.
export async function shows(page, text) {
  try {
    await page.wait((t) => document.getElementById('screen').textContent === t, text);
  } catch (error) {
    throw new Error(`never shown:\n${text}\nshown:\n${await screen(page)}`, { cause: error });
  }
}

// Waits until the page says that the poll is over.
export const over = (page) =>
  page.wait(
    () =>
      document.getElementById('status')?.textContent ===
      'The poll is over. Its results stand below.',
    undefined,
    'the poll over',
  );

// Waits until the picture shows this many answers: it is drawn once the screen is painted.
export const pictured = (page, count) =>
  page.wait(
    (n) => document.querySelector('#picture > svg')?.dataset.answers === String(n),
    count,
    `the picture of ${count} answers`,
  );

// Waits until the page counts this many answers.
export const answered = (page, count) =>
  page.wait((n) => document.getElementById('progress').value === n, count, `${count} answers`);

// Text pasted into a box of the teacher's (the class's links, or the late ones), and its button
// pressed.
export async function paste(page, text, box = '#links', button = '#show-class') {
  await page.eval(
    ({ selector, value }) => {
      document.getElementById('gather').open = true;
      document.querySelector(selector).value = value;
    },
    { selector: box, value: text },
  );
  await press(page, button);
}

// Polls run here to their end, one after another, each a second or more after the last, and
// each signed with the name that its student types over any offered, or none where it is empty:
// their links, `polls` being each `[name, answers]`. A name with what no keyboard types (the
// marks that turn a text's direction) is put in as a phone's keyboard puts in a suggestion.
const typeable = (name) => /^[\x20-\x7e\u00a0-\u024f]*$/u.test(name);
export async function signedpolls(t, polls) {
  const links = [];
  for (const [name, answers] of polls) {
    if (links.length) await new Promise((done) => setTimeout(done, 1100));
    const page = await open(t);
    await page.wait(() => document.getElementById('screen').textContent.includes('(y/n)'));
    for (const key of answers) await page.press(key);
    await page.wait(() => !document.getElementById('results').hidden);
    await press(page, '#signer');
    await page.eval(() => document.getElementById('signer').select());
    if (typeable(name)) for (const key of name) await page.press(key);
    else {
      await page.eval((typed) => {
        const signer = document.getElementById('signer');
        signer.value = typed;
        signer.dispatchEvent(new Event('input', { bubbles: true }));
      }, name);
    }
    links.push(
      await page.wait(
        (typed) => {
          const link = document.getElementById('written').value;
          const signed = /&name=([^&]*)/.exec(link)?.[1];
          const right = typed ? signed && decodeURIComponent(signed) === typed : !signed;
          return right && link.includes('&at=') && link;
        },
        name,
        `the link signed ${JSON.stringify(name)}`,
      ),
    );
    await page.close();
  }
  return links;
}

// A pointer's click at the middle of what `selector` finds, scrolled into view if it is not, as
// a person clicks it.
export async function press(page, selector) {
  await page.eval((s) => document.querySelector(s)?.scrollIntoView({ block: 'nearest' }), selector);
  const box = await page.box(selector);
  if (!box) throw new Error(`nothing to click: ${selector}`);
  await page.click(box.left + box.width / 2, box.top + box.height / 2);
}

// The number of pages of a PDF, from its page objects, which may stand in compressed streams.
export function pages(pdf) {
  const text = pdf.toString('latin1');
  const streams = [...text.matchAll(/stream\r?\n/g)].map((m) => {
    try {
      return inflateSync(pdf.subarray(m.index + m[0].length)).toString('latin1');
    } catch {
      return ''; // not deflated, or not a stream
    }
  });
  return [text, ...streams].join('\n').match(/\/Type\s*\/Page(?![s\w])/g)?.length ?? 0;
}

// A tool of this machine's that a case needs and does not find.
class Missing extends Error {}

// WebKitGTK asks for the languages of its locale, which this machine must have: a case in a
// language whose locale it lacks is skipped, saying how to make it (BUILDING.md).
export function haslocale(language) {
  if (engine !== 'webkit' || language.startsWith('en')) return;
  const name = language.replace('-', '_');
  const have = spawnSync('locale', ['-a'], { encoding: 'utf8' }).stdout ?? '';
  if (!have.split('\n').includes(`${name}.utf8`)) {
    throw new Missing(
      `no locale ${name}.UTF-8 for WebKitGTK: localedef -i ${name} -c -f UTF-8 ${name}.UTF-8`,
    );
  }
}

// What a Debian program that reads the page's output gives for `args` and `input`, when its
// exit status is one of `ok`; the case is skipped where the program is not installed.
function reader(command, pkg, args, input, ok = [0], env = process.env) {
  const run = spawnSync(command, args, { input, env });
  if (run.error?.code === 'ENOENT') throw new Missing(`${command} not found: install ${pkg}`);
  if (run.error || !ok.includes(run.status)) {
    throw new Error(`${command} failed: ${run.error ?? run.stderr}`);
  }
  return run.stdout.toString('utf8');
}

// The text of a PDF, as poppler's pdftotext reads it, with its ligatures (as Firefox prints
// "fi") spelled out.
export const pdftext = (pdf) =>
  reader('pdftotext', 'poppler-utils', ['-layout', '-', '-'], pdf).normalize('NFKC');

// What `use(dir)` gives, `dir` a folder of its own for its files, removed once it has given it.
function scratch(use) {
  const dir = mkdtempSync(join(tmpdir(), 'agepoll-'));
  try {
    return use(dir);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// What a QR code's reader reads in a PNG, as zbar's zbarimg reads it: one text a code found.
export function qrcodes(png) {
  return scratch((dir) => {
    const file = join(dir, 'shot.png');
    writeFileSync(file, png);
    // Its status 4: it found no code.
    return reader('zbarimg', 'zbar-tools', ['--raw', '-q', file], undefined, [0, 4])
      .split('\n')
      .filter(Boolean);
  });
}

// The QR codes in the window as soon as it shows one, or none after a few seconds: an engine
// that paints by the CPU may show a dialog a frame before the code inside it.
export async function windowcodes(page) {
  const until = Date.now() + 5000;
  for (;;) {
    const codes = qrcodes(await page.screenshot());
    if (codes.length || Date.now() > until) return codes;
    await new Promise((done) => setTimeout(done, 100));
  }
}

// The words of a PDF with the height of each as drawn, in points, as pdftotext -bbox reads them.
export function pdfwords(pdf) {
  const page = reader('pdftotext', 'poppler-utils', ['-bbox', '-', '-'], pdf);
  return [
    ...page.matchAll(
      /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</g,
    ),
  ].map((m) => ({ text: m[4].normalize('NFKC'), height: Number(m[3]) - Number(m[2]) }));
}

// The codes that a QR code's reader finds on a PDF's first page, drawn at 150 dots an inch.
export const pdfcodes = (pdf) =>
  scratch((dir) => {
    const file = join(dir, 'page.pdf');
    writeFileSync(file, pdf);
    reader('pdftoppm', 'poppler-utils', [
      '-r',
      '150',
      '-png',
      '-f',
      '1',
      '-l',
      '1',
      file,
      join(dir, 'page'),
    ]);
    return qrcodes(
      readFileSync(
        join(
          dir,
          readdirSync(dir).find((f) => f.endsWith('.png')),
        ),
      ),
    );
  });

// A workbook as LibreOffice Calc reads it in German, as a teacher in a comma-decimal country
// opens it: each row's cells, each its type ("float" or "string") and its value, the number
// where it is one.
export const workbook = (bytes) =>
  scratch((dir) => {
    writeFileSync(join(dir, 'class.xlsx'), bytes);
    const env = { ...process.env, LANG: 'de_DE.UTF-8', LC_ALL: 'de_DE.UTF-8', HOME: dir };
    const args = [
      '--headless',
      `-env:UserInstallation=file://${dir}/profile`,
      '--convert-to',
      'fods',
    ];
    reader(
      'soffice',
      'libreoffice-calc-nogui',
      [...args, '--outdir', dir, join(dir, 'class.xlsx')],
      undefined,
      [0],
      env,
    );
    const fods = readFileSync(join(dir, 'class.fods'), 'utf8');
    // A cell's text, from its paragraphs, as ODF writes spaces, tabs and line breaks in them.
    const text = (xml) =>
      [...xml.matchAll(/<text:p[^>]*>(.*?)<\/text:p>/gs)]
        .map((p) =>
          p[1]
            .replace(/<text:s(?: text:c="(\d+)")?\/>/g, (_, n) => ' '.repeat(Number(n ?? 1)))
            .replace(/<text:tab\/>/g, '\t')
            .replace(/<text:line-break\/>/g, '\n')
            .replace(/<[^>]*>/g, '')
            .replace(
              /&(lt|gt|quot|apos|amp);/g,
              (_, e) => ({ lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' })[e],
            ),
        )
        .join('\n');
    return [...fods.matchAll(/<table:table-row[^>]*>(.*?)<\/table:table-row>/gs)]
      .map((row) =>
        [
          ...row[1].matchAll(/<table:table-cell([^>]*?)(?:\/>|>(.*?)<\/table:table-cell>)/gs),
        ].flatMap((c) => {
          const repeated = Number(/table:number-columns-repeated="(\d+)"/.exec(c[1])?.[1] ?? 1);
          const type = /office:value-type="(\w+)"/.exec(c[1])?.[1] ?? 'empty';
          const value = /office:value="([^"]*)"/.exec(c[1])?.[1];
          const cell = { type, value: type === 'float' ? Number(value) : text(c[2] ?? '') };
          return Array(Math.min(repeated, 100)).fill(cell);
        }),
      )
      .filter((cells) => cells.some((c) => c.type !== 'empty'))
      .map((cells) => cells.slice(0, cells.findLastIndex((c) => c.type !== 'empty') + 1));
  });

// What the page would save for a download, caught where it hands it to the browser, once the
// control `selector` is pressed: its name and its bytes.
export async function downloaded(page, selector) {
  await page.eval(() => {
    window.agepollSaved = null;
    URL.createObjectURL = (blob) => {
      blob.arrayBuffer().then((bytes) => {
        window.agepollSaved = [...new Uint8Array(bytes)];
      });
      return 'about:blank';
    };
    HTMLAnchorElement.prototype.click = function () {
      window.agepollName = this.download;
    };
  });
  await press(page, selector);
  await page.wait(() => window.agepollSaved !== null);
  return {
    name: await page.eval(() => window.agepollName),
    bytes: Buffer.from(await page.eval(() => window.agepollSaved)),
  };
}

const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it stands, a line each.
export async function violations(page) {
  await page.script(axe);
  const found = await page.eval(async () => (await window.axe.run()).violations);
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`);
}

// What the page's tests share: the engine under test (driver.mjs), started once for a test
// file and ended with it, the native program that they hold the page to, and the poll's texts.
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { launch } from './driver.mjs';

export { can, engine, lacks, skip } from './driver.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// y to every older question, n to every younger one: persons ranked 0 oldest to 4 youngest.
export const ranked = 'yyyynyyynnyynnnynnnn';

// The page under test, as AGEPOLL_WEB_PAGE names it.
export function pageurl() {
  const file = process.env.AGEPOLL_WEB_PAGE;
  if (!file) throw new Error('AGEPOLL_WEB_PAGE names no page to test');
  return pathToFileURL(file).href;
}

// The page opened in the engine, from disk unless another address is given.
export const open = ({ url = pageurl(), ...options } = {}) => browser.open({ url, ...options });

// The native program run with these bytes piped in: what it writes, and whether the poll was
// complete (its exit status 0).
export function nativerun(bytes) {
  const program = process.env.AGEPOLL_NATIVE;
  if (!program) throw new Error('AGEPOLL_NATIVE names no native program');
  const run = spawnSync(program, [], { input: Buffer.from(bytes, 'latin1'), env: {} });
  if (run.error) throw run.error;
  return { out: run.stdout.toString('latin1'), complete: run.status === 0 };
}

// What the native program writes for these bytes piped in.
export const native = (bytes) => nativerun(bytes).out;

export const screen = (page) => page.text('#screen');

// Waits until the screen shows exactly `text`.
export async function shows(page, text) {
  try {
    await page.wait((t) => document.getElementById('screen').textContent === t, text);
  } catch (error) {
    throw new Error(`never shown:\n${text}\nshown:\n${await screen(page)}`, { cause: error });
  }
}

// The native output up to and with its question `q` (from 0), as the screen shows it then.
export function upto(output, q) {
  let end = 0;
  for (let k = 0; k <= q; k++) end = output.indexOf('? (y/n)\n', end) + '? (y/n)\n'.length;
  return output.slice(0, end);
}

// Waits until the page says that the poll is over.
export const over = (page) => page.wait(
  () => document.querySelector('[role=status]')?.textContent === 'The poll is over.', undefined,
  'the poll over');

// The rows of a table as the program prints them: person, Linear Old, Linear Young, Projection.
export function rows(output) {
  const lines = output.split('\n');
  const first = lines.findIndex((line) => line.startsWith('Number ')) + 2;
  return lines.slice(first, first + 5).map((line) => {
    const [person, x, y, , projection] = line.split(/ +/);
    return { person, x, y, projection };
  });
}

// The questions of a native run, as the page lists them, without their "(y/n)".
export const questions = (output) =>
  [...output.matchAll(/^(Is .*\?) \(y\/n\)$/gm)].map((m) => m[1]);

// Waits until the picture shows this many answers: it is drawn once the screen is painted.
export const pictured = (page, count) => page.wait(
  (n) => document.querySelector('#picture > svg')?.dataset.answers === String(n), count,
  `the picture of ${count} answers`);

// Waits until the page counts this many answers.
export const answered = (page, count) => page.wait(
  (n) => document.getElementById('progress').value === n, count, `${count} answers`);


// A pointer's click at the middle of what `selector` finds, as a person clicks it.
export async function press(page, selector) {
  const box = await page.box(selector);
  if (!box) throw new Error(`nothing to click: ${selector}`);
  const [x, y, width, height] = box;
  await page.click(x + width / 2, y + height / 2);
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

const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it stands, a line each.
export async function violations(page) {
  await page.script(axe);
  const found = await page.eval(async () => (await window.axe.run()).violations);
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`);
}

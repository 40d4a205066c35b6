// The page in Debian's Chromium, driven by playwright-core, beside the native program that
// the page's tests hold it to. A test file exits with 77, which CTest counts as skipped, when
// the browser or the npm packages are missing.
import { spawnSync } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';

export function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(77);
}

let playwright;
try {
  playwright = await import('playwright-core');
} catch {
  skip('playwright-core is not installed (npm ci at the root of the project)');
}

// Chromium as the setting CHROMIUM names it, or on PATH.
function chromium() {
  const names = process.env.CHROMIUM ? [process.env.CHROMIUM] : ['chromium', 'chromium-browser'];
  for (const name of names) {
    const paths = name.includes('/') ? [name] : (process.env.PATH ?? '').split(delimiter)
      .map((dir) => join(dir, name));
    for (const path of paths) {
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {}
    }
  }
  skip('Chromium not found: set CHROMIUM or put chromium on PATH');
}

// The page under test, as AGEPOLL_WEB_PAGE names it.
export function pageurl() {
  const file = process.env.AGEPOLL_WEB_PAGE;
  if (!file) throw new Error('AGEPOLL_WEB_PAGE names no page to test');
  return pathToFileURL(file).href;
}

export function launch() {
  return playwright.chromium.launch({
    executablePath: chromium(),
    // Nothing of the browser's own reaches for the network, which these machines do not have.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
}

// What the native program writes for these bytes piped in.
export function native(bytes) {
  const program = process.env.AGEPOLL_NATIVE;
  if (!program) throw new Error('AGEPOLL_NATIVE names no native program');
  const run = spawnSync(program, [], { input: Buffer.from(bytes, 'latin1'), env: {} });
  if (run.error) throw run.error;
  return run.stdout.toString('latin1');
}

// The page opened in a fresh context with these options, with every request it makes and every
// error it reports; `init` runs in the page before its own scripts.
export async function open(browser, { url = pageurl(), init, ...options } = {}) {
  const context = await browser.newContext(options);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const requests = [], errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(url);
  return { page, context, requests, errors };
}

export const screen = (page) => page.textContent('#screen');

// Waits until the screen shows exactly `text`.
export async function shows(page, text) {
  try {
    await page.waitForFunction((t) => document.getElementById('screen').textContent === t, text);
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
export const over = (page) => page.waitForFunction(
  () => document.querySelector('[role=status]')?.textContent === 'The poll is over.');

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

// Waits until the page counts this many answers.
export const answered = (page, count) => page.waitForFunction(
  (n) => document.getElementById('progress').value === n, count);

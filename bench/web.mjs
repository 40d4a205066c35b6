// The web page's figures in each engine, run by hand after `npm ci` and the page's build:
//   node bench/web.mjs [page] [runs] [engines]
// its size raw and gzipped, and in each engine (chromium,firefox,webkit by default) the median
// time from opening it to the first question, and from a key to the next question on the
// screen and to the picture drawn anew.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const file = resolve(process.argv[2] ?? 'build-web/agepoll.html');
const runs = Number(process.argv[3] ?? 20);
const engines = (process.argv[4] ?? 'chromium,firefox,webkit').split(',');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const bytes = readFileSync(file);
const kb = (n) => `${(n / 1000).toFixed(1)} KB`;
console.log(`page: ${kb(bytes.length)}, gzipped ${kb(gzipSync(bytes, { level: 9 }).length)}` +
            ' (aim: at most 400 KB)');

if (process.env.AGEPOLL_ENGINE) {
  await measure(); // one engine, in a process of its own
} else {
  for (const engine of engines) {
    const run = spawnSync(process.execPath, process.argv.slice(1, 4).concat([String(runs)]),
                          { env: { ...process.env, AGEPOLL_ENGINE: engine }, encoding: 'utf8' });
    process.stdout.write(run.stdout.split('\n').slice(1).join('\n'));
  }
}

async function measure() {
  const { engine, launch } = await import('../tests/web/driver.mjs');
  // A key's times, from the page's own clock, to the screen's next piece and to the picture
  // drawn after it.
  const answer = () => {
    const screen = document.getElementById('screen');
    const figure = document.getElementById('picture');
    const times = { screen: [], picture: [] };
    let chain = Promise.resolve();
    for (let q = 0; q < 20; q++) {
      chain = chain.then(() => new Promise((done) => {
        const start = performance.now();
        const seen = (node, into) => new Promise((got) => {
          const observer = new MutationObserver(() => {
            observer.disconnect();
            into.push(performance.now() - start);
            got();
          });
          observer.observe(node, { childList: true });
        });
        Promise.all([seen(screen, times.screen), seen(figure, times.picture)]).then(done);
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'y', bubbles: true }));
      }));
    }
    return chain.then(() => times);
  };
  // The first question, from the start of the page's navigation to the first look after its
  // load that sees it: a bound from above, the same in every engine.
  const first = () => document.getElementById('screen')?.textContent.includes('? (y/n)') &&
                      performance.now();
  const browser = await launch();
  const starts = [], keys = [], pictures = [];
  for (let r = 0; r < runs; r++) {
    const page = await browser.open({ url: pathToFileURL(file).href });
    starts.push(await page.wait(first));
    const times = await page.eval(answer);
    keys.push(...times.screen);
    pictures.push(...times.picture);
    await page.close();
  }
  const version = await browser.version();
  await browser.close();
  const ms = (xs) => `${median(xs).toFixed(1)} ms`;
  console.log(`${engine} (${version}): the first question ${ms(starts)} after opening (aim: 200 ms); a key ` +
              `to the screen ${ms(keys)}, to the picture ${ms(pictures)} (aim: 16 ms); ` +
              `medians of ${runs} runs`);
}

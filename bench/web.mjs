// The web page's figures, run by hand after `npm ci` and the page's build:
//   node bench/web.mjs [page] [runs]
// its size raw and gzipped, the median time from opening it to the first question, and the
// median time from a key to the next question on the screen and to the picture drawn anew.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launch, open } from '../tests/web/browser.mjs';

const file = resolve(process.argv[2] ?? 'build-web/agepoll.html');
const runs = Number(process.argv[3] ?? 20);
const url = pathToFileURL(file).href;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const bytes = readFileSync(file);
const kb = (n) => `${(n / 1000).toFixed(1)} KB`;
console.log(`page: ${kb(bytes.length)}, gzipped ${kb(gzipSync(bytes, { level: 9 }).length)}` +
            ' (aim: at most 400 KB)');

// Times in the page itself, from its own clock, so that no round trip to the browser counts.
const watch = () => {
  window.firstquestion = new Promise((done) => {
    new MutationObserver((_, observer) => {
      if (document.getElementById('screen')?.textContent.includes('? (y/n)')) {
        observer.disconnect();
        done(performance.now()); // from the start of the page's navigation
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
};

// A key's times to the screen's next piece and to the picture drawn after it.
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

const browser = await launch();
const starts = [], keys = [], pictures = [];
for (let r = 0; r < runs; r++) {
  const { page, context } = await open(browser, { url, init: watch });
  starts.push(await page.evaluate(() => window.firstquestion));
  const times = await page.evaluate(answer);
  keys.push(...times.screen);
  pictures.push(...times.picture);
  await context.close();
}
await browser.close();
console.log(`first question: ${median(starts).toFixed(1)} ms after opening, median of ${runs}` +
            ' (aim: within 200 ms)');
console.log(`a key to the next question on the screen: ${median(keys).toFixed(2)} ms, median of ` +
            `${keys.length} (aim: within one frame, 16 ms)`);
console.log(`a key to the picture drawn anew: ${median(pictures).toFixed(2)} ms, median of ` +
            `${pictures.length} (aim: within one frame, 16 ms)`);

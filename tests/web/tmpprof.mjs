import pptr from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
const browser = await pptr.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-background-networking'],
});
const page = await browser.newPage();
const url = pathToFileURL('build-web/agepoll.html').href;
await page.goto(url);
await page.waitForFunction(() =>
  document.getElementById('screen')?.textContent.includes('? (y/n)'),
);
const ranked = 'yyyynyyynnyynnnynnnn';
const strings = Array.from(
  { length: 1000 },
  (_, k) => [ranked, 'y'.repeat(20), 'ynynnynynynyynnyynny'][k % 3],
);
const cdp = await page.createCDPSession();
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
await cdp.send('Profiler.start');
const took = await page.evaluate(
  async (text) => {
    document.getElementById('gather').open = true;
    document.getElementById('links').value = text;
    const start = performance.now();
    document.getElementById('show-class').click();
    await new Promise((d) => {
      const c = document.getElementById('class');
      const check = () => (c.dataset.drawn !== undefined ? d() : requestAnimationFrame(check));
      check();
    });
    return performance.now() - start;
  },
  strings.map((s) => `${url}#answers=${s}`).join('\n'),
);
const { profile } = await cdp.send('Profiler.stop');
const lines = (await import('node:fs')).readFileSync('build-web/agepoll.html', 'utf8').split('\n');
const self = new Map();
const total = profile.samples.length;
const byid = new Map(profile.nodes.map((n) => [n.id, n]));
const counts = new Map();
for (const id of profile.samples) counts.set(id, (counts.get(id) ?? 0) + 1);
for (const [id, c] of counts) {
  const n = byid.get(id);
  const f = n.callFrame;
  const ctx =
    f.lineNumber >= 0 && f.url.endsWith('.html')
      ? lines[f.lineNumber].slice(f.columnNumber, f.columnNumber + 60)
      : f.url.slice(-12);
  const key = `${f.functionName || '(anon)'} | ${ctx}`;
  self.set(key, (self.get(key) ?? 0) + c);
}
console.log('took', took.toFixed(0), 'ms; samples', total);
for (const [k, c] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 30))
  console.log(((100 * c) / total).toFixed(1).padStart(5), '%', k);
await browser.close();

// The picture against the table the native program writes for the same answers: each point at
// its degrees, each foot at its projection on the scale, and the titles as the table prints.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, native, open, over } from './browser.mjs';

let browser;
before(async () => (browser = await launch()));
after(() => browser?.close());

// The rows of a table as printed: person, Linear Old, Linear Young, (x,y), Projection (old).
function rows(output) {
  const lines = output.split('\n');
  const first = lines.findIndex((line) => line.startsWith('Number ')) + 2;
  return lines.slice(first, first + 5).map((line) => {
    const [person, x, y, , projection] = line.split(/ +/);
    return { person, x, y, projection };
  });
}

const cases = [
  { name: 'points on both sides of the scale', answers: 'yyyyyyyyyyyynnnnnnnn' },
  { name: 'a contradiction pulls a point off the scale', answers: 'yyyyyyyynnyynnnynnnn' },
  { name: 'all yes: every foot in the middle', answers: 'y'.repeat(20) },
];

const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1e-6, `${what}: ${a}, not ${b}`);

for (const c of cases) {
  test(c.name, async () => {
    const table = rows(native(c.answers + 'x'));
    const { page } = await open(browser);
    for (const key of c.answers) await page.keyboard.press(key);
    await page.waitForSelector('#picture:not([hidden]) svg');
    const drawn = await page.evaluate(() => {
      const svg = document.querySelector('#picture svg');
      const num = (node, name) => Number(node.getAttribute(name));
      const square = svg.querySelector('.square'), scale = svg.querySelector('.scale');
      return {
        square: ['x', 'y', 'width', 'height'].map((a) => num(square, a)),
        scale: ['x1', 'y1', 'x2', 'y2'].map((a) => num(scale, a)),
        persons: [...svg.querySelectorAll('.person')].map((g) => ({
          title: g.querySelector('title').textContent,
          point: ['cx', 'cy'].map((a) => num(g.querySelector('.point'), a)),
          foot: ['cx', 'cy'].map((a) => num(g.querySelector('.foot'), a)),
          mark: g.querySelector('.projection').textContent,
        })),
      };
    });
    const [left, top, width, height] = drawn.square;
    const at = (x, y) => [left + x * width, top + (1 - y) * height];
    // The scale runs from (0,1), young only, to (1,0), old only.
    assert.deepEqual(drawn.scale, [...at(0, 1), ...at(1, 0)]);
    const [sx, sy, ex, ey] = drawn.scale;
    assert.equal(drawn.persons.length, 5);
    drawn.persons.forEach((p, k) => {
      const r = table[k];
      assert.equal(p.title, `Person ${r.person}: old ${r.x}, young ${r.y}, ` +
                            `projection ${r.projection}`);
      assert.equal(p.mark, r.projection);
      const [px, py] = at(Number(r.x), Number(r.y));
      near(p.point[0], px, `person ${k} across`);
      near(p.point[1], py, `person ${k} up`);
      // The foot lies on the scale, its projection of the way from young only to old only...
      const t = Number(r.projection);
      near(p.foot[0], sx + t * (ex - sx), `foot ${k} across`);
      near(p.foot[1], sy + t * (ey - sy), `foot ${k} up`);
      // ...and is the point's orthogonal projection onto it.
      const along = (p.point[0] - p.foot[0]) * (ex - sx) + (p.point[1] - p.foot[1]) * (ey - sy);
      near(along / width, 0, `person ${k} to its foot, along the scale`);
    });
    await page.keyboard.press('x');
    await over(page);
    await page.context().close();
  });
}

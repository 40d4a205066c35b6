// The picture against the program: after every answer each person at its degrees so far, each
// foot at its projection on the scale and on the ruler below, persons at one place as one point,
// and every text legible: apart from every other, off every point, and of enough contrast.
import assert from 'node:assert/strict';
import {
  native,
  open,
  over,
  overlaps,
  pictured,
  rows,
  sets,
  test,
  titles,
  together,
} from './browser.mjs';

// What the picture shows, read from the rendered page.
const drawn = async (page) => ({
  texts: await page.boxes('#picture > svg text'),
  dots: await page.boxes('#picture > svg .point'),
  ...(await page.eval(() => {
    const svg = document.querySelector('#picture > svg');
    const num = (node, name) => Number(node.getAttribute(name));
    const square = svg.querySelector('.square'),
      scale = svg.querySelector('.scale');
    return {
      square: ['x', 'y', 'width', 'height'].map((a) => num(square, a)),
      scale: ['x1', 'y1', 'x2', 'y2'].map((a) => num(scale, a)),
      points: [...svg.querySelectorAll('.person')].map((g) => ({
        persons: g.dataset.persons,
        title: g.querySelector('title').textContent,
        point: ['cx', 'cy'].map((a) => num(g.querySelector('.point'), a)),
        foot: ['cx', 'cy'].map((a) => num(g.querySelector('.foot'), a)),
      })),
      marks: [...svg.querySelectorAll('.mark')].map((g) => ({
        persons: g.dataset.persons,
        at: num(g.querySelector('.foot'), 'cx'),
      })),
      fills: [...svg.querySelectorAll('text')].map((t) => ({
        text: t.textContent,
        fill: getComputedStyle(t).fill,
      })),
      paper: getComputedStyle(document.documentElement).backgroundColor,
    };
  })),
});

const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1e-6, `${what}: ${a}, not ${b}`);

// The picture holds every person of `table` where the program's degrees put it.
function placed(picture, table) {
  const [left, top, width, height] = picture.square;
  const at = (x, y) => [left + x * width, top + (1 - y) * height];
  const [sx, sy, ex, ey] = picture.scale;
  assert.deepEqual(picture.scale, [...at(0, 1), ...at(1, 0)]);
  const places = together(table);
  assert.equal(picture.points.length, places.length, 'one point a place');
  assert.deepEqual(picture.points.map((p) => p.title).sort(), titles(table));
  for (const group of places) {
    const names = group.map((r) => r.person).join(', ');
    const p = picture.points.find((q) => q.persons === names);
    assert.ok(p, `no point for ${names}`);
    const r = group[0];
    const [px, py] = at(Number(r.x), Number(r.y));
    near(p.point[0], px, `${names} across`);
    near(p.point[1], py, `${names} up`);
    // The foot lies on the scale, its projection of the way from young only to old only, and
    // is the point's orthogonal projection onto it.
    const t = Number(r.projection);
    near(p.foot[0], sx + t * (ex - sx), `foot of ${names} across`);
    near(p.foot[1], sy + t * (ey - sy), `foot of ${names} up`);
    const along = (p.point[0] - p.foot[0]) * (ex - sx) + (p.point[1] - p.foot[1]) * (ey - sy);
    near(along / width, 0, `${names} to its foot, along the scale`);
  }
  const projections = new Set(table.map((r) => r.projection));
  assert.equal(picture.marks.length, projections.size, 'one mark on the ruler a projection');
  for (const m of picture.marks) {
    const group = table.filter(
      (r) => r.projection === table.find((q) => q.person === m.persons[0]).projection,
    );
    assert.equal(m.persons, group.map((r) => r.person).join(', '));
    near(m.at, left + Number(group[0].projection) * width, `the mark of ${m.persons}`);
  }
}

// The first with a stray key before each answer.
for (const c of sets) {
  test(c.name, async (t) => {
    const page = await open(t);
    for (let q = 0; q < 20; q++) {
      if (c === sets[0]) await page.press(q % 2 ? 'Enter' : 'Shift+N');
      await page.press(c.answers[q]);
      await pictured(page, q + 1);
      // The program's degrees after q + 1 answers, as a poll that ends there prints them.
      const picture = await drawn(page);
      placed(picture, rows(native(c.answers.slice(0, q + 1))));
      assert.deepEqual(overlaps(picture.texts, picture.dots), [], `after ${q + 1} answers`);
    }
    await page.press('x');
    await over(page);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
}

// WCAG's contrast of two colours given as rgb(r, g, b).
function contrast(a, b) {
  const luminance = (color) => {
    const [r, g, bl] = color
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map((v) => {
        const c = Number(v) / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

test('every text of the picture stands out from the page, light and dark, with a legend', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await open(t, { scheme });
    await page.wait(() => Boolean(document.querySelector('#picture > svg')));
    const picture = await drawn(page);
    assert.ok(picture.fills.length > 10);
    for (const t of picture.fills) {
      const ratio = contrast(t.fill, picture.paper);
      assert.ok(ratio >= 4.5, `${scheme}: "${t.text}" at ${ratio.toFixed(2)}:1`);
    }
    const legend = await page.text('#picture .legend');
    for (const word of ['point', 'foot', 'scale']) assert.match(legend, new RegExp(word));
    await page.close();
  }
});

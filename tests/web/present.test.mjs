// Present, as a projector shows it: each person of the class in turn, its square at least 60% of
// the screen's height and every text of it at least 20 px as drawn, with its marks from the
// native program, then the class's table in type as large; stepped by the arrow keys and the
// buttons, and left by Escape or the button, the focus back where it was.
import assert from 'node:assert/strict';
import {
  classtitles,
  contradiction,
  open,
  pageurl,
  presented,
  press,
  ranked,
  test,
  violations,
} from './browser.mjs';

const strings = [ranked, ranked, contradiction, 'y'.repeat(20), 'ynynnynynynyynnyynny'];

// The class's means of `strings`, from the native program's degrees: person, old, young,
// projection, and the students off the scale.
const means = [
  ['0', '0.9', '0.35', '0.775', '2 of 5 (40%)'],
  ['1', '0.7', '0.35', '0.675', '2 of 5 (40%)'],
  ['2', '0.5', '0.45', '0.525', '1 of 5 (20%)'],
  ['3', '0.35', '0.65', '0.35', '2 of 5 (40%)'],
  ['4', '0.05', '0.7', '0.175', '2 of 5 (40%)'],
];
// The marks of person `k`'s square, each place, projection and mean with its students.
const marks = (k) =>
  classtitles(strings, means).filter(
    (t) => t.startsWith(`Person ${k}:`) || t.startsWith(`Person ${k},`),
  );

for (const viewport of [
  { width: 1024, height: 768 },
  { width: 1280, height: 720 },
]) {
  test(`Present at ${viewport.width} by ${viewport.height}: every step, for the back of the room`, async (t) => {
    const page = await open(t, { viewport, url: `${pageurl()}#class=${strings.join(',')}` });
    await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
    await press(page, '#present-open');
    // Each step by a key or a button, in turn; then back by ← and the button.
    const ways = ['ArrowRight', '#present-next', 'ArrowRight', '#present-next', 'ArrowRight'];
    const at = async (k) => {
      await page.wait(
        (n) => document.getElementById('present-step').textContent === `${n} of 6`,
        k + 1,
      );
      const got = await presented(page);
      const what = `step ${k + 1}`;
      assert.deepEqual(got.small, [], `${what}: texts under 20 px`);
      assert.deepEqual(got.outside, [], `${what}: out of view`);
      // The whole window, or the whole screen where the browser grants it.
      const [width, height] = got.window;
      assert.deepEqual(
        [got.section.left, got.section.top, got.section.right, got.section.bottom],
        [0, 0, width, height],
        what,
      );
      if (k < 5) {
        assert.equal(got.title, `Person ${k}`, what);
        assert.ok(
          got.square.height >= 0.6 * height,
          `${what}: the square ` + `${got.square.height} px high of ${height}`,
        );
        assert.deepEqual(got.titles, marks(k), `${what}: the marks`);
      } else {
        assert.equal(got.title, "The class's means", what);
        assert.deepEqual(got.rows, means, `${what}: the table`);
      }
      return got;
    };
    const first = await at(0);
    assert.equal(first.focused, 'present');
    assert.deepEqual(await violations(page), [], 'axe-core, at a person');
    for (let k = 1; k < 6; k++) {
      const way = ways[k - 1];
      await (way.startsWith('#') ? press(page, way) : page.press(way));
      await at(k);
    }
    assert.deepEqual(await violations(page), [], 'axe-core, at the table');
    await page.press('ArrowRight'); // no step past the last
    await at(5);
    await page.press('ArrowLeft');
    await at(4);
    await press(page, '#present-previous');
    await at(3);
    // Left by Escape, and again by the button.
    await page.press('Escape');
    await page.wait(() => !document.getElementById('present').open);
    assert.equal(await page.focused(), 'present-open');
    await press(page, '#present-open');
    await at(0);
    await press(page, '#present-leave');
    await page.wait(
      () =>
        !document.getElementById('present').open &&
        document.activeElement?.id === 'present-open' &&
        !document.fullscreenElement,
    );
    assert.deepEqual(await page.errors(), []);
  });
}

// Held upright, the square takes at least 60% of the screen's shorter side.
for (const { viewport, needs } of [
  { viewport: { width: 768, height: 1024 }, needs: [] },
  { viewport: { width: 390, height: 844 }, needs: ['phone'] },
]) {
  test(
    `Present held upright at ${viewport.width} by ${viewport.height}: every step in view, the square large`,
    { needs },
    async (t) => {
      const page = await open(t, { viewport, url: `${pageurl()}#class=${strings.join(',')}` });
      await page.wait(() => document.getElementById('class').dataset.drawn !== undefined);
      await press(page, '#present-open');
      const shortest = Math.min(viewport.width, viewport.height);
      for (let k = 0; k < 6; k++) {
        await page.wait(
          (n) => document.getElementById('present-step').textContent === `${n} of 6`,
          k + 1,
        );
        const got = await presented(page);
        assert.deepEqual(got.outside, [], `step ${k + 1}`);
        if (k < 5) {
          assert.ok(
            got.square.width >= 0.6 * shortest,
            `step ${k + 1}: the square ${got.square.width} px wide`,
          );
        }
        await page.press('ArrowRight');
      }
    },
  );
}

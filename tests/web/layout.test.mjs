// The page on a phone with taps alone, on a laptop with the keyboard alone, and on a projector:
// the controls never move, the first sight is compact, and the room sees the question.
import assert from 'node:assert/strict';
import {
  answered,
  apart,
  native,
  open,
  over,
  pictured,
  questions,
  ranked,
  screen,
  shows,
  test,
  upto,
} from './browser.mjs';

const centre = ({ left, top, width, height }) => [left + width / 2, top + height / 2];

const screens = [
  {
    name: 'a phone held upright, tapped',
    viewport: { width: 390, height: 844 },
    touch: true,
    needs: ['phone', 'touch'],
  },
  { name: 'a laptop, clicked', viewport: { width: 1280, height: 800 }, touch: false, needs: [] },
];

for (const s of screens) {
  test(
    `${s.name}: Yes, No and Finish stay in one place, in view, from first to last`,
    { needs: s.needs },
    async (t) => {
      const page = await open(t, { viewport: s.viewport, touch: s.touch });
      const expected = native(ranked + '\r');
      await shows(page, upto(expected, 0));
      const yes = await page.box('#yes'),
        no = await page.box('#no');
      for (const b of [yes, no]) assert.ok(b.bottom <= s.viewport.height, `out of view: ${b}`);
      for (let q = 0; q < 20; q++) {
        await shows(page, upto(expected, q));
        assert.deepEqual(await page.box('#yes'), yes, `Yes moved at question ${q + 1}`);
        assert.deepEqual(await page.box('#no'), no, `No moved at question ${q + 1}`);
        const [x, y] = centre(ranked[q] === 'y' ? yes : no); // the same spot every time
        await (s.touch ? page.tap(x, y) : page.click(x, y));
        await answered(page, q + 1);
      }
      await shows(page, expected);
      const finish = await page.box('#finish');
      assert.deepEqual(
        [finish.left, finish.top],
        [yes.left, yes.top],
        'Finish stands where Yes stood',
      );
      const [x, y] = centre(finish);
      await (s.touch ? page.tap(x, y) : page.click(x, y));
      await over(page);
      assert.equal(await screen(page), expected);
      assert.deepEqual(await page.errors(), []);
      await page.close();
    },
  );
}

// What a phone shows at an answer, read from the rendered page.
async function phone(page) {
  const boxes = {};
  for (const [name, selector] of Object.entries({
    yes: '#yes',
    no: '#no',
    picture: '#picture > svg',
    question: '#now',
  })) {
    boxes[name] = await page.box(selector);
  }
  return {
    boxes,
    ...(await page.eval(() => {
      const now = document.getElementById('now');
      const scroller = document.querySelector('.console');
      return {
        question: document.getElementById('asked').textContent,
        size: parseFloat(getComputedStyle(now).fontSize),
        read:
          now.closest('[aria-hidden="true"]') === null ||
          now.closest('[aria-live], [role=log], [role=status]') !== null,
        scrolled: [scrollX, scrollY],
        sideways: scroller.scrollWidth > scroller.clientWidth,
        filled:
          document.getElementById('screen').getBoundingClientRect().height >=
          scroller.clientHeight - 1,
        sign: getComputedStyle(scroller).backgroundAttachment.includes('local'),
      };
    })),
  };
}

test(
  'a phone, tapped: at every answer Yes, No, the question large and the whole picture in ' +
    'view, and no line of the dialogue cut',
  { needs: ['phone', 'touch'] },
  async (t) => {
    const viewport = { width: 390, height: 844 };
    const page = await open(t, { viewport, touch: true });
    const expected = native(`${ranked}x`);
    const asked = questions(expected);
    for (let q = 0; q < 20; q++) {
      await shows(page, upto(expected, q));
      await pictured(page, q);
      const seen = await phone(page);
      const what = `at answer ${q + 1}`;
      for (const [name, b] of Object.entries(seen.boxes)) {
        assert.ok(
          b &&
            b.left >= 0 &&
            b.top >= 0 &&
            b.right <= viewport.width &&
            b.bottom <= viewport.height,
          `${what}: ${name} out of view: ${JSON.stringify(b)}`,
        );
      }
      assert.deepEqual(seen.scrolled, [0, 0], what);
      assert.equal(seen.question, asked[q], what);
      const high = seen.boxes.question.bottom - seen.boxes.question.top;
      assert.ok(seen.size >= 20 && high >= 20, `${what}: the question in ${seen.size} px`);
      assert.equal(seen.read, false, `${what}: the question read twice`);
      assert.equal(seen.sideways, false, `${what}: a line of the dialogue cut`);
      if (q === 0) assert.ok(seen.filled, 'an empty band in the screen at the start');
      const b = seen.boxes[ranked[q] === 'y' ? 'yes' : 'no'];
      await page.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
      await answered(page, q + 1);
    }
    // The table is wider than a phone: it scrolls sideways, and its edge says so.
    await shows(page, native(ranked));
    const end = await phone(page);
    assert.equal(end.sideways, true, 'the table fits after all: no sign to test');
    assert.equal(end.sign, true, 'no sign that the table scrolls sideways');
    assert.deepEqual(await page.errors(), []);
  },
);

test('a laptop: the first question and its buttons seen together, with no empty gap', async (t) => {
  const page = await open(t, { viewport: { width: 1280, height: 800 } });
  await shows(page, upto(native(ranked), 0));
  const question = await page.eval(() => {
    const b = document.querySelector('#screen span:last-child').getBoundingClientRect();
    return [b.top, b.bottom];
  });
  const yes = await page.box('#yes');
  assert.ok(question[0] >= 0 && yes.bottom <= 800, 'both in view');
  assert.ok(yes.top - question[1] < 48, `${yes.top - question[1]} px between the question and Yes`);
});

// The projector at the front of a classroom, and its two usual sizes: at every answer the Yes
// button, the whole picture and the question awaited in large type are in view together, with
// no scrolling; the large copy is for the room, not a second reading for a screen reader.
for (const viewport of [
  { width: 1024, height: 768 },
  { width: 1280, height: 720 },
]) {
  test(
    `a projector at ${viewport.width} by ${viewport.height}: Yes, the picture and the ` +
      'question in view, the question large',
    async (t) => {
      const page = await open(t, { viewport });
      const expected = native(ranked + 'x');
      const asked = questions(expected);
      for (let q = 0; q <= 20; q++) {
        await shows(page, q < 20 ? upto(expected, q) : native(ranked));
        await pictured(page, q);
        const seen = {
          yes: await page.box(q < 20 ? '#yes' : '#finish'),
          picture: await page.box('#picture > svg'),
          question: await page.box('#now'),
          ...(await page.eval(() => {
            const now = document.getElementById('now');
            return {
              text: document.getElementById('asked').textContent,
              size: parseFloat(getComputedStyle(now).fontSize),
              hidden: now.closest('[aria-hidden="true"]') !== null,
              live: now.closest('[aria-live], [role=log], [role=status]') !== null,
              scrolled: [scrollX, scrollY],
              caption: document.getElementById('picture-caption').textContent,
            };
          })),
        };
        const what = `at answer ${q + 1}`;
        const inview = (b, name) =>
          assert.ok(
            b.left >= 0 && b.top >= 0 && b.right <= viewport.width && b.bottom <= viewport.height,
            `${what}: ${name} out of view: ${JSON.stringify(b)}`,
          );
        inview(seen.yes, q < 20 ? 'Yes' : 'Finish');
        inview(seen.picture, 'the picture');
        assert.deepEqual(seen.scrolled, [0, 0], what);
        assert.match(seen.caption, q < 20 ? /so far/ : /^The answers in two/, what);
        if (q < 20) {
          assert.equal(seen.text, asked[q], what);
          inview(seen.question, 'the question');
          const high = seen.question.bottom - seen.question.top;
          assert.ok(
            seen.size >= 24 && high >= 24,
            `${what}: the question in ${seen.size} px, ` + `${high} px high`,
          );
          assert.ok(apart(seen.question, seen.picture), `${what}: the question on the picture`);
          assert.equal(seen.hidden && !seen.live, true, `${what}: read twice`);
          await page.press(ranked[q]);
        }
      }
      await page.close();
    },
  );
}

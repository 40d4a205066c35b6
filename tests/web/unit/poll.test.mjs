// The poll as the page follows a run: at each wait for a key, the key taken last answers the
// question before once the next question or the table is shown; any other key was dropped. The
// waits are the program's own, as it writes them for keys piped in, and the degrees at each are
// those it prints.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { begun, letters, take, waited } from '../../../web/poll.js';
import { native, ranked, rows, upto } from '../native.mjs';

// The degrees the program holds after these answers, as a poll that ends there prints them.
const degrees = (answers) =>
  rows(native(answers)).map((r) => ({
    person: r.person,
    x: Number(r.x),
    y: Number(r.y),
    projection: Number(r.projection),
  }));

// The poll followed through the waits of a run fed `keys`, to the closing prompt: at each, what
// the program wrote since the last one, which is nothing after a key it dropped.
function follow(keys) {
  const poll = begun(Buffer.from(keys, 'latin1'));
  const output = native(keys);
  let shown = '';
  let given = '';
  for (;;) {
    const now = given.length < 20 ? upto(output, given.length) : output;
    const text = now.slice(shown.length);
    shown = now;
    waited(poll, { text, cleared: false, persons: text ? degrees(given) : null });
    if (given.length === 20) return poll;
    const key = String.fromCharCode(take(poll));
    if (key === 'y' || key === 'n') given += key;
  }
}

test('each answer with its question and the degrees it moved, the keys dropped left out', () => {
  const cases = [
    { keys: ranked, letters: ranked },
    { keys: [...ranked].map((a) => `Yq\r${a}`).join(''), letters: ranked },
    { keys: `xx${'n'.repeat(20)}`, letters: 'n'.repeat(20) },
  ];
  for (const c of cases) {
    const poll = follow(c.keys);
    assert.equal(letters(poll), c.letters, c.keys);
    assert.deepEqual(
      poll.answered.map((a) => a.question),
      [...native(c.keys).matchAll(/^(Is .*\?) \(y\/n\)$/gm)].map((m) => m[1]),
      c.keys,
    );
    poll.answered.forEach(({ before, after }, k) => {
      assert.deepEqual(before, degrees(c.letters.slice(0, k)), `${c.keys}: before answer ${k}`);
      assert.deepEqual(after, degrees(c.letters.slice(0, k + 1)), `${c.keys}: after answer ${k}`);
    });
    assert.equal(poll.table.length, 5, c.keys);
    assert.equal(poll.settled, true, c.keys);
  }
});

test('the keys fed reach the program in order, and a wait is settled once none are left', () => {
  const poll = begun([1, 2]);
  waited(poll, { text: 'Is 0 older than 1? (y/n)\n', cleared: true, persons: [] });
  assert.equal(poll.settled, false);
  assert.equal(take(poll), 1);
  poll.keys.push(3);
  assert.deepEqual([take(poll), take(poll), take(poll)], [2, 3, null]);
  assert.equal(waited(poll, { text: '', cleared: false, persons: null }), true, 'settled now');
  assert.equal(poll.settled, true);
  assert.equal(waited(poll, { text: '', cleared: false, persons: null }), false, 'no change');
});

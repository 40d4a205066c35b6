// The poll as the page follows a run: at each wait for a key, the key taken last answers the
// question before once the next question or the table is shown; any other key was dropped. The
// waits are the program's own, as it writes them for keys piped in, and the degrees at each are
// those it prints.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { begun, follow, keyafter, letters } from '../../../web/poll.js';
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
function followed(keys) {
  const poll = begun(Buffer.from(keys, 'latin1'));
  const output = native(keys);
  let shown = '';
  let given = '';
  for (let took = 0; ; took++) {
    const now = given.length < 20 ? upto(output, given.length) : output;
    const text = now.slice(shown.length);
    shown = now;
    follow(poll, { text, cleared: false, persons: text ? degrees(given) : null, took });
    if (given.length === 20) return poll;
    const key = String.fromCharCode(keyafter(poll, took));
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
    const poll = followed(c.keys);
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
  follow(poll, { text: 'Is 0 older than 1? (y/n)\n', cleared: true, persons: [], took: 0 });
  assert.equal(poll.settled, false);
  assert.equal(keyafter(poll, 0), 1);
  poll.keys.push(3);
  assert.deepEqual(
    [1, 2, 3].map((took) => keyafter(poll, took)),
    [2, 3, null],
  );
  follow(poll, { text: '', cleared: false, persons: null, took: 2 });
  assert.equal(poll.settled, false, 'a key left');
  follow(poll, { text: '', cleared: false, persons: null, took: 3 });
  assert.equal(poll.settled, true, 'settled now');
  assert.equal(poll.next, 3);
});

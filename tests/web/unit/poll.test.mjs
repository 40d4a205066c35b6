// The poll as the page follows it: at each wait for a key, the key taken last answers the
// question before once the next question or the table is shown; any other key was dropped.
// The waits are the program's own, as it writes them for keys piped in.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { advance, begun, letters } from '../../../web/poll.js';
import { questions, table } from '../../../web/output.js';
import { native, ranked, upto } from '../native.mjs';

// The poll followed through the waits of a run fed `keys`: at each, what the program wrote
// since the last one, which is nothing after a key it dropped.
function follow(keys) {
  const poll = begun([], null);
  const output = native(keys);
  let shown = '';
  for (const key of [null, ...keys]) {
    poll.taken = key === null ? null : key.charCodeAt(0);
    const next = letters(poll).length + (key === 'y' || key === 'n' ? 1 : 0);
    const now = next < 20 ? upto(output, next) : output;
    const piece = now.slice(shown.length);
    shown = now;
    advance(poll, questions(piece), next === 20 && piece ? table(now, 5) : null);
    if (next === 20) break;
  }
  return poll;
}

test('each answer with its question, the keys dropped between them left out', () => {
  const cases = [
    { keys: ranked, letters: ranked },
    { keys: [...ranked].map((a) => `Yq\r${a}`).join(''), letters: ranked },
    { keys: `xx${'n'.repeat(20)}`, letters: 'n'.repeat(20) },
  ];
  for (const c of cases) {
    const poll = follow(c.keys);
    assert.equal(letters(poll), c.letters, c.keys);
    assert.deepEqual(poll.asked.map((a) => a.question), questions(native(c.keys)), c.keys);
    assert.equal(poll.table.length, 5, c.keys);
  }
});

test('the keys fed to a poll reach it in order, before it waits or while it does', async () => {
  const { keys } = begun([1, 2], null);
  assert.equal(keys.length, 2);
  assert.equal(await keys.next(), 1);
  keys.push(3);
  assert.deepEqual([await keys.next(), await keys.next()], [2, 3]);
  const waited = keys.next();
  keys.push(4, 5);
  assert.equal(await waited, 4);
  assert.equal(keys.length, 1);
});

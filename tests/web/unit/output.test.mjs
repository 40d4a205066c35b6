// What the page reads in the program's output, held to the native program's own: its questions,
// its closing prompt and its table; and a table in a layout the page cannot read is an error.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { closing, printed, questionsof } from '../../../web/output.js';
import { native, questions, rows, sets, upto } from '../native.mjs';

test('the questions, the closing prompt and the table, as the program writes them', () => {
  for (const { name, answers } of sets) {
    const output = native(answers);
    assert.deepEqual(questionsof(output), questions(output), name);
    assert.equal(questionsof(output).length, 20, name);
    assert.equal(closing(output), true, name);
    assert.equal(closing(upto(output, 19)), false, name);
    assert.deepEqual(
      printed(output, 5),
      rows(output).map(({ person, x, y, projection }) => [person, x, y, `(${x},${y})`, projection]),
      name,
    );
  }
});

test('a question in pieces: each once it is whole', () => {
  const output = upto(native(''), 0);
  const end = output.indexOf('(y/n)');
  assert.deepEqual(questionsof(output.slice(0, end)), []);
  assert.deepEqual(questionsof(output), ['Is 0 older than 1?']);
});

test('a table in another layout is thrown, not read as no table', () => {
  const output = native(sets[0].answers);
  const drifted = [
    { name: 'no table at all', text: upto(output, 19) },
    { name: 'another heading', text: output.replace('Projection (old)', 'Projection') },
    { name: 'a row spaced otherwise', text: output.replace('0         1', '0        1') },
    { name: 'a row missing', text: output.replace(/^4 .*\n/m, '') },
    { name: "a pair that is not the row's degrees", text: output.replace('(1,0)', '(0,1)') },
  ];
  for (const { name, text } of drifted) {
    assert.notEqual(text, output, `${name}: the case changes nothing`);
    assert.throws(() => printed(text, 5), /not in the layout the page reads/, name);
  }
});

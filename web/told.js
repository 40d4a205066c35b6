// What the last answer did, in words: said after each answer to a screen reader, and written
// under the picture for everyone, in the page's language. The answer as words, the person whose
// degree it moved with that degree before and after, where the person's foot now stands on the
// scale of oldness, and the next question; after Back, what was taken back. Every number is the
// program's, as it holds it.
import { t } from './lang.js';

const question = /^Is (\d+) (older|younger) than (\d+)\?$/;

// A question of the program's in the page's language: the same words in English. One that the
// page cannot read is left as the program wrote it.
export function asked(text) {
  const m = question.exec(text);
  return m ? t(`question.${m[2]}`, { a: m[1], b: m[3] }) : text;
}

// An answer to a question, as words: "Yes: 1 is older than 3.", "No: 1 is not older than 3."
function answered(text, answer) {
  const m = question.exec(text);
  if (!m) return t(`answer.other.${answer}`, { question: text });
  return t(`answer.${m[2]}.${answer}`, { a: m[1], b: m[3] });
}

// The person whose degree changed between `before` and `after`, and which degree.
function moved(before, after) {
  for (let k = 0; k < after.length; k++) {
    for (const degree of ['x', 'y']) {
      if (before[k]?.[degree] !== after[k][degree]) return { k, degree };
    }
  }
  return null;
}

// What follows: the next question, or the table at the end.
const next = (poll) =>
  poll.table
    ? t('told.table')
    : t('told.next', { question: asked(poll.questions[poll.answered.length] ?? '') });

// The words for `poll` as far as it has come, with the answer `undone` that a Back took off it;
// at the end, or where the poll cannot go on, what the poll's status says, which is no live
// region: Firefox's reader, its focus on the console's keys, says none but this one then.
export function toldof(poll) {
  const { answered: given, undone } = poll;
  if (poll.failed) return t(poll.failed.key, poll.failed);
  if (poll.over) return t('over');
  const words = (...parts) => parts.filter(Boolean).join(' ');
  if (undone && given.length === undone.at) {
    const change = moved(undone.before, undone.after);
    const was = change && undone.before[change.k];
    return words(
      t('told.back', { answer: answered(undone.question, undone.answer) }),
      change &&
        t(`told.back.${change.degree}`, {
          k: change.k,
          was: String(was[change.degree]),
          foot: String(was.projection),
        }),
      next(poll),
    );
  }
  const last = given.at(-1);
  if (!last)
    return poll.questions.length ? t('told.first', { question: asked(poll.questions[0]) }) : '';
  const change = moved(last.before, last.after);
  return words(
    answered(last.question, last.answer),
    change &&
      t(`told.${change.degree}`, {
        k: change.k,
        from: String(last.before[change.k][change.degree]),
        to: String(last.after[change.k][change.degree]),
        foot: String(last.after[change.k].projection),
      }),
    next(poll),
  );
}

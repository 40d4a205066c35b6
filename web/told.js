// What the last answer did, in words: said after each answer to a screen reader, and written
// under the picture for everyone. The answer as words, the person whose degree it moved with
// that degree before and after, where the person's foot now stands on the scale of oldness, and
// the next question; after Back, what was taken back. Every number is the program's.

const question = /^Is (\d+) (older|younger) than (\d+)\?$/;

// An answer to a question, as words: "Yes: 1 is older than 3", "No: 1 is not older than 3".
function answered(asked, answer) {
  const m = question.exec(asked);
  if (!m) return `${answer === 'y' ? 'Yes' : 'No'} to ${asked}`;
  const [, first, form, second] = m;
  return answer === 'y'
    ? `Yes: ${first} is ${form} than ${second}`
    : `No: ${first} is not ${form} than ${second}`;
}

// The person whose degree changed between `before` and `after`, and which degree.
function moved(before, after) {
  for (let k = 0; k < after.length; k++) {
    for (const [degree, name] of [
      ['x', 'old'],
      ['y', 'young'],
    ]) {
      if (before[k]?.[degree] !== after[k][degree]) return { k, degree, name };
    }
  }
  return null;
}

// What follows: the next question, or the table at the end.
const next = (poll) =>
  poll.table
    ? 'Every question is answered and the table is written: Finish, or any key, ends the poll.'
    : `Next: ${poll.questions[poll.answered.length] ?? ''}`;

// The words for `poll` as far as it has come, with the answer `undone` that a Back took off it;
// at the end, or where the poll cannot go on, what the poll's status says, which is no live
// region: Firefox's reader, its focus on the console's keys, says none but this one then.
export function toldof(poll) {
  const { answered: given, undone } = poll;
  if (poll.failed) return poll.failed;
  if (poll.over) return 'The poll is over. Its results stand below.';
  if (undone && given.length === undone.at) {
    const change = moved(undone.before, undone.after);
    const back = change
      ? ` Person ${change.k}'s ${change.name} degree is ${undone.before[change.k][change.degree]} ` +
        `again, and its foot stands at ${undone.before[change.k].projection}.`
      : '';
    return `Taken back: ${answered(undone.question, undone.answer)}.${back} ${next(poll)}`;
  }
  const last = given.at(-1);
  if (!last) return poll.questions.length ? `First: ${poll.questions[0]}` : '';
  const change = moved(last.before, last.after);
  const did = change
    ? ` Person ${change.k}'s ${change.name} degree went from ` +
      `${last.before[change.k][change.degree]} to ${last.after[change.k][change.degree]}, and ` +
      `its foot now stands at ${last.after[change.k].projection} on the scale of oldness.`
    : '';
  return `${answered(last.question, last.answer)}.${did} ${next(poll)}`;
}

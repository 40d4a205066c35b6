// The poll as the page follows it, from what the program writes: the questions asked so far,
// each answered one with the letter that answered it, and the table once it is written.

// The keys for a run: those fed to it, each given to the program when it waits for one.
function queue(bytes = []) {
  const keys = [...bytes];
  let waiting = null;
  return {
    get length() { return keys.length; },
    push(...more) {
      keys.push(...more);
      if (waiting && keys.length) {
        const got = waiting;
        waiting = null;
        got(keys.shift());
      }
    },
    next: () => (keys.length ? Promise.resolve(keys.shift())
                             : new Promise((got) => (waiting = got))),
  };
}

// A poll about to be fed `bytes` as keys; `goal`, when known, the letters they answer with.
export const begun = (bytes, goal) => ({
  questions: [], asked: [], table: null, persons: [], over: false, failed: null,
  keys: queue(bytes), taken: null, queued: bytes.length, goal,
});

export const letters = (poll) => poll.asked.map(({ answer }) => answer).join('');

// At a wait for a key, with `asked` the questions in the output since the last wait and
// `table` the table if it was written. The key the program took last answered the question
// before, once the next question or the table is shown; any other key it took was dropped.
export function advance(poll, asked, table) {
  if ((asked.length || table) && poll.asked.length < poll.questions.length) {
    poll.asked.push({ question: poll.questions[poll.asked.length],
                      answer: String.fromCharCode(poll.taken) });
  }
  poll.questions.push(...asked);
  if (table) poll.table = table;
}

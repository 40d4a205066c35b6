// The poll as the page follows a run of the program, from what it writes at each wait for a
// key: its screen, the questions asked, each one answered with the letter that answered it and
// the degrees before and after, and the table once it is written. Here alone is decided when an
// answer counts: the key the program took last answered the question before, once the next
// question or the table is shown; any other key it took was dropped.
import { closing, printed, questionsof } from './output.js';

// A poll about to be fed `keys` (bytes) first; `goal`, when known, the letters they answer with.
export const begun = (keys = [], goal = null) => ({
  screen: [], // what the program wrote since it last cleared, a piece for each wait
  questions: [],
  answered: [], // { question, answer, before, after }, in the order asked
  persons: [], // each person's degrees and projection as the program holds them now
  table: null, // the table's rows as printed
  keys: [...keys], // every key fed to the run, those it has taken and those to come
  next: 0, // how many of them it has taken, as it last said
  fed: keys.length, // how many of them came before any that a person types
  settled: false, // at a wait for a key with none of those fed left
  over: false,
  failed: null, // what went wrong, in words
  shared: '', // what became of the link sent, copied or shared
  goal,
  name: null, // the name its student signs its link with
  at: null, // the moment it was finished, ms
  undone: null, // the answer that a Back took off the poll before, and where it stood
});

export const letters = (poll) => poll.answered.map(({ answer }) => answer).join('');

// At a wait for a key, having taken `took` keys in all: `text` written since the last wait, after
// a clear if `cleared`, and the degrees the program then holds (`persons`, given when it wrote
// something). A table in a layout the page cannot read is thrown.
export function follow(poll, { text, cleared, persons, took }) {
  poll.next = took;
  poll.settled = took >= poll.keys.length;
  if (cleared) poll.screen = [];
  if (!text) return;
  poll.screen.push(text);
  const questions = questionsof(text);
  const table = closing(text) ? printed(poll.screen.join(''), persons.length) : null;
  if ((questions.length || table) && poll.answered.length < poll.questions.length) {
    poll.answered.push({
      question: poll.questions[poll.answered.length],
      answer: String.fromCharCode(poll.keys[took - 1]),
      before: poll.persons,
      after: persons,
    });
  }
  for (const question of questions) poll.questions.push(question);
  if (table) poll.table = table;
  poll.persons = persons;
}

// The key for the program after the `took` it has taken, or null while there is none.
export const keyafter = (poll, took) => poll.keys[took] ?? null;

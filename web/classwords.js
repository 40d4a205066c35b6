// What the class view says of the class in numbers: of the links it was given, of those it
// left out or replaced, of a paste that held no link; and its table of means.
import { grouped } from './groups.js';
import { finished, nameof } from './tally.js';
import { decimals, plural, when } from './words.js';

// What a link left out holds of a poll of `questions`; and the link as the teacher can ask its
// student again: their name, and what it holds.
export const holds = ({ letters, decodable, failed }, questions) =>
  failed
    ? 'a link that the program could not run'
    : !decodable
      ? 'a link that cannot be decoded'
      : letters.length
        ? `${letters.length} of ${questions} answers`
        : 'a link with no answers';
export const leftout = (run, questions) =>
  nameof(run) ? `${nameof(run)}: ${holds(run, questions)}` : holds(run, questions);

// The links of one student that were replaced, in words: "Ana Lima, of 24 Dec 2026, 10:19:22,
// by the one of 24 Dec 2026, 10:25:03", or "Eve (2 links)" where they have no moments.
function replacing(group) {
  const { by } = group[0];
  const name = nameof(by);
  const times = group.map(({ run }) => finished(run));
  if (finished(by) === null || times.includes(null)) {
    return group.length > 1 ? `${name} (${group.length} links)` : name;
  }
  return `${name}, of ${times.map(when).join(' and ')}, by the one of ${when(finished(by))}`;
}

// What the view says of a class of `questions` each: how many links were shown of how many (and
// why no more: `full`, the address could hold no more), how many students counted, whose earlier
// links were replaced by their later ones, which names read from words came with more than one
// link, which quoted links were given to their authors, which links were left out, those alike
// once with their number; and of the paste (`seen`), the links the class held already and the
// link-protection addresses that held no answers.
export function remarks(
  { counted, replaced, left, twice, quoted, unplaced = 0, owners },
  { listed: count, of, full, questions, seen = {} },
) {
  const lines = [];
  if (of > count) {
    lines.push(
      `The first ${count} of ${of} links are shown` +
        `${full ? ', as many as an address holds' : ''}.`,
    );
  }
  lines.push(`${plural(counted.length, 'student', 'students')}.`);
  if (replaced.length) {
    const students = grouped(replaced, (r) => owners.get(r.run));
    lines.push(
      `${replaced.length === 1 ? 'An earlier link was' : `${replaced.length} earlier links were`} ` +
        `replaced by a later one of the same student: ${students.map(replacing).join('; ')}.`,
    );
  }
  const [worded, typed] = [twice.filter((t) => !t.senders), twice.filter((t) => t.senders)];
  if (worded.length) {
    const links = worded.reduce((n, t) => n + t.count, 0);
    lines.push(
      `${links} links came under ${worded.length === 1 ? 'a name' : 'names'} read from words ` +
        `alone, and each counts: ${worded.map((t) => `${t.name} (${t.count} links)`).join('; ')}. ` +
        'Remove any that is not theirs.',
    );
  }
  if (typed.length) {
    const links = typed.reduce((n, t) => n + t.count, 0);
    lines.push(
      `${links} links carry ${typed.length === 1 ? 'one name' : 'names'} that came from ` +
        'different senders, and each counts, as they may be different students: ' +
        `${typed.map((t) => `${t.name} (${t.count} links)`).join('; ')}. ` +
        'Remove any that is not theirs.',
    );
  }
  if (unplaced) {
    lines.push(
      unplaced === 1
        ? "A link stood in a message whose sender the page could not tell: it counts without a sender's name."
        : `${unplaced} links stood in messages whose senders the page could not tell: each ` +
            "counts without a sender's name.",
    );
  }
  if (quoted.length) {
    const names = [...new Set(quoted.map(nameof))];
    lines.push(
      `${quoted.length === 1 ? 'A link' : `${quoted.length} links`} quoted in a reply ` +
        `${quoted.length === 1 ? 'was' : 'were'} given to the one who sent it first: ` +
        `${names.join('; ')}.`,
    );
  }
  if (left.length) {
    const each = grouped(left, (run) => leftout(run, questions)).map((group) => {
      const what = leftout(group[0], questions);
      return group.length > 1 ? `${what} (${group.length} links)` : what;
    });
    lines.push(
      `${plural(left.length, 'link', 'links')} with fewer than ${questions} answers ` +
        `${left.length === 1 ? 'was' : 'were'} left out: ${each.join('; ')}.`,
    );
  }
  if (seen.again) {
    lines.push(
      `${plural(seen.again, 'link', 'links')} that the class holds already ` +
        `${seen.again === 1 ? 'was' : 'were'} not added again.`,
    );
  }
  if (seen.wrapped) {
    lines.push(
      `${plural(seen.wrapped, 'Safe Links address', 'Safe Links addresses')} held no answers ` +
        `and ${seen.wrapped === 1 ? 'was' : 'were'} passed over.`,
    );
  }
  return lines.join(' ');
}

// What the view says where a paste held no link of the page at all: what it saw instead.
export function nolink({ lines, addresses }) {
  if (!lines) return 'Nothing was pasted: paste the links that the class sent.';
  const some = addresses
    ? `, with ${plural(addresses, 'web address', 'web addresses')}, none of them a poll's link`
    : '';
  return (
    `No poll's link was found in what was pasted: ${plural(lines, 'line', 'lines')} of text` +
    `${some}. A poll's link holds #answers= after the page's address, as Copy link gives it.`
  );
}

// The table's columns, and its rows: each person's means, and how many of the students put it
// off the scale, as a share of them all.
export const meancolumns = ['Person', 'Mean old', 'Mean young', 'Mean projection', 'Off the scale'];
export const meanrows = ({ persons, counted }) =>
  persons.map(({ mean: m, off }, k) => [
    String(k),
    decimals(m.x),
    decimals(m.y),
    decimals(m.projection),
    `${off} of ${counted.length} (${Math.round((100 * off) / counted.length)}%)`,
  ]);

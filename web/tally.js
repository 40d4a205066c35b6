// The class in numbers, from each student's run of the program: who the students are, each
// counted once with their latest answers; where the class put each person, with how many
// students at each place and at each projection, the class's means, and how many students put
// the person off the scale (old + young not 1: their answers on it contradict each other); and
// what the class view says of them.
import { decimals, plural, when } from './words.js';

const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

// The items of `all` grouped by `key`, each group as `make(its first, how many)`, in the order
// met.
export function grouped(all, key, make) {
  const groups = new Map();
  for (const item of all) {
    const group = groups.get(key(item));
    if (group) group.count++;
    else groups.set(key(item), { first: item, count: 1 });
  }
  return [...groups.values()].map(({ first, count }) => make(first, count));
}

// A name as a student is known by: the same however a chat composed its letters, in any case,
// and with any runs of white space.
export const known = (name) =>
  name.normalize('NFKC').toUpperCase().toLowerCase().replace(/\s+/g, ' ').trim();

// One sending, by which a link seen again (quoted, forwarded, pasted twice) is known: its
// answers with its own name and moment, and where it has no moment, its sender. Null where it
// has neither: two such links may be two students' that answered alike.
export function sending({ raw, own, at, name, mail }) {
  if (at !== null && at !== undefined) return `${raw}\n${own ?? ''}\n${at}`;
  const who = mail ?? (name ? known(name) : null);
  return who === null ? null : `${raw}\n${own ?? ''}\n\n${who}`;
}

// The name a student's link is shown by: its own, else its sender's; and the sender where the
// two differ ("Ana Lima, sent by Ben Kurz").
export const shown = (run) => run.own ?? run.name ?? null;
export const sentby = (run) =>
  run.own && run.name && known(run.own) !== known(run.name) && known(run.own) !== run.mail
    ? run.name
    : null;

// Whose each link is: by its own name; else by its mail's address, which is one student with
// each name that address was sent under; else by its sender's name. Null for a link that names
// nobody, which counts alone.
function whose(runs) {
  const parent = new Map();
  const find = (k) => {
    while (parent.has(k)) k = parent.get(k);
    return k;
  };
  const join = (a, b) => {
    const [ra, rb] = [find(a), find(b)];
    if (ra !== rb) parent.set(ra, rb);
  };
  for (const r of runs) {
    if (r.mail && r.name && known(r.name) !== r.mail) join(`m:${r.mail}`, `n:${known(r.name)}`);
  }
  const key = (r) =>
    r.own ? `n:${known(r.own)}` : r.mail ? `m:${r.mail}` : r.name ? `n:${known(r.name)}` : null;
  return new Map(runs.map((r) => [r, key(r) && find(key(r))]));
}

// A name read from a line of words alone names a link, but never takes part in replacing.
const worded = (r) => r.how === 'w' && !r.own;

// When a link was finished: its own moment, else its message's date, where the paste gives one.
const moment = (r) => r.at ?? r.date ?? null;

// `runs`: each student's `{ raw, own, at, name, mail, date, how, letters, complete, persons,
// ... }`, the persons' degrees as the program holds them at the run's end. Only complete polls
// count, and of one student's, the one finished last alone, in its place: by their moments where
// both have one, else by their order. The others are `replaced`, each with the link `by` which.
// Links under a name read from words alone each count, and where several do they are `twice`. A
// link that does not count is `left` out, but where its student counts. `quoted`, the counted
// links that a reply quoted and that were given to their author.
export function tally(runs) {
  const keys = whose(runs);
  const order = new Map(runs.map((r, k) => [r, k]));
  const later = (a, b) => {
    const [ta, tb] = [moment(a), moment(b)];
    return ta !== null && tb !== null && ta !== tb ? ta > tb : order.get(a) > order.get(b);
  };
  const latest = new Map(); // each student's latest complete poll
  for (const r of runs) {
    const key = keys.get(r);
    if (!r.complete || !key || worded(r)) continue;
    const was = latest.get(key);
    if (!was || later(r, was)) latest.set(key, r);
  }
  const counts = (r) => r.complete && (!keys.get(r) || worded(r) || latest.get(keys.get(r)) === r);
  const counted = runs.filter(counts);
  const named = new Set(counted.map((r) => keys.get(r)).filter(Boolean));
  const persons = (counted[0]?.persons ?? []).map((_, k) => counted.map((r) => r.persons[k]));
  return {
    counted,
    keys,
    replaced: runs
      .filter((r) => r.complete && !counts(r))
      .map((run) => ({ run, by: latest.get(keys.get(run)) })),
    left: runs.filter((r) => !r.complete && !named.has(keys.get(r))),
    twice: grouped(
      counted.filter((r) => keys.get(r)),
      (r) => keys.get(r),
      (r, count) => ({ name: shown(r), count }),
    ).filter(({ count }) => count > 1),
    quoted: counted.filter((r) => r.how === 'q' && !r.own && r.name),
    persons: persons.map((all) => ({
      places: grouped(
        all,
        (p) => `${p.x},${p.y}`,
        ({ x, y }, count) => ({ x, y, count }),
      ),
      projections: grouped(
        all,
        (p) => p.projection,
        ({ projection }, count) => ({ projection, count }),
      ),
      mean: {
        x: mean(all.map((p) => p.x)),
        y: mean(all.map((p) => p.y)),
        projection: mean(all.map((p) => p.projection)),
      },
      off: all.filter((p) => p.x + p.y !== 1).length,
    })),
  };
}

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
  shown(run) ? `${shown(run)}: ${holds(run, questions)}` : holds(run, questions);

// The links of one student that were replaced, in words: "Ana Lima, of 24 Dec 2026, 10:19:22,
// by the one of 24 Dec 2026, 10:25:03", or "Eve (2 links)" where they have no moments.
function replacing(group) {
  const { by } = group[0];
  const name = shown(by);
  const times = group.map(({ run }) => moment(run));
  if (moment(by) === null || times.includes(null)) {
    return group.length > 1 ? `${name} (${group.length} links)` : name;
  }
  return `${name}, of ${times.map(when).join(' and ')}, by the one of ${when(moment(by))}`;
}

// What the view says of a class of `questions` each: how many links were shown of how many (and
// why no more: `full`, the address could hold no more), how many students counted, whose earlier
// links were replaced by their later ones, which names read from words came with more than one
// link, which quoted links were given to their authors, which links were left out, those alike
// once with their number; and of the paste (`seen`), the links the class held already and the
// link-protection addresses that held no answers.
export function said(
  { counted, replaced, left, twice, quoted, keys },
  { shown: count, of, full, questions, seen = {} },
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
    const students = new Map();
    for (const r of replaced) {
      const key = keys.get(r.run);
      students.set(key, [...(students.get(key) ?? []), r]);
    }
    lines.push(
      `${replaced.length === 1 ? 'An earlier link was' : `${replaced.length} earlier links were`} ` +
        `replaced by a later one of the same student: ${[...students.values()].map(replacing).join('; ')}.`,
    );
  }
  if (twice.length) {
    const links = twice.reduce((n, t) => n + t.count, 0);
    lines.push(
      `${links} links came under ${twice.length === 1 ? 'a name' : 'names'} read from words ` +
        `alone, and each counts: ${twice.map((t) => `${t.name} (${t.count} links)`).join('; ')}. ` +
        'Remove any that is not theirs.',
    );
  }
  if (quoted.length) {
    const names = [...new Set(quoted.map(shown))];
    lines.push(
      `${quoted.length === 1 ? 'A link' : `${quoted.length} links`} quoted in a reply ` +
        `${quoted.length === 1 ? 'was' : 'were'} given to the one who sent it first: ` +
        `${names.join('; ')}.`,
    );
  }
  if (left.length) {
    const each = grouped(
      left,
      (run) => leftout(run, questions),
      (run, n) => (n > 1 ? `${leftout(run, questions)} (${n} links)` : leftout(run, questions)),
    );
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
export function unfound({ lines, addresses }) {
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

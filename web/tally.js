// The class in numbers, from each student's run of the program: who the students are, each
// counted once with their latest answers; where the class put each person, with how many
// students at each place and at each projection, the class's means, and how many students put
// the person off the scale (old + young not 1: their answers on it contradict each other).
import { grouped } from './groups.js';

const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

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
export const finished = (r) => r.at ?? r.date ?? null;

// `runs`: each student's `{ raw, own, at, name, mail, date, how, letters, complete, persons,
// ... }`, the persons' degrees as the program holds them at the run's end. Only complete polls
// count, and of one student's, the one finished last alone, in its place: by their moments where
// both have one, else by their order. The others are `replaced`, each with the link `by` which.
// Links under a name read from words alone each count, and where several do they are `twice`. A
// link that does not count is `left` out, but where its student counts. `quoted`, the counted
// links that a reply quoted and that were given to their author.
export function tally(runs) {
  const owners = whose(runs);
  const order = new Map(runs.map((r, k) => [r, k]));
  const later = (a, b) => {
    const [ta, tb] = [finished(a), finished(b)];
    return ta !== null && tb !== null && ta !== tb ? ta > tb : order.get(a) > order.get(b);
  };
  const latest = new Map(); // each student's latest complete poll
  for (const r of runs) {
    const key = owners.get(r);
    if (!r.complete || !key || worded(r)) continue;
    const was = latest.get(key);
    if (!was || later(r, was)) latest.set(key, r);
  }
  const counts = (r) =>
    r.complete && (!owners.get(r) || worded(r) || latest.get(owners.get(r)) === r);
  const counted = runs.filter(counts);
  const named = new Set(counted.map((r) => owners.get(r)).filter(Boolean));
  const persons = (counted[0]?.persons ?? []).map((_, k) => counted.map((r) => r.persons[k]));
  return {
    counted,
    owners,
    replaced: runs
      .filter((r) => r.complete && !counts(r))
      .map((run) => ({ run, by: latest.get(owners.get(run)) })),
    left: runs.filter((r) => !r.complete && !named.has(owners.get(r))),
    twice: grouped(
      counted.filter((r) => owners.get(r)),
      (r) => owners.get(r),
    )
      .filter((group) => group.length > 1)
      .map((group) => ({ name: shown(group[0]), count: group.length })),
    quoted: counted.filter((r) => r.how === 'q' && !r.own && r.name),
    persons: persons.map((all) => ({
      places: grouped(all, (p) => `${p.x},${p.y}`).map((group) => ({
        x: group[0].x,
        y: group[0].y,
        count: group.length,
      })),
      projections: grouped(all, (p) => p.projection).map((group) => ({
        projection: group[0].projection,
        count: group.length,
      })),
      mean: {
        x: mean(all.map((p) => p.x)),
        y: mean(all.map((p) => p.y)),
        projection: mean(all.map((p) => p.projection)),
      },
      off: all.filter((p) => p.x + p.y !== 1).length,
    })),
  };
}

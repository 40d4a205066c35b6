// The class in numbers, from each student's run of the program: who the students are, each
// counted once with their latest answers; where the class put each person, with how many
// students at each place and at each projection, the class's means, and how many students put
// the person off the scale (old + young not 1: their answers on it contradict each other).
import { grouped } from './groups.js';

const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

// A name as a student is known by: the same however a chat composed its letters, in any case,
// and with any runs of white space.
export const folded = (name) =>
  name.normalize('NFKC').toUpperCase().toLowerCase().replace(/\s+/g, ' ').trim();

// The one who sent a link, as the paste names them: a mail's address, else a chat's or a mail's
// name as a student is known by; null where the paste names nobody.
export const sender = ({ name, mail }) => mail ?? (name ? folded(name) : null);

// A link as its student wrote it: its answers, with its own name and moment.
export const written = ({ raw, own, at }) => `${raw}\n${own ?? ''}\n${at ?? ''}`;

// One sending, by which a link seen again (quoted, forwarded, pasted twice, held up again) is
// known: the link as written where it has a moment, else with its sender, or none.
export const sendingkey = (run) =>
  run.at !== null && run.at !== undefined ? written(run) : `${written(run)}\n${sender(run) ?? ''}`;

// Whether a link, where it is seen again as written, is a copy of another sending whoever sent
// it: a copy quoted in a reply whose author the paste does not name.
export const copyable = (run) => run.how === 'q' && sender(run) === null;

// Whether two links are one sending: the same, or a copy of the other as written.
export const same = (a, b) =>
  sendingkey(a) === sendingkey(b) || (written(a) === written(b) && (copyable(a) || copyable(b)));

// The name a student's link is shown by: its own, else its sender's; and the sender where the
// two differ ("Ana Lima, sent by Ben Kurz").
export const nameof = (run) => run.own ?? run.name ?? null;
export const sentby = (run) =>
  run.own && run.name && folded(run.own) !== folded(run.name) && folded(run.own) !== run.mail
    ? run.name
    : null;

// Whose each link is: by its own name; else by its mail's address, which is one student with
// each name that address was sent under; else by its sender's name. Null for a link that names
// nobody, which counts alone. Links under one own name that came from two senders or more, none
// of them the student themselves nor a name read from words alone, may be two students who
// typed one name: each sender's are a student of their own.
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
    if (r.mail && r.name && folded(r.name) !== r.mail) join(`m:${r.mail}`, `n:${folded(r.name)}`);
  }
  const from = (r) => (r.mail ? find(`m:${r.mail}`) : r.name ? find(`n:${folded(r.name)}`) : null);
  const key = (r) => (r.own ? find(`n:${folded(r.own)}`) : from(r));
  const senders = new Map(); // of each own name, the others who sent links under it
  for (const r of runs) {
    const [k, by] = [key(r), from(r)];
    if (!r.own || by === null || by === k || r.how === 'w') continue;
    if (!senders.has(k)) senders.set(k, new Set());
    senders.get(k).add(by);
  }
  return new Map(
    runs.map((r) => {
      const [k, by] = [key(r), from(r)];
      const split = r.own && by !== null && by !== k && r.how !== 'w' && senders.get(k).size > 1;
      return [r, split ? `${k}\n${by}` : k];
    }),
  );
}

// A name read from a line of words alone names a link, but never takes part in replacing.
const worded = (r) => r.how === 'w' && !r.own;

// When a link was finished: its own moment, else its message's date, where the paste gives one.
export const finished = (r) => r.at ?? r.date ?? null;

// `runs`: each student's `{ raw, own, at, name, mail, date, how, letters, complete, persons,
// ... }`, the persons' degrees as the program holds them at the run's end. Only complete polls
// count, and of one student's, the one finished last alone, in its place: by their moments where
// both have one, else by their order. The others are `replaced`, each with the link `by` which.
// Links under a name read from words alone each count, and so do links under one typed name from
// senders plainly not one: where several counted links show one name they are `twice`. A
// link that does not count is `left` out, but where its student counts. `quoted`, the counted
// links that a reply quoted and that were given to their author; `unplaced`, how many counted
// links stood where the paste's layout could not tell who sent them.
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
      counted.filter((r) => owners.get(r) && nameof(r)),
      (r) => folded(nameof(r)),
    )
      .filter((group) => group.length > 1)
      .map((group) => ({
        name: nameof(group[0]),
        count: group.length,
        senders: group.some((r) => !worded(r)), // a typed name, from several senders
      })),
    unplaced: counted.filter((r) => r.how === 'u').length,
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

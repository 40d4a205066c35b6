// The class in numbers, from each student's run of the program: where the class put each
// person, with how many students at each place and at each projection, the class's means, and
// how many students put the person off the scale (old + young not 1: their answers on it
// contradict each other); and what the class view says of them.
export const decimals = (v) => String(Number(v.toFixed(3))); // at most three
export const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

// The persons `all` grouped by `key`, each group as `make(its first, how many)`, in the order met.
function grouped(all, key, make) {
  const groups = new Map();
  for (const p of all) {
    const group = groups.get(key(p));
    if (group) group.count++;
    else groups.set(key(p), { first: p, count: 1 });
  }
  return [...groups.values()].map(({ first, count }) => make(first, count));
}

// One name as a student is known by, however a chat composed its letters.
export const known = (name) => name.normalize('NFC');

// `runs`: each student's `{ raw, name, letters, complete, persons, ... }`, the persons' degrees
// as the program holds them at the run's end. Only complete polls count, and a name's last of
// them alone, in its place; its earlier ones are `replaced`. A link that does not count is
// `left` out, but where its name counts.
export function tally(runs) {
  const last = new Map(); // each name's last complete poll
  for (const r of runs) if (r.complete && r.name) last.set(known(r.name), r);
  const counts = (r) => r.complete && (!r.name || last.get(known(r.name)) === r);
  const counted = runs.filter(counts);
  const persons = (counted[0]?.persons ?? []).map((_, k) => counted.map((r) => r.persons[k]));
  return {
    counted,
    replaced: runs.filter((r) => r.complete && !counts(r)),
    left: runs.filter((r) => !r.complete && !(r.name && last.has(known(r.name)))),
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

// A link left out, as the teacher can ask its student again: its name, and what it holds of a
// poll of `questions`.
export function leftout({ name, letters, decodable, failed }, questions) {
  const holds = failed
    ? 'a link that the program could not run'
    : !decodable
      ? 'a link that cannot be decoded'
      : letters.length
        ? `${letters.length} of ${questions} answers`
        : 'a link with no answers';
  return name ? `${name}: ${holds}` : holds;
}

// What the view says of a class of `questions` each: how many links were shown of how many
// (and why no more: `full`, the address could hold no more), how many students counted, whose
// earlier links were replaced by their later ones, and which links were left out, those alike
// once with their number.
export function said({ counted, replaced, left }, { shown, of, full, questions }) {
  const lines = [];
  if (of > shown) {
    lines.push(
      `The first ${shown} of ${of} links are shown` +
        `${full ? ', as many as an address holds' : ''}.`,
    );
  }
  lines.push(`${plural(counted.length, 'student', 'students')}.`);
  if (replaced.length) {
    const names = [...new Set(replaced.map((r) => r.name))];
    lines.push(
      `${replaced.length === 1 ? 'An earlier link was' : `${replaced.length} earlier links were`} ` +
        `replaced by a later one from the same name: ${names.join('; ')}.`,
    );
  }
  if (left.length) {
    const alike = new Map();
    for (const run of left) {
      const what = leftout(run, questions);
      alike.set(what, (alike.get(what) ?? 0) + 1);
    }
    const each = [...alike].map(([what, count]) => (count > 1 ? `${what} (${count} links)` : what));
    lines.push(
      `${plural(left.length, 'link', 'links')} with fewer than ${questions} answers ` +
        `${left.length === 1 ? 'was' : 'were'} left out: ${each.join('; ')}.`,
    );
  }
  return lines.join(' ');
}

// The table's columns, and its rows: each person's means, and how many of the students put it off the scale,
// as a share of them all.
export const meancolumns = ['Person', 'Mean old', 'Mean young', 'Mean projection', 'Off the scale'];
export const meanrows = ({ persons, counted }) =>
  persons.map(({ mean: m, off }, k) => [
    String(k),
    decimals(m.x),
    decimals(m.y),
    decimals(m.projection),
    `${off} of ${counted.length} (${Math.round((100 * off) / counted.length)}%)`,
  ]);

// The class in numbers, from each student's run of the program: where the class put each
// person, with how many students at each place, the class's means, and how many students put
// the person off the scale (old + young not 1: their answers on it contradict each other).
export const decimals = (v) => String(Number(v.toFixed(3))); // at most three
export const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

// `runs`: each student's `{ raw, complete, persons }`, the persons' degrees as the program holds
// them at the run's end. Only complete polls count.
export function tally(runs) {
  const counted = runs.filter((r) => r.complete);
  const persons = (counted[0]?.persons ?? []).map((_, k) => counted.map((r) => r.persons[k]));
  return {
    counted,
    out: runs.length - counted.length,
    persons: persons.map((all) => {
      const places = new Map();
      for (const { x, y } of all) {
        const key = `${x},${y}`;
        places.set(key, { x, y, count: (places.get(key)?.count ?? 0) + 1 });
      }
      return {
        places: [...places.values()],
        mean: { x: mean(all.map((p) => p.x)), y: mean(all.map((p) => p.y)),
                projection: mean(all.map((p) => p.projection)) },
        off: all.filter((p) => p.x + p.y !== 1).length,
      };
    }),
  };
}

// What the view says of a class: how many links were shown of how many, how many students
// counted, and how many links were left out.
export function said({ counted, out }, shown, of) {
  const lines = [];
  if (of > shown) lines.push(`The first ${shown} of ${of} links are shown.`);
  lines.push(`${plural(counted.length, 'student', 'students')}.`);
  if (out) {
    lines.push(`${plural(out, 'link', 'links')} with fewer than 20 answers ` +
               `${out === 1 ? 'was' : 'were'} left out.`);
  }
  return lines.join(' ');
}

// The table's rows: each person's means and its count off the scale, as the view writes them.
export const rows = ({ persons }) => persons.map(({ mean: m, off }, k) =>
  [String(k), decimals(m.x), decimals(m.y), decimals(m.projection), String(off)]);

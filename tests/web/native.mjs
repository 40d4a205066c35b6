// What the page's tests share without a browser: the native program that they hold the page to,
// the answer sets they try, and what the program's output says.
import { spawnSync } from 'node:child_process';

// y to every older question, n to every younger one: persons ranked 0 oldest to 4 youngest.
export const ranked = 'yyyynyyynnyynnnynnnn';
// The same, but that 0 is also younger than 1: person 0 off the scale, towards both.
export const contradiction = 'yyyyyyyynnyynnnynnnn';
// Every answer yes, and every answer no.
export const yes = 'y'.repeat(20);
export const no = 'n'.repeat(20);
// Answer sets that reach the square's corners, put persons at one place, and contradict.
export const sets = [
  { name: 'ranked: young only and old only', answers: ranked },
  { name: 'all yes: both old and young, and neither', answers: 'y'.repeat(20) },
  { name: 'all no', answers: 'n'.repeat(20) },
  { name: 'a contradiction pulls a point off the scale', answers: contradiction },
  { name: 'persons at one place, and feet at one place', answers: 'ynynnynynynyynnyynny' },
  { name: 'two points in the middle, and three feet there', answers: 'yynnyynnnnyyyynnnnyy' },
];

// The native program run with these bytes piped in: what it writes, and whether the poll was
// complete (its exit status 0).
export function nativerun(bytes) {
  const program = process.env.AGEPOLL_NATIVE;
  if (!program) throw new Error('AGEPOLL_NATIVE names no native program');
  const run = spawnSync(program, [], { input: Buffer.from(bytes, 'latin1'), env: {} });
  if (run.error) throw run.error;
  return { out: run.stdout.toString('latin1'), complete: run.status === 0 };
}

// What the native program writes for these bytes piped in.
export const native = (bytes) => nativerun(bytes).out;

// The native output up to and with its question `q` (from 0), as the screen shows it then.
export function upto(output, q) {
  let end = 0;
  for (let k = 0; k <= q; k++) end = output.indexOf('? (y/n)\n', end) + '? (y/n)\n'.length;
  return output.slice(0, end);
}

// The rows of a table as the program prints them: person, Linear Old, Linear Young, Projection.
export function rows(output) {
  const lines = output.split('\n');
  const first = lines.findIndex((line) => line.startsWith('Number ')) + 2;
  return lines.slice(first, first + 5).map((line) => {
    const [person, x, y, , projection] = line.split(/ +/);
    return { person, x, y, projection };
  });
}

// The bytes a string of answers gives the program, as opening its link does: none when it
// cannot be decoded.
function bytes(raw) {
  try {
    return Buffer.from(decodeURIComponent(raw), 'utf8').toString('latin1');
  } catch {
    return '';
  }
}

// The titles that the view's squares must hold for these strings: each place and projection
// where the native program's degrees put a person, with its count, and the means of `table`.
export function classtitles(strings, table) {
  const counted = strings.map((raw) => nativerun(bytes(raw))).filter((r) => r.complete);
  const students = (count) => `${count} ${count === 1 ? 'student' : 'students'}`;
  return table
    .flatMap(([k, x, y, projection]) => {
      const all = counted.map((r) => rows(r.out)[k]);
      const count = (key) => {
        const seen = new Map();
        for (const p of all) seen.set(key(p), (seen.get(key(p)) ?? 0) + 1);
        return [...seen];
      };
      return [
        ...count((p) => `old ${p.x}, young ${p.y}`).map(
          ([at, n]) => `Person ${k}: ${at}, ${students(n)}`,
        ),
        ...count((p) => p.projection).map(
          ([p, n]) => `Person ${k}, projection ${p}: ${students(n)}`,
        ),
        `Person ${k}, mean: old ${x}, young ${y}, projection ${projection}`,
      ];
    })
    .sort();
}

// The questions of a native run, as the page lists them, without their "(y/n)".
export const questions = (output) =>
  [...output.matchAll(/^(Is .*\?) \(y\/n\)$/gm)].map((m) => m[1]);

// What the page says after `count` answers of `all`, as words, from the native program's
// questions and its degrees before and after the last of them.
export function toldafter(all, count) {
  const asked = questions(native(all));
  const [, first, form, second] = /^Is (\d+) (older|younger) than (\d+)\?$/.exec(asked[count - 1]);
  const yes = all[count - 1] === 'y';
  const before = rows(native(all.slice(0, count - 1)));
  const now = rows(native(all.slice(0, count)));
  const k = now.findIndex((r, p) => r.x !== before[p].x || r.y !== before[p].y);
  const [name, field] = now[k].x !== before[k].x ? ['old', 'x'] : ['young', 'y'];
  const next =
    count < asked.length
      ? `Next: ${asked[count]}`
      : 'Every question is answered and the table is written: Finish, or any key, ends the poll.';
  return (
    `${yes ? 'Yes' : 'No'}: ${first} is ${yes ? '' : 'not '}${form} than ${second}. Person ${k}'s ` +
    `${name} degree went from ${before[k][field]} to ${now[k][field]}, and its foot now stands ` +
    `at ${now[k].projection} on the scale of oldness. ${next}`
  );
}

// The persons of printed rows at one place, in the order of the rows.
export function together(table) {
  const byplace = new Map();
  for (const r of table) {
    const key = `${r.x},${r.y}`;
    byplace.set(key, [...(byplace.get(key) ?? []), r]);
  }
  return [...byplace.values()];
}

// The titles of the picture's points for printed rows, sorted.
export const titles = (table) =>
  together(table)
    .map(
      (g) =>
        `${g.length > 1 ? 'Persons' : 'Person'} ${g.map((r) => r.person).join(', ')}: ` +
        `old ${g[0].x}, young ${g[0].y}, projection ${g[0].projection}`,
    )
    .sort();

// Whether two boxes (left, right, top, bottom) lie apart.
export const apart = (a, b) =>
  a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

// Every text box that lies on another or on a mark, as lines to read: none when all are apart.
export function overlaps(texts, marks) {
  const found = [];
  for (let i = 0; i < texts.length; i++) {
    for (let j = i + 1; j < texts.length; j++) {
      if (!apart(texts[i], texts[j])) found.push(`"${texts[i].text}" on "${texts[j].text}"`);
    }
    for (const mark of marks) {
      if (!apart(texts[i], mark)) found.push(`"${texts[i].text}" on a mark`);
    }
  }
  return found;
}

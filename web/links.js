// The page's addresses: a poll's answers in #answers=, with the name its student signed it with
// and the moment it was finished; and a class's in #class=, with what the paste said of each
// student. Every address is read in time linear in its length, a class's no further than the
// students it shows, and every address the page writes stays within what a browser keeps.
export const seats = 1000; // students in one class view
export const longestaddress = 1024 * 1024; // characters in an address: Firefox keeps no longer one

// The page's own address, without the part after #.
export const pagebase = (href) => href.split('#')[0];

// The page's address as Hand out gives it to the class: opened in the teacher's language.
export const handaddress = (href, lang) => `${pagebase(href)}#lang=${lang}`;

// A text that holds no half of a pair of UTF-16 surrogates, each such half written as U+FFFD,
// as UTF-8 writes it.
export const wellformed = (text) =>
  text.toWellFormed?.() ??
  text.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '\ufffd');

// A name without the controls that set the direction of the text around them (U+202A to U+202E,
// U+2066 to U+2069): a name never turns round what stands beside it.
export const unturned = (text) => text.replace(/[\u202a-\u202e\u2066-\u2069]/g, '');

// Percent-encoding undone, or null where it cannot be.
export function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

// A moment as a link holds it, to the second in UTC (20261224T101922Z), and back: null for none
// or for what is no such moment.
const two = (n) => (n < 10 ? `0${n}` : `${n}`);
export function stamp(ms) {
  if (ms === null || ms === undefined || !Number.isFinite(ms)) return '';
  const d = new Date(ms);
  const year = d.getUTCFullYear();
  // A year of four digits by its parts, four times as fast as by its ISO text: a class's address
  // holds a moment a student, and is measured and written as its view is drawn.
  if (year >= 1000 && year <= 9999) {
    const day = `${two(d.getUTCMonth() + 1)}${two(d.getUTCDate())}`;
    return `${year}${day}T${two(d.getUTCHours())}${two(d.getUTCMinutes())}${two(d.getUTCSeconds())}Z`;
  }
  const iso = d.toISOString(); // 2026-12-24T10:19:22.000Z
  return `${iso.slice(0, 19).replace(/[-:]/g, '')}Z`;
}
export function unstamp(text) {
  const m = /^(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})Z$/.exec(text ?? '');
  if (!m) return null;
  const [y, mo, d, h, mi, s] = m.slice(1).map(Number);
  const ms = Date.UTC(y, mo - 1, d, h, mi, s);
  return stamp(ms) === text ? ms : null; // no 31 February
}

// A name as a link holds it: every character but letters, digits and the hyphen encoded, so
// that no chat or mail program takes the punctuation after it for the prose around the link.
const component = (text) =>
  encodeURIComponent(wellformed(text)).replace(
    /[!'()*._~]/g,
    (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`,
  );

// A poll's link from its answers' letters, with the student's name and the moment it was
// finished where it has them.
export function polladdress(href, letters, { name = null, at = null } = {}) {
  const signed = name?.trim() ? `&name=${component(name.trim())}` : '';
  const stamped = stamp(at) ? `&at=${stamp(at)}` : '';
  return `${pagebase(href)}#answers=${letters}${signed}${stamped}`;
}

// What follows #answers= in a link: its raw answers up to the first &, and the name and moment
// after them, where it holds them (null where not, or where they cannot be read).
export function linked(text) {
  const [raw, ...rest] = text.split('&');
  let own = null;
  let at = null;
  for (const part of rest) {
    if (part.startsWith('name=')) {
      own = unturned(wellformed(decoded(part.slice(5)) ?? '')).trim() || null;
    } else if (part.startsWith('at=')) at = unstamp(part.slice(3));
  }
  return { raw, own, at };
}

// The students whose polls' links a code holds, as a class takes them: each link of the web or
// of a file whose part after # holds answers, one to each stretch of the code's text between
// white space; any other text is never followed.
export function codelinks(text) {
  return text.split(/\s+/).map(codelink).filter(Boolean);
}
function codelink(text) {
  let url;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  if (!['http:', 'https:', 'file:'].includes(url.protocol)) return null;
  if (!url.hash.startsWith('#answers=')) return null;
  const { raw, own, at } = linked(url.hash.slice('#answers='.length));
  return { raw, own, at, name: null, mail: null, date: null, how: '' };
}

// A student's string of answers as a class's address holds it: what a browser would
// percent-encode there, and the separators of a class's address, encoded; the bytes it gives are
// the same.
const answers = (raw) =>
  wellformed(raw).replace(/[^\x21-\x7e]|[",<>`&#]/gu, (c) =>
    [...new TextEncoder().encode(c)]
      .map((b) => `%${b.toString(16).toUpperCase().padStart(2, '0')}`)
      .join(''),
  );

// The lists of a class's address after its students' answers, each a value a student in the same
// order: what the paste said of their sender (the name, the mail's address, the message's date,
// and how it was read: `w`, from words alone, `q`, quoted in a reply, or `u`, where the paste
// could not tell who sent it), and the link's own name
// and moment. A list that no student has a value in is left out.
const verbatim = { write: (v) => v ?? '', read: (v) => v || null };
const named = { write: (v) => v ?? '', read: (v) => unturned(v) || null };
const stamping = { write: stamp, read: unstamp };
const lists = [
  { key: 'names', field: 'name', ...named },
  { key: 'signed', field: 'own', ...named },
  { key: 'at', field: 'at', ...stamping },
  { key: 'mails', field: 'mail', ...verbatim },
  { key: 'dates', field: 'date', ...stamping },
  {
    key: 'read',
    field: 'how',
    write: (v) => v ?? '',
    read: (v) => (v === 'w' || v === 'q' || v === 'u' ? v : ''),
  },
];
const value = (list, student) => list.write(student[list.field]);

// The lists that these students need: any that one of them has a value in, and the names where
// the answers alone could be read as no student at all (one student with none).
const needed = (students) =>
  lists.filter(
    (list) =>
      students.some((s) => value(list, s)) ||
      (list.key === 'names' && students.length === 1 && !answers(students[0].raw)),
  );

// The class's address at this computer's own name, on the same port: where a browser gives the
// page a camera, and its downloads, as it does not at a network address; and the same that opens
// the scanner of codes at once.
export function localaddress(href, students) {
  const url = new URL(classaddress(href, students));
  url.hostname = 'localhost';
  return url.href;
}
export const scanaddress = (href, students) => `${localaddress(href, students)}&scan=1`;

export function classaddress(href, students) {
  const part = students.map(({ raw }) => answers(raw)).join(',');
  const more = needed(students)
    .map((list) => `&${list.key}=${students.map((s) => component(value(list, s))).join(',')}`)
    .join('');
  return `${pagebase(href)}#class=${part}${more}`;
}

// How many of `students`, from the first, a class's address can hold: at most `seats`, and no
// more than keep it within `longestaddress` characters, with every list that any of them needs.
export function fitting(href, students) {
  const first = students.slice(0, seats);
  const used = needed(first);
  let length = `${pagebase(href)}#class=`.length;
  for (const list of used) length += `&${list.key}=`.length;
  let count = 0;
  for (const s of first) {
    length += answers(s.raw).length + (count ? 1 + used.length : 0); // and a comma a list
    for (const list of used) length += component(value(list, s)).length;
    if (length > longestaddress) break;
    count++;
  }
  return count;
}

// Up to `count` of the pieces of `text` between `separator`s, and how many pieces it holds.
function pieces(text, separator, count) {
  const found = [];
  let at = 0;
  let of = 1;
  for (;;) {
    const end = text.indexOf(separator, at);
    if (found.length < count) found.push(text.slice(at, end < 0 ? undefined : end));
    if (end < 0) return { found, of };
    at = end + separator.length;
    of++;
  }
}

// What an address holds: a class's students, the first `seats` of `of`, each with what the paste
// said of them, and whether the scanner of codes opens at once; or a poll's raw answers, none for
// a fresh poll, and the name and moment its link holds; or a fresh poll in a language, `lang`, as
// Hand out gives the page to the class (#lang=de).
export function contents(href) {
  const hash = href.includes('#') ? href.slice(href.indexOf('#')) : '';
  if (hash.startsWith('#class=')) {
    const [part, ...rest] = hash.slice('#class='.length).split('&');
    const given = new Map(
      rest.map((p) =>
        p.includes('=') ? [p.slice(0, p.indexOf('=')), p.slice(p.indexOf('=') + 1)] : [p, ''],
      ),
    );
    const scan = given.delete('scan');
    if (!given.size && !part) return { students: [], of: 0, scan };
    const { found, of } = pieces(part, ',', seats);
    const students = found.map((raw) => ({ raw }));
    for (const list of lists) {
      const values = pieces(given.get(list.key) ?? '', ',', found.length).found;
      students.forEach((s, k) => {
        s[list.field] = list.read(wellformed(decoded(values[k] ?? '') ?? ''));
      });
    }
    return { students, of, scan };
  }
  const lang = /^#lang=([A-Za-z0-9-]{1,35})$/.exec(hash)?.[1] ?? null;
  if (!hash.startsWith('#answers=')) return { answers: '', own: null, at: null, lang };
  const { raw, own, at } = linked(hash.slice('#answers='.length));
  return { answers: raw, own, at, lang: null };
}

// The bytes of one string of answers as the program takes them, or null when it cannot be
// decoded.
export function keys(raw) {
  const text = decoded(raw);
  return text === null ? null : new TextEncoder().encode(text);
}

// The page's addresses: a poll's answers in #answers=, and a class's in #class= with its
// students' names. Every address is read in time linear in its length, a class's no further
// than the students it shows, and every address the page writes stays within what a browser
// keeps.
export const most = 1000; // students in one class view
export const longest = 1024 * 1024; // characters in an address: Firefox keeps no longer one

// The page's own address, without the part after #.
export const pagebase = (href) => href.split('#')[0];

export const polladdress = (href, letters) => `${pagebase(href)}#answers=${letters}`;

// A text that holds no half of a pair of UTF-16 surrogates, each such half written as U+FFFD,
// as UTF-8 writes it.
export const whole = (text) =>
  text.toWellFormed?.() ??
  text.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '\ufffd');

// A student's string of answers as an address holds it: what a browser would percent-encode
// there, and the separators of a class's address, encoded; the bytes it gives are the same.
const answers = (raw) =>
  whole(raw).replace(/[^\x21-\x7e]|[",<>`&#]/gu, (c) =>
    [...new TextEncoder().encode(c)]
      .map((b) => `%${b.toString(16).toUpperCase().padStart(2, '0')}`)
      .join(''),
  );
const name = (text) => encodeURIComponent(whole(text ?? ''));

// The part of a class's address after #class=: its students' answers, and where any has a name
// (or where the answers alone could be read as no student at all), the names in the same order.
function classpart(students) {
  const part = students.map(({ raw }) => answers(raw)).join(',');
  const named = students.some((s) => s.name) || (students.length === 1 && !part);
  return named ? `${part}&names=${students.map((s) => name(s.name)).join(',')}` : part;
}

export const classaddress = (href, students) => `${pagebase(href)}#class=${classpart(students)}`;

// How many of `students`, from the first, a class's address can hold: at most `most`, and no
// more than keep it within `longest` characters.
export function fitting(href, students) {
  let length = `${pagebase(href)}#class=&names=`.length;
  let count = 0;
  for (const { raw, name: who } of students.slice(0, most)) {
    length += answers(raw).length + name(who).length + (count ? 2 : 0);
    if (length > longest) break;
    count++;
  }
  return count;
}

const decoded = (text) => {
  try {
    return decodeURIComponent(text);
  } catch {
    return '';
  }
};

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

// What an address names: a class's students (each string of answers with its name, or null),
// the first `most` of `of`; or a poll's raw answers (the string after #answers=), none for a
// fresh poll.
export function named(href) {
  const hash = href.includes('#') ? href.slice(href.indexOf('#')) : '';
  if (hash.startsWith('#class=')) {
    const part = hash.slice('#class='.length);
    const at = part.indexOf('&names=');
    const names = at < 0 ? '' : part.slice(at + '&names='.length);
    if (at < 0 && !part) return { students: [], of: 0 };
    const { found, of } = pieces(at < 0 ? part : part.slice(0, at), ',', most);
    const who = pieces(names, ',', found.length).found;
    return {
      students: found.map((raw, k) => ({ raw, name: decoded(who[k] ?? '') || null })),
      of,
    };
  }
  return { answers: hash.startsWith('#answers=') ? hash.slice('#answers='.length) : '' };
}

// The bytes of one string of answers as the program takes them, or null when it cannot be
// decoded.
export function keys(raw) {
  try {
    return new TextEncoder().encode(decodeURIComponent(raw));
  } catch {
    return null;
  }
}

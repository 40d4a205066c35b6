// The page's addresses: a poll's answers in #answers=, a class's in #class=, and the links to
// the page found in any pasted text. Every string stays text: it is read, never put in as markup.
const most = 1000; // students in one class view

// The page's own address, without the part after #.
export const base = (href) => href.split('#')[0];

export const poll = (href, letters) => `${base(href)}#answers=${letters}`;
export const classof = (href, strings) => `${base(href)}#class=${strings.join(',')}`;

// What an address names: a class's strings (split at the commas), a poll's raw answers (the
// string after #answers=), or a fresh poll.
export function named(href) {
  const hash = new URL(href).hash;
  const m = /^#(answers|class)=(.*)$/s.exec(hash);
  if (m?.[1] === 'class') return { strings: m[2].split(',') };
  return { answers: m ? m[2] : '' };
}

// The bytes of one string of answers as the program takes them: decoded, or none at all.
export function keys(raw) {
  try {
    return [...new TextEncoder().encode(decodeURIComponent(raw))];
  } catch {
    return [];
  }
}

// Every link in a paste: from each #answers= to the first white space, comma, quote or angle
// bracket.
export const found = (text) => [...text.matchAll(/#answers=([^\s,"'<>]*)/g)].map((m) => m[1]);

// The first `most` of some strings, and how many there were.
export const first = (strings) => ({ strings: strings.slice(0, most), of: strings.length });

// The page's addresses: a poll's answers in #answers=, a class's in #class= with its students'
// names, and the links to the page found in any pasted text, each named by the line it stands
// on. Every string stays text: it is read, never put in as markup.
const most = 1000; // students in one class view

// The page's own address, without the part after #.
export const base = (href) => href.split('#')[0];

export const poll = (href, letters) => `${base(href)}#answers=${letters}`;

// A class's address: its students' answers, and where any has a name, the names in the same
// order, percent-encoded, so that neither holds the other's separators.
export function classof(href, students) {
  const answers = students.map(({ raw }) => raw.replaceAll('&', '%26')).join(',');
  const names = students.some(({ name }) => name)
    ? `&names=${students.map(({ name }) => encodeURIComponent(name ?? '')).join(',')}` : '';
  return `${base(href)}#class=${answers}${names}`;
}

const decoded = (text) => {
  try {
    return decodeURIComponent(text);
  } catch {
    return '';
  }
};

// What an address names: a class's students (each string of answers with its name, or null),
// a poll's raw answers (the string after #answers=), or a fresh poll.
export function named(href) {
  const hash = new URL(href).hash;
  const m = /^#class=(.*?)(?:&names=([^&]*))?$/s.exec(hash);
  if (m) {
    const names = m[2]?.split(',') ?? [];
    const name = (k) => decoded(names[k] ?? '') || null;
    return { students: m[1].split(',').map((raw, k) => ({ raw, name: name(k) })) };
  }
  const answers = /^#answers=(.*)$/s.exec(hash);
  return { answers: answers ? answers[1] : '' };
}

// The bytes of one string of answers as the program takes them, or null when it cannot be
// decoded.
export function keys(raw) {
  try {
    return [...new TextEncoder().encode(decodeURIComponent(raw))];
  } catch {
    return null;
  }
}

// Who sent a chat's line, as the chats that classes use write it: WhatsApp's export
// ("[date, time] Name: text"), Zoom's ("time From Name to Everyone: text") and most others'
// ("Name: text"); null where the line names nobody, as one that holds only a link.
const senders = [
  /^\[[^\]]*\]\s*([^:]+?):\s/,
  /^\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AP]M)?\s+From\s+(.+?)\s+to\s+[^:]+:\s/i,
  /^([^:#/<>\s][^:#/<>]*?):\s/,
];
export function sender(line) {
  for (const pattern of senders) {
    const m = pattern.exec(line.trim());
    if (m) return m[1].trim();
  }
  return null;
}

// Every link in a paste, from each #answers= to the first white space, comma, quote or angle
// bracket, a student each, named by the line it stands on.
export const found = (text) => text.split(/\r?\n/).flatMap((line) => {
  const name = sender(line);
  return [...line.matchAll(/#answers=([^\s,"'<>]*)/g)].map((m) => ({ raw: m[1], name }));
});

// The first `most` of some students, and how many there were.
export const first = (students) => ({ students: students.slice(0, most), of: students.length });

// The links to the page in any pasted text, a chat's export or a mail, each named by who sent
// the message it stands in. Every pattern is anchored at the start of a line, and none has two
// quantifiers that could take the same characters but for one character at most, so that any
// paste is read in time linear in its length; every string stays text, read and never put in
// as markup.
import { whole } from './links.js';

// A link: from #answers= to the next white space, comma, quote, angle bracket or #.
const link = /#answers=([^\s,"'<>#]*)/g;

// The marks that exports put in to set the direction of text, and the spaces they write in
// place of a plain one.
const marks = /[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
const spaces = /[\u00a0\u202f]/g;

// A date as phones write it (24/12/2026, 12/24/26, 24.12.26, 2026-12-24), and a time with or
// without seconds, 24-hour or AM/PM.
const date = String.raw`\d{1,4}[./-]\d{1,2}[./-]\d{1,4}`;
const time = String.raw`\d{1,2}[:.]\d{2}(?:[:.]\d{2})?(?: ?[AaPp]\.? ?[Mm]\.?)?`;

// The sender's name in the head of a line, up to its first colon.
const named = (head) => head.trim();
// Zoom's: up to the first " to " (its white space met once, from the word before it), or all.
const zoomed = (head) => head.slice(0, /(?<=\S)\s+to\s/i.exec(head)?.index ?? head.length).trim();

// Each way that a chat begins a message, in order: its pattern, anchored at the line's start;
// where its sender's name stands in what the pattern took, which a message may lack (a
// system's note in WhatsApp); and whether it is a chat's own, stamped with the time, in which a
// line that looks like "Name: text" is a message's next line, not a message.
const formats = [
  // WhatsApp on an iPhone: [24/12/2026, 10:19:22] Name: text
  { begins: new RegExp(`^\\[${date},? ${time}\\] ?(?:([^:]*): )?`), name: named, stamped: true },
  // WhatsApp on Android: 24/12/2026, 10:19 - Name: text
  { begins: new RegExp(`^${date},? ${time} - (?:([^:]*): )?`), name: named, stamped: true },
  // Zoom: 10:15:03 From Name to Everyone: text, and before, 10:15:03<TAB> From  Name : text
  { begins: new RegExp(`^${time}\\s+From\\s([^:]*):\\s`, 'i'), name: zoomed, stamped: true },
  // Other chats that stamp the time in brackets: [09:01] Name: text
  { begins: /^\[[^\]]*\]([^:]*):\s/, name: named, stamped: true },
  // Most others: Name: text
  { begins: /^([^:#/<>\s][^:#/<>]*):\s/, name: named, stamped: false },
];

// The display name of a mail's From: as RFC 5322 writes it, "Name" <address>, Name <address>,
// or the address alone; null where the line is no such field.
function from(line) {
  const m = /^From:\s*/i.exec(line);
  if (!m) return null;
  const field = line.slice(m[0].length).trim();
  if (field.startsWith('"')) {
    let name = '';
    for (let k = 1; k < field.length && field[k] !== '"'; k++) {
      if (field[k] === '\\' && k + 1 < field.length) k++; // a quoted pair stands for its second
      name += field[k];
    }
    if (name.trim()) return name.trim();
  }
  const angle = field.indexOf('<');
  const before = (angle < 0 ? field : field.slice(0, angle)).trim();
  if (angle > 0 && before) return before;
  return (angle < 0 ? field : field.slice(angle + 1, field.indexOf('>', angle))).trim() || null;
}

// Each line of a text, without its line end, one at a time.
function* lines(text) {
  for (let at = 0; at <= text.length;) {
    const end = text.indexOf('\n', at);
    const stop = end < 0 ? text.length : end;
    yield text.slice(at, stop > at && text[stop - 1] === '\r' ? stop - 1 : stop);
    if (end < 0) return;
    at = end + 1;
  }
}

// The longest head of a line in which a sender is looked for, so that a line of megabytes is
// never read whole at once: no chat writes a name that long.
const head = 128 * 1024;

// Every link in a paste, one at a time, a student each, named by the message it stands in: a
// message goes on over the lines that follow it until the next begins, and a mail from its
// From: to the next. A link before any message names nobody.
export function* links(text) {
  let name = null; // the sender of the message that the lines stand in
  let within = null; // 'mail', 'stamped' or 'plain': what that message is
  for (const raw of lines(text)) {
    const line = raw.slice(0, head).replace(marks, '').replace(spaces, ' ').trim();
    const mailer = from(line);
    if (mailer !== null) {
      [name, within] = [whole(mailer), 'mail'];
    } else if (within !== 'mail') {
      for (const { begins, name: of, stamped } of formats) {
        if (!stamped && within === 'stamped') break; // a message's next line
        const m = begins.exec(line);
        if (!m) continue;
        const who = m[1] === undefined ? '' : of(m[1]);
        [name, within] = [who ? whole(who) : null, stamped ? 'stamped' : 'plain'];
        break;
      }
    }
    if (!raw.includes('#answers=')) continue;
    for (const m of raw.matchAll(link)) yield { raw: m[1], name };
  }
}

// The same, all at once.
export const found = (text) => [...links(text)];

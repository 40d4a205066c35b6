// The links to the page in any pasted text, a chat's log or a mail, each named by the line it
// stands on. Every pattern is anchored at the start of a line or matched left to right, and
// none has two quantifiers that could take the same characters, so that any paste is read in
// time linear in its length; every string stays text, read and never put in as markup.
import { whole } from './links.js';

// A link: from #answers= to the next white space, comma, quote, angle bracket or #.
const link = /#answers=([^\s,"'<>#]*)/g;

// Who sent a chat's line, as the chats that classes use write it: WhatsApp's export
// ("[date, time] Name: text"), Zoom's ("time From Name to Everyone: text") and most others'
// ("Name: text"); null where the line names nobody, as one that holds only a link. Each
// format: the line's head up to its first colon, and the sender's name in it.
const formats = [
  { head: /^\[[^\]]*\]([^:]*):\s/, name: (head) => head },
  {
    head: /^\d{1,2}:\d{2}(?::\d{2})?(?: ?[AP]M)?\s+From\s([^:]*):\s/i,
    // Up to its first " to ", whose white space is met once, from the word before it.
    name: (head) => head.slice(0, /(?<=\S)\s+to\s/i.exec(head)?.index ?? 0),
  },
  { head: /^([^:#/<>\s][^:#/<>]*):\s/, name: (head) => head },
];

export function sender(line) {
  const text = line.trim();
  for (const { head, name } of formats) {
    const m = head.exec(text);
    const who = m && name(m[1]).trim();
    if (who) return whole(who);
  }
  return null;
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

// Every link in a paste, one at a time, a student each, named by the line it stands on.
export function* links(text) {
  for (const line of lines(text)) {
    if (!line.includes('#answers=')) continue;
    const name = sender(line);
    for (const m of line.matchAll(link)) yield { raw: m[1], name };
  }
}

// The same, all at once.
export const found = (text) => [...links(text)];

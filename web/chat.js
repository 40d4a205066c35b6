// The links to the page in any pasted text (the chats and mails that schools use, mixed or
// alone), each with what the paste says of who sent it: the sender's name, a mail's address, the
// message's date, and whether the name was read from words alone or the link was quoted in a
// reply. A table of layouts, each as its program writes it; a line that begins a message in any
// of them begins one. Every pattern is anchored or bounded, so that any paste is read in time
// linear in its length, and every string stays text, read and never put in as markup.
import { slices } from './later.js';
import { decoded, linked, whole } from './links.js';
import { copyable, sending, written } from './tally.js';

// A link: from #answers= to the next white space, comma, quote, angle bracket, # or invisible
// character; and the same percent-encoded in a link-protection wrapper's address (Outlook's Safe
// Links), up to the wrapper's next &.
// Each is read where a line holds what begins it (`starts`).
const link = { starts: ['#answers='], rest: /#answers=([^\s,"'<>#\u200b-\u200d\u2060]*)/y };
const wrapped = {
  starts: ['%23answers%3D', '%23answers%3d'],
  rest: /%23answers%3D([^\s,"'<>#&\u200b-\u200d\u2060]*)/iy,
};
const address = {
  starts: ['http://', 'https://', 'HTTP://', 'HTTPS://'],
  rest: /https?:\/\/[^\s,"'<>\u200b-\u200d\u2060]*/iy,
};
const wrapper = /safelinks\.protection\.outlook\.com|[?&](?:url|q|u)=https?(?::|%3A)/i;

// The punctuation that prose puts after a link, which no link of the page ends with.
const trailing = '.;:!?)]}*_';
function trimmed(raw) {
  let end = raw.length;
  while (end && trailing.includes(raw[end - 1])) end--;
  return raw.slice(0, end);
}

// The marks that exports put in to set the direction of text, and the spaces they write in
// place of a plain one.
const marks = /[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
const spaces = /[\u00a0\u2007\u2009\u202f]/g;

// The months as chats and mails name them, in the languages of European schools.
const months = [
  ['january', 'januar', 'jänner', 'janvier', 'enero', 'gennaio', 'januari'],
  ['february', 'februar', 'février', 'febrero', 'febbraio', 'februari'],
  ['march', 'märz', 'mars', 'marzo', 'maart', 'mrt'],
  ['april', 'avril', 'abril', 'aprile'],
  ['may', 'mai', 'mayo', 'maggio', 'mei'],
  ['june', 'juni', 'juin', 'junio', 'giugno'],
  ['july', 'juli', 'juillet', 'julio', 'luglio'],
  ['august', 'août', 'agosto', 'augustus'],
  ['september', 'septembre', 'septiembre', 'setiembre', 'settembre'],
  ['october', 'oktober', 'octobre', 'octubre', 'ottobre'],
  ['november', 'novembre', 'noviembre'],
  ['december', 'dezember', 'décembre', 'diciembre', 'dicembre'],
];
// A month's number from its name or its first three letters or more, in any of them.
function month(word) {
  const w = word.toLowerCase();
  if (w.length < 3) return null;
  const found = new Set();
  months.forEach((names, k) => names.some((n) => n.startsWith(w)) && found.add(k + 1));
  return found.size === 1 ? [...found][0] : null;
}

// A day: 24/12/2026, 12/24/26, 24.12.26, 2026-12-24; 24 Dec 2026, 24. Dezember 2026, 24 de
// diciembre de 2026; December 24, 2026. A time: 10:19, 10:19:22, 10.19, 10:19 AM.
const numeric = /(?<!\d)(\d{1,4})([./-])(\d{1,2})\2(\d{1,4})(?!\d)/;
const spelled =
  /(?<!\d)(\d{1,2})\.?\s{1,3}(?:de\s)?(\p{L}{3,12})\.?,?\s{1,3}(?:de\s)?(\d{4})(?!\d)/u;
const english = /(?<!\p{L})(\p{L}{3,12})\.?\s{1,3}(\d{1,2}),?\s{1,3}(\d{4})(?!\d)/u;
const clock = /(?<![\d.:])(\d{1,2})[:.](\d{2})(?:[:.](\d{2}))?(?!\d)(?:\s?([AaPp])\.?\s?[Mm]\.?)?/;
const zone = /^\s{0,3}(?:GMT|UTC)?\s?([+-])(\d{2}):?(\d{2})(?!\d)/;

// The day a text names, as [year, month, day], and where it stands in the text; or null.
function day(text) {
  const span = (m, date) => ({ date, at: m.index, end: m.index + m[0].length });
  let m = numeric.exec(text);
  if (m) {
    let [a, b, c] = [m[1], m[3], m[4]].map(Number);
    if (m[1].length === 4) return span(m, [a, b, c]);
    // The day first, as Europe writes it, but where it cannot be, or with a US clock.
    if (b > 12 || (a <= 12 && m[2] === '/' && /\d\s?[AaPp]\.?\s?[Mm]\b/.test(text)))
      [a, b] = [b, a];
    return span(m, [c < 100 ? 2000 + c : c, b, a]);
  }
  m = spelled.exec(text);
  if (m && month(m[2])) return span(m, [Number(m[3]), month(m[2]), Number(m[1])]);
  m = english.exec(text);
  if (m && month(m[1])) return span(m, [Number(m[3]), month(m[1]), Number(m[2])]);
  return null;
}

// The moment a text names, a day and a time of it, in ms: at its offset where it gives one, else
// as this computer's clock reads it, as a class and its teacher share a time zone; and where
// the day and time end in the text. Null where it names no whole moment.
export function moment(text) {
  const d = day(text);
  if (!d) return null;
  // The time after the day, as most write it, else before it: [10:19 • 24/12/2026].
  const rest = text.slice(0, d.at) + ' '.repeat(d.end - d.at) + text.slice(d.end);
  let from = d.end;
  let t = clock.exec(rest.slice(from));
  if (!t) [from, t] = [0, clock.exec(rest)];
  if (!t) return null;
  const end = from + t.index + t[0].length;
  let hour = Number(t[1]);
  if (t[4]) hour = (hour % 12) + (/[Pp]/.test(t[4]) ? 12 : 0);
  const [y, mo, dd] = d.date;
  const [mi, s] = [Number(t[2]), Number(t[3] ?? 0)];
  if (mo < 1 || mo > 12 || dd < 1 || dd > 31 || hour > 23 || mi > 59 || s > 59) return null;
  const z = zone.exec(text.slice(end));
  const ms = z
    ? Date.UTC(y, mo - 1, dd, hour, mi, s) -
      (z[1] === '-' ? -1 : 1) * (Number(z[2]) * 60 + Number(z[3])) * 60000
    : new Date(y, mo - 1, dd, hour, mi, s).getTime();
  return { ms, end: Math.max(end, d.end) };
}

// The words that a sentence before a link has and a name has not, in those languages: "Hier mein
// Link: …", "Hi, mine: …" and "Meins: …" are prose, not a sender.
const prose = new Set(
  `here here's heres my mine link links result results answer answers poll this see hi hello hey
  dear thanks thank please sorry note ps nb the done new correction corrected
  hier mein meine meinen meins ergebnis ergebnisse antwort antworten umfrage hallo liebe lieber
  danke siehe das ist ich und korrektur korrigiert neu neue neuer richtig
  voici voilà mien mienne lien résultat résultats réponse réponses bonjour salut merci
  aquí aqui mío mía enlace resultado resultados respuesta respuestas hola gracias
  ecco mio mia miei risultato risultati risposta risposte ciao grazie questo
  mijn mijne resultaat resultaten antwoord antwoorden hoi dank dit`.split(/\s+/),
);
// Whether a text could be a sender's name: a few words, none of them prose.
export function namelike(text) {
  const words = text.split(/\s+/).filter(Boolean);
  const bare = (w) => w.toLowerCase().replace(/^\p{P}+|\p{P}+$/gu, '');
  return words.length > 0 && words.length <= 6 && !words.some((w) => prose.has(bare(w)));
}

// A mail's sender as a header or a reply's attribution writes it: "Display Name" <address>,
// Name <address>, Name [mailto:address], Name (<address>), or the address alone. Its name, and
// its address where it has one; null where the field is no sender.
function mailer(field) {
  if (!field || field.includes('#answers=') || /https?:\/\//i.test(field)) return null;
  const at =
    /<([^<>\s@]+@[^<>\s]+)>/.exec(field) ??
    /\[mailto:([^\]\s]+)\]/i.exec(field) ??
    /\(([^()\s@]+@[^()\s]+)\)/.exec(field);
  const alone = /^[^\s@<>"]+@[^\s@<>"]+$/.test(field);
  const mail = at ? at[1] : alone ? field : null;
  let name = at ? field.slice(0, at.index) : alone ? '' : field;
  name = name.replace(/[\s(]+$/, '').trim();
  if (name.startsWith('"')) {
    let unquoted = '';
    for (let k = 1; k < name.length && name[k] !== '"'; k++) {
      if (name[k] === '\\' && k + 1 < name.length) k++; // a quoted pair stands for its second
      unquoted += name[k];
    }
    name = unquoted.trim();
  }
  name = name.replace(/^'(.+)'$/, '$1');
  if (!name && !mail) return null;
  return { name: whole(name || mail), mail: mail && whole(mail).toLowerCase() };
}

// The header lines of a mail as mail programs write them, in those languages: the sender's, the
// date's, and the rest, which name no sender.
const fromkeys = new Set(['from', 'von', 'de', 'da', 'van', 'från', 'fra', 'od']);
const datekeys = new Set(
  `sent date gesendet datum envoyé enviado fecha inviato data verzonden verstuurd skickat sendt
  wysłano`.split(/\s+/),
);
const otherkeys = new Set([
  ...`to cc bcc subject importance attachments priority sensitivity an kopie blindkopie betreff
  wichtigkeit anlagen priorität à a objet para asunto importancia oggetto priorità allegati aan
  onderwerp urgentie bijlagen ämne till kopia emne til temat do dw`.split(/\s+/),
  ...['reply-to', 'reply to', 'antwort an', 'pièces jointes', 'datos adjuntos'],
]);
const header = /^(\p{L}[\p{L} -]{0,23}?)\s?:(?:\s(.*))?$/u;

// The lines that end a mail and begin one that it quotes (replies) or forwards beneath it.
const separators = [
  {
    line: /^-{2,}\s?(?:original message|ursprüngliche nachricht|message d'origine|mensaje original|messaggio originale|oorspronkelijk bericht)\s?-{2,}$/i,
    quoted: true,
  },
  { line: /^_{8,}$/, quoted: true }, // Outlook's rule above the mail replied to
  {
    line: /^-{2,}\s?(?:forwarded message|weitergeleitete nachricht|message transféré|mensaje reenviado|messaggio inoltrato|doorgestuurd bericht)\s?-{2,}$/i,
    quoted: false,
  },
  {
    line: /^(?:begin forwarded message|anfang der weitergeleiteten nachricht|début du message réexpédié|inicio del mensaje reenviado|inizio messaggio inoltrato|begin doorgestuurd bericht)\s?:$/i,
    quoted: false,
  },
];

// The line above a reply's quote, in those languages: "On Thu, 24 Dec 2026 at 10:19, Ana Lima
// <ana@…> wrote:", "Am 24.12.2026 um 10:19 schrieb Ana Lima:", "Le … à 10:19, Ana Lima a écrit
// :", "El … escribió:", "Il giorno … ha scritto:", "Op … schreef Ana Lima:", or "Ana Lima
// wrote:". Its author, with their address where it gives one, and the date; or null.
const openers = /^(?:on|am|le|el|il giorno|il|op|den|dnia)\s/i;
const lastverb = /\s(?:wrote|a écrit|escribió|ha scritto|skrev|napisał)\s?:$/i;
const midverb = /\s(?:schrieb|schreef)\s/i;
export function attribution(line) {
  if (!line.endsWith(':') || line.length > 1000) return null;
  const leadin = openers.exec(line);
  const last = lastverb.exec(line);
  const mid = last ? null : midverb.exec(line);
  let author;
  let date = null;
  if (last) {
    const before = line.slice(leadin ? leadin[0].length : 0, last.index);
    const when = moment(before);
    date = when?.ms ?? null;
    author = when ? before.slice(when.end) : leadin ? '' : before;
  } else if (mid) {
    const [head, tail] = [line.slice(0, mid.index), line.slice(mid.index + mid[0].length, -1)];
    date = moment(leadin ? head : tail)?.ms ?? null;
    author = leadin ? tail : head;
  } else return null;
  author = author.replace(/^[\s,]+|[\s,]+$/g, '').replace(/\s+(?:am|um|on)$/i, '');
  const who = mailer(author);
  return who ? { ...who, date } : null;
}

// The layouts of chats, each a way that one begins a message: its pattern, anchored at the
// line's start, with the sender's name where the message has one (a system's note in WhatsApp
// has none) and its stamp.
const date = String.raw`\d{1,4}[./-]\d{1,2}[./-]\d{1,4}`;
const time = String.raw`\d{1,2}[:.]\d{2}(?:[:.]\d{2})?(?: ?[AaPp]\.? ?[Mm]\.?)?`;
const trim = (name) => name.trim();
// Zoom's: up to the first " to " (its white space met once, from the word before it), or all.
const zoomed = (head) => head.slice(0, /(?<=\S)\s+to\s/i.exec(head)?.index ?? head.length).trim();
const chats = [
  // WhatsApp on an iPhone: [24/12/2026, 10:19:22] Name: text
  { begins: new RegExp(`^\\[(?<stamp>${date},? ${time})\\] ?(?:(?<name>[^:]*): )?`), name: trim },
  // WhatsApp on Android: 24/12/2026, 10:19 - Name: text
  { begins: new RegExp(`^(?<stamp>${date},? ${time}) - (?:(?<name>[^:]*): )?`), name: trim },
  // Zoom: 10:15:03 From Name to Everyone: text, and before, 10:15:03<TAB> From  Name : text
  { begins: new RegExp(`^(?<stamp>${time})\\s+From\\s(?<name>[^:]*):\\s`, 'i'), name: zoomed },
  // Teams: [10:19 • 24/12/2026] Name: with the text below; and other chats that stamp the time
  // in brackets: [09:01] Name: text
  {
    begins: /^\[(?<stamp>[^\]]*\d[:.]\d\d[^\]]*)\] ?(?<name>[^:]+):(?:\s|$)/,
    name: trim,
  },
];

// A line that begins a chat's message, and its sender; or null.
function chat(line) {
  for (const { begins, name } of chats) {
    const m = begins.exec(line);
    if (!m) continue;
    const who = m.groups.name === undefined ? '' : name(m.groups.name);
    return { name: who ? whole(who) : null, date: moment(m.groups.stamp)?.ms ?? null };
  }
  // Telegram Desktop: Name, [24.12.26 10:19] with the text below.
  if (line.endsWith(']')) {
    const at = line.lastIndexOf(', [');
    const stamp = line.slice(at + 3, -1);
    if (at > 0 && /\d[:.]\d\d/.test(stamp)) {
      return { name: whole(line.slice(0, at).trim()), date: moment(stamp)?.ms ?? null };
    }
  }
  return null;
}

// A line that is a date or a time alone, as comment lists write it under the commenter's name
// (Classroom's): 10:19, 24 Dec, 24. Dez. 2026, Dec 24, 24/12/2026 10:19.
const alone = new RegExp(
  String.raw`^(?:(?:\d{1,2}\.?\s?(\p{L}{3,12})\.?|(\p{L}{3,12})\.?\s\d{1,2})(?:,?\s\d{4})?(?:,?\s${time})?|${time}|${date}(?:,?\s${time})?)$`,
  'u',
);
function stampline(line) {
  const m = alone.exec(line);
  const word = m?.[1] ?? m?.[2];
  return Boolean(m) && (!word || month(word) !== null);
}

// A message as most others write it, and as a teacher types it: Name: text.
const plain = /^([^:#/<>\s][^:#/<>]*):\s/;

// Each line of a text, without its line end, whichever it is: LF, CR LF, CR alone, U+2028,
// U+2029 or U+0085. Blank lines, which mean nothing in any layout, are passed over many at once.
// Blank lines and line ends are looked for a stretch at a time, with an empty line given between
// stretches, for the reader's turn.
const linebreak = /[\n\r\u2028\u2029\u0085]/;
const blanks = /^[\n\r\u2028\u2029\u0085]+/;
const stretch = 64 * 1024;
function* lines(text) {
  let at = 0;
  for (;;) {
    for (;;) {
      const run = blanks.exec(text.slice(at, at + stretch))?.[0].length ?? 0;
      at += run;
      if (run < stretch) break;
      yield '';
    }
    if (at >= text.length) return;
    let end = at;
    for (;;) {
      const found = linebreak.exec(text.slice(end, end + stretch));
      if (found || end + stretch >= text.length) {
        end = found ? end + found.index : text.length;
        break;
      }
      end += stretch;
      yield '';
    }
    yield text.slice(at, end);
    at = end;
  }
}

// Where in a line what `kind` begins stands, in order; a line of megabytes read a mebibyte at a
// time, with a null between, for the reader's turn.
function* spots(line, kind) {
  const longeststart = Math.max(...kind.starts.map((s) => s.length));
  for (let at = 0; at < line.length; at += stretch) {
    if (at) yield null;
    const piece = line.slice(at, at + stretch + longeststart - 1);
    const found = [];
    for (const start of kind.starts) {
      for (let k = piece.indexOf(start); k >= 0 && k < stretch; k = piece.indexOf(start, k + 1)) {
        found.push(at + k);
      }
    }
    yield* found.sort((a, b) => a - b);
  }
}

// What `kind` takes where it begins at `at` in `line`.
function taken(line, kind, at) {
  kind.rest.lastIndex = at;
  return kind.rest.exec(line);
}

// The longest head of a line in which a sender is looked for, so that a line of megabytes is
// never read whole at once: no chat writes a name that long.
const head = 128 * 1024;

// The sender of a message: its name, a mail's address, the date, how the name was read, and what
// kind of message it is: 'none' (before any message), 'mail', 'chat' or 'words'.
const nobody = { name: null, mail: null, date: null, how: '', kind: 'none' };

// The links in one line, with their sender; a null now and then. A message that names its
// sender gives them its first link, and every copy of it: a further link in it may stand in a
// message of a layout that the page does not know, and counts `how` 'u', unplaced, with no sender.
function* inline(body, message) {
  const student = (text) => {
    const { raw, own, at } = linked(trimmed(text));
    const { name, mail, date, how } = message;
    if (name === null && mail === null) return { raw, own, at, name, mail, date, how };
    message.first ??= written({ raw, own, at });
    if (message.first !== written({ raw, own, at })) {
      return { raw, own, at, name: null, mail: null, date: null, how: 'u' };
    }
    return { raw, own, at, name, mail, date, how };
  };
  for (const at of spots(body, link)) yield at === null ? null : student(taken(body, link, at)[1]);
  for (const at of spots(body, wrapped)) {
    if (at === null) yield null;
    else {
      const inner = trimmed(taken(body, wrapped, at)[1]);
      yield student(decoded(inner) ?? inner);
    }
  }
}

// The web addresses in one line that hold no link of the page, counted in `seen`.
function* unread(body, seen) {
  let count = 0;
  for (const at of spots(body, address)) {
    if (at === null || ++count % 256 === 0) yield null;
    if (at === null) continue;
    const [found] = taken(body, address, at);
    if (found.includes('#answers=') || /%23answers%3D/i.test(found)) continue;
    seen.addresses++;
    if (wrapper.test(found)) seen.wrapped++;
  }
}

// Every link in a paste, one at a time, a student each, with what the paste says of its sender:
// `{ raw, own, at }` as the link holds them (links.js), and `name`, `mail`, `date` and `how`:
// 'w' where the name was read from a line of words alone, 'q' where the link was quoted in a
// reply. A message goes on over the lines that follow it until the next begins, in any layout;
// a reply's quoted lines (after `>`) are their author's, as the line above them names them; a
// link before any message names nobody. In `seen`, what it found beside the page's links: the
// `lines` of text, and the web addresses that hold none, `addresses`, of which `wrapped` are
// link-protection wrappers. Now and then it yields null, for the reader to give the page its
// turn.
export function* links(text, seen = { lines: 0, addresses: 0, wrapped: 0 }) {
  const within = [{ ...nobody }]; // the message that a line stands in, at each depth of quoting
  let quoting = false; // whether the next mail is one that a reply quotes
  let nameline = null; // the line before, where it could name the message that a stamp begins
  let opening = null; // the line before, where it could begin an attribution that wraps
  let deepest = 0;
  let count = 0;
  for (const raw of lines(text)) {
    if (++count % 256 === 0) yield null;
    const quote = /^(?:[ \t]{0,3}>)+[ \t]?/.exec(raw.slice(0, head));
    const depth = quote ? quote[0].split('>').length - 1 : 0;
    const body = quote ? raw.slice(quote[0].length) : raw;
    const line = body.slice(0, head).replace(marks, '').replace(spaces, ' ').trim();
    if (!line) {
      if (!raw) yield null; // a run of blank lines passed over
      continue;
    }
    seen.lines++;
    if (depth < deepest) within.length = depth + 1; // a quote ended: what follows is no part
    deepest = depth;
    // Whether it holds a link where a sender would be read: in its head.
    const holds = /#answers=|%23answers%3D/i.test(line);
    const message = within[depth] ?? { ...nobody, how: depth ? 'q' : '' };
    const begin = (sender) => {
      within[depth] = { ...nobody, how: depth ? 'q' : '', ...sender };
    };
    const [before, wrapping] = [nameline, opening];
    nameline = opening = null;
    const quoted = (wrapping && attribution(`${wrapping} ${line}`)) || attribution(line);
    const key = header.exec(line);
    const label = key?.[1].toLowerCase();
    const field = key?.[2]?.trim() ?? '';
    let found;
    if ((found = separators.find((s) => s.line.test(line)))) {
      begin({});
      quoting = found.quoted;
    } else if (quoted) {
      within[depth + 1] = { ...nobody, ...quoted, how: 'q', kind: 'mail' };
    } else if (key && fromkeys.has(label) && (found = mailer(field))) {
      begin({ ...found, how: quoting || depth ? 'q' : '', kind: 'mail' });
      quoting = false;
    } else if (key && datekeys.has(label)) {
      if (message.kind === 'mail') message.date = moment(field)?.ms ?? null;
    } else if (key && otherkeys.has(label)) {
      // a header that names no sender
    } else if ((found = chat(line))) {
      begin({ ...found, kind: 'chat' });
    } else if (before && stampline(line)) {
      begin({ name: whole(before), date: moment(line)?.ms ?? null, kind: 'chat' });
    } else if ((found = plain.exec(line)) && namelike(found[1])) {
      // In a chat's message or a mail, a line that only looks like Name: text is the message's
      // own, but for one that holds a link, as a teacher's list or a forwarded line has it.
      if (holds || message.kind === 'none' || message.kind === 'words') {
        begin({ name: whole(found[1].trim()), how: 'w', kind: 'words' });
      }
    } else if (!holds && openers.test(line) && day(line)) {
      opening = line;
    } else if (!holds && !line.includes(':') && namelike(line)) {
      nameline = line;
    }
    yield* inline(body, within[depth] ?? message);
    yield* unread(body, seen);
  }
}

// The same, all at once, without the turns.
export const found = (text) => [...links(text)].filter(Boolean);

// The links in a paste, read in slices between which the page has its turn: each sending once,
// the first `seats` of those not already among `known` (the students that a class holds), and
// how many there were (`of`), with what the paste held that was no link of the page (`seen`,
// and `again`, links that the class holds already). A link seen again, quoted, forwarded or
// pasted twice, stands where it was first seen, named by the first copy that names its sender.
export async function read(text, known = [], seats = Infinity) {
  const breathe = slices();
  const seen = { lines: 0, addresses: 0, wrapped: 0, again: 0 };
  // Each sending met, the class's first, and each link as written, with its first sending.
  const sendings = new Map(known.map((s) => [sending(s), s]));
  const copies = new Map();
  for (const s of known) if (!copies.has(written(s))) copies.set(written(s), s);
  const held = new Set(known);
  const first = (student) => {
    const was = sendings.get(sending(student)) ?? copies.get(written(student));
    if (!was) return null;
    return sending(was) === sending(student) || copyable(student) || copyable(was) ? was : null;
  };
  const students = [];
  let of = 0;
  for (const student of links(text, seen)) {
    if (student) {
      const was = first(student);
      if (was && held.has(was)) seen.again++;
      else if (was && !was.name && student.name) Object.assign(was, sender(student));
      else if (!was) {
        sendings.set(sending(student), student);
        if (!copies.has(written(student))) copies.set(written(student), student);
        if (of++ < seats) students.push(student);
      }
    }
    await breathe();
  }
  return { students, of, seen };
}

const sender = ({ name, mail, date, how }) => ({ name, mail, date, how });

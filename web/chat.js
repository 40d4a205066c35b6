// The links to the page in any pasted text (the chats and mails that schools use, mixed or
// alone), each with what the paste says of who sent it: the sender's name, a mail's address, the
// message's date, and whether the name was read from words alone or the link was quoted in a
// reply. A table of layouts, each as its program writes it; a line that begins a message in any
// of them begins one. Every pattern is anchored or bounded, so that any paste is read in time
// linear in its length, and every string stays text, read and never put in as markup.
import { slices } from './later.js';
import { decoded, linked, wellformed } from './links.js';
import { copyable, sendingkey, written } from './tally.js';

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

// The languages of European schools as their mail and chat programs write them, one record a
// language, from which every table and pattern below is built: a colleague adds a language by
// adding its record. Each holds what it has of: its `months` as written out, January first (a
// month known by its first three letters or more); the words of a sentence before a link that a
// name has not (`prose`); a mail's header names, the sender's (`from`), the date's (`date`) and
// the others', which name no sender; the words of the lines that begin a mail replied to
// (`original`) or forwarded (`forwarded`, `begun`, the latter ending with a colon); how a reply's
// attribution begins (`on`) and its verb, at its end (`wrote`) or between the date and the
// author (`writes`), and the words before its author (`by`); and the signatures that mobile programs put under a message, which name
// nobody. The words are written in lower case, as they are compared.
const languages = [
  {
    language: 'English',
    months: `january february march april may june july august september october november
      december`,
    prose: `here here's heres my mine link links result results answer answers poll this see hi
      hello hey dear thanks thank please sorry note ps nb the done new correction corrected`,
    from: ['from'],
    date: ['sent', 'date'],
    other: `to cc bcc subject importance attachments priority sensitivity reply-to reply_to`,
    original: ['original message'],
    forwarded: ['forwarded message'],
    begun: ['begin forwarded message'],
    on: ['on'],
    wrote: ['wrote'],
    signatures: [
      'sent from my iphone',
      'sent from my ipad',
      'get outlook for android',
      'get outlook for ios',
      'sent from outlook for android',
      'sent from outlook for ios',
    ],
  },
  {
    language: 'German',
    months: `januar|jänner februar märz april mai juni juli august september oktober november
      dezember`,
    prose: `hier mein meine meinen meins ergebnis ergebnisse antwort antworten umfrage hallo liebe
      lieber danke siehe das ist ich und korrektur korrigiert neu neue neuer richtig`,
    from: ['von'],
    date: ['gesendet', 'datum'],
    other: `an kopie blindkopie betreff wichtigkeit anlagen priorität antwort_an`,
    original: ['ursprüngliche nachricht', 'original-nachricht', 'original nachricht'],
    forwarded: ['weitergeleitete nachricht'],
    begun: ['anfang der weitergeleiteten nachricht'],
    on: ['am'],
    writes: ['schrieb'],
    signatures: [
      'von meinem iphone gesendet',
      'von meinem ipad gesendet',
      'von outlook für android gesendet',
      'von outlook für ios gesendet',
      'outlook für android herunterladen',
      'outlook für ios beziehen',
    ],
  },
  {
    language: 'French',
    months: `janvier février mars avril mai juin juillet août septembre octobre novembre décembre`,
    prose: `voici voilà mien mienne lien résultat résultats réponse réponses bonjour salut merci`,
    from: ['de'],
    date: ['envoyé', 'date'],
    other: `à cc objet importance pièces_jointes`,
    original: ["message d'origine"],
    forwarded: ['message transféré'],
    begun: ['début du message réexpédié'],
    on: ['le'],
    wrote: ['a écrit'],
    signatures: [
      'envoyé de mon iphone',
      'obtenir outlook pour android',
      'télécharger outlook pour android',
      'envoyé à partir de outlook pour android',
    ],
  },
  {
    language: 'Spanish',
    months: `enero febrero marzo abril mayo junio julio agosto septiembre|setiembre octubre
      noviembre diciembre`,
    prose: `aquí aqui mío mía enlace resultado resultados respuesta respuestas hola gracias`,
    from: ['de'],
    date: ['enviado', 'fecha'],
    other: `para cc asunto importancia datos_adjuntos`,
    original: ['mensaje original'],
    forwarded: ['mensaje reenviado'],
    begun: ['inicio del mensaje reenviado'],
    on: ['el'],
    wrote: ['escribió'],
    signatures: [
      'enviado desde mi iphone',
      'obtener outlook para android',
      'obtener outlook para ios',
    ],
  },
  {
    language: 'Italian',
    months: `gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre
      dicembre`,
    prose: `ecco mio mia miei risultato risultati risposta risposte ciao grazie questo`,
    from: ['da'],
    date: ['inviato', 'data'],
    other: `a cc oggetto priorità allegati`,
    original: ['messaggio originale'],
    forwarded: ['messaggio inoltrato'],
    begun: ['inizio messaggio inoltrato'],
    on: ['il giorno', 'il'],
    wrote: ['ha scritto'],
    signatures: ['inviato da iphone', 'scarica outlook per android', 'scarica outlook per ios'],
  },
  {
    language: 'Dutch',
    months: `januari februari maart|mrt april mei juni juli augustus september oktober november
      december`,
    prose: `mijn mijne resultaat resultaten antwoord antwoorden hoi dank dit`,
    from: ['van'],
    date: ['verzonden', 'verstuurd', 'datum'],
    other: `aan cc onderwerp urgentie bijlagen`,
    original: ['oorspronkelijk bericht'],
    forwarded: ['doorgestuurd bericht'],
    begun: ['begin doorgestuurd bericht'],
    on: ['op'],
    writes: ['schreef'],
    wrote: ['het volgende geschreven'], // Apple Mail's: Op … heeft Ana Lima het volgende geschreven:
    by: ['heeft'],
    signatures: [
      'verzonden vanaf mijn iphone',
      'outlook voor android downloaden',
      'outlook voor ios downloaden',
    ],
  },
  {
    language: 'Swedish',
    from: ['från'],
    date: ['skickat'],
    other: `till kopia ämne`,
    on: ['den'],
    wrote: ['skrev'],
  },
  {
    language: 'Danish and Norwegian',
    from: ['fra'],
    date: ['sendt'],
    other: `til emne`,
    on: ['den'],
    wrote: ['skrev'],
  },
  {
    language: 'Polish',
    from: ['od'],
    date: ['wysłano'],
    other: `do dw temat`,
    on: ['dnia'],
    wrote: ['napisał'],
  },
];
// A record's words: a list as it is, or a text of words apart, where _ stands for a space
// within one entry and | between a month's names.
const words = (list) =>
  Array.isArray(list)
    ? list
    : (list ?? '')
        .split(/\s+/)
        .filter(Boolean)
        .map((w) => w.replaceAll('_', ' '));
const every = (field) => languages.flatMap((l) => words(l[field]));
// Words as alternatives of a pattern, the longest first, so that "il giorno" is met before "il".
const either = (list) =>
  [...list]
    .sort((x, y) => y.length - x.length)
    .map((w) => w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'))
    .join('|');

// The months in every language: each month's names, January first.
const months = Array.from({ length: 12 }, (_, k) =>
  languages.flatMap((l) => (l.months ? words(l.months)[k].split('|') : [])),
);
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

// The words that a sentence before a link has and a name has not: "Hier mein Link: …", "Hi,
// mine: …" and "Meins: …" are prose, not a sender.
const prose = new Set(every('prose'));
// Whether a text could be a sender's name: a few words, none of them prose.
// A text without what `drop` matches of its characters at its start and its end: a trim by
// hand, as a pattern that would do it takes time growing with the square of a long run of them
// that ends elsewhere.
function cut(text, drop) {
  let [start, end] = [0, text.length];
  while (start < end && drop.test(text[start])) start++;
  while (end > start && drop.test(text[end - 1])) end--;
  return text.slice(start, end);
}
const punctuation = /\p{P}/u;
const commas = /[\s,]/;
const opening = /[\s(]/;

export function namelike(text) {
  const words = text.split(/\s+/).filter(Boolean);
  const bare = (w) => cut(w.toLowerCase(), punctuation);
  return words.length > 0 && words.length <= 6 && !words.some((w) => prose.has(bare(w)));
}

// A mail's sender as a header or a reply's attribution writes it: "Display Name" <address>,
// Name <address>, Name [mailto:address], Name (<address>), or the address alone. Its name, and
// its address where it has one; null where the field is no sender.
function mailer(field) {
  if (!field || field.includes('#answers=') || /https?:\/\//i.test(field)) return null;
  const at =
    /<\s?([^<>\s@]+@[^<>\s]+)\s?>/.exec(field) ??
    /\[mailto:([^[\]\s]+)\]/i.exec(field) ??
    /\(\s?([^()\s@]+@[^()\s]+)\s?\)/.exec(field);
  const alone = /^[^\s@<>"]+@[^\s@<>"]+$/.test(field);
  const mail = at ? at[1] : alone ? field : null;
  let name = at ? field.slice(0, at.index) : alone ? '' : field;
  name = cut(cut(name, opening), commas); // "Ana Lima (" before "<ana@…>)", and its spaces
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
  return { name: wellformed(name || mail), mail: mail && wellformed(mail).toLowerCase() };
}

// The header lines of a mail as mail programs write them: the sender's, the date's, and the
// rest, which name no sender.
const fromkeys = new Set(every('from'));
const datekeys = new Set(every('date'));
const otherkeys = new Set(every('other'));
const header = /^(\p{L}[\p{L} -]{0,23}?)\s?:(?:\s(.*))?$/u;

// The lines that end a mail and begin one that it quotes (replies) or forwards beneath it.
const separators = [
  { line: new RegExp(`^-{2,}\\s?(?:${either(every('original'))})\\s?-{2,}$`, 'i'), quoted: true },
  { line: /^_{8,}$/, quoted: true }, // Outlook's rule above the mail replied to
  {
    line: new RegExp(`^-{2,}\\s?(?:${either(every('forwarded'))})\\s?-{2,}$`, 'i'),
    quoted: false,
  },
  { line: new RegExp(`^(?:${either(every('begun'))})\\s?:$`, 'i'), quoted: false },
];

// The signatures that mobile mail programs put under a message.
const signatures = new Set(every('signatures'));

// The line above a reply's quote, in those languages: "On Thu, 24 Dec 2026 at 10:19, Ana Lima
// <ana@…> wrote:", "Am 24.12.2026 um 10:19 schrieb Ana Lima:", "Le … à 10:19, Ana Lima a écrit
// :", "El … escribió:", "Il giorno … ha scritto:", "Op … schreef Ana Lima:", or "Ana Lima
// wrote:". Its author, with their address where it gives one, and the date; or null.
const openers = new RegExp(`^(?:${either(every('on'))})\\s`, 'i');
const lastverb = new RegExp(`\\s(?:${either(every('wrote'))})\\s?:$`, 'i');
const byword = new RegExp(`^(?:${either(every('by'))})\\s`, 'i');
const midverb = new RegExp(`\\s(?:${either(every('writes'))})\\s`, 'i');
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
  author = cut(author, commas).replace(byword, '');
  author = cut(author.replace(/(?:^|\s)(?:am|um|on)$/i, ''), commas);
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
  // WhatsApp on Android, as its export writes the stamp in each language: 24/12/2026, 10:19 -
  // Name: text; 24.12.26, 10:19; 24/12/2026 à 10:19 (French); 24/12/26, 10:19 a. m. (Spanish);
  // 24-12-2026 10:19 (Dutch). Best knowledge of its exports, from what schools have pasted.
  {
    begins: new RegExp(`^(?<stamp>${date}(?:,| à)? ${time}) - (?:(?<name>[^:]*): )?`),
    name: trim,
  },
  // Zoom: 10:15:03 From Name to Everyone: text, and before, 10:15:03<TAB> From  Name : text
  { begins: new RegExp(`^(?<stamp>${time})\\s+From\\s(?<name>[^:]*):\\s`, 'i'), name: zoomed },
  // Teams: [10:19 • 24/12/2026] Name: with the text below; and other chats that stamp the time
  // in brackets: [09:01] Name: text
  {
    begins: /^\[(?<stamp>[^\]]{0,48})\] ?(?<name>[^:]+):(?:\s|$)/,
    stamped: /\d[:.]\d\d/,
    name: trim,
  },
];

// A line that begins a chat's message, and its sender; or null.
function chat(line) {
  for (const { begins, stamped, name } of chats) {
    const m = begins.exec(line);
    if (!m || (stamped && !stamped.test(m.groups.stamp))) continue;
    const who = m.groups.name === undefined ? '' : name(m.groups.name);
    return { name: who ? wellformed(who) : null, date: moment(m.groups.stamp)?.ms ?? null };
  }
  // Telegram Desktop: Name, [24.12.26 10:19] with the text below.
  if (line.endsWith(']')) {
    const at = line.lastIndexOf(', [');
    const stamp = line.slice(at + 3, -1);
    if (at > 0 && /\d[:.]\d\d/.test(stamp)) {
      return { name: wellformed(line.slice(0, at).trim()), date: moment(stamp)?.ms ?? null };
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

// A line of a teacher's list: Name - link, Name – link, Name — link or Name<Tab>link; the name,
// or null.
function listed(line) {
  const gap = /\t| [-–—] /.exec(line.slice(0, 200));
  if (!gap?.index) return null;
  const [name, rest] = [line.slice(0, gap.index).trim(), line.slice(gap.index + gap[0].length)];
  if (!/^\s{0,3}\S*(?:#answers=|%23answers%3D)/i.test(rest)) return null;
  return !/[:#/<>]/.test(name) && namelike(name) ? name : null;
}

// Each line of a text, without its line end, whichever it is: LF, CR LF, CR alone, vertical tab,
// form feed, U+2028, U+2029 or U+0085. Blank lines, which mean nothing in any layout, are passed over many at once.
// Blank lines and line ends are looked for a stretch at a time, with an empty line given between
// stretches, for the reader's turn.
const linebreak = /[\n\v\f\r\u2028\u2029\u0085]/;
const blanks = /^[\n\v\f\r\u2028\u2029\u0085]+/;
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

// Where in a line what `pattern` begins stands, in order; a line of megabytes read a mebibyte at a
// time, with a null between, for the reader's turn.
function* spots(line, pattern) {
  const longeststart = Math.max(...pattern.starts.map((s) => s.length));
  for (let at = 0; at < line.length; at += stretch) {
    if (at) yield null;
    const piece = line.slice(at, at + stretch + longeststart - 1);
    const found = [];
    for (const start of pattern.starts) {
      for (let k = piece.indexOf(start); k >= 0 && k < stretch; k = piece.indexOf(start, k + 1)) {
        found.push(at + k);
      }
    }
    yield* found.sort((a, b) => a - b);
  }
}

// What `pattern` takes where it begins at `at` in `line`.
function taken(line, pattern, at) {
  pattern.rest.lastIndex = at;
  return pattern.rest.exec(line);
}

// The longest head of a line in which a sender is looked for, so that a line of megabytes is
// never read whole at once: no chat writes a name that long.
const head = 128 * 1024;

// The sender of a message: its name, a mail's address, the date, how the name was read, and what
// kind of message it is: 'none' (before any message), 'mail', 'chat' or 'words'.
const nobody = { name: null, mail: null, date: null, how: '', kind: 'none' };

// The links in one line, the `count`th, with their sender; a null now and then. A message that
// names its sender gives them the links of the line that holds its first, and every copy of
// them: a link on a later line may stand in a message of a layout that the page does not know,
// and comes with no sender, rather than as the sender's; where it does not name its student
// either, it counts `how` 'u', unplaced.
function* inline(body, message, count) {
  const student = (text) => {
    const { raw, own, at } = linked(trimmed(text));
    const { name, mail, date, how } = message;
    if (name === null && mail === null) return { raw, own, at, name, mail, date, how };
    message.first ??= { line: count, link: written({ raw, own, at }) };
    if (message.first.line !== count && message.first.link !== written({ raw, own, at })) {
      return { raw, own, at, name: null, mail: null, date: null, how: own ? '' : 'u' };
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
  let headed = false; // whether the line before was a mail's header or the line above a mail
  let dated = null; // a date header's moment that came before its mail's sender's header
  let attributed = null; // a reply's attribution inside a quote, for the lines after it there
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
    const [before, wrapping, heading, author] = [nameline, opening, headed, attributed];
    nameline = opening = attributed = null;
    headed = false;
    // Apple Mail's attribution stands inside the quote it names: the quote's lines after it at
    // its own depth are its author's.
    if (author?.depth === depth) begin(author.sender);
    const quoted = (wrapping && attribution(`${wrapping} ${line}`)) || attribution(line);
    const key = header.exec(line);
    const label = key?.[1].toLowerCase();
    const field = key?.[2]?.trim() ?? '';
    let found;
    if ((found = separators.find((s) => s.line.test(line)))) {
      begin({});
      quoting = found.quoted;
      headed = true;
    } else if (quoted) {
      const sender = { ...nobody, ...quoted, how: 'q', kind: 'mail' };
      within[depth + 1] = sender;
      if (depth) attributed = { depth, sender: { ...sender } };
    } else if (key && fromkeys.has(label) && (found = mailer(field))) {
      // Its date, where a webmail (GMX, WEB.DE) wrote it above the sender
      begin({ ...found, date: dated, how: quoting || depth ? 'q' : '', kind: 'mail' });
      quoting = false;
      headed = true;
      dated = null;
    } else if (key && datekeys.has(label)) {
      const when = moment(field)?.ms ?? null;
      if (heading && message.kind === 'mail') message.date = when;
      else dated = when;
      headed = true;
    } else if (key && otherkeys.has(label)) {
      headed = true; // a header that names no sender
    } else if (signatures.has(line.toLowerCase())) {
      // a mobile program's signature, which names nobody
    } else if ((found = chat(line))) {
      begin({ ...found, kind: 'chat' });
    } else if (before && stampline(line)) {
      begin({ name: wellformed(before), date: moment(line)?.ms ?? null, kind: 'chat' });
    } else if ((found = plain.exec(line)) && namelike(found[1])) {
      // In a chat's message or a mail, a line that only looks like Name: text is the message's
      // own, but for one that holds a link, as a teacher's list or a forwarded line has it.
      if (holds || message.kind === 'none' || message.kind === 'words') {
        begin({ name: wellformed(found[1].trim()), how: 'w', kind: 'words' });
      }
    } else if ((found = listed(line))) {
      begin({ name: wellformed(found), how: 'w', kind: 'words' });
    } else if (!holds && openers.test(line) && day(line)) {
      opening = line;
    } else if (!holds && !line.includes(':') && namelike(line)) {
      nameline = line;
    }
    if (!headed) dated = null;
    yield* inline(body, within[depth] ?? message, count);
    yield* unread(body, seen);
  }
}

// The same, all at once, without the turns.
export const found = (text) => [...links(text)].filter(Boolean);

// The links in a paste, read in slices between which the page has its turn: each sending once,
// the first `seats` of those not already among `held` (the students that a class holds), and
// how many there were (`of`), with what the paste held that was no link of the page (`seen`,
// and `again`, links that the class holds already). A link seen again, quoted, forwarded or
// pasted twice, stands where it was first seen, named by the first copy that names its sender
// where it does not name its student itself.
export async function read(text, held = [], seats = Infinity) {
  const breathe = slices();
  const seen = { lines: 0, addresses: 0, wrapped: 0, again: 0 };
  // Each sending met, the class's first, and each link as written, with its first sending.
  const sendings = new Map(held.map((s) => [sendingkey(s), s]));
  const copies = new Map();
  for (const s of held) if (!copies.has(written(s))) copies.set(written(s), s);
  const ofclass = new Set(held);
  const first = (student) => {
    const was = sendings.get(sendingkey(student)) ?? copies.get(written(student));
    if (!was) return null;
    return sendingkey(was) === sendingkey(student) || copyable(student) || copyable(was)
      ? was
      : null;
  };
  const students = [];
  let of = 0;
  for (const student of links(text, seen)) {
    if (student) {
      const was = first(student);
      if (was && ofclass.has(was)) seen.again++;
      else if (was && !was.name && !was.own && student.name) Object.assign(was, sender(student));
      else if (!was) {
        sendings.set(sendingkey(student), student);
        if (!copies.has(written(student))) copies.set(written(student), student);
        if (of++ < seats) students.push(student);
      }
    }
    await breathe();
  }
  return { students, of, seen };
}

const sender = ({ name, mail, date, how }) => ({ name, mail, date, how });

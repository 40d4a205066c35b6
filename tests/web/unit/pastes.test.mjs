// The class as it answered, from what schools paste: the mails and chats of classes in the
// layouts their programs write, in English and German and the other languages of European
// schools, alone and mixed, with replies that quote, forwards, threads newest first, Safe Links,
// every line end and the punctuation of prose; each paste with the class it must give, every
// student once with their latest answers, each run through the native program. And for any
// class with any names, its links mixed into such pastes, the same.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { read } from '../../../web/chat.js';
import { polladdress } from '../../../web/links.js';
import { remarks } from '../../../web/classwords.js';
import { nameof, sentby, tally } from '../../../web/tally.js';
import { contradiction, nativerun, ranked } from '../native.mjs';
import { fc } from './arbitrary.mjs';

process.env.TZ = 'Europe/Berlin'; // the school's, and its teacher's laptop's

const page = 'https://schule.example/7b/agepoll-1.0.html';
const [A, B, C, D, E, F] = [
  ranked,
  contradiction,
  'y'.repeat(20),
  'n'.repeat(20),
  'ynynnynynynyynnyynny',
  'nynyyynnnynnyynnnyyn',
];
// A link as the page writes it: of an earlier page without a name or a time, or of this one.
const old = (letters) => `${page}#answers=${letters}`;
const at = (hour, minute) => new Date(2026, 11, 24, hour, minute).getTime();
const signed = (letters, name, moment) => polladdress(page, letters, { name, at: moment });

// Each student of a paste run as the page runs them: their answers through the program.
function runs(students) {
  return students.map((s) => {
    let bytes = '';
    try {
      bytes = Buffer.from(decodeURIComponent(s.raw), 'utf8').toString('latin1');
    } catch {
      // undecodable: no answers
    }
    const { complete } = nativerun(bytes);
    return { ...s, letters: bytes.replace(/[^yn]/g, '').slice(0, 20), complete, persons: [] };
  });
}

// The class a paste gives: each student counted, with the name shown and their answers, and
// what the view says.
async function classof(text) {
  const { students, of, seen } = await read(text);
  const tallied = tally(runs(students));
  return {
    students: tallied.counted.map((r) => [nameof(r), r.letters]),
    sentby: tallied.counted.map(sentby).filter(Boolean),
    said: remarks(tallied, { listed: students.length, of, questions: 20, seen }),
  };
}

const outlook = (from, sent, subject, body) =>
  `Von: ${from}\nGesendet: ${sent}\nAn: Herr Kurz <kurz@schule.example>\nBetreff: ${subject}\n\n${body}\n`;

// Each case: a paste as a school's mail or chat program writes it, and the class it must give.
const pastes = [
  {
    name: 'German Outlook: three mails, sentences before the links',
    paste: [
      outlook(
        'Ana Lima <ana.lima@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:19',
        'Umfrage',
        `Hallo, mein Ergebnis: ${old(A)}`,
      ),
      outlook(
        'Ben Okafor <ben.okafor@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:21',
        'Umfrage',
        `Hier mein Link\n${old(B)}`,
      ),
      outlook(
        'Yilmaz, Cem <cem@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:22',
        'AW: Umfrage',
        `${old(C)}\nGruß Cem`,
      ),
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Yilmaz, Cem', C],
    ],
  },
  {
    name: "German Outlook: a reply that calls its link its own (Meins:), quoting another's",
    paste: [
      outlook(
        'Ana Lima <ana.lima@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:19',
        'Umfrage',
        `Hallo, mein Ergebnis:\n${old(A)}`,
      ),
      outlook(
        'Ben Kurz <ben.kurz@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:25',
        'AW: Umfrage',
        `Meins: ${old(C)}\n\nAm 24.12.2026 um 10:19 schrieb Ana Lima <ana.lima@schule.example>:\n` +
          `> Hallo, mein Ergebnis:\n> ${old(A)}`,
      ),
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Kurz', C],
    ],
  },
  {
    name: 'English Outlook, newest first: the correction counts',
    paste: [
      'From: Lima, Ana <ana@school.example>\nSent: Thursday, December 24, 2026 10:31 AM',
      'To: Mr Kurz <kurz@school.example>\nSubject: RE: Poll\n\nSorry, this one is right:',
      `${old(D)}\n`,
      'From: Lima, Ana <ana@school.example>\nSent: Thursday, December 24, 2026 10:19 AM',
      `To: Mr Kurz <kurz@school.example>\nSubject: Poll\n\nHere is mine: ${old(A)}`,
    ].join('\n'),
    students: [['Lima, Ana', D]],
    said: '1 student. An earlier link was replaced by a later one of the same student: Lima, Ana, of 24 Dec 2026, 10:19:00, by the one of 24 Dec 2026, 10:31:00.',
  },
  {
    name: 'French Outlook, newest first',
    paste:
      `De : Ana Lima <ana@ecole.example>\nEnvoyé : jeudi 24 décembre 2026 10:31\nÀ : M. Kurz\nObjet : RE: Sondage\n\nVoici le bon : ${old(D)}\n\n` +
      `De : Ana Lima <ana@ecole.example>\nEnvoyé : jeudi 24 décembre 2026 10:19\nÀ : M. Kurz\nObjet : Sondage\n\n${old(A)}`,
    students: [['Ana Lima', D]],
  },
  {
    name: 'Spanish Outlook, newest first',
    paste:
      `De: Ana Lima <ana@escuela.example>\nEnviado: jueves, 24 de diciembre de 2026 10:31\nPara: Sr. Kurz\nAsunto: RE: Encuesta\n\n${old(D)}\n\n` +
      `De: Ana Lima <ana@escuela.example>\nEnviado: jueves, 24 de diciembre de 2026 10:19\nPara: Sr. Kurz\nAsunto: Encuesta\n\n${old(A)}`,
    students: [['Ana Lima', D]],
  },
  {
    name: 'Italian Outlook, newest first',
    paste:
      `Da: Ana Lima <ana@scuola.example>\nInviato: giovedì 24 dicembre 2026 10:31\nA: Prof. Kurz\nOggetto: R: Sondaggio\n\nEcco il mio: ${old(D)}\n\n` +
      `Da: Ana Lima <ana@scuola.example>\nInviato: giovedì 24 dicembre 2026 10:19\nA: Prof. Kurz\nOggetto: Sondaggio\n\n${old(A)}`,
    students: [['Ana Lima', D]],
  },
  {
    name: 'Dutch Outlook, newest first',
    paste:
      `Van: Ana Lima <ana@school.example>\nVerzonden: donderdag 24 december 2026 10:31\nAan: Dhr. Kurz\nOnderwerp: RE: Peiling\n\n${old(D)}\n\n` +
      `Van: Ana Lima <ana@school.example>\nVerzonden: donderdag 24 december 2026 10:19\nAan: Dhr. Kurz\nOnderwerp: Peiling\n\n${old(A)}`,
    students: [['Ana Lima', D]],
  },
  {
    name: "Gmail: a reply that corrects a mis-tap, quoting the student's own mail",
    paste: [
      `From: Ana Lima <ana@school.example>\nDate: Thu, 24 Dec 2026 at 10:19\nSubject: Poll\n\n${old(A)}\n`,
      'From: Ben Okafor <ben@school.example>\nDate: Thu, 24 Dec 2026 at 10:31\nSubject: Re: Poll\n',
      `Sorry, I mis-tapped, this one is right: ${old(D)}\n`,
      'On Thu, 24 Dec 2026 at 10:21, Ben Okafor <ben@school.example> wrote:',
      `> Here is my link: ${old(B)}`,
      '>',
      '> Ben',
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', D],
    ],
  },
  {
    name: 'Gmail in German, the attribution wrapped over two lines, the quote alone pasted',
    paste: [
      `Von: Ben Okafor <ben@schule.example>\nDatum: Do., 24. Dez. 2026 um 10:31 Uhr\n\nKorrektur: ${old(D)}\n`,
      'Am Do., 24. Dez. 2026 um 10:21 Uhr schrieb Ben Okafor',
      '<ben@schule.example>:',
      `> ${old(B)}`,
    ].join('\n'),
    students: [['Ben Okafor', D]],
  },
  {
    name: 'Thunderbird in German: the quote given to its author, not to the one who replies',
    paste: [
      'Von: Herr Kurz <kurz@schule.example>\nGesendet: Donnerstag, 24. Dezember 2026 11:00\n',
      'Danke, das habe ich.\n',
      'Am 24.12.26 um 10:21 schrieb Ben Okafor:',
      `> Hier: ${old(B)}`,
    ].join('\n'),
    students: [['Ben Okafor', B]],
    said: '1 student. A link quoted in a reply was given to the one who sent it first: Ben Okafor.',
  },
  {
    name: "an old link quoted under another's reply does not replace the correction before it",
    paste: [
      `From: Ana Lima <ana@school.example>\nDate: Thu, 24 Dec 2026 10:19:00 +0100\n\n${old(A)}\n`,
      `From: Ana Lima <ana@school.example>\nDate: Thu, 24 Dec 2026 10:25:00 +0100\n\nCorrection: ${old(E)}\n`,
      `From: Ben Okafor <ben@school.example>\nDate: Thu, 24 Dec 2026 10:40:00 +0100\n\nMine: ${old(B)}\n`,
      'On Thu, 24 Dec 2026 at 10:19, Ana Lima <ana@school.example> wrote:',
      `> ${old(A)}`,
    ].join('\n'),
    students: [
      ['Ana Lima', E],
      ['Ben Okafor', B],
    ],
  },
  {
    name: "Outlook's reply in German, the mail replied to beneath its rule, with no >",
    paste: [
      outlook(
        'Ben Okafor <ben@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:31',
        'AW: Umfrage',
        `Korrektur: ${old(D)}`,
      ),
      '________________________________',
      outlook(
        'Ben Okafor <ben@schule.example>',
        'Donnerstag, 24. Dezember 2026 10:21',
        'Umfrage',
        old(B),
      ),
    ].join('\n'),
    students: [['Ben Okafor', D]],
  },
  {
    name: "an older Outlook's reply, -----Original Message----- and [mailto:]",
    paste: [
      'From: Ben Okafor [mailto:ben@school.example]\nSent: Thursday, December 24, 2026 10:31 AM',
      `Subject: RE: Poll\n\n${old(D)}\n\n-----Original Message-----`,
      'From: Ben Okafor [mailto:ben@school.example]\nSent: Thursday, December 24, 2026 10:21 AM',
      `Subject: Poll\n\n${old(B)}`,
      '-----Ursprüngliche Nachricht-----',
      `Von: Ana Lima [mailto:ana@schule.example]\nGesendet: Donnerstag, 24. Dezember 2026 10:19\n\n${old(A)}`,
    ].join('\n'),
    students: [
      ['Ben Okafor', D],
      ['Ana Lima', A],
    ],
  },
  {
    name: "a mail forwarded by the teacher is the forwarded mail's sender's",
    paste: [
      'From: Mr Kurz <kurz@school.example>\nDate: Thu, 24 Dec 2026 at 12:00\n\nFYI\n',
      '---------- Forwarded message ---------',
      'From: Ana Lima <ana@school.example>\nDate: Thu, 24 Dec 2026 at 10:19',
      `Subject: Poll\nTo: <kurz@school.example>\n\n${old(A)}`,
    ].join('\n'),
    students: [['Ana Lima', A]],
  },
  {
    name: "Outlook's Safe Links, the link itself beside its wrapper, and a wrapper that holds none",
    paste: [
      'From: Ana Lima <ana@school.example>\nSent: Thursday, December 24, 2026 10:19 AM\n',
      `Mine: ${old(A)}<https://eur02.safelinks.protection.outlook.com/?url=${encodeURIComponent(old(A))}&data=05%7C02%7C&sdata=x%3D&reserved=0>`,
      'From: Ben Okafor <ben@school.example>\nSent: Thursday, December 24, 2026 10:21 AM\n',
      `https://eur02.safelinks.protection.outlook.com/?url=${encodeURIComponent(signed(B, 'Ben Okafor', at(10, 21)))}&data=05%7C02&reserved=0`,
      'Our school: https://eur02.safelinks.protection.outlook.com/?url=https%3A%2F%2Fschule.example%2F&data=05',
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
    said: '2 students. 1 Safe Links address held no answers and was passed over.',
  },
  {
    name: 'Telegram Desktop: the name and the stamp above the text',
    paste:
      `Ana Lima, [24.12.26 10:19]\nHier mein Ergebnis: ${old(A)}\n\nBen Okafor, [24.12.26 10:21]\n${old(B)}\n\n` +
      `Ben Okafor, [24.12.26 10:31]\nsorry, das hier: ${old(D)}`,
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', D],
    ],
  },
  {
    name: "Teams' layout with the name above the text",
    paste: `[10:19 • 24/12/2026] Ana Lima:\nMein Link: ${old(A)}\n[10:21 • 24/12/2026] Ben Okafor:\n${old(B)}`,
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
  },
  {
    name: "Teams since 2024, the text alone: the page's links name their students",
    paste: [
      `Mein Link: ${signed(A, 'Ana Lima', at(10, 19))}`,
      signed(B, 'Ben Okafor', at(10, 21)),
      `Hier mein Ergebnis: ${signed(C, 'Cem Yilmaz', at(10, 22))}`,
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Cem Yilmaz', C],
    ],
  },
  {
    name: "Signal, the text alone: the later by the link's own moment, though pasted before",
    paste: [
      signed(D, 'Ben Okafor', at(10, 31)),
      signed(A, 'Ana Lima', at(10, 19)),
      signed(B, 'Ben Okafor', at(10, 21)),
    ].join('\n'),
    students: [
      ['Ben Okafor', D],
      ['Ana Lima', A],
    ],
  },
  {
    name: 'three nameless sentences before links of an earlier page, one link twice: two students',
    paste: `Hier mein Link: ${old(A)}\nHier mein Link: ${old(B)}\nHier mein Link: ${old(A)}`,
    students: [
      [null, A],
      [null, B],
    ],
  },
  {
    name: "Classroom's comments: the name, then the date or the time, then the text",
    paste: `Ana Lima\n24 Dec\nHier mein Link: ${old(A)}\nBen Okafor\n10:21\n${old(B)}`,
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
  },
  {
    name: 'WhatsApp, then lines typed by the teacher and a mail: each its own message',
    paste: [
      `24/12/2026, 10:19 - Ana Lima: ${old(A)}`,
      '24/12/2026, 10:20 - Ana Lima: ok?',
      `Dan Weiss: ${old(D)}`,
      `Eli Roth: ${old(E)}`,
      'From: Ben Okafor <ben@school.example>',
      `Ben here: ${old(B)}`,
      `Finn: ${old(C)}`,
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Dan Weiss', D],
      ['Eli Roth', E],
      ['Ben Okafor', B],
      ['Finn', C],
    ],
  },
  {
    name: "a chat's message that goes on with a line of words and a link is its own",
    paste: `[24/12/2026, 09:01:22] Mia Roth: here is mine\nsee: ${old(A)}\nreason: I mis-tapped\n[24/12/2026, 09:03:00] Ben Okafor: meins,\nwie besprochen: siehe unten\n${old(B)}`,
    students: [
      ['Mia Roth', A],
      ['Ben Okafor', B],
    ],
  },
  {
    name: 'a link ends before the punctuation of prose and the invisible characters after it',
    paste: [
      `Ana: my link is ${old(A)}.`,
      `Ben: (${old(B)})`,
      `Cem: **${old(C)}**`,
      `Dana: _${old(D)}_`,
      `Eli: ${old(E)}\u200b and done`,
      `Finn: see [here](${old(A)})!`,
      `Gil: ${old(B)};`,
      `Hal: ${old(C)}\u2060`,
    ].join('\n'),
    students: [
      ['Ana', A],
      ['Ben', B],
      ['Cem', C],
      ['Dana', D],
      ['Eli', E],
      ['Finn', A],
      ['Gil', B],
      ['Hal', C],
    ],
  },
  {
    name: "a link's own name comes first, its sender beside it",
    paste: `24/12/2026, 10:19 - Ben Okafor: für Ana: ${signed(A, 'Ana Lima', at(10, 19))}\n24/12/2026, 10:20 - Ben Okafor: ${old(B)}`,
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
    sentby: ['Ben Okafor'],
  },
  {
    name: 'a mail from an address alone and with a name is one student',
    paste: [
      `From: ana@school.example\nDate: Thu, 24 Dec 2026 10:19:00 +0100\n\n${old(A)}\n`,
      `From: "Lima, Ana" <ANA@school.example>\nDate: Thu, 24 Dec 2026 10:25:00 +0100\n\n${old(E)}`,
    ].join('\n'),
    students: [['Lima, Ana', E]],
  },
  {
    name: 'a name read from words alone never replaces: both count, and the view says so',
    paste: `Gus Berg: ${old(A)}\nGus Berg: ${old(B)}`,
    students: [
      ['Gus Berg', A],
      ['Gus Berg', B],
    ],
    said: '2 students. 2 links came under a name read from words alone, and each counts: Gus Berg (2 links). Remove any that is not theirs.',
  },
  {
    name: 'a name is one in any composition of its letters, case and spacing',
    paste: `[24/12/2026, 09:01:22] Zoe\u0308 Berg: ${old(A)}\n[24/12/2026, 09:05:00] ZOË  BERG: ${old(B)}`,
    students: [['ZOË  BERG', B]],
  },
  {
    name: 'the same link pasted twice, and quoted, is one sending',
    paste: [
      signed(A, 'Ana Lima', at(10, 19)),
      signed(B, 'Ben Okafor', at(10, 21)),
      `> ${signed(A, 'Ana Lima', at(10, 19))}`,
      signed(A, 'Ana Lima', at(10, 19)),
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
    said: '2 students.',
  },
  // WhatsApp's Android exports, the stamp as each language writes it, with the narrow no-break
  // space it puts before a.m. (best knowledge of its exports, from pastes that schools sent).
  {
    name: 'WhatsApp on Android in French, Spanish, Dutch, Italian and German',
    paste: [
      `03/01/2027 à 09:12 - Ana Lima: ${old(A)}`,
      `3/1/27, 9:13\u202fa. m. - Ben Okafor: ${old(B)}`,
      `03-01-2027 09:14 - Cem Yilmaz: ${old(C)}`,
      `03/01/27, 09:15 - Dan Weiss: ${old(D)}`,
      `03.01.27, 09:16 - +49 170 1234567: ${old(E)}`,
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Cem Yilmaz', C],
      ['Dan Weiss', D],
      ['+49 170 1234567', E],
    ],
  },
  {
    name: "WhatsApp Web's copied lines: a saved name, and a phone number",
    paste: `[09:12, 3.1.2027] Ana Lima: ${old(A)}\n[09:13, 3.1.2027] +49 171 7654321: ${old(B)}`,
    students: [
      ['Ana Lima', A],
      ['+49 171 7654321', B],
    ],
  },
  {
    name: 'GMX and WEB.DE: the date above the sender, the mail replied to beneath its block',
    paste: [
      'Gesendet: Sonntag, 03. Januar 2027 um 09:12 Uhr',
      'Von: "Ana Lima" <ana.lima@gmx.de>',
      'An: kurz@schule.example',
      'Betreff: Aw: Umfrage',
      '',
      `Hallo, jetzt richtig: ${old(A)}`,
      '',
      '-------- Original-Nachricht --------',
      'Gesendet: Sonntag, 03. Januar 2027 um 09:10 Uhr',
      'Von: "Ana Lima" <ana.lima@gmx.de>',
      'An: kurz@schule.example',
      'Betreff: Umfrage',
      '',
      old(B),
    ].join('\n'),
    students: [['Ana Lima', A]],
  },
  {
    name: "a mobile program's signature names nobody, though a time stands under it",
    paste: `Von: Ben Okafor <ben@schule.example>\n\n${old(B)}\n\nVon Outlook für Android gesendet\n09:20\n${old(C)}`,
    students: [
      ['Ben Okafor', B],
      [null, C],
    ],
  },
  {
    name: "Gmail's attributions wrapped before the address, in English and Spanish",
    paste: [
      'On Sun, Jan 3, 2027 at 9:12 AM Ana Lima <',
      'ana.lima@gmail.com> wrote:',
      `> ${old(A)}`,
      '',
      'El dom, 3 ene 2027 a las 9:14, Ben Okafor (<',
      'ben.okafor@gmail.com>) escribió:',
      `> ${old(B)}`,
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
    ],
  },
  {
    name: 'a reply attribution in each language gives its quote to its author',
    paste: [
      `On Sun, 3 Jan 2027 at 09:12, Ana Lima <ana@x.org> wrote:\n> ${old(A)}`,
      `Am 03.01.2027 um 09:12 schrieb Ben Okafor <ben@x.org>:\n> ${old(B)}`,
      `Le dim. 3 janv. 2027 à 09:12, Cleo Martin <cleo@x.org> a écrit :\n> ${old(C)}`,
      `El dom, 3 ene 2027 a las 9:12, Dario Ruiz (<dario@x.org>) escribió:\n> ${old(D)}`,
      `Il giorno dom 3 gen 2027 alle ore 09:12 Elena Neri <elena@x.org> ha scritto:\n> ${old(E)}`,
      `Op zo 3 jan 2027 om 09:12 schreef Femke de Vries <femke@x.org>:\n> ${old(F)}`,
    ].join('\n\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Cleo Martin', C],
      ['Dario Ruiz', D],
      ['Elena Neri', E],
      ['Femke de Vries', F],
    ],
  },
  {
    name: "Apple Mail's attributions inside the quote, in Italian and Dutch, the quoted link seen before",
    paste: [
      `03/01/2027 à 09:10 - Elena Neri: ${old(E)}`,
      '',
      'Grazie!',
      '> Il giorno 3 gen 2027, alle ore 09:10, Elena Neri <elena@x.org> ha scritto:',
      '> ',
      `> ${old(E)}`,
      '',
      'Dank je!',
      '> Op 3 jan. 2027 om 09:11 heeft Femke de Vries <femke@x.org> het volgende geschreven:',
      '>',
      `> ${old(F)}`,
    ].join('\n'),
    students: [
      ['Elena Neri', E],
      ['Femke de Vries', F],
    ],
  },
  {
    name: 'Swedish, Danish and Polish mails and their replies, as far as the page reads them',
    paste: [
      `Från: Ana Lima <ana@skola.example>\nÄmne: Enkät\n\n${old(A)}`,
      `Fra: Ben Okafor <ben@skole.example>\nEmne: Spørgeskema\n\n${old(B)}`,
      `Od: Cem Yilmaz <cem@szkola.example>\nTemat: Ankieta\n\n${old(C)}`,
      `Den 3 jan. 2027 09:12, Dan Weiss <dan@skola.example> skrev:\n> ${old(D)}`,
      `Dnia 3.01.2027 o 09:12 Elena Neri <elena@szkola.example> napisał:\n> ${old(E)}`,
    ].join('\n\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Cem Yilmaz', C],
      ['Dan Weiss', D],
      ['Elena Neri', E],
    ],
  },
  {
    name: "a teacher's typed list: a hyphen, a dash, a tab and a colon",
    paste: [
      `Ana Lima - ${old(A)}`,
      `Ben Okafor – ${old(B)}`,
      `Cem Yilmaz\t${old(C)}`,
      `Dan Weiss: ${old(D)}`,
    ].join('\n'),
    students: [
      ['Ana Lima', A],
      ['Ben Okafor', B],
      ['Cem Yilmaz', C],
      ['Dan Weiss', D],
    ],
  },
  {
    name: '12 PM is noon and 12 AM midnight: the later counts, pasted first',
    paste: [
      `[03/01/2027, 12:01:00 PM] Ana Lima: ${old(B)}`,
      `[03/01/2027, 12:05:00 AM] Ana Lima: ${old(A)}`,
    ].join('\n'),
    students: [['Ana Lima', B]],
  },
  {
    name: 'a link in a layout that the page does not know counts without a name, and is said',
    paste: [`24/12/2026, 10:19 - Ana Lima: mine`, old(A), 'Ben Okafor 10:21', old(B)].join('\n'),
    students: [
      ['Ana Lima', A],
      [null, B],
    ],
    said:
      '2 students. A link stood in a message whose sender the page could not tell: it ' +
      "counts without a sender's name.",
  },
];

// The same pastes with each line end that programs write.
const ends = [
  ['CR LF', '\r\n'],
  ['CR alone', '\r'],
  ['U+2028', '\u2028'],
  ['U+2029', '\u2029'],
  ['U+0085', '\u0085'],
  ['vertical tab', '\v'],
  ['form feed', '\f'],
];

test('each paste gives the class that answered', async () => {
  for (const c of pastes) {
    const got = await classof(c.paste);
    assert.deepEqual(got.students, c.students, c.name);
    if (c.said) assert.equal(got.said, c.said, c.name);
    assert.deepEqual(got.sentby, c.sentby ?? [], c.name);
  }
});

test('each paste the same with every line end', async () => {
  for (const c of pastes) {
    for (const [end, written] of ends) {
      const got = await classof(c.paste.replaceAll('\n', written));
      assert.deepEqual(got.students, c.students, `${c.name}, ${end}`);
    }
  }
});

test('every paste of the table together, one after another, gives every class at once', async () => {
  // Each case's students, and their mails' addresses, with a name of their own, so that no two
  // cases share a student; the cases whose links name their students by themselves left out.
  const students =
    /\b(Ana Lima|Ben Okafor|Lima, Ana|Cem Yilmaz|Yilmaz, Cem|Dan Weiss|Elena Neri|Femke de Vries)\b/g;
  const cases = pastes
    .filter((c) => !/&name=|%26name%3D/.test(c.paste) && c.students.every(([name]) => name))
    .map((c, k) => ({
      paste: c.paste.replace(students, `$1 ${k}`).replace(/\b(\w+)@/g, `$1${k}@`),
      students: c.students.map(([name, answers]) => [name.replace(students, `$1 ${k}`), answers]),
    }));
  assert.ok(cases.length >= 20, `${cases.length} cases`);
  const got = await classof(cases.map((c) => c.paste).join('\n\n'));
  assert.deepEqual([...got.students].sort(), cases.flatMap((c) => c.students).sort());
});

// Any class: students with any names, some of whom sent again having mis-tapped, their links
// made by the page, sent in any of the layouts above, in any order, some of them quoted in a
// reply, forwarded or wrapped in Safe Links. Each student's mails come from an address of their
// own.
const layouts = [
  (who, text, time) => `24/12/2026, ${time} - ${who}: ${text}`,
  (who, text, time) => `[24/12/2026, ${time}:00] ${who}: ${text}`,
  (who, text, time) => `${who}, [24.12.26 ${time}]\n${text}`,
  (who, text, time) => `[${time} • 24/12/2026] ${who}:\n${text}`,
  (who, text, time, k) =>
    `Von: ${who} <s${k}@schule.example>\nGesendet: Donnerstag, 24. Dezember 2026 ${time}\nBetreff: Umfrage\n\n${text}`,
  (who, text, time) => `From: ${who}\nSent: Thursday, December 24, 2026 ${time}\n\n${text}`,
  (who, text) => `On Thu, 24 Dec 2026 at 09:00, ${who} wrote:\n> ${text}`,
  (who, text) => `---------- Forwarded message ---------\nFrom: ${who}\n\n${text}`,
  (who, text) => text,
  (who, text) => `Hier mein Link: ${text}`,
];
const letters = fc
  .array(fc.constantFrom('y', 'n'), { minLength: 20, maxLength: 20 })
  .map((a) => a.join(''));
const name = fc
  .string({
    unit: fc.oneof(
      fc.constantFrom(' ', ',', "'", '"', '.', '-', 'é', 'Ö'),
      fc.string({ minLength: 1, maxLength: 1 }),
    ),
    minLength: 1,
    maxLength: 12,
  })
  // No @: a header that gives a name with one and no address reads it as the address, and a
  // student's two addresses may be two students.
  .filter((n) => /\p{L}/u.test(n) && !/[#@\n\r]/.test(n));
const student = fc.record({
  name,
  sends: fc.array(
    fc.record({ answers: letters, layout: fc.nat(layouts.length - 1), wrap: fc.boolean() }),
    {
      minLength: 1,
      maxLength: 3,
    },
  ),
});

test('any class in any of these layouts gives back every student, with their latest answers', async () => {
  const fold = (n) => n.normalize('NFKC').toUpperCase().toLowerCase().replace(/\s+/g, ' ').trim();
  await fc.assert(
    fc.asyncProperty(
      fc.uniqueArray(student, { minLength: 1, maxLength: 6, selector: (s) => fold(s.name) }),
      fc.func(fc.integer()),
      async (students, order) => {
        const messages = students.flatMap((s, k) =>
          s.sends.map((send, n) => {
            const moment = at(10, 0) + (k * 10 + n) * 60000;
            const href = signed(send.answers, s.name, moment);
            const text = send.wrap
              ? `https://eur02.safelinks.protection.outlook.com/?url=${encodeURIComponent(href)}&data=05`
              : href;
            const time = new Date(moment).toTimeString().slice(0, 5);
            return { key: order(k, n), text: layouts[send.layout](s.name, text, time, k) };
          }),
        );
        messages.sort((a, b) => a.key - b.key);
        const got = await classof(messages.map((m) => m.text).join('\n\n'));
        const want = students.map((s) => [s.name.trim(), s.sends.at(-1).answers]);
        // Each student with their latest answers, and nobody else. Where a layout reads the
        // sender of an odd name otherwise than another, a student's links may come from two
        // senders to the page, and then each counts, as it says: never one lost.
        const has = (list, [name, answers]) => list.some(([n, a]) => n === name && a === answers);
        for (const student of want) assert.ok(has(got.students, student), student[0]);
        for (const [name] of got.students)
          assert.ok(
            want.some(([n]) => n === name),
            name,
          );
        if (got.students.length > want.length) assert.match(got.said, /, and each counts/);
      },
    ),
    { numRuns: 150 },
  );
});

// Any class in those layouts, and the same paste with some of its messages seen again: pasted
// twice, quoted in a reply whose author is not given, or forwarded on by the teacher: the same
// class.
test('any link seen again, pasted twice, quoted or forwarded, is one sending', async () => {
  const again = [
    (text) => text,
    (text) =>
      text
        .split('\n')
        .map((line) => `> ${line}`)
        .join('\n'),
    (text) =>
      `From: Herr Kurz <kurz@schule.example>\nSubject: Fwd: Umfrage\n\n` +
      `---------- Forwarded message ---------\n${text}`,
  ];
  await fc.assert(
    fc.asyncProperty(
      fc.uniqueArray(student, { minLength: 1, maxLength: 5, selector: (s) => s.name.trim() }),
      fc.array(fc.tuple(fc.nat(), fc.nat(again.length - 1)), { maxLength: 6 }),
      async (students, copies) => {
        const messages = students.flatMap((s, k) =>
          s.sends.map((send, n) => {
            const moment = at(10, 0) + (k * 10 + n) * 60000;
            const time = new Date(moment).toTimeString().slice(0, 5);
            return layouts[send.layout](s.name, signed(send.answers, s.name, moment), time, k);
          }),
        );
        const once = await classof(messages.join('\n\n'));
        const seen = [
          ...messages,
          ...copies.map(([m, how]) => again[how](messages[m % messages.length])),
        ];
        const twice = await classof(seen.join('\n\n'));
        assert.deepEqual(twice.students, once.students);
      },
    ),
    { numRuns: 150 },
  );
});

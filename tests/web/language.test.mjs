// The page in each of its languages, as a browser set to that language opens it: its own words
// in the language in every state a lesson passes through, the program's lines as the program
// writes them and the question glossed beside them; the switch, kept on the device; Hand out's
// code opening the page in the teacher's language on a phone of another; and the workbook's
// headers in the language, the CSV's in English.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  downloaded,
  haslocale,
  load,
  native,
  network,
  no,
  open,
  pages,
  pageurl,
  pdfwords,
  presented,
  press,
  ranked,
  served,
  shows,
  test,
  upto,
  windowcodes,
  yes,
} from './browser.mjs';
import { english } from '../../web/lang.js';

// Each language as a class's browser asks for it, with what the page must say in it: the
// awaited question after three answers of `ranked` in its words, and its workbook's headers.
const languages = [
  {
    asks: 'en-US',
    lang: 'en',
    dir: 'ltr',
    gloss: '',
    yes: 'Yes (y)',
    sheet: ['Class', 'name', 'sent by', 'answers', 'person 0 old'],
  },
  {
    asks: 'de-DE',
    lang: 'de',
    dir: 'ltr',
    gloss: 'Ist 0 älter als 4?',
    yes: 'Ja (y)',
    sheet: ['Klasse', 'Name', 'geschickt von', 'Antworten', 'Person 0 alt'],
  },
  {
    asks: 'fr-FR',
    lang: 'fr',
    dir: 'ltr',
    gloss: '0 est-il plus vieux que 4 ?',
    yes: 'Oui (y)',
    sheet: ['Classe', 'nom', 'envoyé par', 'réponses', 'personne 0 vieux'],
  },
  {
    asks: 'es-ES',
    lang: 'es',
    dir: 'ltr',
    gloss: '¿Es 0 más viejo que 4?',
    yes: 'Sí (y)',
    sheet: ['Clase', 'nombre', 'enviado por', 'respuestas', 'persona 0 viejo'],
  },
  {
    asks: 'it-IT',
    lang: 'it',
    dir: 'ltr',
    gloss: '0 è più vecchio di 4?',
    yes: 'Sì (y)',
    sheet: ['Classe', 'nome', 'inviato da', 'risposte', 'persona 0 vecchio'],
  },
  {
    asks: 'nl-NL',
    lang: 'nl',
    dir: 'ltr',
    gloss: 'Is 0 ouder dan 4?',
    yes: 'Ja (y)',
    sheet: ['Klas', 'naam', 'gestuurd door', 'antwoorden', 'persoon 0 oud'],
  },
  {
    asks: 'ar-EG',
    lang: 'ar',
    dir: 'rtl',
    gloss: 'هل 0 أكبر سنًا من 4؟',
    yes: 'نعم (y)',
    sheet: ['الصف', 'الاسم', 'المرسل', 'الإجابات', 'الشخص 0 كبير'],
  },
];

// The English catalogue's phrases, each text cut at its placeholders: one of them seen on a page
// in another language is a word the page left in English, unless that language writes it the
// same (a name of a program, a file's kind).
const phrases = (catalogue) =>
  Object.values(catalogue.words)
    .flatMap((text) => (typeof text === 'object' ? Object.values(text) : [text]))
    .flatMap((text) => text.split(/\{\w+\}/))
    .map((piece) => piece.replace(/\u00ad/g, '').trim())
    .filter((piece) => (piece.match(/\p{L}/gu) ?? []).length >= 4);

// In the page: the words it shows and names its controls by, each text and label of what is
// drawn, leaving out the program's own (in English wherever they stand) and the addresses.
function readable() {
  const drawn = (node) => node.getClientRects().length > 0;
  // The program's own words are in English; an address is in no language.
  const own = (node) => ['en', 'zxx'].includes(node.closest('[lang]')?.getAttribute('lang'));
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let text = walker.nextNode(); text; text = walker.nextNode()) {
    const parent = text.parentElement;
    if (parent && drawn(parent) && !own(parent) && text.data.trim()) texts.push(text.data);
  }
  for (const node of document.querySelectorAll('[aria-label], [title]')) {
    if (!drawn(node) || own(node)) continue;
    texts.push(node.getAttribute('aria-label') ?? '', node.getAttribute('title') ?? '');
  }
  return texts.join('\n');
}

// The English left on the page, of the phrases that `lang` does not write the same.
async function leftover(page, lang, where) {
  if (lang.lang === 'en') return;
  const theirs = (await import(`../../web/lang/${lang.lang}.js`)).default;
  const same = new Set(phrases(theirs));
  const text = await page.eval(readable);
  // A phrase as words of their own, not the start of a longer one ("Person" in "Personne").
  const stands = (p) =>
    new RegExp(
      `(?<![\\p{L}\\p{N}])${p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![\\p{L}\\p{N}])`,
      'u',
    ).test(text);
  const left = [...new Set(phrases(english))].filter((p) => !same.has(p) && stands(p));
  assert.deepEqual(left, [], `${lang.lang}, ${where}`);
}

// The page started: the program's first question on the screen.
const ready = () => document.getElementById('screen').textContent.includes('(y/n)');

const drawnclass = (page) =>
  page.wait(
    () => document.getElementById('class').dataset.drawn !== undefined,
    undefined,
    'the class',
  );

for (const lang of languages) {
  test(`the page in ${lang.lang}, as a browser asking for ${lang.asks} opens it`, async (t) => {
    haslocale(lang.asks);
    const options = { language: lang.asks, viewport: { width: 1280, height: 900 } };
    // The poll: the program's lines as it writes them, the question glossed beside them.
    const page = await open(t, options);
    const output = native(ranked);
    await shows(page, upto(output, 0));
    for (const key of ranked.slice(0, 3)) await page.press(key);
    await shows(page, upto(output, 3));
    assert.deepEqual(
      await page.eval(() => [
        document.documentElement.lang,
        document.documentElement.dir,
        document.getElementById('asked').textContent,
        document.getElementById('gloss').textContent,
        document.getElementById('yes').textContent,
      ]),
      [lang.lang, lang.dir, 'Is 0 older than 4?', lang.gloss, lang.yes],
    );
    await leftover(page, lang, 'the poll');
    await page.eval(() => (document.getElementById('gather').open = true));
    await press(page, '#handout-open');
    await page.wait(() => document.getElementById('handout').open);
    await leftover(page, lang, 'Hand out');
    await page.press('Escape');
    await press(page, '#gather-scan');
    await page.wait(() => document.getElementById('scan-help').textContent !== '');
    await leftover(page, lang, 'the scanner');

    // The results, from a link.
    const results = await open(t, { ...options, url: `${pageurl()}#answers=${ranked}&name=Ana` });
    await results.wait(() => !document.getElementById('results').hidden, undefined, 'results');
    await shows(results, output);
    await leftover(results, lang, 'the results');

    // The class, Present, and the files.
    const shown = await open(t, { ...options, url: `${pageurl()}#class=${ranked},${yes}` });
    await drawnclass(shown);
    await leftover(shown, lang, 'the class');
    const { unzipSync, strFromU8 } = await load('fflate');
    const files = unzipSync((await downloaded(shown, '#download-xlsx')).bytes);
    const sheet = strFromU8(files['xl/worksheets/sheet1.xml']);
    const headers = [...sheet.split('</row>')[0].matchAll(/<t[^>]*>([^<]*)<\/t>/g)].map(
      (m) => m[1],
    );
    const title = /<sheet name="([^"]*)"/.exec(strFromU8(files['xl/workbook.xml']))[1];
    assert.deepEqual([title, ...headers.slice(0, 4)], lang.sheet);
    const csv = (await downloaded(shown, '#download')).bytes.toString('utf8');
    assert.ok(csv.startsWith('\ufeffname,sent by,answers,person 0 old,'), csv.slice(0, 60));
    await press(shown, '#present-open');
    await shown.wait(() => document.getElementById('present').open);
    await leftover(shown, lang, 'Present');
  });
}

// On paper, in every language: the results and the class, as they print.
test(
  'printed, no English word of the page’s own in any language',
  { needs: ['printmedia'] },
  async (t) => {
    for (const lang of languages) {
      haslocale(lang.asks);
      for (const hash of [`#answers=${ranked}&name=Ana`, `#class=${ranked},${yes}`]) {
        const page = await open(t, { language: lang.asks, url: `${pageurl()}${hash}` });
        await page.wait(() => document.querySelectorAll('table tbody tr').length >= 5);
        await page.printmedia();
        await leftover(page, lang, `${hash.slice(0, 8)} on paper`);
        await page.close();
      }
    }
  },
);

// Where each language stands, in the longest (German) and in Arabic, which runs the other way:
// at 320 px nothing scrolls sideways; Present at 1024 by 768 keeps every text 20 px or more and
// in view; and on paper the results and the class each take one page, no word under 8 pt.
const rooms = languages.filter((l) => l.lang === 'de' || l.lang === 'ar');
const ashown = [`#answers=${ranked}&name=Ana`, `#class=${ranked},${yes},${no}`];
for (const lang of rooms) {
  test(`in ${lang.lang}, at 320 px nothing scrolls sideways`, { needs: ['phone'] }, async (t) => {
    haslocale(lang.asks);
    for (const hash of ashown) {
      const viewport = { width: 320, height: 640 };
      const page = await open(t, { language: lang.asks, viewport, url: `${pageurl()}${hash}` });
      await page.wait(() => document.querySelectorAll('table tbody tr').length >= 5);
      const wide = await page.eval(() => document.documentElement.scrollWidth);
      assert.ok(wide <= 320, `${hash}: the page ${wide} px wide`);
      await page.close();
    }
  });

  test(`in ${lang.lang}, Present at 1024 by 768 keeps its type and its words in view`, async (t) => {
    haslocale(lang.asks);
    const viewport = { width: 1024, height: 768 };
    const page = await open(t, { language: lang.asks, viewport, url: `${pageurl()}${ashown[1]}` });
    await drawnclass(page);
    await press(page, '#present-open');
    for (let k = 0; k < 6; k++) {
      await page.wait((n) => !document.getElementById('present-next').disabled || n === 5, k);
      const got = await presented(page);
      assert.deepEqual(got.small, [], `step ${k + 1}: texts under 20 px`);
      assert.deepEqual(got.outside, [], `step ${k + 1}: out of view`);
      const step = got.step;
      if (k < 5) {
        // On by the arrow that points the way the language reads, then by Next.
        if (k === 0) await page.press(lang.dir === 'rtl' ? 'ArrowLeft' : 'ArrowRight');
        else await press(page, '#present-next');
        await page.wait((s) => document.getElementById('present-step').textContent !== s, step);
      }
    }
  });

  test(
    `in ${lang.lang}, printed, the results and the class each take one page, no word under 8 pt`,
    { needs: ['pdf'] },
    async (t) => {
      haslocale(lang.asks);
      for (const hash of ashown) {
        const page = await open(t, { language: lang.asks, url: `${pageurl()}${hash}` });
        await page.wait(() => document.querySelectorAll('table tbody tr').length >= 5);
        for (const paper of ['A4', 'Letter']) {
          const pdf = await page.pdf(paper);
          assert.equal(pages(pdf), 1, `${hash}, ${paper}: pages`);
          // A word's height is its font's from ascent to descent where the PDF holds whole
          // words; Firefox writes Arabic a letter at a time, each as high as its own glyph, so
          // that the type is measured by its Latin words and its numbers.
          const measured = pdfwords(pdf).filter((w) => /[\p{Script=Latin}\d]/u.test(w.text));
          const smallest = Math.min(...measured.map((w) => w.height));
          assert.ok(
            smallest >= 8 * 1.16,
            `${hash}, ${paper}: a word ${(smallest / 1.16).toFixed(1)} pt`,
          );
        }
        await page.close();
      }
    },
  );
}

// A page on a slow network is shown as it comes, before its scripts: in English, with the words
// that the page's switch writes in English, each text, label and title.
test('the page before its scripts: its words in English, as its switch writes them', async (t) => {
  const page = await open(t, { language: 'en-US' });
  await page.wait(ready, undefined, 'the first question');
  for (const lang of ['de', 'en']) {
    await press(page, `#lang [data-lang="${lang}"]`);
    await page.wait((l) => document.documentElement.lang === l, lang, `the page in ${lang}`);
  }
  const [sent, switched] = await page.eval(
    (html) => {
      const words = (doc) =>
        [
          ['[data-t]', (node) => node.textContent],
          ['[data-t-label]', (node) => node.getAttribute('aria-label')],
          ['[data-t-title]', (node) => node.title],
        ].flatMap(([selector, word]) => [...doc.querySelectorAll(selector)].map(word));
      return [words(new DOMParser().parseFromString(html, 'text/html')), words(document)];
    },
    readFileSync(process.env.AGEPOLL_WEB_PAGE, 'utf8'),
  );
  assert.deepEqual(sent, switched);
});

// The switch, by a student whose browser asks for German: the page in French, kept after a
// reload; Hand out, from a teacher's laptop in French, opens the page in French on a phone
// that asks for Arabic; and the student's own link carries no language.
test('the switch kept on the device, and Hand out in the teacher’s language', async (t) => {
  for (const language of ['de-DE', 'ar-EG']) haslocale(language);
  const page = await open(t, { language: 'de-DE' });
  await page.wait(() => document.documentElement.lang === 'de');
  await page.wait(ready, undefined, 'the first question');
  await press(page, '#lang [data-lang="fr"]');
  await page.wait(() => document.documentElement.lang === 'fr');
  await page.reload();
  await page.wait(() => document.getElementById('yes').textContent === 'Oui (y)', undefined, 'fr');

  const address = await served(t, network());
  const laptop = await open(t, { url: address, language: 'en-US' });
  await laptop.wait(ready, undefined, 'the first question');
  await press(laptop, '#lang [data-lang="fr"]');
  await laptop.wait(() => document.documentElement.lang === 'fr', undefined, 'the laptop in fr');
  await laptop.eval(() => (document.getElementById('gather').open = true));
  await press(laptop, '#handout-open');
  const [code] = await windowcodes(laptop);
  assert.equal(code, `${address}#lang=fr`);
  const phone = await open(t, { url: code, language: 'ar-EG' });
  await phone.wait(() => document.documentElement.lang === 'fr', undefined, 'the phone in fr');
  for (const key of ranked) await phone.press(key);
  await phone.wait(() => !document.getElementById('results').hidden, undefined, 'results');
  const link = await phone.eval(() => document.getElementById('written').value);
  assert.ok(!link.includes('lang='), link);
});

// A teacher's own language, as a teacher makes it: the English words downloaded, translated and
// pasted back; one with a key missing and a placeholder lost is refused, saying which; a whole
// one is the page's language, offered by the switch beside the seven and kept after a reload.
test("a teacher's own language, from the English words, kept on the device", async (t) => {
  const page = await open(t, { language: 'en-US' });
  await page.wait(ready, undefined, 'the first question');
  await page.eval(() => {
    document.getElementById('gather').open = true;
    document.getElementById('teach').open = true;
  });
  const { name, bytes } = await downloaded(page, '#teach-english');
  const template = JSON.parse(bytes.toString('utf8'));
  assert.equal(name, 'agepoll-words.json');
  assert.deepEqual([template.lang, template.name, template.dir], ['en', 'English', 'ltr']);
  // Portuguese, each word marked as translated; the console's keys and Yes as a teacher writes.
  const words = Object.fromEntries(
    Object.entries(template.words).map(([key, text]) => [
      key,
      typeof text === 'object'
        ? Object.fromEntries(Object.entries(text).map(([form, s]) => [form, `pt ${s}`]))
        : `pt ${text}`,
    ]),
  );
  words.yes = 'Sim (y)';
  const given = async (catalogue) => {
    await page.eval(
      (text) => (document.getElementById('teach-words').value = text),
      JSON.stringify(catalogue),
    );
    await press(page, '#teach-use');
  };
  const lacking = { ...words };
  delete lacking.add;
  await given({
    lang: 'pt',
    name: 'Português',
    dir: 'ltr',
    words: { ...lacking, counted: '{count}' },
  });
  await page.wait(() => document.getElementById('teach-said').textContent !== '');
  assert.equal(
    await page.text('#teach-said'),
    'The page cannot use these words: 1 key is missing: add; counted must keep count, questions',
  );
  assert.equal(await page.eval(() => document.documentElement.lang), 'en');
  await given({ lang: 'pt', name: 'Português', dir: 'ltr', words });
  await page.wait(() => document.documentElement.lang === 'pt', undefined, 'the page in pt');
  assert.equal(await page.text('#yes'), 'Sim (y)');
  assert.equal(
    await page.text('#teach-said'),
    'pt The page reads in Português now, on this computer.',
  );
  await page.reload();
  await page.wait(
    () => document.getElementById('yes').textContent === 'Sim (y)',
    undefined,
    'kept',
  );
  assert.deepEqual(
    await page.eval(() => [...document.querySelectorAll('#lang button')].map((b) => b.textContent)),
    ['English', 'Deutsch', 'Français', 'Español', 'Italiano', 'Nederlands', 'العربية', 'Português'],
  );
});

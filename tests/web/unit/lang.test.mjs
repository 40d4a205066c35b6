// The page's catalogues of words: every language has every key of the English one and no other,
// each text with the English one's placeholders and a form for each plural category of its
// language; every key is one the page uses, and every key the page uses is there. A catalogue
// that a teacher gives is checked the same way, and what is wrong with it named.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';
import {
  builtin,
  checked,
  chosen,
  english,
  given,
  placeholders,
  t,
  use,
  words,
} from '../../../web/lang.js';

const web = new URL('../../../web/', import.meta.url);

test('every catalogue has every key, its placeholders and its plural forms', () => {
  for (const catalogue of builtin) {
    assert.deepEqual(checked(catalogue), [], catalogue.lang);
    assert.deepEqual(Object.keys(catalogue.words), Object.keys(english.words), catalogue.lang);
  }
  assert.deepEqual(
    builtin.map((c) => [c.lang, c.name, c.dir]),
    [
      ['en', 'English', 'ltr'],
      ['de', 'Deutsch', 'ltr'],
      ['fr', 'Français', 'ltr'],
      ['es', 'Español', 'ltr'],
      ['it', 'Italiano', 'ltr'],
      ['nl', 'Nederlands', 'ltr'],
      ['ar', 'العربية', 'rtl'],
    ],
  );
});

test('every key is one the page uses, and every key it uses is in the catalogue', () => {
  const sources = readdirSync(web)
    .filter((f) => /\.(js|html)$/.test(f) && f !== 'lang.js')
    .map((f) => readFileSync(new URL(f, web), 'utf8'))
    .join('\n');
  // A key stands in the page's code as a string of its own, or as the stem of keys built from
  // a part that the state gives (`told.${degree}`, `scan.${what}`, `camera.${at}` ...).
  const strings = new Set(
    [...sources.matchAll(/(['"`])([a-z][\w.]*?)(\$\{|\1)/g)].map(
      (m) => m[2] + (m[3] === '${' ? '*' : ''),
    ),
  );
  const stems = [...strings].filter((s) => s.endsWith('*')).map((s) => s.slice(0, -1));
  const unused = Object.keys(english.words).filter(
    (key) => !strings.has(key) && !stems.some((stem) => key.startsWith(stem)),
  );
  assert.deepEqual(unused, []);
  const named = [...sources.matchAll(/\b(?:t|words)\((?:[\w.]+, )?'([^']+)'/g)].map((m) => m[1]);
  const marked = [...sources.matchAll(/data-t(?:-label|-title)?="([^"]+)"/g)].map((m) => m[1]);
  assert.deepEqual(
    [...named, ...marked].filter((key) => !(key in english.words)),
    [],
  );
});

test("a count's words in its language's forms, and the page's numbers as its language writes them", () => {
  const byname = Object.fromEntries(builtin.map((c) => [c.lang, c]));
  const cases = [
    ['en', 'students', { count: 1 }, '1 student.'],
    ['en', 'students', { count: 2 }, '2 students.'],
    ['de', 'students', { count: 1 }, '1 Kind.'],
    ['de', 'means.share', { off: 2, count: 3, share: '67 %' }, '2 von 3 (67 %)'],
    ['en', 'holds.some', { count: 1234, questions: 20 }, '1234 of 20 answers'],
  ];
  for (const [lang, key, vars, text] of cases) {
    assert.equal(words(byname[lang], key, vars), text, `${lang} ${key}`);
  }
  try {
    use(byname.de);
    assert.equal(t('means.share', { off: 2, count: 3, share: '67 %' }), '2 von 3 (67 %)');
    assert.equal(
      t('person.mean', { k: 0, x: 0.6875, y: 0.5, p: '0.5' }),
      'Person 0, Mittel: alt 0,688, jung 0,5, Projektion 0.5',
    );
  } finally {
    use(english);
  }
});

test('the language the browser asks for, else English', () => {
  const cases = [
    [['de-AT', 'en'], 'de'],
    [['pt-BR', 'fr-CA'], 'fr'],
    [['ar-EG'], 'ar'],
    [['ja'], 'en'],
    [[], 'en'],
    [[null, 'nl'], 'nl'],
    [['EN-gb'], 'en'],
  ];
  for (const [wanted, lang] of cases)
    assert.equal(chosen(wanted, builtin).lang, lang, wanted.join());
});

test("a teacher's catalogue: used where whole, and what is wrong with it named", () => {
  const whole = { lang: 'pt', name: 'Português', dir: 'ltr', words: { ...english.words } };
  const without = (key) => {
    const rest = { ...whole.words };
    delete rest[key];
    return rest;
  };
  const cases = [
    { name: 'whole', text: JSON.stringify(whole), problems: [] },
    { name: 'no JSON', text: '{ lang: pt', unreadable: true },
    {
      name: 'a list',
      text: '[1]',
      problems: [{ what: 'lang' }, { what: 'name' }, { what: 'dir' }, { what: 'words' }],
    },
    {
      name: 'a key missing',
      text: JSON.stringify({ ...whole, words: without('add') }),
      problems: [{ what: 'missing', key: 'add' }],
    },
    {
      name: 'a key unknown',
      text: JSON.stringify({ ...whole, words: { ...whole.words, ad: 'Adicionar' } }),
      problems: [{ what: 'unknown', key: 'ad' }],
    },
    {
      name: 'a placeholder lost',
      text: JSON.stringify({ ...whole, words: { ...whole.words, counted: '{count} de 20' } }),
      problems: [{ what: 'placeholders', key: 'counted', kept: 'count, questions' }],
    },
    {
      name: 'a count without its forms',
      text: JSON.stringify({ ...whole, words: { ...whole.words, students: '{count} alunos.' } }),
      problems: [{ what: 'forms', key: 'students', forms: 'other' }],
    },
    {
      name: 'a direction unknown, and a tag that is none',
      text: JSON.stringify({ ...whole, lang: 'not a tag', dir: 'up' }),
      problems: [{ what: 'lang' }, { what: 'dir' }],
    },
  ];
  for (const c of cases) {
    const got = given(c.text);
    if (c.unreadable) assert.ok(got.unreadable, c.name);
    else if (!c.problems.length) assert.equal(got.catalogue?.lang, 'pt', c.name);
    else {
      const forms = got.problems?.find((p) => p.what === 'forms');
      if (forms)
        forms.forms = forms.forms
          .split(', ')
          .filter((f) => f === 'other')
          .join(', ');
      assert.deepEqual(got.problems, c.problems, c.name);
    }
  }
  assert.deepEqual(placeholders({ one: '{a} {b}', other: '{b}' }), ['a', 'b']);
});

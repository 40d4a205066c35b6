// The page's own words in the language it is read in: a catalogue a language, keyed by meaning,
// its texts with {placeholders}; a count's words in the forms its language has for it; and the
// page's own numbers and moments as that language writes them. The program's lines and degrees
// are not the page's: they stay as the program writes them, whatever the language.
import ar from './lang/ar.js';
import de from './lang/de.js';
import en from './lang/en.js';
import es from './lang/es.js';
import fr from './lang/fr.js';
import it from './lang/it.js';
import nl from './lang/nl.js';

// The languages that the page comes with, in the order the switch offers them.
export const builtin = [en, de, fr, es, it, nl, ar];

// A catalogue: `lang`, its language's tag; `name`, the language's own name for itself; `dir`,
// 'ltr' or 'rtl'; `locale`, the tag its numbers and moments are written by; and `words`.
let current = en;
let made = {}; // the language's plural rules and formats, each made when first asked for
let readied = null; // the language whose rules and formats are made while the page is idle

// The language of `catalogue` the one that the page's words are in from now on.
export function use(catalogue) {
  if (catalogue === current) return;
  current = catalogue;
  made = {};
}
export const using = () => current;

// Each of the language's plural rules and formats, made once: making one takes a phone tens of
// milliseconds, which neither the page's start nor the first view to need one (a class's means,
// on a slow Chromebook) waits for. Once the page has shown what it opened to, each is made while
// it is idle, one a task (effects.js), but not while `held()`: while a class's students are run,
// when the page keeps its turn between their runs for its progress.
const idle = (run) => (globalThis.requestIdleCallback ?? setTimeout)(run);
export function ready(held) {
  if (readied === current) return;
  const language = (readied = current);
  const next = () => {
    const kind = Object.keys(kinds).find((k) => !made[k]);
    if (kind && language === current) {
      idle(() => {
        if (language !== current) return; // another language's to make now
        if (!held()) formed(kind);
        next();
      });
    }
  };
  next();
}
const kinds = {
  rules: (locale) => new Intl.PluralRules(locale),
  // A mean as the class's table gives it: at most three decimals, no grouping.
  number: (locale) =>
    new Intl.NumberFormat(locale, { maximumFractionDigits: 3, useGrouping: false }),
  // A length of thousands of characters, grouped to be read.
  large: (locale) => new Intl.NumberFormat(locale),
  percent: (locale) => new Intl.NumberFormat(locale, { style: 'percent' }),
  moment: (locale) =>
    new Intl.DateTimeFormat(locale, {
      day: 'numeric',
      month: 'short',
      year: 'numeric',
      hour: '2-digit',
      minute: '2-digit',
      second: '2-digit',
      hourCycle: 'h23',
    }),
  list: (locale) => new Intl.ListFormat(locale, { type: 'conjunction' }),
};
const formed = (kind) => (made[kind] ??= kinds[kind](current.locale));

// The page's own numbers, as its language writes them: a count or a mean, a count in the digits
// that the program's degrees beside it are written in; a large count; a share of one; and a
// moment of this computer's clock, in ms. A degree of the program's is a string as it printed
// it, and stays so.
export const number = (v) => (Number.isSafeInteger(v) ? String(v) : formed('number').format(v));
export const large = (v) => formed('large').format(v);
export const percent = (share) => formed('percent').format(share);
export const when = (ms) => formed('moment').format(new Date(ms));

// The text of `key` in the language, its {placeholders} filled from `vars`: a number as the
// language writes it, anything else as it is. A text that takes a count, `vars.count`, has a
// form for each of its language's plural categories.
export const t = (key, vars = {}) => words(current, key, vars);

// The same in the language of `catalogue`: the English words where it has none.
export function words(catalogue, key, vars = {}) {
  let text = catalogue.words[key] ?? en.words[key];
  if (text === undefined) throw new Error(`no words for ${key}`);
  if (typeof text === 'object') {
    const plural = catalogue === current ? formed('rules') : kinds.rules(catalogue.locale);
    text = text[plural.select(vars.count)] ?? text.other;
  }
  return text.replace(/\{(\w+)\}/g, (whole, name) => {
    const value = vars[name];
    if (value === undefined) return whole;
    return typeof value === 'number' ? number(value) : String(value);
  });
}

// Names or phrases one after another, as the language lists them: "Ana and Ben".
export const and = (items) => formed('list').format(items);
// Items told one by one, each a phrase of its own.
export const each = (items) => items.join(t('list.sep'));

// The placeholders of a text, or of every form of one that takes a count, in order of name.
export const placeholders = (text) =>
  [
    ...new Set(
      (typeof text === 'object' ? Object.values(text) : [text]).flatMap((form) =>
        [...String(form).matchAll(/\{(\w+)\}/g)].map((m) => m[1]),
      ),
    ),
  ].sort();

// What is wrong with a catalogue that a teacher gives, against the English one: its keys
// missing, those unknown, those whose placeholders differ, the forms a count needs, and whether
// its tag, name and direction are there; none of them where it is whole.
export function checked(catalogue) {
  const problems = [];
  if (!catalogue || typeof catalogue !== 'object') return [{ what: 'shape' }];
  const { lang, name, dir, words } = catalogue;
  const tag = (() => {
    try {
      return Intl.getCanonicalLocales(lang)[0];
    } catch {
      return null;
    }
  })();
  if (typeof lang !== 'string' || !tag) problems.push({ what: 'lang' });
  if (typeof name !== 'string' || !name.trim()) problems.push({ what: 'name' });
  if (dir !== 'ltr' && dir !== 'rtl') problems.push({ what: 'dir' });
  if (!words || typeof words !== 'object') return [...problems, { what: 'words' }];
  // The forms that the counts a page shows take, up to a class's thousand: French's "many",
  // for millions, is not among them.
  const rule = tag ? new Intl.PluralRules(tag) : null;
  const categories = [...new Set(Array.from({ length: 1001 }, (_, n) => rule?.select(n)))].filter(
    Boolean,
  );
  for (const [key, english] of Object.entries(en.words)) {
    const text = words[key];
    if (text === undefined) problems.push({ what: 'missing', key });
    else if (typeof english === 'object') {
      const forms = text && typeof text === 'object' ? text : null;
      const lacking = forms ? categories.filter((c) => typeof forms[c] !== 'string') : ['other'];
      if (lacking.length) problems.push({ what: 'forms', key, forms: lacking.join(', ') });
    } else if (typeof text !== 'string') problems.push({ what: 'missing', key });
    // A text that takes a count may show it or not, in any of its forms.
    const own = (words) =>
      placeholders(words).filter((p) => typeof english !== 'object' || p !== 'count');
    if (text !== undefined && own(text).join() !== own(english).join()) {
      problems.push({ what: 'placeholders', key, kept: placeholders(english).join(', ') });
    }
  }
  for (const key of Object.keys(words)) {
    if (!(key in en.words)) problems.push({ what: 'unknown', key });
  }
  return problems;
}

// A catalogue as a teacher gives it, in JSON: `{ catalogue }`, ready to use, where it is whole;
// else `{ unreadable }`, why it is no JSON, or `{ problems }`, what is wrong with it.
export function given(text) {
  let catalogue;
  try {
    catalogue = JSON.parse(text);
  } catch (error) {
    return { unreadable: error.message };
  }
  const problems = checked(catalogue);
  if (problems.length) return { problems };
  const { lang, name, dir, words } = catalogue;
  return { catalogue: { lang, name, dir, locale: lang, words } };
}

// The catalogue of `lang` among `offered`, or of the first of `wanted` (as navigator.languages
// gives them) that one of them speaks, by its whole tag or its language alone; else English.
export function chosen(wanted, offered) {
  for (const tag of wanted) {
    if (typeof tag !== 'string') continue;
    const lower = tag.toLowerCase();
    const found =
      offered.find((c) => c.lang.toLowerCase() === lower) ??
      offered.find((c) => c.lang.toLowerCase().split('-')[0] === lower.split('-')[0]);
    if (found) return found;
  }
  return en;
}

export { en as english };

// The teacher's foot of the poll: Hand out, the students' codes scanned, and the class's links
// pasted to show the class, where a paste with no link is said to be so by its box. Its
// intents: `handout()`, `scan('gather')`, `gather(text)`, `text` the paste to read as a class's
// links, and `edited('links')`.
import { pastebox } from './pastebox.js';
import { nolink } from './classwords.js';
import { english, t } from './lang.js';
import { save } from './dom.js';

export function gather(section, { handout, scan, gather: show, edited, teach }) {
  const find = (id) => section.querySelector(`#${id}`);
  const box = pastebox(find('links'), {
    note: find('links-held'),
    error: find('links-error'),
    reader: () => t('show'),
    edited: () => edited('links'),
  });
  const [opener, scanner] = [find('handout-open'), find('gather-scan')];
  opener.addEventListener('click', handout);
  scanner.addEventListener('click', () => scan('gather'));
  find('show-class').addEventListener('click', () => show(box.text()));
  // A teacher's own language: the English words to translate, as a file, and the translation
  // pasted back.
  const [words, said] = [find('teach-words'), find('teach-said')];
  find('teach-english').addEventListener('click', () => {
    const { lang, name, dir, words: all } = english;
    save(
      'agepoll-words.json',
      'application/json',
      `${JSON.stringify({ lang, name, dir, words: all }, null, 2)}\n`,
    );
  });
  find('teach-use').addEventListener('click', () => teach(words.value));

  // Shown beside a poll, not a class; `unfound`, a paste with no link in its box; `taught`, what
  // became of the last words a teacher gave.
  function draw(shown, unfound, taught) {
    section.hidden = !shown;
    box.wrong(unfound?.box === 'links' ? nolink(unfound.seen) : '');
    said.textContent = taughtwords(taught);
  }

  // Hand out, the scanner's control, or the box.
  const focus = (what) =>
    what === 'links' ? box.focus() : (what === 'gather-scan' ? scanner : opener).focus();

  return { draw, focus };
}

// What became of a teacher's words: in use, or what is wrong with them, each problem told.
function taughtwords(taught) {
  if (!taught) return '';
  if (taught.used) return t('teach.used', { name: taught.used });
  if (taught.unreadable) return t('teach.unreadable', { why: taught.unreadable });
  const keys = (what) => taught.problems.filter((p) => p.what === what).map((p) => p.key);
  const told = [];
  for (const what of ['shape', 'lang', 'name', 'dir', 'words']) {
    if (taught.problems.some((p) => p.what === what)) told.push(t(`teach.${what}`));
  }
  for (const what of ['missing', 'unknown']) {
    const found = keys(what);
    if (found.length)
      told.push(t(`teach.${what}`, { count: found.length, keys: found.join(', ') }));
  }
  for (const p of taught.problems.filter((q) => q.what === 'placeholders' || q.what === 'forms')) {
    told.push(t(`teach.${p.what}`, p));
  }
  return t('teach.wrong', { problems: told.join(t('list.sep')) });
}

// What the class view says of the class in numbers, in the page's language: of the links it was
// given, of those it left out or replaced, of a paste that held no link; and its table of means.
import { grouped } from './groups.js';
import { and, each, number, percent, t, when } from './lang.js';
import { finished, nameof } from './tally.js';

// What a link left out holds of a poll of `questions`; and the link as the teacher can ask its
// student again: their name, and what it holds.
export const holds = ({ letters, decodable, failed }, questions) =>
  failed
    ? t('holds.failed')
    : !decodable
      ? t('holds.undecodable')
      : letters.length
        ? t('holds.some', { count: letters.length, questions })
        : t('holds.none');
export const leftout = (run, questions) =>
  nameof(run)
    ? t('named.what', { name: nameof(run), what: holds(run, questions) })
    : holds(run, questions);

// The links of one student that were replaced, in words: "Ana Lima, of 24 Dec 2026, 10:19:22,
// by the one of 24 Dec 2026, 10:25:03", or "Eve (2 links)" where they have no moments.
function replacing(group) {
  const { by } = group[0];
  const name = nameof(by);
  const times = group.map(({ run }) => finished(run));
  if (finished(by) === null || times.includes(null)) {
    return group.length > 1 ? t('named.links', { name, count: group.length }) : name;
  }
  return t('replaced.when', { name, times: and(times.map(when)), when: when(finished(by)) });
}

// What the view says of a class of `questions` each: how many links were shown of how many (and
// why no more: `full`, the address could hold no more), how many students counted, whose earlier
// links were replaced by their later ones, which names read from words came with more than one
// link, which quoted links were given to their authors, which links were left out, those alike
// once with their number; and of the paste (`seen`), the links the class held already and the
// link-protection addresses that held no answers.
export function remarks(
  { counted, replaced, left, twice, quoted, unplaced = 0, owners },
  { listed: count, of, full, questions, seen = {} },
) {
  const lines = [];
  if (of > count) lines.push(t(full ? 'remark.full' : 'remark.first', { count, of }));
  lines.push(t('students', { count: counted.length }));
  if (replaced.length) {
    const students = grouped(replaced, (r) => owners.get(r.run));
    lines.push(
      t('remark.replaced', { count: replaced.length, list: each(students.map(replacing)) }),
    );
  }
  const [worded, typed] = [twice.filter((t) => !t.senders), twice.filter((t) => t.senders)];
  for (const [key, list] of [
    ['remark.worded', worded],
    ['remark.senders', typed],
  ]) {
    if (!list.length) continue;
    lines.push(
      t(key, {
        count: list.length,
        links: list.reduce((n, g) => n + g.count, 0),
        list: each(list.map((g) => t('named.links', { name: g.name, count: g.count }))),
      }),
    );
  }
  if (unplaced) lines.push(t('remark.unplaced', { count: unplaced }));
  if (quoted.length) {
    const names = [...new Set(quoted.map(nameof))];
    lines.push(t('remark.quoted', { count: quoted.length, names: each(names) }));
  }
  if (left.length) {
    const all = grouped(left, (run) => leftout(run, questions)).map((group) => {
      const what = leftout(group[0], questions);
      return group.length > 1 ? t('named.links', { name: what, count: group.length }) : what;
    });
    lines.push(t('remark.left', { count: left.length, questions, list: each(all) }));
  }
  if (seen.again) lines.push(t('remark.again', { count: seen.again }));
  if (seen.wrapped) lines.push(t('remark.wrapped', { count: seen.wrapped }));
  return lines.join(' ');
}

// What the view says where a paste held no link of the page at all: what it saw instead.
export function nolink({ lines, addresses }) {
  if (!lines) return t('nolink.empty');
  const some = addresses ? t('nolink.addresses', { count: addresses }) : '';
  return t('nolink.lines', { count: lines, addresses: some });
}

// The table's columns, and its rows: each person's means, and how many of the students put it
// off the scale, as a share of them all, in the page's language.
export const meancolumns = () =>
  ['person', 'means.old', 'means.young', 'means.projection', 'means.off'].map((key) => t(key));
export const meanrows = ({ persons, counted }) =>
  persons.map(({ mean: m, off }, k) => [
    number(k),
    number(m.x),
    number(m.y),
    number(m.projection),
    t('means.share', { off, count: counted.length, share: percent(off / counted.length) }),
  ]);

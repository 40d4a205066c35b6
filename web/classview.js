// The class view: where the class put each person, drawn from the degrees the program holds at
// each student's run's end, its means and counts, and each student's name and answers as a link;
// Present, late links added, a student taken out, the class kept as a spreadsheet, and a poll
// of one's own. Its intents: `present()`, `add(read)`, `read` the late links that its box held,
// `remove(run)` and `own()`.
import { meancolumns, meanrows, nolink, remarks } from './classwords.js';
import { nameof, sentby } from './tally.js';
import { localaddress, polladdress } from './links.js';
import { large, t, using } from './lang.js';
import { largest, layouts, person } from './person.js';
import { csv, csvname } from './csv.js';
import { celllength } from './sheet.js';
import { fill, placed, save, say, tablehead, tablerow } from './dom.js';
import { slices, turn } from './later.js';
import { pastebox } from './pastebox.js';

const xlsxtype = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

// Whom Add added: their names, and how many links without one.
function addedwords(names) {
  const nameless = names.filter((n) => n === null).length;
  return [
    ...names.filter((n) => n !== null),
    ...(nameless ? [t('nameless', { count: nameless })] : []),
  ].join(', ');
}

export function classview(section, { present, add, remove, own, scan, edited }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [title, said, status, squares, caption, rows, students, opener, saver, sheeter] = [
    'class-title',
    'class-said',
    'class-status',
    'class-squares',
    'class-caption',
    'class-rows',
    'students',
    'present-open',
    'download',
    'download-xlsx',
  ].map(find);
  const keephere = find('keep-here');
  const more = pastebox(find('more'), {
    note: find('more-held'),
    error: find('more-error'),
    reader: () => t('add'),
    edited: () => edited('more'),
  });
  let head = null; // the table's head, in the language of its words
  opener.addEventListener('click', present);
  saver.addEventListener('click', () =>
    save(csvname, 'text/csv', csv(drawn, drawn.persons.length)),
  );
  // The workbook's writer and its zip are the page's only when first asked for: a poll's start
  // need not wait for them.
  sheeter.addEventListener('click', () => {
    const shown = drawn;
    import('./xlsx.js').then(({ xlsx, xlsxname }) =>
      save(xlsxname, xlsxtype, xlsx(shown, shown.persons.length, using())),
    );
  });
  find('own').addEventListener('click', own);
  find('class-scan').addEventListener('click', () => scan('class'));
  find('add').addEventListener('click', () => more.links(were).then(add));
  let were = []; // the students of the class shown
  let drawn = null; // the class in numbers shown
  let spoken = null; // the language it is shown in
  let removing = null; // where in the list of students one was taken out from
  let listed = []; // the students that the list shows, each by its place
  let listing = 0; // each list's number: one that a later list overtook is dropped
  let refocus = false; // the focus asked for in the list, while it is being drawn
  students.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    removing = Number(button.dataset.at);
    remove(listed[removing]);
  });

  // A student's line: their name and sender, where the paste gave them, their link, and Remove.
  function line(run, k, href) {
    const { raw } = run;
    const li = document.createElement('li');
    const who = nameof(run);
    const by = who && sentby(run);
    if (who) {
      // Each name isolated, so that whatever direction its letters run in, what stands beside
      // it stays in place.
      li.append(
        Object.assign(document.createElement('bdi'), { className: 'name', textContent: who }),
      );
      if (by) {
        const sender = Object.assign(document.createElement('span'), { className: 'sender' });
        sender.append(
          ...placed(t('sent.by'), () =>
            Object.assign(document.createElement('bdi'), { textContent: by }),
          ),
        );
        li.append(sender);
      }
      li.append(' ');
    }
    const a = document.createElement('a');
    a.href = polladdress(href, raw, { name: run.own, at: run.at });
    a.textContent = raw;
    a.dir = 'ltr';
    // Named by whose answers it holds, as a reader says it by Tab; its letters stay in view.
    a.setAttribute(
      'aria-label',
      who
        ? by
          ? t('link.sent', { name: who, sender: by })
          : t('link.named', { name: who })
        : t('link.nameless'),
    );
    const out = Object.assign(document.createElement('button'), {
      type: 'button',
      className: 'remove',
      textContent: t('remove'),
    });
    out.dataset.at = k;
    out.setAttribute(
      'aria-label',
      who ? t('remove.named', { name: who }) : t('remove.link', { link: raw }),
    );

    li.append(a, ' ', out);
    return li;
  }

  // The list of a class's students, built in slices between which the page has its turn, so that
  // drawing a large class holds no task long; it takes the place of the last list once whole.
  async function list(counted, href, all) {
    const mine = ++listing;
    const children = document.createDocumentFragment();
    await turn();
    const slice = slices();
    for (const [k, run] of counted.entries()) {
      await slice();
      if (mine !== listing) return;
      children.append(line(run, k, href));
    }
    if (mine !== listing) return;
    students.replaceChildren(children);
    listed = counted;
    section.dataset.drawn = String(all.length); // for whoever waits for the view
    if (refocus) focus('students');
    refocus = false;
  }

  // `shown`: the class shown, none to hide the view; `questions`, the poll's; `href`, the page's
  // address, from which a student's link replays their answers.
  // `unfound`: a paste with no link, said by the box it came in.
  function draw(shown, questions, href, unfound) {
    section.hidden = !shown;
    if (!shown || shown.tallied !== drawn) listing++; // the list under way is not this one's
    if (!shown) return;
    more.wrong(unfound?.box === 'more' ? nolink(unfound.seen) : '');
    const { tallied, students: all, of, full, seen } = shown;
    were = all;
    if (!tallied) {
      drawn = null;
      delete section.dataset.drawn;
      status.textContent = t('running', { count: all.length, done: shown.runs.length });
      opener.hidden = saver.hidden = sheeter.hidden = true;
      return;
    }
    if (tallied === drawn && spoken === using()) return;
    if (spoken !== using()) {
      head?.remove();
      head = tablehead(meancolumns());
      rows.before(head);
    }
    drawn = tallied;
    spoken = using();
    const { counted, persons } = tallied;
    // A name or a sender longer than a spreadsheet's cell holds is cut in the workbook, and
    // said so here.
    const cut = counted.filter((r) =>
      [nameof(r), sentby(r)].some((n) => (n ?? '').length > celllength),
    ).length;
    // Said: what changed, and the count; the remarks stand in the status, to read.
    const { removed } = shown;
    const change = removed
      ? nameof(removed)
        ? `${t('change.removed', { name: nameof(removed) })} `
        : `${t('change.removedlink', { link: removed.raw })} `
      : shown.added?.length
        ? `${t('change.added', { names: addedwords(shown.added) })} `
        : '';
    const nothing = shown.added?.length === 0 ? `${t('change.nothing')} ` : '';
    say(said, `${change || nothing}${t('students', { count: counted.length })}`);
    status.textContent =
      change +
      remarks(tallied, { listed: all.length, of, full, questions, seen: seen ?? {} }) +
      (cut ? ` ${t('cut', { count: cut, chars: large(celllength) })}` : '');

    section.classList.toggle('empty', !counted.length);
    opener.hidden = saver.hidden = sheeter.hidden = !counted.length;
    const peak = largest(persons);
    fill(squares, persons, (p, k) => {
      const li = document.createElement('li'); // one square at a time, to a screen reader
      li.append(person(k, p, peak, layouts.grid));
      return li;
    });
    caption.textContent = t('class.caption', { count: counted.length });
    fill(rows, meanrows(tallied), tablerow);
    // At a network address a browser may block the page's downloads, as it does Chromium's: the
    // way to the same class at this computer's own name, where they are let through.
    keephere.hidden = window.isSecureContext || !counted.length;
    if (!keephere.hidden) {
      keephere.replaceChildren(
        ...placed(t('keep.here'), () =>
          Object.assign(document.createElement('a'), {
            href: localaddress(href, all),
            textContent: t('keep.link'),
          }),
        ),
      );
    }
    list(counted, href, all);
  }

  // The view's heading, its Present, or after a student was taken out, the Remove in their
  // place, or else the list's summary.
  function focus(what) {
    if (what === 'more') return more.focus();
    if (what === 'present-open') return opener.focus();
    if (what === 'class-scan') return find('class-scan').focus();
    if (what !== 'students') return title.focus();
    if (drawn && listed !== drawn.counted) {
      refocus = true; // once the list is drawn
      return;
    }
    const buttons = students.querySelectorAll('button');
    (buttons[Math.min(removing, buttons.length - 1)] ?? find('students-title')).focus();
  }

  return { draw, focus, empty: () => more.clear() };
}

// The class view: where the class put each person, drawn from the degrees the program holds at
// each student's run's end, its means and counts, and each student's name and answers as a link;
// Present, late links added, the class kept as a spreadsheet, and a poll of one's own. Its
// intents: `present()`, `add(text)` and `own()`.
import { meancolumns, meanrows, plural, said } from './tally.js';
import { largest, layouts, person } from './person.js';
import { csv, csvname } from './csv.js';
import { fill, save, tablehead, tablerow } from './dom.js';
import { pastebox } from './pastebox.js';

export function classview(section, { present, add, own }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [title, status, squares, caption, rows, students, opener, saver] = [
    'class-title',
    'class-status',
    'class-squares',
    'class-caption',
    'class-rows',
    'students',
    'present-open',
    'download',
  ].map(find);
  const more = pastebox(find('more'), find('more-held'), 'Add');
  rows.before(tablehead(meancolumns));
  opener.addEventListener('click', present);
  saver.addEventListener('click', () =>
    save(csvname, 'text/csv', csv(drawn, drawn.persons.length)),
  );
  find('own').addEventListener('click', own);
  find('add').addEventListener('click', () => {
    add(more.text());
    more.clear();
  });
  let drawn = null; // the class in numbers shown

  // `shown`: the class shown, none to hide the view; `questions`, the poll's; `link(raw)`, the
  // address that replays a student's answers.
  function draw(shown, questions, link) {
    section.hidden = !shown;
    if (!shown) return;
    const { tallied, students: all, of, full } = shown;
    if (!tallied) {
      drawn = null;
      delete section.dataset.drawn;
      status.textContent = `Running ${plural(all.length, 'link', 'links')} through the program.`;
      opener.hidden = saver.hidden = true;
      return;
    }
    if (tallied === drawn) return;
    drawn = tallied;
    const { counted, persons } = tallied;
    status.textContent = said(tallied, { shown: all.length, of, full, questions });
    section.classList.toggle('empty', !counted.length);
    opener.hidden = saver.hidden = !counted.length;
    fill(students, counted, ({ raw, name }) => {
      const li = document.createElement('li');
      if (name) {
        const who = document.createElement('span');
        who.className = 'name';
        who.textContent = name;
        li.append(who, ' ');
      }
      const a = document.createElement('a');
      a.href = link(raw);
      a.textContent = raw;
      li.append(a);
      return li;
    });
    const most = largest(persons);
    fill(squares, persons, (p, k) => person(k, p, most, layouts.grid));
    caption.textContent =
      `Each person's means over the class of ${counted.length}, and how ` +
      'many students put it off the scale (old + young not 1: their answers on it contradict)';
    fill(rows, meanrows(tallied), tablerow);
    section.dataset.drawn = String(all.length); // for whoever waits for the view
  }

  // The view's heading, or its Present.
  const focus = (what) => (what === 'present-open' ? opener : title).focus();

  return { draw, focus };
}

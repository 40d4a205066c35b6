// The class view: where the class put each person, drawn from the degrees the program holds at
// each student's run's end, its means and counts, and each student's name and answers as a link.
import { rows as meanrows, plural, said } from './tally.js';
import { largest, layouts, person } from './person.js';
import { tablerow } from './dom.js';

export function classview(section) {
  const find = (id) => section.querySelector(`#${id}`);
  const [status, squares, caption, rows, students] =
    ['class-status', 'class-squares', 'class-caption', 'class-rows', 'students'].map(find);

  // While the students' answers run.
  function running(count) {
    delete section.dataset.drawn;
    status.textContent = `Running ${plural(count, 'link', 'links')} through the program.`;
  }

  // `tallied`: the class in numbers, from `shown` links of `of` pasted; `link(raw)` the
  // address that replays a student's answers.
  function draw(tallied, shown, of, link) {
    const { counted, persons } = tallied;
    status.textContent = said(tallied, shown, of);
    section.classList.toggle('empty', !counted.length);
    students.replaceChildren(...counted.map(({ raw, name }) => {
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
    }));
    const most = largest(persons);
    squares.replaceChildren(...persons.map((p, k) => person(k, p, most, layouts.grid)));
    caption.textContent = `Each person's means over the class of ${counted.length}, and how ` +
      "many students put it off the scale (old + young not 1: their answers on it contradict)";
    rows.replaceChildren(...meanrows(tallied).map(tablerow));
    section.dataset.drawn = String(shown); // for whoever waits for the view
  }

  return { running, draw, focus: () => section.querySelector('h2').focus() };
}

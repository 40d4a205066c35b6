// The class view: where the class put each person, drawn from the degrees the program holds at
// each student's run's end, its means and counts, and each student's answers as a link.
import { rows as meanrows, plural, decimals, said } from './tally.js';
import { square as axes, svgel as el, tablerow } from './dom.js';

// One square for a person: its title, a disc for each place the students put it, its area
// growing with their number from a radius of 4 to 14, and a cross at the class's mean.
const side = 200, left = 84, top = 48;
const at = (x, y) => [left + x * side, top + (1 - y) * side];
function square(k, { places, mean: m }, largest) {
  const svg = el('svg', { viewBox: `0 0 ${left + side + 24} ${top + side + 76}`, role: 'img',
                          'aria-label': `Person ${k}` });
  const [x0] = at(0, 0), [x1] = at(1, 1);
  svg.append(el('text', { class: 'axis', x: (x0 + x1) / 2, y: 26, 'text-anchor': 'middle' },
                `Person ${k}`));
  axes(svg, at, { ticks: [0, 0.5, 1], tick: [38, 24], title: [68, 66] });
  for (const { x, y, count } of places) {
    const [px, py] = at(x, y);
    const g = el('g', { class: 'place' });
    g.append(el('title', {},
                `Person ${k}: old ${x}, young ${y}, ${plural(count, 'student', 'students')}`));
    g.append(el('circle', { cx: px, cy: py, r: Math.sqrt(16 + 180 * (count / largest)) }));
    svg.append(g);
  }
  const [mx, my] = at(m.x, m.y);
  const g = el('g', { class: 'mean' });
  g.append(el('title', {}, `Person ${k}, mean: old ${decimals(m.x)}, young ${decimals(m.y)}, ` +
                           `projection ${decimals(m.projection)}`));
  g.append(el('path', { d: `M${mx - 7} ${my - 7} ${mx + 7} ${my + 7}M${mx - 7} ${my + 7} ` +
                           `${mx + 7} ${my - 7}` }));
  svg.append(g);
  return svg;
}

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
    students.replaceChildren(...counted.map(({ raw }) => {
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.href = link(raw);
      a.textContent = raw;
      li.append(a);
      return li;
    }));
    const largest = Math.max(...persons.flatMap((p) => p.places.map((place) => place.count)));
    squares.replaceChildren(...persons.map((person, k) => square(k, person, largest)));
    caption.textContent = `Each person's means over the class of ${counted.length}, and how ` +
      "many students put it off the scale (old + young not 1: their answers on it contradict)";
    rows.replaceChildren(...meanrows(tallied).map(tablerow));
    section.dataset.drawn = String(shown); // for whoever waits for the view
  }

  return { running, draw, focus: () => section.querySelector('h2').focus() };
}

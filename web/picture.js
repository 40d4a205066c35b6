// The picture: every person at its two degrees so far in the unit square, its foot on the scale
// of oldness, and the scale unrolled below as a ruler of projections.
import { asone, svgel as el } from './dom.js';
import { grouped } from './groups.js';
import { nexttask } from './later.js';
import { ruler as unrolled, square } from './square.js';
import { t, using } from './lang.js';

// The square's corners, and the ruler below it. A label stands to the upper right of its
// point, within the 100 units to the next point: five persons' numbers take about 92.
const side = 400,
  left = 90,
  top = 64,
  right = 110,
  ruler = top + side + 116;
const at = (x, y) => [left + x * side, top + (1 - y) * side];
const along = (p) => left + p * side;

// A mark's label: the numbers of all the persons at its place.
const numbers = (group) => group.map((p) => p.person).join(', ');

// The picture's backdrop: the square with its axes, the ends of the scale, and the ruler.
function backdrop(svg) {
  square(svg, at, { ticks: [0, 0.25, 0.5, 0.75, 1], tick: [26, 14], title: [52, 58] });
  const [sx, sy] = at(0, 1),
    [ex, ey] = at(1, 0);
  svg.append(el('text', { class: 'end', x: sx - 50, y: sy - 38 }, t('end.young')));
  svg.append(el('text', { class: 'end', x: ex + 14, y: ey + 26 }, t('end.old')));
  unrolled(svg, along, ruler, { ticks: [0, 0.25, 0.5, 0.75, 1], tick: 26, title: 52 });
}

// The picture in `figure`, its frame drawn at once, where it stands from the start, so that
// nothing below it moves when the first answers are drawn; their marks are drawn anew after each.
// On paper, a poll part way says how far it came.
export function picture(figure) {
  const caption = figure.querySelector('#picture-caption');
  const unfinished = figure.querySelector('#unfinished');
  const told = figure.querySelector('#told');
  const svg = el('svg', {
    viewBox: `0 0 ${left + side + right} ${ruler + 64}`,
    role: 'img',
    'aria-label': t('picture.none'),
  });
  const back = el('g', {});
  const layer = el('g', {});
  svg.append(back, layer);
  figure.prepend(asone(svg));

  // `persons`: each person's number, degrees and projection as the program holds them, after
  // `answers` answers of `questions`, all of them when `complete`.
  function marked(persons, complete, answers, questions) {
    unfinished.textContent = complete ? '' : t('picture.unfinished', { answers, questions });
    caption.textContent = t(complete ? 'picture.done' : 'picture.sofar');
    // The degrees as the program holds them.
    const title = (group) =>
      t('picture.point', {
        count: group.length,
        persons: numbers(group),
        x: String(group[0].x),
        y: String(group[0].y),
        p: String(group[0].projection),
      });
    const points = grouped(persons, (p) => `${p.x},${p.y}`);
    svg.setAttribute('aria-label', t('picture.label', { points: points.map(title).join('. ') }));
    svg.dataset.answers = answers; // for whoever waits for the picture of an answer
    const marks = [];
    for (const group of points) {
      const { x, y, projection: p } = group[0];
      const [px, py] = at(x, y),
        [fx, fy] = at(p, 1 - p);
      const g = el('g', { class: 'person', 'data-persons': numbers(group) });
      g.append(el('title', {}, title(group)));
      g.append(el('line', { class: 'drop', x1: px, y1: py, x2: fx, y2: fy }));
      g.append(el('circle', { class: 'foot', cx: fx, cy: fy, r: 4 }));
      g.append(el('circle', { class: 'point', cx: px, cy: py, r: 6 }));
      g.append(el('text', { class: 'label', x: px + 9, y: py - 10 }, numbers(group)));
      marks.push(g);
    }
    // The feet on the ruler, 50 units apart at the least: two neighbours' labels hold at most
    // five numbers between them, which fit.
    for (const group of grouped(persons, (p) => p.projection)) {
      const g = el('g', { class: 'mark', 'data-persons': numbers(group) });
      g.append(
        el(
          'title',
          {},
          t('picture.foot', {
            count: group.length,
            p: String(group[0].projection),
            persons: numbers(group),
          }),
        ),
      );
      g.append(el('circle', { class: 'foot', cx: along(group[0].projection), cy: ruler, r: 4 }));
      g.append(
        el(
          'text',
          { class: 'label', x: along(group[0].projection), y: ruler - 12, 'text-anchor': 'middle' },
          numbers(group),
        ),
      );
      marks.push(g);
    }
    layer.replaceChildren(...marks);
  }

  // The marks drawn in a task after the key's, so that the key's answer shows at once, not held
  // back by them; and only where what they show changed since.
  // The frame in the page's language, drawn anew where that changed, with the marks.
  let drawn = [];
  let spoken = null;
  function frame() {
    if (spoken === using()) return;
    spoken = using();
    back.replaceChildren();
    backdrop(back);
    if (!drawn.length) {
      svg.setAttribute('aria-label', t('picture.none'));
      caption.textContent = t('picture.sofar');
    } else marked(...drawn);
  }
  function draw(...shown) {
    frame();
    if (shown.every((value, k) => value === drawn[k])) return;
    drawn = shown;
    nexttask('picture', () => marked(...shown));
  }

  // What the last answer did, in words, under the picture: written only when they change, as a
  // screen reader says again what is written again.
  const tell = (text) => {
    if (told.textContent !== text) told.textContent = text;
  };

  frame();
  return { draw, tell, frame };
}

// One person as the class put it: a disc at each place where students' answers put it, in the
// unit square, and at each projection they give it, on the ruler below, each disc's area growing
// with the students' number from a radius of 4 to 14; and a cross at the class's mean in both.
import { each, number, t } from './lang.js';
import { asone, svgel as el } from './dom.js';
import { ruler, square } from './square.js';

// Where things stand, in the picture's units: the class view's squares, small side by side,
// with their titles inside; and Present's one square, larger against its type.
export const layouts = {
  grid: {
    side: 200,
    left: 84,
    right: 24,
    top: 48,
    title: 26,
    tick: [38, 24],
    axis: [68, 66],
    ruler: 104,
    under: [34, 62],
    bottom: 70,
  },
  present: {
    side: 300,
    left: 76,
    right: 16,
    top: 14,
    title: null,
    tick: [32, 14],
    axis: [56, 56],
    ruler: 86,
    under: [34, 58],
    bottom: 64,
  },
};

const cross = (x, y) => `M${x - 7} ${y - 7} ${x + 7} ${y + 7}M${x - 7} ${y + 7} ${x + 7} ${y - 7}`;

// What the class put person `k` at, in words, short, for whoever cannot see the square: its
// mean and how many students put it off the scale, then the places where the most students put
// it, most first, the three largest named and the rest counted, and so its projections.
export function described(k, { places, projections, mean: m, off }) {
  const all = places.reduce((n, { count }) => n + count, 0);
  // The `shown` of `list` with the most students, as `what` says each, and the rest counted.
  const commonest = (list, shown, what, more) => {
    const sorted = [...list].sort((a, b) => b.count - a.count);
    const rest = sorted.length - shown;
    return each([
      ...sorted.slice(0, shown).map(what),
      ...(rest > 0 ? [t(more, { count: rest })] : []),
    ]);
  };
  // The program's degrees as it holds them; the class's means as the language writes them.
  const place = ({ x, y, count }) => t('person.place', { count, x: String(x), y: String(y) });
  const at = ({ projection, count }) => t('person.at', { count, p: String(projection) });
  return [
    t('person.about', {
      k,
      x: number(m.x),
      y: number(m.y),
      p: number(m.projection),
      off,
      count: all,
    }),
    t('person.places', { list: commonest(places, 3, place, 'person.moreplaces') }),
    t('person.projections', { list: commonest(projections, 2, at, 'person.moreprojections') }),
  ].join(' ');
}

// Person `k` of the class, `peak` the most students at one place or projection of anyone.
export function person(k, placed, peak, layout) {
  const { places, projections, mean: m } = placed;
  const { side, left, right, top, title, tick, axis, under, bottom } = layout;
  const at = (x, y) => [left + x * side, top + (1 - y) * side];
  const along = (p) => left + p * side;
  const y = top + side + layout.ruler;
  const svg = el('svg', {
    viewBox: `0 0 ${left + side + right} ${y + bottom}`,
    role: 'img',
    'aria-label': described(k, placed),
  });
  if (title !== null) {
    svg.append(
      el(
        'text',
        { class: 'axis', x: along(0.5), y: title, 'text-anchor': 'middle' },
        t('person.k', { k }),
      ),
    );
  }
  square(svg, at, { ticks: [0, 0.5, 1], tick, title: axis });
  ruler(svg, along, y, { ticks: [0, 0.5, 1], tick: under[0], title: under[1] });
  const disc = ([cx, cy], count, titled) => {
    const g = el('g', { class: 'place' });
    g.append(el('title', {}, titled));
    g.append(el('circle', { cx, cy, r: Math.sqrt(16 + 180 * (count / peak)) }));
    return g;
  };
  for (const { x, y: young, count } of places) {
    svg.append(
      disc(at(x, young), count, t('person.disc', { k, x: String(x), y: String(young), count })),
    );
  }
  for (const { projection, count } of projections) {
    svg.append(
      disc([along(projection), y], count, t('person.discat', { k, p: String(projection), count })),
    );
  }
  const g = el('g', { class: 'mean' });
  g.append(
    el(
      'title',
      {},
      t('person.mean', { k, x: number(m.x), y: number(m.y), p: number(m.projection) }),
    ),
  );
  g.append(el('path', { d: cross(...at(m.x, m.y)) }));
  g.append(el('path', { d: cross(along(m.projection), y) }));
  svg.append(g);
  return asone(svg);
}

// The most students at one place or projection of any person.
export const largest = (persons) =>
  persons.reduce(
    (peak, p) => [...p.places, ...p.projections].reduce((m, { count }) => Math.max(m, count), peak),
    0,
  );

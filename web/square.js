// The frame that the picture and the class's squares draw their marks in: the unit square with
// its axes, Linear Old across and Linear Young up, and the scale of oldness; and the scale
// unrolled as a ruler of projections.
import { svgel } from './dom.js';
import { t } from './lang.js';

// `at(x, y)`: where a pair of degrees stands in `svg`'s units; `ticks` under the square and
// beside it, and the axes' titles, the distances given below it and to its left.
export function square(svg, at, { ticks, tick: [below, beside], title: [under, left] }) {
  const [x0, y0] = at(0, 0),
    [x1, y1] = at(1, 1);
  svg.append(svgel('rect', { class: 'square', x: x0, y: y1, width: x1 - x0, height: y0 - y1 }));
  svg.append(svgel('line', { class: 'scale', x1: x0, y1, x2: x1, y2: y0 }));
  for (const t of ticks) {
    const [tx] = at(t, 0),
      [, ty] = at(0, t);
    svg.append(svgel('text', { class: 'tick', x: tx, y: y0 + below, 'text-anchor': 'middle' }, t));
    svg.append(
      svgel('text', { class: 'tick', x: x0 - beside, y: ty + 5, 'text-anchor': 'end' }, t),
    );
  }
  const middle = (y0 + y1) / 2;
  svg.append(
    svgel(
      'text',
      { class: 'axis', x: (x0 + x1) / 2, y: y0 + under, 'text-anchor': 'middle' },
      t('linear.old'),
    ),
  );
  svg.append(
    svgel(
      'text',
      {
        class: 'axis',
        x: x0 - left,
        y: middle,
        'text-anchor': 'middle',
        transform: `rotate(-90 ${x0 - left} ${middle})`,
      },
      t('linear.young'),
    ),
  );
}

// `along(p)`: where a projection stands across `svg`; the ruler at `y`, its `ticks` and its
// title the distances given below it.
export function ruler(svg, along, y, { ticks, tick, title }) {
  svg.append(svgel('line', { class: 'scale', x1: along(0), y1: y, x2: along(1), y2: y }));
  for (const t of ticks) {
    svg.append(
      svgel('text', { class: 'tick', x: along(t), y: y + tick, 'text-anchor': 'middle' }, t),
    );
  }
  svg.append(
    svgel(
      'text',
      { class: 'axis', x: along(0.5), y: y + title, 'text-anchor': 'middle' },
      t('projection.old'),
    ),
  );
}

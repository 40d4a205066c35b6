// The class view: every student's string of answers run through the program, and where the
// class put each person, drawn from the degrees the program holds at each run's end.
'use strict';
const classview = (() => {
  const section = document.getElementById('class');
  const status = document.getElementById('class-status');
  const squares = document.getElementById('class-squares');
  const caption = document.getElementById('class-caption');
  const rows = document.getElementById('class-rows');
  const students = document.getElementById('students');
  const el = svgel;

  const decimals = (v) => String(Number(v.toFixed(3))); // at most three
  const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;
  const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

  // The runs, in slices between frames: no task holds the page for long.
  async function runall(strings, shown) {
    const runs = [];
    let slice = performance.now();
    for (const raw of strings) {
      const run = await terminal.replay(links.keys(raw));
      runs.push({ raw, persons: run.persons, complete: output.finished(run.text) });
      if (performance.now() - slice > 12) { // well within a frame, even on a slow phone
        await new Promise((next) => setTimeout(next));
        if (!shown()) return null;
        slice = performance.now();
      }
    }
    return runs;
  }

  // One square for a person: its title, ticks and scale outside the marks, a disc for each place
  // the students put it, its area growing with their number from a radius of 4 to 14, and a
  // cross at the class's mean.
  const side = 200, left = 84, top = 48;
  const at = (x, y) => [left + x * side, top + (1 - y) * side];
  function square(k, places, m, largest) {
    const svg = el('svg', { viewBox: `0 0 ${left + side + 24} ${top + side + 76}`, role: 'img',
                            'aria-label': `Person ${k}` });
    const [x0, y0] = at(0, 0), [x1, y1] = at(1, 1);
    svg.append(el('text', { class: 'axis', x: (x0 + x1) / 2, y: 26, 'text-anchor': 'middle' },
                  `Person ${k}`));
    svg.append(el('rect', { class: 'square', x: x0, y: y1, width: side, height: side }));
    svg.append(el('line', { class: 'scale', x1: x0, y1, x2: x1, y2: y0 }));
    for (const t of [0, 0.5, 1]) {
      const [tx] = at(t, 0), [, ty] = at(0, t);
      svg.append(el('text', { class: 'tick', x: tx, y: y0 + 38, 'text-anchor': 'middle' }, t));
      svg.append(el('text', { class: 'tick', x: x0 - 24, y: ty + 5, 'text-anchor': 'end' }, t));
    }
    svg.append(el('text', { class: 'axis', x: (x0 + x1) / 2, y: y0 + 68, 'text-anchor': 'middle' },
                  'Linear Old'));
    svg.append(el('text', { class: 'axis', x: x0 - 66, y: (y0 + y1) / 2, 'text-anchor': 'middle',
                            transform: `rotate(-90 ${x0 - 66} ${(y0 + y1) / 2})` },
                  'Linear Young'));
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

  // The view of these runs: each person's places, means and contradictions.
  function draw(runs, of) {
    const counted = runs.filter((r) => r.complete);
    const out = runs.length - counted.length;
    const said = [];
    if (of > runs.length) said.push(`The first ${runs.length} of ${of} links are shown.`);
    said.push(`${plural(counted.length, 'student', 'students')}.`);
    if (out) {
      said.push(`${plural(out, 'link', 'links')} with fewer than 20 answers ` +
                `${out === 1 ? 'was' : 'were'} left out.`);
    }
    status.textContent = said.join(' ');
    section.classList.toggle('empty', !counted.length);
    students.replaceChildren(...counted.map(({ raw }) => {
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.href = links.poll(raw);
      a.textContent = raw;
      li.append(a);
      return li;
    }));
    if (!counted.length) {
      squares.replaceChildren();
      rows.replaceChildren();
      return;
    }
    const persons = counted[0].persons.map((_, k) => counted.map((r) => r.persons[k]));
    const placesof = persons.map((all) => {
      const places = new Map();
      for (const { x, y } of all) {
        const key = `${x},${y}`;
        places.set(key, { x, y, count: (places.get(key)?.count ?? 0) + 1 });
      }
      return [...places.values()];
    });
    const largest = Math.max(...placesof.flat().map((p) => p.count));
    const means = persons.map((all) => ({
      x: mean(all.map((p) => p.x)), y: mean(all.map((p) => p.y)),
      projection: mean(all.map((p) => p.projection)),
      off: all.filter((p) => p.x + p.y !== 1).length,
    }));
    squares.replaceChildren(...means.map((m, k) => square(k, placesof[k], m, largest)));
    caption.textContent = `Each person's means over the class of ${counted.length}, and how ` +
      "many students put it off the scale (old + young not 1: their answers on it contradict)";
    rows.replaceChildren(...means.map((m, k) => tablerow([String(k), decimals(m.x), decimals(m.y),
                                                          decimals(m.projection), String(m.off)])));
  }

  let shown = null; // the strings of the view on the page, while they run and after

  // Shows the class of these strings (the first of `of`); the previous view, if still running,
  // is given up.
  async function show(strings, of) {
    const mine = (shown = strings);
    section.hidden = false;
    delete section.dataset.drawn;
    status.textContent = `Running ${plural(strings.length, 'link', 'links')} through the program.`;
    const runs = await runall(strings, () => shown === mine);
    if (!runs || shown !== mine) return;
    draw(runs, of);
    section.dataset.drawn = String(runs.length); // for whoever waits for the view
  }

  function hide() {
    shown = null;
    section.hidden = true;
  }

  return { show, hide, focus: () => section.querySelector('h2').focus() };
})();

// The page's console for the poll: a screen that shows what the program writes, keys from the
// keyboard and the buttons, and a picture of the table once the program has written it.
'use strict';
(() => {
  const screen = document.getElementById('screen');
  const answers = document.getElementById('answers');
  const status = document.getElementById('status');
  const again = document.getElementById('again');
  const picture = document.getElementById('picture');

  // The bytes a terminal sends for a key; keys that send several are read one byte per read.
  const sequences = {
    Enter: '\r', Escape: '\x1b', Backspace: '\x7f', Delete: '\x1b[3~', Insert: '\x1b[2~',
    ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
    Home: '\x1b[H', End: '\x1b[F', PageUp: '\x1b[5~', PageDown: '\x1b[6~',
    F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~', F6: '\x1b[17~',
    F7: '\x1b[18~', F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~', F11: '\x1b[23~',
    F12: '\x1b[24~',
  };
  const encoder = new TextEncoder();

  function keybytes(event) {
    if (event.isComposing || event.altKey || event.metaKey) return null; // the browser's own
    const key = event.key;
    if (event.ctrlKey) {
      // Ctrl with a letter is that letter's control character, Ctrl+C among them.
      return /^[@-_a-z ]$/i.test(key) ? [key.toUpperCase().charCodeAt(0) & 0x1f] : null;
    }
    if ([...key].length === 1) return [...encoder.encode(key)];
    return key in sequences ? [...encoder.encode(sequences[key])] : null;
  }

  let run = null; // the poll under way: its keys not yet read, and its output not yet shown

  async function start() {
    run = { keys: [], waiting: null, output: [], decoder: new TextDecoder(), errors: '' };
    const mine = run;
    screen.textContent = '';
    picture.hidden = true;
    picture.querySelector('svg')?.remove();
    status.textContent = '';
    again.hidden = true;
    answers.hidden = false;
    const program = await agepoll({
      noInitialRun: true, // main is called below
      stdout: (byte) => { if (byte !== null) mine.output.push(byte); },
      stderr: (byte) => { // a line at a time to the browser's console
        if (byte === null) return;
        if (byte !== 10) {
          mine.errors += String.fromCharCode(byte);
          return;
        }
        console.error(mine.errors);
        mine.errors = '';
      },
      clear: () => { mine.output = []; screen.textContent = ''; },
      key: () => {
        show(mine);
        return mine.keys.length ? mine.keys.shift() : new Promise((got) => (mine.waiting = got));
      },
    });
    await program.ccall('main', 'number', [], [], { async: true });
    finish(mine);
  }

  function feed(bytes) {
    if (!run) return;
    run.keys.push(...bytes);
    if (run.waiting) {
      const got = run.waiting;
      run.waiting = null;
      got(run.keys.shift());
    }
  }

  // What the program has written since the last wait, as one addition to the screen, so that a
  // screen reader reads each question once it is whole.
  function show(mine) {
    if (!mine.output.length) return;
    const piece = document.createElement('span');
    piece.textContent = mine.decoder.decode(new Uint8Array(mine.output), { stream: true });
    screen.append(piece);
    piece.scrollIntoView({ block: 'nearest', inline: 'start' });
    mine.output = [];
    if (picture.hidden) draw(screen.textContent);
  }

  function finish(mine) {
    show(mine);
    if (run !== mine) return;
    run = null;
    const focused = answers.contains(document.activeElement);
    answers.hidden = true;
    status.textContent = 'The poll is over.'; // read out, as the region was there all along
    again.hidden = false;
    if (focused) again.focus();
  }

  document.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') return; // moves the focus, as everywhere
    const control = event.target.closest?.('button, a, input, select, textarea');
    if (control && (event.key === 'Enter' || event.key === ' ')) return; // the control's own
    const bytes = keybytes(event);
    if (bytes) feed(bytes);
  });
  answers.addEventListener('click', (event) => {
    const key = event.target.closest('button')?.dataset.key;
    if (key) feed([key.charCodeAt(0)]);
  });
  again.addEventListener('click', begin);

  // The table as the program wrote it: person, Linear Old, Linear Young, Projection (old).
  const rowpattern = /^(\d+) {9}(\S+) {13}(\S+) {13}\(\2,\3\) {13}(\S+)$/;

  function tablerows(text) {
    const lines = text.split('\n');
    const heading = lines.indexOf(
      'Number   Linear Old   Linear Young   Multidimensional   Projection (old)');
    if (heading < 0 || !lines.includes('Press any key to finish...')) return null;
    const rows = [];
    for (const line of lines.slice(heading + 2)) {
      const m = rowpattern.exec(line);
      if (!m) break;
      rows.push({ person: m[1], x: m[2], y: m[3], projection: m[4] });
    }
    return rows.length ? rows : null;
  }

  const svgns = 'http://www.w3.org/2000/svg';
  function el(name, attrs, text) {
    const node = document.createElementNS(svgns, name);
    for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The unit square: Linear Old across, Linear Young up, and the scale of oldness on the
  // diagonal from (0,1), young only, to (1,0), old only. A person's foot on the scale is the
  // point (p, 1 - p) for its projection p, as the table gives it.
  const side = 300, margin = 56;
  const at = (x, y) => [margin + x * side, margin + (1 - y) * side];

  function draw(text) {
    const rows = tablerows(text);
    if (!rows) return;
    const titles = rows.map((r) => `Person ${r.person}: old ${r.x}, young ${r.y}, ` +
                                   `projection ${r.projection}`);
    const svg = el('svg', {
      viewBox: `0 0 ${side + 2 * margin} ${side + 2 * margin}`, role: 'img',
      'aria-label': `The answers in two dimensions. ${titles.join('. ')}.`,
    });
    const [x0, y0] = at(0, 0), [x1, y1] = at(1, 1);
    svg.append(el('rect', { class: 'square', x: x0, y: y1, width: side, height: side }));
    for (const t of [0, 0.25, 0.5, 0.75, 1]) {
      const [tx] = at(t, 0), [, ty] = at(0, t);
      svg.append(el('text', { class: 'tick', x: tx, y: y0 + 16, 'text-anchor': 'middle' }, t));
      svg.append(el('text', { class: 'tick', x: x0 - 6, y: ty + 4, 'text-anchor': 'end' }, t));
    }
    svg.append(el('text', { class: 'axis', x: (x0 + x1) / 2, y: y0 + 36,
                            'text-anchor': 'middle' }, 'Linear Old'));
    svg.append(el('text', { class: 'axis', x: x0 - 32, y: (y0 + y1) / 2, 'text-anchor': 'middle',
                            transform: `rotate(-90 ${x0 - 32} ${(y0 + y1) / 2})` },
                  'Linear Young'));
    const [sx, sy] = at(0, 1), [ex, ey] = at(1, 0);
    svg.append(el('line', { class: 'scale', x1: sx, y1: sy, x2: ex, y2: ey }));
    svg.append(el('text', { class: 'end', x: sx, y: sy - 26 }, 'young only'));
    svg.append(el('text', { class: 'end', x: ex, y: ey + 36, 'text-anchor': 'end' }, 'old only'));
    rows.forEach((r, k) => {
      const p = Number(r.projection);
      const [px, py] = at(Number(r.x), Number(r.y)), [fx, fy] = at(p, 1 - p);
      const g = el('g', { class: 'person', 'data-person': r.person });
      g.append(el('title', {}, titles[k]));
      g.append(el('line', { class: 'drop', x1: px, y1: py, x2: fx, y2: fy }));
      g.append(el('circle', { class: 'foot', cx: fx, cy: fy, r: 3.5 }));
      g.append(el('text', { class: 'projection', x: fx + 6, y: fy + 14 }, r.projection));
      g.append(el('circle', { class: 'point', cx: px, cy: py, r: 6 }));
      g.append(el('text', { class: 'label', x: px + 9, y: py - 7 }, r.person));
      svg.append(g);
    });
    picture.prepend(svg);
    picture.hidden = false;
  }

  // A browser that cannot run the program says so on the page, not only in its console.
  function begin() {
    start().catch((error) => {
      run = null;
      answers.hidden = true;
      status.textContent = `The poll cannot run in this browser: ${error.message ?? error}`;
    });
  }

  begin();
})();

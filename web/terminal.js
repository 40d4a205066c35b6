// The terminal: the program run in the page, what it writes on the screen, and keys to it.
'use strict';
const terminal = (() => {
  const screen = document.getElementById('screen');
  const scroller = screen.parentElement;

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

  let run = null; // the program under way: its keys not yet read, and its output not yet shown

  // Runs a fresh program. At every wait for a key, `waits(piece, taken, program)` has what was
  // written since the last wait and the key the program took last (null before the first).
  async function start(waits) {
    run = { keys: [], waiting: null, output: [], decoder: new TextDecoder(), errors: '',
            taken: null };
    const mine = run;
    screen.textContent = '';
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
        waits(show(mine), mine.taken, program);
        const next = mine.keys.length ? Promise.resolve(mine.keys.shift())
                                      : new Promise((got) => (mine.waiting = got));
        return next.then((byte) => (mine.taken = byte));
      },
    });
    await program.ccall('main', 'number', [], [], { async: true });
    const piece = show(mine);
    if (run === mine) run = null;
    return piece;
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
  // screen reader reads each question once it is whole; the newest line in view.
  function show(mine) {
    if (!mine.output.length) return '';
    const piece = document.createElement('span');
    piece.textContent = mine.decoder.decode(new Uint8Array(mine.output), { stream: true });
    screen.append(piece);
    scroller.scrollTop = scroller.scrollHeight;
    scroller.scrollLeft = 0;
    mine.output = [];
    return piece.textContent;
  }

  // Keys reach the program wherever the focus is, but on a control, whose Enter and Space are
  // its own; a key held down answers once.
  document.addEventListener('keydown', (event) => {
    if (!run || event.key === 'Tab') return; // Tab moves the focus, as everywhere
    const control = event.target.closest?.('button, a, input, select, textarea');
    if (control && (event.key === 'Enter' || event.key === ' ')) return;
    if (event.key === ' ') event.preventDefault(); // a key for the program, not a scroll
    if (event.repeat) return;
    const bytes = keybytes(event);
    if (bytes) feed(bytes);
  });

  return { start, feed, text: () => screen.textContent };
})();

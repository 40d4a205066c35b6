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

  // The program's WebAssembly, compiled once for the page as it loads, off the main thread where
  // the browser can; each run instantiates it afresh (Emscripten's instantiateWasm).
  const compiled = (async () => {
    const base64 = document.getElementById('agepoll-wasm').textContent;
    let bytes = Uint8Array.fromBase64?.(base64); // where the browser has it, else by hand
    if (!bytes) {
      const text = atob(base64);
      bytes = new Uint8Array(text.length);
      for (let k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
    }
    return WebAssembly.compile(bytes);
  })();
  compiled.catch(() => {}); // told when a run awaits it: a browser without WebAssembly
  async function fresh(options) {
    const module = await compiled;
    return agepoll({
      ...options,
      noInitialRun: true, // main is called by the page, which learns so when it returns
      instantiateWasm: (imports, receive) => {
        const instance = new WebAssembly.Instance(module, imports);
        receive(instance, module);
        return instance.exports;
      },
    });
  }

  // Each person's degrees and projection, as the running program holds them.
  function persons(program) {
    return Array.from({ length: program._persons() }, (_, k) => ({
      person: String(k), x: program._oldof(k), y: program._youngof(k),
      projection: program._projectionof(k),
    }));
  }

  // Runs a fresh program. At every wait for a key, `waits(piece, taken, program, queued)` has
  // what was written since the last wait, the key the program took last (null before the
  // first), and how many keys fed to it it has yet to read.
  async function start(waits) {
    run = { keys: [], waiting: null, output: [], decoder: new TextDecoder(), errors: '',
            taken: null };
    const mine = run;
    screen.textContent = '';
    const program = await fresh({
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
        waits(show(mine), mine.taken, program, mine.keys.length);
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

  // A run with no screen, each in an instance of its own: the program fed `bytes` until it waits
  // for a key with none left, or ends. What it wrote, and the degrees it then holds.
  async function replay(bytes) {
    const keys = [...bytes];
    let written = [];
    let done;
    const stopped = new Promise((got) => (done = got));
    const program = await fresh({
      stdout: (byte) => { if (byte !== null) written.push(byte); },
      stderr: () => {},
      clear: () => { written = []; },
      key: () => {
        if (keys.length) return Promise.resolve(keys.shift());
        done();
        return new Promise(() => {}); // never: the run is left here
      },
    });
    program.ccall('main', 'number', [], [], { async: true }).then(done);
    await stopped;
    return { text: new TextDecoder().decode(new Uint8Array(written)), persons: persons(program) };
  }

  // The program under way is left where it waits; its screen is cleared.
  function stop() {
    run = null;
    screen.textContent = '';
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
  // screen reader reads each question once it is whole; the newest line in view as the frame is
  // drawn, not laid out at once for it.
  let scrolling = 0;
  function show(mine) {
    if (!mine.output.length) return '';
    const piece = document.createElement('span');
    piece.textContent = mine.decoder.decode(new Uint8Array(mine.output), { stream: true });
    screen.append(piece);
    cancelAnimationFrame(scrolling);
    scrolling = requestAnimationFrame(() => {
      scroller.scrollTop = scroller.scrollHeight;
      scroller.scrollLeft = 0;
    });
    mine.output = [];
    return piece.textContent;
  }

  // Keys reach the program wherever the focus is, but in a text box, whose keys are its own, and
  // on a control, whose Enter and Space are its own; a key held down answers once.
  document.addEventListener('keydown', (event) => {
    if (!run || event.key === 'Tab') return; // Tab moves the focus, as everywhere
    if (event.target.closest?.('textarea, input')) return;
    const control = event.target.closest?.('button, a, select, summary');
    if (control && (event.key === 'Enter' || event.key === ' ')) return;
    if (event.key === ' ') event.preventDefault(); // a key for the program, not a scroll
    if (event.repeat) return;
    const bytes = keybytes(event);
    if (bytes) feed(bytes);
  });

  return { start, feed, stop, replay, persons, text: () => screen.textContent };
})();

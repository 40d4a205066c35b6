// The terminal: the screen, which shows what the program writes, and the keys a person types,
// as the bytes a terminal sends for them.
import { nextframe } from './later.js';

// The bytes a terminal sends for a key; keys that send several are read one byte per read.
const sequences = {
  Enter: '\r',
  Escape: '\x1b',
  Backspace: '\x7f',
  Delete: '\x1b[3~',
  Insert: '\x1b[2~',
  ArrowUp: '\x1b[A',
  ArrowDown: '\x1b[B',
  ArrowRight: '\x1b[C',
  ArrowLeft: '\x1b[D',
  Home: '\x1b[H',
  End: '\x1b[F',
  PageUp: '\x1b[5~',
  PageDown: '\x1b[6~',
  F1: '\x1bOP',
  F2: '\x1bOQ',
  F3: '\x1bOR',
  F4: '\x1bOS',
  F5: '\x1b[15~',
  F6: '\x1b[17~',
  F7: '\x1b[18~',
  F8: '\x1b[19~',
  F9: '\x1b[20~',
  F10: '\x1b[21~',
  F11: '\x1b[23~',
  F12: '\x1b[24~',
};
const encoder = new TextEncoder();

// A key's bytes, from its `key` and modifiers; null for a key that is the browser's own.
export function keybytes({ key, ctrlKey, altKey, metaKey, isComposing }) {
  if (isComposing || altKey || metaKey) return null;
  if (ctrlKey) {
    // Ctrl with a letter is that letter's control character, Ctrl+C among them.
    return /^[@-_a-z ]$/i.test(key) ? [key.toUpperCase().charCodeAt(0) & 0x1f] : null;
  }
  if ([...key].length === 1) return [...encoder.encode(key)];
  return key in sequences ? [...encoder.encode(sequences[key])] : null;
}

// The screen in `pre`, which scrolls inside its parent: what the program wrote, a piece for each
// wait for a key. Beside it `keys`, the box that takes the poll's keys as a terminal's input
// does, and so in a screen reader's focus mode; nothing is typed into it.
export function screen(pre, keys) {
  const scroller = pre.parentElement;
  // A click or a tap on the screen gives the keys the focus, but where it selects text to copy.
  scroller.addEventListener('click', () => {
    if (!getSelection().toString()) keys.focus({ preventScroll: true });
  });
  keys.addEventListener('beforeinput', (event) => event.preventDefault());
  keys.addEventListener('input', () => (keys.value = ''));
  // Shift and Page Up or Page Down scroll the screen, as a terminal's do, and reach no program.
  keys.addEventListener('keydown', (event) => {
    if (!event.shiftKey || (event.key !== 'PageUp' && event.key !== 'PageDown')) return;
    event.preventDefault();
    scroller.scrollBy(0, (event.key === 'PageUp' ? -0.9 : 0.9) * scroller.clientHeight);
  });
  let drawn = null; // the pieces shown, as the poll holds them
  let count = 0; // how many of them

  // The poll's pieces since the program last cleared: those not shown yet added, and the
  // newest line scrolled into view as the next frame is drawn, not laid out at once for it.
  function draw(pieces) {
    if (pieces !== drawn) {
      pre.replaceChildren();
      drawn = pieces;
      count = 0;
    }
    if (count === pieces.length) return;
    for (; count < pieces.length; count++) {
      const piece = document.createElement('span');
      piece.textContent = pieces[count];
      pre.append(piece);
    }
    nextframe('scroll', () => {
      scroller.scrollTop = scroller.scrollHeight;
      scroller.scrollLeft = 0;
    });
  }

  return { draw };
}

// Keys reach `feed` while `listening(element)` for the element that has the focus: but Tab, which
// moves the focus, as everywhere; Enter and Space on a control, which are its own; and a key
// that another took already. A key held down answers once.
export function listen(target, feed, listening) {
  target.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.key === 'Tab' || !listening(event.target)) return;
    const control = event.target.closest?.('button, a, select, summary');
    if (control && (event.key === 'Enter' || event.key === ' ')) return;
    const bytes = keybytes(event);
    if (!bytes) return;
    // A key for the program: not a scroll of the page, nor a letter typed in the keys' box.
    if (event.key === ' ' || event.target.localName === 'textarea') event.preventDefault();
    if (!event.repeat) feed(bytes);
  });
}

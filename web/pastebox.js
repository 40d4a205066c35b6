// A box for pasted links, and their reading. A paste longer than a browser lays out in a box
// quickly (it takes seconds for a megabyte, and grows faster than the paste) is held, not shown in
// it, and a note beside it says so; typing in the box drops what was held.
import { read } from './chat.js';
import { seats } from './links.js';
import { large, t } from './lang.js';

const longestshown = 32 * 1024; // characters of a paste shown in the box

// The box `box`, its note `note`, the words by it of what was wrong with its paste `error`,
// `reader()`, the name of the control that reads it, and `edited()`, told of each change to what
// it holds.
export function pastebox(box, { note, error, reader, edited }) {
  let held = '';
  const hold = (text) => {
    held = text;
    note.textContent = text ? t('held', { chars: large(text.length), reader: reader() }) : '';
  };
  box.addEventListener('paste', (event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (text.length <= longestshown) return;
    event.preventDefault();
    hold(text);
    edited();
  });
  box.addEventListener('input', () => {
    hold('');
    edited();
  });

  // The paste held as it came where the box is empty: joined to another, a text of megabytes is
  // copied anew when it is first read, in one long task.
  const text = () => (box.value && held ? `${box.value}\n${held}` : box.value || held);

  return {
    // Its links: a promise of the students that they are, beside those of `held` (the class's),
    // as many as a class view holds, with how many there were and what else the paste held.
    links: (held = []) => read(text(), held, seats),
    // What it holds, to be read.
    text,
    // What was found wrong with the paste, said by the box, or nothing.
    wrong(words) {
      if (words) box.setAttribute('aria-invalid', 'true');
      else box.removeAttribute('aria-invalid');
      error.textContent = words;
    },
    focus: () => box.focus(),
    clear() {
      box.value = '';
      hold('');
    },
  };
}

// The teacher's foot of the poll: Hand out, the students' codes scanned, and the class's links
// pasted to show the class, where a paste with no link is said to be so by its box. Its
// intents: `handout()`, `scan('gather')`, `gather(read)`, `read` the links that the paste held,
// and `edited('links')`.
import { pastebox } from './pastebox.js';
import { nolink } from './classwords.js';

export function gather(section, { handout, scan, gather: show, edited }) {
  const find = (id) => section.querySelector(`#${id}`);
  const box = pastebox(find('links'), {
    note: find('links-held'),
    error: find('links-error'),
    reader: 'Show the class',
    edited: () => edited('links'),
  });
  const [opener, scanner] = [find('handout-open'), find('gather-scan')];
  opener.addEventListener('click', handout);
  scanner.addEventListener('click', () => scan('gather'));
  find('show-class').addEventListener('click', () => box.links().then(show));

  // Shown beside a poll, not a class; `unfound`, a paste with no link in its box.
  function draw(shown, unfound) {
    section.hidden = !shown;
    box.wrong(unfound?.box === 'links' ? nolink(unfound.seen) : '');
  }

  // Hand out, the scanner's control, or the box.
  const focus = (what) =>
    what === 'links' ? box.focus() : (what === 'gather-scan' ? scanner : opener).focus();

  return { draw, focus };
}

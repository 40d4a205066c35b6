// The teacher's foot of the poll: Hand out, the students' codes scanned, and the class's links
// pasted to show the class. Its intents: `handout()`, `scan('gather')` and `gather(text)`.
import { pastebox } from './pastebox.js';

export function gather(section, { handout, scan, gather: show }) {
  const find = (id) => section.querySelector(`#${id}`);
  const links = pastebox(find('links'), find('links-held'), 'Show the class');
  const [opener, scanner] = [find('handout-open'), find('gather-scan')];
  opener.addEventListener('click', handout);
  scanner.addEventListener('click', () => scan('gather'));
  find('show-class').addEventListener('click', () => show(links.text()));

  // Shown beside a poll, not a class.
  const draw = (shown) => (section.hidden = !shown);

  // Hand out, or the scanner's control.
  return { draw, focus: (what) => (what === 'gather-scan' ? scanner : opener).focus() };
}

// The teacher's foot of the poll: Hand out, and the class's links pasted to show the class. Its
// intents: `handout()` and `gather(text)`.
import { pastebox } from './pastebox.js';

export function gather(section, { handout, gather: show }) {
  const find = (id) => section.querySelector(`#${id}`);
  const links = pastebox(find('links'), find('links-held'), 'Show the class');
  const opener = find('handout-open');
  opener.addEventListener('click', handout);
  find('show-class').addEventListener('click', () => show(links.text()));

  // Shown beside a poll, not a class.
  const draw = (shown) => (section.hidden = !shown);

  return { draw, focus: () => opener.focus() };
}

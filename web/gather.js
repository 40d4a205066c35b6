// The teacher's foot of the poll: Hand out, and the class's links pasted to show the class. Its
// intents: `handout()` and `gather(text)`.
export function gather(section, { handout, gather: show }) {
  const links = section.querySelector('#links');
  const opener = section.querySelector('#handout-open');
  opener.addEventListener('click', handout);
  section.querySelector('#show-class').addEventListener('click', () => show(links.value));

  // Shown beside a poll, not a class.
  const draw = (shown) => (section.hidden = !shown);

  return { draw, focus: () => opener.focus() };
}

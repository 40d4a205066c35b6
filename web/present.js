// Present: the class for a projector, one person at a time, its square as large as the screen's
// height allows, and then the class's table, each in type for the back of a room; full screen
// where the browser grants it, else the whole window.
import { largest, layouts, person } from './person.js';
import { rows } from './tally.js';
import { tablerow } from './dom.js';

export const steps = 6; // persons 0 to 4, then the table

// The class's table, its head `head` as the class view has it.
function table(tallied, head) {
  const node = document.createElement('table');
  node.createCaption().textContent =
    `Each person's means over the class of ${tallied.counted.length}`;
  node.append(head.cloneNode(true));
  node.createTBody().append(...rows(tallied).map(tablerow));
  return node;
}

// Present in `section`, the class view's table's head `head` for its own.
export function present(section, head) {
  const find = (id) => section.querySelector(`#${id}`);
  const [view, title, said, previous, next] =
    ['present-view', 'present-title', 'present-step', 'present-previous', 'present-next']
      .map(find);
  let full = false; // whether the browser granted the full screen

  // Step `at` of the class `tallied`.
  function show(tallied, at) {
    section.hidden = false;
    const persons = tallied.persons;
    title.textContent = at < persons.length ? `Person ${at}` : "The class's means";
    view.replaceChildren(at < persons.length
      ? person(at, persons[at], largest(persons), layouts.present) : table(tallied, head));
    said.textContent = `${at + 1} of ${steps}`;
    const focused = document.activeElement;
    previous.disabled = at === 0;
    next.disabled = at === steps - 1;
    if (focused?.disabled) (focused === next ? previous : next).focus(); // off the one disabled
  }

  function enter() {
    section.requestFullscreen?.().then(() => (full = true), () => {});
    next.focus();
  }

  // Hidden, and out of the full screen: a promise of when the browser has left it.
  function hide() {
    section.hidden = true;
    const was = full && document.fullscreenElement;
    full = false;
    return was ? document.exitFullscreen().catch(() => {}) : Promise.resolve();
  }

  // Whether the browser left the full screen itself, as on its own Escape.
  const left = () => full && !document.fullscreenElement;

  return { show, enter, hide, left };
}

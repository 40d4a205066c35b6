// Present: the class for a projector, one person at a time, its square as large as the screen's
// height allows, and then the class's table, each in type for the back of a room; a modal
// dialog, in full screen where the browser grants it, else the whole window; each step said as
// it is shown. Its intents: `step(by)`, to the next step (1) or the last (-1), and `leave()`.
import { largest, layouts, person } from './person.js';
import { meancolumns, meanrows } from './classwords.js';
import { fill, modal, tablehead, tablerow } from './dom.js';
import { t, using } from './lang.js';

// The class's table of means.
function meantable(tallied) {
  const node = document.createElement('table');
  node.createCaption().textContent = t('present.caption', { count: tallied.counted.length });
  node.append(tablehead(meancolumns()));
  fill(node.createTBody(), meanrows(tallied), tablerow);
  return node;
}

export function present(section, { step, leave }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [view, title, counted, said, previous, next] = [
    'present-view',
    'present-title',
    'present-step',
    'present-said',
    'present-previous',
    'present-next',
  ].map(find);
  section.addEventListener('cancel', (event) => {
    event.preventDefault(); // Escape: left by the state, as by the button
    leave();
  });
  previous.addEventListener('click', () => step(-1));
  next.addEventListener('click', () => step(1));
  find('present-leave').addEventListener('click', leave);
  let drawn = null; // the class in numbers, and the step shown
  let focused = null; // what held the focus as the step was drawn

  // The class `shown` at its step presented, if it is.
  function draw(shown) {
    const at = shown?.present?.at ?? null;
    if (at === null) {
      drawn = null;
      return;
    }
    if (drawn?.tallied === shown.tallied && drawn.at === at && drawn.spoken === using()) return;
    drawn = { tallied: shown.tallied, at, spoken: using() };
    const { persons } = shown.tallied;
    const steps = persons.length + 1;
    title.textContent = at < persons.length ? t('person.k', { k: at }) : t('present.means');
    const shows =
      at < persons.length
        ? person(at, persons[at], largest(persons), layouts.present)
        : meantable(shown.tallied);
    view.replaceChildren(shows);
    counted.textContent = t('present.step', { at: at + 1, steps });
    said.textContent = `${counted.textContent}: ${shows.getAttribute('aria-label') ?? title.textContent}`;
    focused = document.activeElement;
    previous.disabled = at === 0;
    next.disabled = at === steps - 1;
  }

  // The focus off a step's button that the step disabled, to the other.
  function refocus() {
    if (focused?.disabled) (focused === next ? previous : next).focus();
    focused = null;
  }

  // Full screen, where the browser grants it: a promise of whether it did.
  const enter = () =>
    section.requestFullscreen?.().then(
      () => true,
      () => false,
    ) ?? Promise.resolve(false);

  // Out of the full screen: a promise of when the browser has left it.
  const leavescreen = () =>
    document.fullscreenElement === section
      ? document.exitFullscreen().catch(() => {})
      : Promise.resolve();

  // The dialog itself, which a screen reader says by its step's words as it opens.
  return {
    draw,
    show: (shown) => modal(section, shown),
    refocus,
    enter,
    leave: leavescreen,
    focus: () => section.focus(),
  };
}

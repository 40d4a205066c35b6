// The start: makes the page's parts and wires them. The page holds one state, which the
// program's runs and a person's actions change, and one render, which shows it: a poll, or the
// class that the address names.
import { classview } from './classview.js';
import { controls } from './controls.js';
import { csv, filename } from './csv.js';
import { handout } from './handout.js';
import { frame, cancel, task } from './later.js';
import { base, classof, first, found, keys, named, poll as pollof } from './links.js';
import { finished, questions, table } from './output.js';
import { picture } from './picture.js';
import { advance, begun, letters } from './poll.js';
import { present, steps } from './present.js';
import { compile, degrees, replayall, run } from './program.js';
import { results } from './results.js';
import { tally } from './tally.js';
import { listen, screen } from './terminal.js';

const byid = (id) => document.getElementById(id);
const stage = document.querySelector('.stage');
const views = {
  screen: screen(byid('screen')),
  controls: controls(document),
  picture: picture(byid('picture'), byid('picture-caption')),
  results: results(byid('results')),
  class: classview(byid('class')),
  present: present(byid('present'), document.querySelector('#class thead')),
  handout: handout(byid('handout')),
};

const compiled = compile(byid('agepoll-wasm').textContent);
compiled.catch(() => {}); // told when a run awaits it: a browser without WebAssembly

const state = {
  address: null, // the address last shown, by the page itself or by following it
  poll: null, // the poll under way, or over (poll.js); none while a class is shown
  class: null, // the class shown: its students, of how many, once run its tally, and the step
               // presented, if it is
  handout: false, // whether the page's code is shown, for the class's phones
};

// Each view as far as the state has come. While keys fed to the poll are still to be read, the
// address, Back and the focus stay as they are.
function render() {
  const { poll } = state;
  stage.hidden = byid('gather').hidden = !poll;
  byid('class').hidden = !state.class;
  if (state.handout) views.handout.show(location.href);
  else views.handout.hide();
  const presented = state.class?.present ?? null;
  if (presented === null) views.present.hide();
  if (state.class) {
    const { students, of, tallied } = state.class;
    byid('present-open').hidden = byid('download').hidden = !tallied?.counted.length;
    if (!tallied) views.class.running(students.length);
    else views.class.draw(tallied, students.length, of, (raw) => pollof(location.href, raw));
    if (presented !== null) views.present.show(tallied, presented);
    return;
  }
  views.controls.show(poll, !poll.queued, views.results.focus);
  // The picture in a task after this one, so that the key's question is on the screen first;
  // that task runs before the next frame as a rule, and the frame paints both.
  const { persons, table: written } = poll, count = poll.asked.length;
  if (persons.length) task('picture', () => views.picture.draw(persons, Boolean(written), count));
  views.results.show(poll, letters(poll), pollof(location.href, letters(poll)));
  // The address holds the poll as far as it has come, in place of the last, for a reload; it
  // follows as the frame is drawn, once however many waits came before it.
  if (!poll.queued && (count || location.hash)) {
    frame('address', () => keep(pollof(location.href, letters(poll))));
  }
}

function keep(address) {
  if (location.href === address) return;
  history.replaceState(null, '', address);
  state.address = location.href;
}

// Another address for the page: a new entry for the browser's Back, or in place of this one.
function navigate(address, push) {
  cancel('address');
  history[push ? 'pushState' : 'replaceState'](null, '', address);
  state.address = location.href;
}

// A poll, fed these keys first: a link's, a reload's, or the answers that Back leaves (`goal`).
// A run that another has taken the place of is left where it waits, and what it does is not
// seen.
function begin(bytes = [], goal = null) {
  cancel('address'); // the address is this poll's now, not the last one's
  const poll = begun(bytes, goal);
  Object.assign(state, { poll, class: null });
  const mine = () => state.poll === poll;
  views.screen.reset();
  render();
  run(compiled, {
    write: (byte) => mine() && views.screen.write(byte),
    clear: () => mine() && views.screen.clear(),
    key: (program) => {
      if (!mine()) return new Promise(() => {}); // never
      const piece = views.screen.show();
      poll.persons = degrees(program);
      try {
        advance(poll, questions(piece),
                finished(piece) ? table(views.screen.text(), poll.persons.length) : null);
      } catch (error) { // the page and the program do not agree: it stops here, and says so
        fail(`The poll cannot go on: ${error.message}.`, error);
        return new Promise(() => {});
      }
      poll.queued = poll.keys.length;
      render();
      return poll.keys.next().then((byte) => (poll.taken = byte));
    },
  }).then(() => {
    if (!mine()) return;
    poll.over = true;
    render();
  }, (error) => {
    if (mine()) fail(`The poll cannot run in this browser: ${error.message ?? error}`, error);
  });
  function fail(said, error) {
    console.error(error, error.cause ?? '');
    poll.failed = said;
    render();
  }
}

// The class of these students in place of a poll, the first thousand of them: it runs them all
// through the program, and draws them once they are.
function showclass(students) {
  cancel('address');
  const { students: shown, of } = first(students);
  const mine = { students: shown, of, tallied: null, present: null };
  Object.assign(state, { poll: null, class: mine });
  views.screen.reset();
  render();
  replayall(compiled, shown, () => state.class === mine).then((runs) => {
    if (!runs || state.class !== mine) return;
    mine.tallied = tally(runs);
    render();
  });
  return shown;
}

// What the address names: a class, or a poll with the answers it holds.
function open() {
  if (location.href === state.address) return; // the same address, told of twice
  state.address = location.href;
  const { students, answers: raw } = named(location.href);
  if (!students) return begin(keys(raw) ?? []);
  const shown = showclass(students);
  if (shown.length < students.length) keep(classof(location.href, shown));
}

// The poll: keys wherever the focus is, the buttons, and Back.
const polling = () => state.poll && !state.poll.over && !state.poll.failed && !state.handout;
listen(document, (bytes) => state.poll.keys.push(...bytes), polling);
byid('answers').addEventListener('click', (event) => {
  const key = event.target.closest('button')?.dataset.key;
  if (key) state.poll.keys.push(key.charCodeAt(0));
});
byid('finish').addEventListener('click', () => state.poll.keys.push(13)); // any key ends it: Enter
// The program has no way back: it runs again with every answer but the last, or, while the
// answers that a Back left are still being fed, with every one of those but the last.
byid('back').addEventListener('click', () => {
  const { queued, goal } = state.poll;
  if (queued && goal === null) return; // a link's answers are still being fed
  const kept = (queued ? goal : letters(state.poll)).slice(0, -1);
  begin([...kept].map((c) => c.charCodeAt(0)), kept);
});
byid('copy').addEventListener('click', () => views.results.copy());
byid('share').addEventListener('click', () => views.results.share());
byid('again').addEventListener('click', () => {
  navigate(base(location.href), false);
  begin();
});

// The class: shown from a paste, added to, kept as a spreadsheet, and left for a poll.
byid('show-class').addEventListener('click', () => {
  navigate(classof(location.href, showclass(found(byid('links').value))), true);
  views.class.focus();
});
byid('add').addEventListener('click', () => {
  const more = byid('more');
  navigate(classof(location.href, showclass([...state.class.students, ...found(more.value)])),
           false);
  more.value = '';
});
byid('download').addEventListener('click', () => {
  const url = URL.createObjectURL(new Blob([csv(state.class.tallied)], { type: 'text/csv' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = filename;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url));
});
byid('own').addEventListener('click', () => {
  navigate(base(location.href), true); // the class stays a step back
  begin();
});

// Present, from the class view: a step of it, or none to leave it.
function presenting(at) {
  state.class.present = at;
  if (at === null) views.present.hide().then(() => byid('present-open').focus());
  render();
}
byid('present-open').addEventListener('click', () => {
  presenting(0);
  views.present.enter();
});
byid('present-previous').addEventListener('click', () => presenting(state.class.present - 1));
byid('present-next').addEventListener('click', () => presenting(state.class.present + 1));
byid('present-leave').addEventListener('click', () => presenting(null));
document.addEventListener('fullscreenchange', () => { // the browser's own way out, its Escape
  if (views.present.left()) presenting(null);
});

// Hand out: the page's code, shown and closed.
function handing(shown) {
  state.handout = shown;
  render();
  if (shown) views.handout.focus();
  else byid('handout-open').focus();
}
byid('handout-open').addEventListener('click', () => handing(true));
byid('handout-close').addEventListener('click', () => handing(false));

// The keys of Present and Hand out, while they are shown.
document.addEventListener('keydown', (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  if (state.handout && event.key === 'Escape') return handing(false);
  const at = state.class?.present ?? null;
  if (at === null) return;
  const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Escape: null }[event.key];
  if (to === undefined) return;
  event.preventDefault();
  presenting(to === null ? null : Math.min(Math.max(to, 0), steps - 1));
});

window.addEventListener('hashchange', open);
window.addEventListener('popstate', open);

open();

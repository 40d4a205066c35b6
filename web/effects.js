// What the page's state asks of the world, after each render: the program run for a poll and
// its students replayed for a class, the keys given to the run, the address, the dialogs opened
// and closed, full screen, and the focus. Its own are the handles of what it started: the
// poll's run.
import { camera, readysound, sound } from './camera.js';
import { ready } from './lang.js';
import { cancel, nextframe, nexttask } from './later.js';
import { replayall, run } from './program.js';
import { addressed, nextkey } from './state.js';

// What this device keeps for the page, in its local storage and nowhere else: the student's
// name, for their next poll; the language chosen; and a teacher's own catalogue. A browser that
// keeps none (a private window, storage turned off) offers none.
export const stored = { name: 'agepoll-name', lang: 'agepoll-lang', own: 'agepoll-own' };
const namelength = 200; // the name field's own limit
export function kept(what) {
  try {
    const value = localStorage.getItem(stored[what]) || null;
    // As long as the name field holds: a longer one, kept by something else, is cut.
    return what === 'name' ? (value?.slice(0, namelength) ?? null) : value;
  } catch {
    return null;
  }
}
function keep(what, value) {
  try {
    if (value?.trim()) localStorage.setItem(stored[what], value);
    else localStorage.removeItem(stored[what]);
  } catch {
    // kept nowhere, as the browser keeps nothing
  }
}

// `views`: the page's views (render.js); `update(name, ...)`: an update of the state by its
// name, as start.js makes it, which answers with its asks; `helping`: the page's helpers for a
// class's replays (program.js).

export function effects(compiled, views, update, helping) {
  let running = null; // the poll's run of the program
  const lens = camera(views.scanner.video, {
    started: (cameras, shows) => update('filmed', 'on', cameras, shows),
    failed: (why) => update('filmed', why),
    read: (text) => update('scanned', text),
  });

  function runpoll(state, poll) {
    cancel('address'); // the address is this poll's now, not the last one's
    running = run(compiled, {
      paused: (piece) => update('waited', poll, piece, Date.now()),
      key: (took) => nextkey(state, poll, took),
    });
    running.done.then(
      (took) => update('ended', poll, took),
      (error) => {
        console.error(error);
        update('failed', poll, { key: 'failed.browser', why: String(error.message ?? error) });
      },
    );
  }

  // The students of `shown` not yet run, each in turn, while it is the class of `state`.
  function replay(state, shown) {
    cancel('address');
    const rest = shown.students.slice(shown.runs.length);
    replayall(
      compiled,
      rest,
      (runs) => {
        update('replayed', shown, runs);
        return state.class === shown;
      },
      helping,
    );
  }

  // The address at once, or as the frame is drawn, once however many waits came before it.
  function write(href, how) {
    if (location.href === href) return;
    try {
      history[how === 'push' ? 'pushState' : 'replaceState'](null, '', href);
    } catch (error) {
      console.error(error); // the view stands as it is; a reload would not show it again
      return;
    }
    update('wrote', location.href);
  }

  return function after(state, asked) {
    // The dialogs first, as the state has them, each drawn already: opening one moves the focus.
    views.present.show(Boolean(state.class?.present));
    views.handout.show(state.handout);
    views.scanner.show(Boolean(state.scan));
    if (asked.run) runpoll(state, asked.run);
    if (asked.replay) replay(state, asked.replay);
    if (asked.resume) running?.resume();
    if (asked.keep !== undefined) keep('name', asked.keep);
    if (asked.lang) keep('lang', asked.lang);
    if (asked.own) keep('own', asked.own);
    if (asked.camera === 'start') {
      readysound();
      lens.start(state.scan.camera);
    }
    if (asked.camera === 'stop') lens.stop();
    if (asked.sound) sound();
    if (asked.empty) views.class.empty();
    if (asked.address) write(addressed(state) ?? state.address, asked.address);
    else if (state.poll && addressed(state)) {
      nextframe('address', () => addressed(state) && write(addressed(state), 'replace'));
    }
    const { poll } = state;
    if (poll?.settled) views.controls.refocus(poll, () => views.focus('results'));
    views.present.refocus();
    // The language's rules and formats made, and the helpers for a class started, while the
    // page is idle, once it shows what it opened to: a question awaiting its key, or a class.
    if (state.poll?.settled || state.class) {
      const running = () => Boolean(state.class && !state.class.tallied);
      ready(running); // not while its students run
      if (!running()) nexttask('helpers', () => helping.start()); // nor the helpers' start
    }
    // For whoever waits for the page to stand still: it shows what it opened to, drawn whole.
    const { dataset } = document.documentElement;
    if (!('started' in dataset) && (poll ? poll.settled || poll.failed : state.class?.tallied)) {
      dataset.started = '';
    }
    if (asked.fullscreen === true) {
      views.present.enter().then((full) => update('fullscreen', full));
    }
    if (asked.fullscreen === false) views.present.leave().then(() => views.focus(asked.focus));
    else if (asked.focus) views.focus(asked.focus);
  };
}

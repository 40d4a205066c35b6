// The start: the page's one state, its views and its effects, and the one way the state
// changes: an update by its name (state.js), then the page drawn from the state (render.js),
// then what the update asks of the world (effects.js). The browser's events and the views'
// intents are updates, and so is all that the program's runs report.
import { effects, kept } from './effects.js';
import { builtin, chosen, given, using } from './lang.js';
import { compile, helpers, serve } from './program.js';
import { program, whole } from './unpack.js';
import { page } from './render.js';
import { initial, updates } from './state.js';
import { contents, seats } from './links.js';
import { read } from './chat.js';
import { listen } from './terminal.js';

// The same modules run in the page's helpers, workers that read and replay a class.
if (typeof document === 'undefined') serve();
else begin();

function begin() {
  // The page in the language chosen on this device, else in the browser's; a teacher's own
  // language among those offered, where this device keeps one.
  const own = kept('own') && (given(kept('own')).catalogue ?? null);
  const wanted = [kept('lang'), ...(navigator.languages ?? [navigator.language])];
  const lang = chosen(wanted, own ? [own, ...builtin] : builtin).lang;
  // The words of the languages but English come in the page's last bytes: a page that opens in
  // another, its own or the one its address hands it out in, starts once they have come; one in
  // English at once, before them.
  if ((contents(location.href).lang ?? lang) === 'en') start(lang, own);
  else whole(() => start(lang, own));
}

function start(lang, own) {
  const state = initial({ name: kept('name'), lang, own });
  // Unpacked, compiled and probed in turn: a browser that can do none is told so by the poll.
  const compiled = program().then(compile);

  // An update, then the page drawn, then what the update asks done.
  function update(name, ...args) {
    const asked = updates[name](state, ...args);
    views.render(state);
    after(state, asked);
  }

  const views = page(document, {
    answer: (byte) => update('typed', [byte]),
    back: () => update('back'),
    again: () => update('fresh', false),
    shared: (what) => update('shared', state.poll, what),
    sign: (name) => update('signed', state.poll, name),
    handout: () => update('handedout', true),
    close: () => update('handedout', false),
    // A class's paste read by a helper where one stands ready, else here.
    gather: (text) =>
      (helping.read(text) ?? read(text, [], seats)).then(({ students, of, seen }) =>
        update('gathered', students, of, seen),
      ),
    add: ({ students, of, seen }) => update('added', students, of, seen),
    remove: (run) => update('removed', run),
    present: () => update('presented'),
    step: (by) => update('stepped', by),
    leave: () => update('unpresented'),
    own: () => update('fresh', true),
    scan: (from) => update('scanning', from),
    endscan: () => update('scanning', null),
    edited: (box) => update('edited', box),
    choose: (camera) => update('chosen', camera),
    speak: (lang) => whole(() => update('spoken', lang)), // once its words have come
    teach: (text) => update('taught', text),
  });
  // The page's helpers for a class, from the page's own modules, where they stand.
  const helping = helpers(compiled, document.getElementById('agepoll-modules')?.src, (count) => {
    document.documentElement.dataset.helpers = String(count); // for whoever waits for them
  });
  const after = effects(compiled, views, update, helping);

  compiled.then(
    ({ size }) => update('compiled', size),
    () => {}, // told by the poll's run, which awaits it: a browser without WebAssembly
  );

  // The poll's keys while it goes on, where the focus is in the poll or nowhere: a letter typed on
  // another control is that control's.
  listen(
    document,
    (bytes) => update('typed', bytes),
    (focused) =>
      state.poll &&
      !state.poll.over &&
      !state.poll.failed &&
      !state.handout &&
      (focused === document.body ||
        focused === document.documentElement ||
        views.controls.owns(focused)),
  );

  // Present's arrow keys, while it is shown: on in the direction the page's language reads.
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !state.class?.present) return;
    const by = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (by === undefined) return;
    event.preventDefault();
    update('stepped', using().dir === 'rtl' ? -by : by);
  });
  // The browser's own way out of full screen, its Escape.
  document.addEventListener('fullscreenchange', () => {
    if (state.class?.present?.full && !document.fullscreenElement) update('unpresented');
  });

  // The scanner's camera off while the page is hidden.
  document.addEventListener('visibilitychange', () =>
    update('visible', document.visibilityState === 'visible'),
  );

  const opened = () => update('opened', location.href);
  window.addEventListener('hashchange', opened);
  window.addEventListener('popstate', opened);
  opened();
}

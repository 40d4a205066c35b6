// The page's one state, and its named updates: the only code that changes it. start.js calls an
// update by its name, then draws the page from the state (render.js) and then does what the
// update asks of the world (effects.js). Every update answers with its asks, {} where it asks
// for nothing; each ask is done once: `run`, the poll to run the program for; `replay`, the
// class to run its students for; `resume`, keys for the poll's program; `address`, 'push' or
// 'replace', the page's address to write at once; `focus`, where the focus goes; `fullscreen`,
// to enter (true) or leave (false); `keep`, the student's name to keep on this device for their
// next poll; `lang`, the language to keep on this device, and `own`, a teacher's catalogue to
// keep there; `camera`, 'start' or 'stop', the scanner's camera; `sound`, a student scanned in;
// and `empty`, the paste box whose links were taken. Its queries, `nextkey` and `addressed`,
// change nothing.
import {
  classaddress,
  codelinks,
  contents,
  fitting,
  keys,
  pagebase,
  polladdress,
  seats,
} from './links.js';
import { begun, follow, keyafter, letters } from './poll.js';
import { nameof, same, tally } from './tally.js';
import { builtin, given } from './lang.js';

// `name`: the name a student gave last on this device, offered for their next poll, never put in
// a link unasked.
export const initial = ({ name = null, lang = 'en', own = null } = {}) => ({
  name,
  size: null, // the program's number of persons and of questions, once it is compiled
  address: null, // the address the page stands at, followed or written, or is about to
  poll: null, // the poll under way, or over; none while a class is shown
  class: null, // the class shown: its students and how they were run (classed, below)
  handout: false, // whether the page's code is shown, for the class's phones
  scan: null, // the scanner of codes, while it is open: its camera, and what it read last
  lang, // the tag of the language the page's own words are in
  own, // a language of the teacher's own, as they gave it: its catalogue
  taught: null, // what became of the last catalogue a teacher gave: { problems } or { used }
  unfound: null, // a paste in which no link was found: { box, seen }, 'links' or 'more'
});

// A fresh poll in place of what was shown, fed these bytes first, signed with `name` and, where
// a link gives one, finished at the moment `at`. The name kept on this device is only offered.
function polled(state, bytes = [], goal = null, name = null, at = null) {
  state.poll = { ...begun(bytes, goal), name, at };
  state.class = null;
  return { run: state.poll };
}

// A class of these students in place of what was shown, as many as its address can hold, of
// `of` given; `runs`, the runs of the first of them, where they were run already; `seen`, what
// the paste held beside them.
function classed(state, students, of, runs = [], seen = null) {
  const count = fitting(state.address, students);
  state.poll = null;
  state.class = {
    students: students.slice(0, count),
    of,
    full: count < Math.min(students.length, seats), // the address could hold no more
    runs: runs.slice(0, count), // each student's run so far, in order
    seen, // what the paste that they came in held beside its links
    tallied: null, // once all are run
    present: null, // the step presented, { at, full }, and whether in full screen
    removed: null, // whom the teacher took out last, to say so
    added: null, // the names of those that Add added last, null for a link without one
  };
  return { replay: state.class, ...tallyrun(state, state.class) };
}

// The class in numbers once each of its students is run; and where a code's student has just
// been run, what became of them, for the scanner to say, and its sound.
function tallyrun(state, shown) {
  if (shown.runs.length < shown.students.length) return {};
  shown.tallied = tally(shown.runs);
  const { scan } = state;
  const added = scan?.pending && shown.runs.slice(-scan.pending.length); // the last added
  if (!added) return {};
  scan.pending = null;
  scan.said = added.map((run) => scanwords(shown.tallied, run, state.size?.questions));
  return { sound: true };
}

// A paste into `box` in which no link was found: said by the box, which keeps the paste, and
// the focus there.
function unlinked(state, box, seen) {
  state.unfound = { box, seen };
  return { focus: box };
}

// What became of a student just added, `run`, to a class of a poll of `questions`, for the
// scanner to say: `what`, 'earlier' (the class keeps a later poll of theirs), 'left' (out),
// 'later' (it replaced an earlier one) or 'in'; with the class's count.
function scanwords({ counted, replaced }, run, questions) {
  const what = replaced.some((r) => r.run === run)
    ? 'earlier'
    : !counted.includes(run)
      ? 'left'
      : replaced.some((r) => r.by === run)
        ? 'later'
        : 'in';
  return { what, run, questions, count: counted.length };
}

const bytes = (letters) => new TextEncoder().encode(letters);

export const updates = {
  compiled(state, size) {
    state.size = size;
    return {};
  },

  // The address the browser shows: a class, or a poll with the answers it holds. The same
  // address told of twice, as a hash's change and a history step both tell it, is one.
  opened(state, href) {
    if (href === state.address) return {};
    state.address = href;
    const { students, of, answers, own, at, scan, lang } = contents(href);
    // Handed out in the teacher's language: the class's phones read it whatever their own.
    const spoken = lang && builtin.some((c) => c.lang === lang) ? updates.spoken(state, lang) : {};
    if (students) {
      const asked = { ...classed(state, students, of), address: 'replace' };
      return scan ? { ...asked, ...updates.scanning(state, 'class') } : asked;
    }
    // A link's answers are its student's, under its own name or none.
    return { ...spoken, ...polled(state, keys(answers) ?? [], null, own, at) };
  },

  // The address written by the page.
  wrote(state, href) {
    state.address = href;
    return {};
  },

  // Keys from a person, for the poll, while it goes on.
  typed(state, keys) {
    const { poll } = state;
    if (!poll || poll.over || poll.failed) return {};
    for (const key of keys) poll.keys.push(key);
    return { resume: poll };
  },

  // The program of `poll` waits for a key, having written `piece` since it last waited, at the
  // moment `now` (ms): where a person's key has just finished the poll, the moment it was.
  waited(state, poll, piece, now) {
    if (state.poll !== poll || poll.failed) return {}; // a run that another replaced
    try {
      follow(poll, piece);
      if (poll.table && poll.at === null && poll.next > poll.fed) {
        poll.at = Math.floor(now / 1000) * 1000;
      }
      return {};
    } catch (error) {
      // The page and the program do not agree: the poll stops here, and says so.
      console.error(error, error.cause ?? '');
      poll.failed = { key: 'failed.page', why: error.message };
      return {};
    }
  },

  // The program of `poll` has ended, after its last key, having taken `took` in all: what keys it
  // had left are not read.
  ended(state, poll, took) {
    if (state.poll !== poll) return {};
    poll.next = took;
    poll.over = true;
    poll.settled = true;
    return {};
  },

  failed(state, poll, why) {
    if (state.poll !== poll) return {};
    poll.failed = why;
    return {};
  },

  // The program has no way back: it runs again with every answer but the last or, while the
  // answers that a Back left are still being fed, with every one of those but the last. While a
  // link's answers are fed, Back waits.
  back(state) {
    const { poll } = state;
    if (!poll.settled && poll.goal === null) return {};
    const kept = (poll.settled ? letters(poll) : poll.goal).slice(0, -1);
    const undone = poll.answered[kept.length];
    const asked = polled(state, bytes(kept), kept, poll.name);
    state.poll.undone = undone ? { ...undone, at: kept.length } : null;
    return asked;
  },

  // A fresh poll, the last one a step back in the browser's history (`push`), or not.
  fresh(state, push) {
    state.address = pagebase(state.address);
    return { ...polled(state), address: push ? 'push' : 'replace', focus: 'yes' };
  },

  // What became of the poll's link, copied or shared.
  shared(state, poll, what) {
    if (state.poll !== poll) return {};
    poll.shared = what;
    return {};
  },

  // The teacher's paste box `box` changed: what was said of its last paste is no more.
  edited(state, box) {
    if (state.unfound?.box !== box) return {};
    state.unfound = null;
    return {};
  },

  // The name a student gives their poll's link, kept for their next poll.
  signed(state, poll, name) {
    if (state.poll !== poll) return {};
    poll.name = name;
    state.name = name;
    return { keep: name };
  },

  // The class of the links pasted, `of` them, the poll a step back; `seen`, what the paste held
  // beside them. A paste with no link at all leaves all as it was, and says so by its box.
  gathered(state, students, of, seen) {
    if (!of) return unlinked(state, 'links', seen);
    state.unfound = null;
    return { ...classed(state, students, of, [], seen), address: 'push', focus: 'class' };
  },

  // Links that came late, joined to the class shown, which is not run again.
  added(state, students, of, seen) {
    if (!of && !seen.again) return unlinked(state, 'more', seen);
    state.unfound = null;
    const { students: were, runs } = state.class;
    const asked = classed(state, [...were, ...students], were.length + of, runs, seen);
    state.class.added = state.class.students.slice(were.length).map((s) => nameof(s));
    return { ...asked, address: 'replace', empty: 'more' };
  },

  // More students of the class `shown` run, `runs` of them.
  replayed(state, shown, runs) {
    if (state.class !== shown) return {};
    shown.runs.push(...runs);
    return tallyrun(state, shown);
  },

  // A student taken out of the class, as their run names them: with all their links, where
  // they are known by a name or an address.
  removed(state, run) {
    const shown = state.class;
    const { owners } = shown.tallied;
    const owner = owners.get(run);
    const kept = shown.runs.map((r) => (owner ? owners.get(r) !== owner : r !== run));
    shown.removed = run;
    shown.added = null; // the change said now is this one
    shown.students = shown.students.filter((_, k) => kept[k]);
    shown.runs = shown.runs.filter((_, k) => kept[k]);
    shown.of -= kept.filter((k) => !k).length;
    tallyrun(state, shown);
    return { address: 'replace', focus: 'students' };
  },

  // Present opened at its first step: the persons, then the class's table.
  presented(state) {
    const shown = state.class;
    if (!shown?.tallied || shown.present) return {};
    shown.present = { at: 0, full: false };
    return { fullscreen: true, focus: 'present' };
  },

  // Present a step on (`by` 1) or back (-1), as far as its steps go.
  stepped(state, by) {
    const { present, tallied } = state.class ?? {};
    if (!present) return {};
    present.at = Math.min(Math.max(present.at + by, 0), tallied.persons.length);
    return {};
  },

  // Present left.
  unpresented(state) {
    if (!state.class?.present) return {};
    state.class.present = null;
    return { fullscreen: false, focus: 'present-open' };
  },

  // Whether the browser holds Present in its full screen.
  fullscreen(state, full) {
    if (!state.class?.present) return {};
    state.class.present.full = full;
    return {};
  },

  // The scanner of codes opened by the control of `from` ('gather' or 'class'), or closed
  // (null). It adds to the class shown, or to a class of none where none is.
  scanning(state, from) {
    if (from === null) {
      if (!state.scan) return {};
      // The class view shows now, where the foot of the poll showed before.
      const back = state.scan.from === 'class' ? 'class-scan' : 'class';
      state.scan = null;
      return { camera: 'stop', focus: back, address: 'replace' };
    }
    if (state.scan) return {};
    state.scan = { from, at: 'starting', cameras: [], camera: null, said: [], pending: null };
    const asked = state.class ? {} : { ...classed(state, [], 0), address: 'push' };
    return { ...asked, camera: 'start', focus: 'scan' };
  },

  // What the camera tells: `at`, that it shows, with the cameras there are and the one that
  // shows, or why it cannot ('insecure', 'refused', 'none', 'busy', 'failed').
  filmed(state, at, cameras = [], camera = null) {
    if (!state.scan) return {};
    Object.assign(state.scan, { at, cameras, camera: camera ?? state.scan.camera });
    return {};
  },

  // Another of the cameras, chosen.
  chosen(state, camera) {
    if (!state.scan || camera === state.scan.camera) return {};
    Object.assign(state.scan, { camera, at: 'starting' });
    return { camera: 'start' };
  },

  // A code's text, read by the camera: each poll's link it holds adds its student, as Add does;
  // a link that the class holds already, and any other text, add nothing, said once while the
  // same code comes back into view.
  scanned(state, text) {
    const { scan } = state;
    if (!scan || !state.class) return {};
    const found = codelinks(text);
    const { students: were, runs, seen } = state.class;
    const fresh = found.filter(
      (student, k) =>
        !were.some((s) => same(s, student)) && !found.slice(0, k).some((s) => same(s, student)),
    );
    if (!fresh.length) {
      // Said by the view once, as it comes back into view again and again.
      scan.said = [found.length ? { what: 'again', found } : { what: 'notlink' }];
      return {};
    }
    scan.pending = fresh;
    const asked = classed(state, [...were, ...fresh], were.length + fresh.length, runs, seen);
    const added = state.class.students.length - were.length;
    if (added < fresh.length) {
      scan.pending = added ? fresh.slice(0, added) : null;
      if (!added) {
        scan.said = [{ what: 'full' }];
      }
    }
    return { ...asked, address: 'replace' };
  },

  // The page shown, or hidden: the scanner's camera is on only while it is seen.
  visible(state, visible) {
    if (!state.scan) return {};
    if (visible) state.scan.at = 'starting';
    return { camera: visible ? 'start' : 'stop' };
  },

  // The page's own words in the language of `lang`, chosen by the switch.
  spoken(state, lang) {
    if (state.lang === lang) return {};
    state.lang = lang;
    return { lang };
  },

  // A catalogue of the page's words in a language of the teacher's own, as they pasted it:
  // where it is whole, the page's language from now on, kept on this device; else what is
  // wrong with it, said.
  taught(state, text) {
    const { catalogue, ...wrong } = given(text);
    if (!catalogue) {
      state.taught = wrong;
      return {};
    }
    state.own = catalogue;
    state.taught = { used: catalogue.name };
    state.lang = catalogue.lang;
    return { lang: catalogue.lang, own: text };
  },

  handedout(state, shown) {
    if (state.handout === shown) return {};
    state.handout = shown;
    return { focus: shown ? 'handout' : 'handout-open' };
  },
};

// The address that the page's state asks for now: a class's with its students; once a poll's
// keys are all fed, a poll's as far as it has come, where it has come anywhere or the address
// holds a poll already; or null for the one it stands at.
export function addressed(state) {
  const { poll, address } = state;
  if (state.class) return classaddress(address, state.class.students);
  if (!poll?.settled || !(poll.answered.length || address.includes('#'))) return null;
  return polladdress(address, letters(poll), poll);
}

// The key for the program of `poll` after the `took` it has taken, or null while there is none,
// or while the poll is not the one shown.
export const nextkey = (state, poll, took) =>
  state.poll === poll && !poll.failed ? keyafter(poll, took) : null;

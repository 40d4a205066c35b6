// The start: runs the poll, or shows the class that the address names. For a poll it reads what
// the program writes, holds how far it has come in the address, and hands that to the views:
// the controls and progress, the picture and the results.
'use strict';
(() => {
  const stage = document.querySelector('.stage');
  const gather = document.getElementById('gather');
  const answers = document.getElementById('answers');
  const finish = document.getElementById('finish');
  const back = document.getElementById('back');
  const status = document.getElementById('status');
  const again = document.getElementById('again');
  const progress = document.getElementById('progress');
  const counted = document.getElementById('counted');
  const controls = document.getElementById('controls');
  const now = document.getElementById('now');
  const pasted = document.getElementById('links');

  let poll = null; // how far the poll under way has come
  let opened = null; // the address last shown, by the page itself or by following it

  // At every wait for a key. The key the program took last answered the question before, once
  // the next question or the table is shown; any other key it took was dropped.
  function waits(piece, taken, program, queued) {
    const asked = output.questions(piece);
    const last = output.finished(piece);
    if ((asked.length || last) && poll.asked.length < poll.questions.length) {
      poll.asked.push({ question: poll.questions[poll.asked.length],
                        answer: String.fromCharCode(taken) });
    }
    poll.questions.push(...asked);
    if (last) poll.table = output.table(terminal.text());
    poll.persons = terminal.persons(program);
    poll.queued = queued;
    render();
  }

  // The address as the next frame is drawn, once however many waits came before it: a key's
  // question is not held up by the browser's history.
  let keeping = 0;
  function keep(address) {
    cancelAnimationFrame(keeping);
    keeping = requestAnimationFrame(() => {
      if (location.href === address) return;
      history.replaceState(null, '', address);
      opened = location.href;
    });
  }

  const letters = () => poll.asked.map(({ answer }) => answer).join('');

  // The picture once the frame with the key's question is drawn, in the next: drawing it takes
  // longer than all the rest.
  let pending = 0;
  function later(draw) {
    clearTimeout(pending);
    pending = setTimeout(draw);
  }

  // Each view as far as the poll has come. While keys fed to it are still to be read, the address,
  // Back and the focus stay as they are.
  function render() {
    const focused = controls.contains(document.activeElement) ? document.activeElement : null;
    progress.value = poll.asked.length;
    counted.textContent = `${poll.asked.length} of ${progress.max} answers`;
    answers.hidden = Boolean(poll.table) || poll.over;
    finish.hidden = !poll.table || poll.over;
    back.hidden = poll.over;
    again.hidden = !poll.over;
    status.textContent = poll.over ? 'The poll is over.' : '';
    now.textContent = poll.table ? '' : poll.questions[poll.asked.length] ?? '';
    const { persons, table, asked } = poll, count = asked.length; // as they are now
    if (persons.length) later(() => picture.draw(persons, Boolean(table), count));
    results.show(poll, letters());
    if (poll.queued) return;
    back.disabled = !asked.length;
    // The address holds the poll as far as it has come, in place of the last, for a reload.
    if (asked.length || location.hash) keep(links.poll(letters()));
    // From a button that is gone to the one in its place, or to the results it made.
    if (focused?.closest('[hidden]') || focused?.disabled) {
      if (poll.over) results.focus();
      else (poll.table ? finish : document.getElementById('yes')).focus();
    }
  }

  // A poll, fed these keys first: a link's, a reload's, or the answers that Back leaves (goal).
  async function begin(keys = [], goal = null) {
    cancelAnimationFrame(keeping); // the address is this poll's now, not the last one's
    classview.hide();
    stage.hidden = false;
    gather.hidden = false;
    poll = { questions: [], asked: [], table: null, over: false, persons: [],
             queued: keys.length, goal };
    const mine = poll;
    render();
    try {
      const done = terminal.start(waits);
      terminal.feed(keys);
      await done;
    } catch (error) { // a browser that cannot run the program says so on the page
      answers.hidden = true;
      back.hidden = true;
      status.textContent = `The poll cannot run in this browser: ${error.message ?? error}`;
      return;
    }
    if (poll !== mine) return;
    poll.over = true;
    render();
  }

  // The class of these strings in place of a poll.
  function showclass(strings) {
    cancelAnimationFrame(keeping);
    const { strings: first, of } = links.first(strings);
    terminal.stop();
    stage.hidden = true;
    gather.hidden = true;
    classview.show(first, of);
    return first;
  }

  // What the address names: a class, or a poll with the answers it holds.
  function open() {
    if (location.href === opened) return; // the same address, told of twice
    opened = location.href;
    const strings = links.classlist();
    if (strings) {
      const first = showclass(strings);
      if (first.length < strings.length) history.replaceState(null, '', links.classof(first));
      opened = location.href;
      return;
    }
    const raw = links.answers();
    begin(raw === null ? [] : links.keys(raw));
  }

  answers.addEventListener('click', (event) => {
    const key = event.target.closest('button')?.dataset.key;
    if (key) terminal.feed([key.charCodeAt(0)]);
  });
  finish.addEventListener('click', () => terminal.feed([13])); // any key ends it: Enter
  // The program has no way back: it runs again with every answer but the last.
  back.addEventListener('click', () => {
    if (poll.queued && poll.goal === null) return; // a link's answers are still being fed
    const kept = (poll.queued ? poll.goal : letters()).slice(0, -1);
    begin([...kept].map((c) => c.charCodeAt(0)), kept);
  });
  // A fresh poll, not the link's; and another view of the page, for the browser's Back.
  const navigate = (address, push) => {
    cancelAnimationFrame(keeping);
    history[push ? 'pushState' : 'replaceState'](null, '', address);
    opened = location.href;
  };
  again.addEventListener('click', () => {
    navigate(links.base(), false);
    begin();
  });
  document.getElementById('show-class').addEventListener('click', () => {
    navigate(links.classof(showclass(links.found(pasted.value))), true);
    classview.focus();
  });
  document.getElementById('own').addEventListener('click', () => {
    navigate(links.base(), true);
    begin();
  });
  window.addEventListener('hashchange', open);
  window.addEventListener('popstate', open);

  open();
})();

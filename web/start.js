// The start: runs the poll, reads from what the program writes and holds how far it has come,
// and hands that to the views: the controls and progress, the picture and the results.
'use strict';
(() => {
  const answers = document.getElementById('answers');
  const finish = document.getElementById('finish');
  const status = document.getElementById('status');
  const again = document.getElementById('again');
  const progress = document.getElementById('progress');
  const counted = document.getElementById('counted');
  const controls = document.getElementById('controls');

  const question = /^(Is \d+ (?:older|younger) than \d+\?) \(y\/n\)$/gm;
  const heading = 'Number   Linear Old   Linear Young   Multidimensional   Projection (old)';
  const foot = 'Press any key to finish...';
  // A row as the program writes it, its five numbers as printed.
  const row = /^(\d+) {9}(\S+) {13}(\S+) {13}(\(\2,\3\)) {13}(\S+)$/;

  function table(text) {
    const lines = text.split('\n');
    const rows = [];
    for (const line of lines.slice(lines.indexOf(heading) + 2)) {
      const m = row.exec(line);
      if (!m) break;
      rows.push(m.slice(1));
    }
    return rows;
  }

  // Each person's degrees and projection, read from the running program.
  function persons(program) {
    return Array.from({ length: program._persons() }, (_, k) => ({
      person: String(k), x: program._oldof(k), y: program._youngof(k),
      projection: program._projectionof(k),
    }));
  }

  let poll = null; // how far the poll under way has come

  // At every wait for a key. The key the program took last answered the question before, once
  // the next question or the table is shown; any other key it took was dropped.
  function waits(piece, taken, program) {
    const asked = [...piece.matchAll(question)].map((m) => m[1]);
    const last = piece.includes(foot);
    if ((asked.length || last) && poll.asked.length < poll.questions.length) {
      poll.asked.push({ question: poll.questions[poll.asked.length],
                        answer: String.fromCharCode(taken) });
    }
    poll.questions.push(...asked);
    if (last) poll.table = table(terminal.text());
    poll.persons = persons(program);
    render();
  }

  function render() {
    const focused = controls.contains(document.activeElement) ? document.activeElement : null;
    progress.value = poll.asked.length;
    counted.textContent = `${poll.asked.length} of ${progress.max} answers`;
    answers.hidden = Boolean(poll.table) || poll.over;
    finish.hidden = !poll.table || poll.over;
    again.hidden = !poll.over;
    status.textContent = poll.over ? 'The poll is over.' : '';
    if (poll.persons.length) picture.draw(poll.persons);
    results.show(poll);
    // From a button that is gone to the one in its place, or to the results it made.
    if (focused?.closest('[hidden]')) (poll.over ? results.focus() : finish.focus());
  }

  // The letters of a link's #answers=, fed to the program as keys.
  function replayed() {
    const m = /^#answers=(.*)$/s.exec(location.hash);
    if (!m) return [];
    try {
      return [...new TextEncoder().encode(decodeURIComponent(m[1]))];
    } catch {
      return [];
    }
  }

  async function begin() {
    poll = { questions: [], asked: [], table: null, over: false, persons: [] };
    const mine = poll;
    render();
    try {
      const done = terminal.start(waits);
      terminal.feed(replayed());
      await done;
    } catch (error) { // a browser that cannot run the program says so on the page
      answers.hidden = true;
      status.textContent = `The poll cannot run in this browser: ${error.message ?? error}`;
      return;
    }
    if (poll !== mine) return;
    poll.over = true;
    render();
  }

  answers.addEventListener('click', (event) => {
    const key = event.target.closest('button')?.dataset.key;
    if (key) terminal.feed([key.charCodeAt(0)]);
  });
  finish.addEventListener('click', () => terminal.feed([13])); // any key ends it: Enter
  again.addEventListener('click', () => {
    history.replaceState(null, '', location.href.split('#')[0]); // a fresh poll, not the link's
    begin();
  });
  window.addEventListener('hashchange', begin);

  begin();
})();

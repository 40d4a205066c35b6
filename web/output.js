// What the page reads in the program's output: its questions, its table and its closing prompt,
// in the layout the program writes them.
'use strict';
const output = (() => {
  const question = /^(Is \d+ (?:older|younger) than \d+\?) \(y\/n\)$/gm;
  const heading = 'Number   Linear Old   Linear Young   Multidimensional   Projection (old)';
  const foot = 'Press any key to finish...';
  // A row as the program writes it, its five numbers as printed.
  const row = /^(\d+) {9}(\S+) {13}(\S+) {13}(\(\2,\3\)) {13}(\S+)$/;

  // Each row's five numbers as printed, in a text that holds the table.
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

  return {
    questions: (text) => [...text.matchAll(question)].map((m) => m[1]), // without "(y/n)"
    table,
    finished: (text) => text.includes(foot), // all twenty answered: the closing prompt is shown
  };
})();

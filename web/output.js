// What the page reads in the program's output: its questions, its table and its closing prompt,
// in the layout the program writes them.
const question = /^(Is \d+ (?:older|younger) than \d+\?) \(y\/n\)$/gm;
const heading = 'Number   Linear Old   Linear Young   Multidimensional   Projection (old)';
const foot = 'Press any key to finish...';
// A row as the program writes it, its five numbers as printed.
const row = /^(\d+) {9}(\S+) {13}(\S+) {13}(\(\2,\3\)) {13}(\S+)$/;

// The questions asked in a piece of output, each without its "(y/n)".
export const questionsof = (text) =>
  text.includes('? (y/n)') ? [...text.matchAll(question)].map((m) => m[1]) : [];

// Whether the closing prompt is shown: every question answered.
export const closing = (text) => text.includes(foot);

// Each of the `persons` rows' five numbers as printed, in a text that holds the table. A table
// in another layout is the page's fault, not the poll's: it is thrown, never shown empty.
export function printed(text, persons) {
  const lines = text.split('\n');
  const at = lines.indexOf(heading);
  const rows = at < 0 ? [] : lines.slice(at + 2, at + 2 + persons).map((line) => row.exec(line));
  if (rows.length !== persons || !rows.every(Boolean)) {
    throw new Error("the program's table is not in the layout the page reads", { cause: text });
  }
  return rows.map((m) => m.slice(1));
}

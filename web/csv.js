// The class as a CSV file, of the class's rows. Written as RFC 4180 has it, and safe to open: a
// cell that a spreadsheet would take for a formula begins with an apostrophe.
import { headrow, studentrow } from './sheet.js';

export const csvname = 'agepoll-class.csv';

// A cell as text that no spreadsheet runs, quoted where it holds a quote, a comma or a line end.
function cell(value) {
  const text = /^[=+\-@\t\r]/.test(value) ? `'${value}` : value;
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// `tallied.counted`: each student's `{ name, letters, table }`, of a poll of `persons`. UTF-8
// with its mark, so that a spreadsheet reads the names' letters right.
export const csv = ({ counted }, persons) =>
  '\ufeff' +
  [headrow(persons), ...counted.map(studentrow)]
    .map((row) => row.map(cell).join(','))
    .join('\r\n') +
  '\r\n';

// The class as a spreadsheet: a header, then a row for each student counted, in the order
// shown: the name, the letters the program took, and each person's old degree, young degree and
// projection as the program printed them. Written as RFC 4180 has it, and safe to open: a cell
// that a spreadsheet would take for a formula begins with an apostrophe.
export const csvname = 'agepoll-class.csv';

// A cell as text that no spreadsheet runs, quoted where it holds a quote, a comma or a line end.
function cell(value) {
  const text = /^[=+\-@\t\r]/.test(value) ? `'${value}` : value;
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The header for `persons` persons.
export const header = (persons) => [
  'name',
  'answers',
  ...Array.from({ length: persons }, (_, k) => [
    `person ${k} old`,
    `person ${k} young`,
    `person ${k} projection`,
  ]).flat(),
];

// Each student's row: its name, letters and degrees, `table` the program's rows as printed.
export const studentrow = ({ name, letters, table }) => [
  name ?? '',
  letters,
  ...table.flatMap(([, old, young, , projection]) => [old, young, projection]),
];

// `tallied.counted`: each student's `{ name, letters, table }`, of a poll of `persons`. UTF-8
// with its mark, so that a spreadsheet reads the names' letters right.
export const csv = ({ counted }, persons) =>
  '\ufeff' +
  [header(persons), ...counted.map(studentrow)].map((row) => row.map(cell).join(',')).join('\r\n') +
  '\r\n';

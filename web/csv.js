// The class as a spreadsheet: a header, then a row for each student counted, in the order
// shown: the name, the twenty letters the program took, and each person's old degree, young
// degree and projection as the program printed them. Written as RFC 4180 has it, and safe to
// open: a cell that a spreadsheet would take for a formula begins with an apostrophe.
export const filename = 'agepoll-class.csv';

// A cell as text that no spreadsheet runs, quoted where it holds a quote, a comma or a line end.
function cell(value) {
  const text = /^[=+\-@\t\r]/.test(value) ? `'${value}` : value;
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

const head = ['name', 'answers', ...[0, 1, 2, 3, 4].flatMap((k) =>
  [`person ${k} old`, `person ${k} young`, `person ${k} projection`])];

// `tallied.counted`: each student's `{ name, letters, table }`, `table` the program's rows as
// it printed them. UTF-8 with its mark, so that a spreadsheet reads the names' letters right.
export const csv = ({ counted }) => '\ufeff' + [head, ...counted.map(({ name, letters, table }) =>
  [name ?? '', letters, ...table.flatMap(([, old, young, , projection]) =>
    [old, young, projection])])].map((row) => row.map(cell).join(',')).join('\r\n') + '\r\n';

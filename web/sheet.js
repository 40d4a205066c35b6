// The class as rows, as both of its downloads write them: a header row, then a row for each student
// counted, in the order shown: the name, the letters the program took, and each person's old
// degree, young degree and projection as the program printed them.

// The header row for `persons` persons.
export const headrow = (persons) => [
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

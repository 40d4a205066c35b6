// The class as rows, as both of its downloads write them: a header row, then a row for each student
// counted, in the order shown: the name the view shows them by, who sent their link where that
// is someone else, the letters the program took, and each person's old degree, young degree and
// projection as the program printed them.
import { english, words } from './lang.js';
import { nameof, sentby } from './tally.js';

// How many of a row's cells are text, from its first: the names and the letters; the rest are
// the program's numbers.
export const textcells = 3;

// The most characters that one cell holds, in Excel: a longer text is cut there in the workbook.
export const celllength = 32767;

// The header row for `persons` persons, in the language of `catalogue`: the CSV's in English,
// for the programs that read it by its headers, the workbook's in the page's language.
export const headrow = (persons, catalogue = english) => [
  ...['sheet.name', 'sheet.sender', 'sheet.answers'].map((key) => words(catalogue, key)),
  ...Array.from({ length: persons }, (_, k) =>
    ['sheet.old', 'sheet.young', 'sheet.projection'].map((key) => words(catalogue, key, { k })),
  ).flat(),
];

// Each student's row: its names, letters and degrees, `table` the program's rows as printed.
export const studentrow = (run) => [
  nameof(run) ?? '',
  sentby(run) ?? '',
  run.letters,
  ...run.table.flatMap(([, old, young, , projection]) => [old, young, projection]),
];

// What the property tests draw from, with fast-check: the characters that a class's address, a
// spreadsheet or a chat treat otherwise (separators, quotes, line ends, a formula's first
// character, an emoji and each half of one, the controls that turn a text round), and any other
// of UTF-16.
import { load } from '../driver.mjs';

export const fc = (await load('fast-check')).default; // the test skipped without it

export const char = fc.oneof(
  fc.constantFrom(',', '&', '#', '%', '"', "'", '\n', '\r', '\t', '=', '+', '-', '@', ' ', '😀'),
  fc.constantFrom(
    '\ud83d',
    '\ude00',
    'é',
    'y',
    'n',
    'Y',
    ':',
    '[',
    ']',
    '<',
    '>',
    '\u202e',
    '\u2066',
  ),
  fc.integer({ min: 0, max: 0xffff }).map((c) => String.fromCharCode(c)),
);

export const text = (maxLength) => fc.string({ unit: char, maxLength });

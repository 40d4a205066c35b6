// The class as a workbook of Office Open XML (.xlsx), with the rows of the CSV: the names and
// the letters as text, never a formula whatever they begin with, and each degree as a number
// equal to the one the program printed, so that a spreadsheet in any language opens it right.
import { zipSync, strToU8 } from 'fflate';
import { wellformed } from './links.js';
import { celllength, headrow, studentrow, textcells } from './sheet.js';
import { english, words } from './lang.js';

export const xlsxname = 'agepoll-class.xlsx';

// A text cut to what a cell holds, before a pair of surrogates that the cut would part.
const cut = (t) =>
  t.length <= celllength ? t : t.slice(0, celllength - /[\ud800-\udbff]/.test(t[celllength - 1]));

// Text in a cell, as the workbook holds it: cut to what a cell holds, each half of a pair of
// surrogates alone as U+FFFD, its markup escaped, and each character that XML cannot hold, or
// that a reader of XML would change (a CR, read as a line feed), written as the workbook writes
// it, _xHHHH_; and so any _x (or _X, as some readers read it) before four hex digits of its
// own, whatever follows them, with its _ written _x005F_.
const text = (value) =>
  cut(wellformed(value))
    .replace(/_(?=[xX][\dA-Fa-f]{4})/g, '_x005F_')
    .replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c])
    .replace(
      // eslint-disable-next-line no-control-regex -- the characters that XML cannot hold, and CR
      /[\0-\x08\x0b-\x1f\ufffe\uffff]/g,
      (c) => `_x${c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0')}_`,
    );

// A column's letters: A to Z, then AA.
const column = (k) =>
  (k < 26 ? '' : column(Math.floor(k / 26) - 1)) + String.fromCharCode(65 + (k % 26));

// A cell: a number where `number`, else text in the cell itself.
const cell = (value, at, number) =>
  number
    ? `<c r="${at}"><v>${value}</v></c>`
    : `<c r="${at}" t="inlineStr"><is><t xml:space="preserve">${text(value)}</t></is></c>`;

const xml = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';
const main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const relations = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const parts = 'http://schemas.openxmlformats.org/package/2006';

// The sheet: the header row, then a row for each student, its names and letters text and the rest
// the program's numbers.
function sheet(counted, persons, catalogue) {
  const rows = [headrow(persons, catalogue), ...counted.map(studentrow)].map(
    (row, r) =>
      `<row r="${r + 1}">${row
        .map((value, k) => cell(value, `${column(k)}${r + 1}`, r > 0 && k >= textcells))
        .join('')}</row>`,
  );
  return `${xml}<worksheet xmlns="${main}"><sheetData>${rows.join('')}</sheetData></worksheet>`;
}

// `tallied.counted`: each student's `{ name, letters, table }`, of a poll of `persons`; the
// file's bytes, the same for the same class.
// A sheet's name as a spreadsheet takes one: 31 characters at most, none of []:*?/\.
const sheetname = (name) =>
  text(
    name
      .replace(/[[\]:*?/\\]/g, ' ')
      .slice(0, 31)
      .trim() || 'Class',
  );

export function xlsx({ counted }, persons, catalogue = english) {
  const files = {
    '[Content_Types].xml':
      `${xml}<Types xmlns="${parts}/content-types">` +
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
      '<Default Extension="xml" ContentType="application/xml"/>' +
      '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' +
      '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' +
      '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>' +
      '</Types>',
    '_rels/.rels':
      `${xml}<Relationships xmlns="${parts}/relationships">` +
      `<Relationship Id="rId1" Type="${relations}/officeDocument" Target="xl/workbook.xml"/>` +
      '</Relationships>',
    'xl/workbook.xml':
      `${xml}<workbook xmlns="${main}" xmlns:r="${relations}">` +
      `<sheets><sheet name="${sheetname(words(catalogue, 'sheet.title'))}" sheetId="1" r:id="rId1"/></sheets></workbook>`,
    'xl/_rels/workbook.xml.rels':
      `${xml}<Relationships xmlns="${parts}/relationships">` +
      `<Relationship Id="rId1" Type="${relations}/worksheet" Target="worksheets/sheet1.xml"/>` +
      `<Relationship Id="rId2" Type="${relations}/styles" Target="styles.xml"/>` +
      '</Relationships>',
    'xl/styles.xml':
      `${xml}<styleSheet xmlns="${main}">` +
      '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>' +
      '<fills count="2"><fill><patternFill patternType="none"/></fill>' +
      '<fill><patternFill patternType="gray125"/></fill></fills>' +
      '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>' +
      '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
      '<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>' +
      '</styleSheet>',
    'xl/worksheets/sheet1.xml': sheet(counted, persons, catalogue),
  };
  const mtime = new Date(1980, 0, 1); // the earliest a zip holds: the same bytes every time
  return zipSync(
    Object.fromEntries(Object.entries(files).map(([name, body]) => [name, strToU8(body)])),
    { level: 6, mtime },
  );
}

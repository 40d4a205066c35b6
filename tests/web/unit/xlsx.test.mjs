// The class as a workbook, read back as readers of Office Open XML read it: each part of it well
// formed to a strict XML parser, and every name and letter given back as it came, by that parser
// with the workbook's own escapes undone and by SheetJS; each degree a number, the program's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load } from '../driver.mjs';
import { contradiction, native, ranked, rows } from '../native.mjs';
import { fc, text as anytext } from './arbitrary.mjs';

const { SaxesParser } = await load('saxes'); // skipped without it
const { strFromU8, unzipSync } = await load('fflate');
const { default: sheetjs } = await load('xlsx');
const { xlsx, xlsxname } = await load(new URL('../../../web/xlsx.js', import.meta.url).href);
const { celllength } = await load(new URL('../../../web/sheet.js', import.meta.url).href);

// A student as the page counts them: their name, the letters and the table the program printed.
const student = (name, answers = ranked) => ({
  name,
  letters: answers,
  table: rows(native(answers)).map((r) => [r.person, r.x, r.y, `(${r.x},${r.y})`, r.projection]),
});

// A part of the workbook parsed by a strict XML 1.0 parser, which refuses what is not well
// formed and reads each line end as a line feed, as Excel and LibreOffice do: each cell's text,
// or number, row by row.
function cells(xml) {
  const parser = new SaxesParser();
  const read = [];
  let row = null;
  let cell = null;
  parser.on('error', (error) => {
    throw error;
  });
  parser.on('opentag', ({ name, attributes }) => {
    if (name === 'row') read.push((row = []));
    if (name === 'c') cell = { number: attributes.t !== 'inlineStr', text: '' };
  });
  parser.on('text', (text) => {
    if (cell) cell.text += text;
  });
  parser.on('closetag', ({ name }) => {
    if (name !== 'c') return;
    // The workbook's escape, as Office Open XML defines it: _xHHHH_ for the character HHHH.
    const value = cell.text.replace(/_x([\dA-Fa-f]{4})_/g, (_, hex) =>
      String.fromCharCode(parseInt(hex, 16)),
    );
    row.push(cell.number ? Number(value) : value);
    cell = null;
  });
  parser.write(xml).close();
  return read;
}

// The workbook's parts, each parsed strictly, and its sheet's cells as both readers read them.
function readback(bytes) {
  const parts = unzipSync(bytes);
  for (const [name, part] of Object.entries(parts)) {
    cells(strFromU8(part)); // throws where a part is not well formed
    assert.ok(
      !/[^\t\n\r\x20-\ud7ff\ue000-\ufffd\u{10000}-\u{10ffff}]/u.test(strFromU8(part)),
      `${name}: a character XML cannot hold`,
    );
  }
  const sheet = sheetjs.read(bytes, { type: 'buffer' }).Sheets.Class;
  return {
    strict: cells(strFromU8(parts['xl/worksheets/sheet1.xml'])),
    sheetjs: sheetjs.utils.sheet_to_json(sheet, { header: 1, raw: true, defval: '' }),
  };
}

// Each case: a name as a chat or a student may write it, and the name that the workbook must
// give back.
const long = 'Berg'.repeat(10000);
const names = [
  ['&', '&'],
  ['<b>x</b>', '<b>x</b>'],
  [']]>', ']]>'],
  ['"quoted" & \'apostrophe\'', '"quoted" & \'apostrophe\''],
  ['CR\ralone', 'CR\ralone'],
  ['CR LF\r\nend', 'CR LF\r\nend'],
  ['a line\nfeed', 'a line\nfeed'],
  ['_x0041_', '_x0041_'],
  ['_x0041\u0001', '_x0041\u0001'],
  ['_x004', '_x004'],
  ['_X0041_ and _x00zz_', '_X0041_ and _x00zz_'],
  [
    'controls \u0000\u0001\u0008\u000b\u000c\u000e\u001f',
    'controls \u0000\u0001\u0008\u000b\u000c\u000e\u001f',
  ],
  ['not a character \ufffe\uffff', 'not a character \ufffe\uffff'],
  ['a lone surrogate \ud83d', 'a lone surrogate \ufffd'],
  ['an emoji 😀', 'an emoji 😀'],
  ['=1+1', '=1+1'],
  ['\t=tab', '\t=tab'],
  ['\r=CR', '\r=CR'],
  ['  spaces  ', '  spaces  '],
  [long, long.slice(0, celllength)], // 40,000 characters: as many as a cell holds
  [`${'x'.repeat(celllength - 1)}😀`, 'x'.repeat(celllength - 1)],
  ['y'.repeat(celllength + 5), 'y'.repeat(celllength)],
];

test('every name comes back from the workbook as it came, as both readers read it', () => {
  const students = names.map(([name]) => student(name));
  const { strict, sheetjs: read } = readback(xlsx({ counted: students }, 5));
  const degrees = rows(native(ranked)).flatMap((r) => [r.x, r.y, r.projection].map(Number));
  names.forEach(([name, back], k) => {
    const what = JSON.stringify(name.slice(0, 40));
    assert.equal(strict[k + 1][0], back, `${what}, by the strict parser`);
    assert.equal(read[k + 1][0], back, `${what}, by SheetJS`);
    assert.deepEqual(strict[k + 1].slice(1), ['', ranked, ...degrees], what);
  });
  assert.equal(strict.length, names.length + 1);
});

test('the header, then a row a student, each degree a number as the program printed it', () => {
  const students = [
    student('Anna', ranked),
    student(null, contradiction),
    student('Ben', 'n'.repeat(20)),
    { ...student('Mamá de Lucía', ranked), own: 'Lucía' },
  ];
  const { strict } = readback(xlsx({ counted: students }, 5));
  assert.equal(xlsxname, 'agepoll-class.xlsx');
  assert.deepEqual(strict[0].slice(0, 6), [
    'name',
    'sent by',
    'answers',
    'person 0 old',
    'person 0 young',
    'person 0 projection',
  ]);
  assert.equal(strict[0].length, 18);
  students.forEach((s, k) => {
    assert.deepEqual(strict[k + 1], [
      s.own ?? s.name ?? '',
      s.own && s.name ? s.name : '',
      s.letters,
      ...s.table.flatMap(([, x, y, , p]) => [x, y, p].map(Number)),
    ]);
  });
  assert.deepEqual(
    xlsx({ counted: students }, 5),
    xlsx({ counted: students }, 5),
    'the same bytes',
  );
});

// A text as UTF-8 holds it: each half of a surrogate pair that stands alone as U+FFFD.
const utf8 = (text) => new TextDecoder().decode(new TextEncoder().encode(text));

test('any name comes back from the workbook, cut to what a cell holds', () => {
  fc.assert(
    fc.property(fc.array(fc.option(anytext(40)), { maxLength: 6 }), (all) => {
      const { strict, sheetjs: read } = readback(xlsx({ counted: all.map((n) => student(n)) }, 5));
      all.forEach((name, k) => {
        const back = utf8(name ?? '');
        assert.equal(strict[k + 1][0], back);
        assert.equal(read[k + 1][0], back);
      });
    }),
    { numRuns: 200 },
  );
});

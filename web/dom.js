// Elements that the views build from text, never from markup: an SVG element with its
// attributes and, if given, its text; and a table row, its first cell the row's heading.
'use strict';
const svgel = (name, attrs, text) => {
  const node = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
  if (text !== undefined) node.textContent = text;
  return node;
};

const tablerow = (texts) => {
  const tr = document.createElement('tr');
  texts.forEach((text, k) => {
    const cell = document.createElement(k ? 'td' : 'th');
    if (!k) cell.scope = 'row';
    cell.textContent = text;
    tr.append(cell);
  });
  return tr;
};

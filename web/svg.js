// One SVG element with its attributes and, if given, its text, for the pictures to draw with.
'use strict';
const svgel = (name, attrs, text) => {
  const node = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
  if (text !== undefined) node.textContent = text; // text, never markup
  return node;
};

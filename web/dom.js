// Elements that the views build from text, never from markup: an SVG element with its
// attributes and, if given, its text; an element's children made anew, one for each of a list
// however long; a file saved; a table's head and its row, the row's first cell its heading; a live
// region's words; and a modal dialog opened or closed.
export function svgel(name, attrs, text) {
  const node = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [k, v] of Object.entries(attrs)) node.setAttribute(k, v);
  if (text !== undefined) node.textContent = text;
  return node;
}

// An image's parts hidden from screen readers, which some engines would read one by one: the
// image is read as one, by its name.
export function asone(svg) {
  for (const part of svg.children) part.setAttribute('aria-hidden', 'true');
  return svg;
}

export function fill(parent, items, make) {
  const children = document.createDocumentFragment();
  items.forEach((item, k) => children.append(make(item, k)));
  parent.replaceChildren(children);
}

// A file saved by the browser as a download.
export function save(name, type, content) {
  const url = URL.createObjectURL(new Blob([content], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url));
}

export function tablehead(titles) {
  const head = document.createElement('thead');
  const tr = head.insertRow();
  for (const title of titles) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = title;
    tr.append(th);
  }
  return head;
}

export function tablerow(texts) {
  const tr = document.createElement('tr');
  texts.forEach((text, k) => {
    const cell = document.createElement(k ? 'td' : 'th');
    if (!k) cell.scope = 'row';
    cell.textContent = text;
    tr.append(cell);
  });
  return tr;
}

// A text whose {placeholders} are elements: its pieces, each placeholder the element that
// `part(name)` gives in its place, or as written where it gives none.
export const placed = (text, part) =>
  text.split(/\{(\w+)\}/).map((piece, k) => (k % 2 ? (part(piece) ?? `{${piece}}`) : piece));

// A live region's words, written only when they change: a screen reader says each writing, and
// words written again are words said again.
export function say(region, words) {
  if (region.textContent !== words) region.textContent = words;
}

// A modal dialog open while `shown`, else closed. Opening moves the focus into it, so the page's
// effects open it, after the render.
export function modal(dialog, shown) {
  if (shown === dialog.open) return;
  if (shown) dialog.showModal();
  else dialog.close();
}

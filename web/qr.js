// A QR code as an SVG: a square of its modules, four of them blank around it, drawn by the
// encoder that the page holds; or null for a text longer than a code can hold.
import qrcode from 'qrcode-generator';
import { asone, svgel as el } from './dom.js';

// `label`, what a screen reader says of it.
export function qrcodeof(text, label) {
  const qr = qrcode(0, 'M');
  qr.addData(text);
  try {
    qr.make();
  } catch {
    return null; // a code of the largest size holds no more
  }
  const count = qr.getModuleCount(),
    quiet = 4,
    side = count + 2 * quiet;
  let d = '';
  for (let r = 0; r < count; r++) {
    for (let c = 0; c < count; c++) if (qr.isDark(r, c)) d += `M${c + quiet} ${r + quiet}h1v1h-1z`;
  }
  const svg = el('svg', {
    viewBox: `0 0 ${side} ${side}`,
    role: 'img',
    'shape-rendering': 'crispEdges',
    'aria-label': label,
  });
  svg.append(
    el('rect', { class: 'light', width: side, height: side }),
    el('path', { class: 'dark', d }),
  );
  return asone(svg);
}

// What stands in a code's place where its text is too long for one: `why`, in words.
export const toolong = (why) =>
  Object.assign(document.createElement('p'), { className: 'toolong', textContent: why });

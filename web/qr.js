// A QR code as an SVG: a square of its modules, four of them blank around it, drawn by the
// encoder that the page holds.
import qrcode from 'qrcode-generator';
import { svgel as el } from './dom.js';

export function qrcodeof(text) {
  const qr = qrcode(0, 'M');
  qr.addData(text);
  qr.make();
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
    'aria-label': `A QR code of ${text}`,
  });
  svg.append(
    el('rect', { class: 'light', width: side, height: side }),
    el('path', { class: 'dark', d }),
  );
  return svg;
}

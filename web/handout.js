// Hand out: the page's own address as a QR code, large enough for a phone's camera across a
// room, where the page is served; opened from disk, where no phone can reach it, how to serve it.
import qrcode from 'qrcode-generator';
import { pagebase } from './links.js';
import { svgel as el } from './dom.js';

// The QR code of `text`: a square of its modules, four of them blank around it.
export function code(text) {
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

// A file's name as written, its percent-encoding undone where it can be.
function readable(name) {
  try {
    return decodeURIComponent(name);
  } catch {
    return name;
  }
}

// Hand out in `section`; its intent `close()`.
export function handout(section, { close }) {
  const [title, box, said] = ['handout-title', 'handout-code', 'handout-address'].map((id) =>
    section.querySelector(`#${id}`),
  );
  const kbd = (text) => Object.assign(document.createElement('kbd'), { textContent: text });
  section.querySelector('#handout-close').addEventListener('click', close);
  let drawn = null; // the page's address that the code is of

  // While `shown`, the code of `href` without the part after #, or how to serve the page.
  function draw(shown, href) {
    section.hidden = !shown;
    if (!shown || pagebase(href) === drawn) return;
    drawn = pagebase(href);
    const url = new URL(href);
    if (url.protocol === 'http:' || url.protocol === 'https:') {
      title.textContent = "Open this page with your phone's camera";
      box.replaceChildren(code(drawn));
      said.textContent = drawn;
      // An address of this computer's own, which a phone would take for its own.
      if (/^(localhost|127\.[\d.]+|\[::1\])$/.test(url.hostname)) {
        said.append(
          ": this computer's own address, which no phone can open; open the page " +
            "here at this computer's address on the class's network instead.",
        );
      }
      return;
    }
    title.textContent = 'Serve this page to hand it out';
    box.replaceChildren();
    const file = readable(url.pathname.split('/').pop());
    said.replaceChildren(
      "This page is open from this computer's disk, where no phone can " +
        'reach it. In its folder, run ',
      kbd('python3 -m http.server'),
      ', then open ',
      kbd(`http://ADDRESS:8000/${file}`),
      " here, ADDRESS being this computer's address on the " +
        "class's network: its code then stands here.",
    );
  }

  return { draw, focus: () => section.querySelector('h2').focus() };
}

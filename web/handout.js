// Hand out, a modal dialog: the page's own address as a QR code, large enough for a phone's
// camera across a room, where a phone can open it; at an address that no phone can open (the
// computer's own, or the one a server listens on) or from disk, how to get one that it can.
import { modal } from './dom.js';
import { decoded, pagebase } from './links.js';
import { qrcodeof, toolong } from './qr.js';

// Why no phone can open an address: 'disk', a page opened from a file; 'listens', the address
// that a server listens on, on every network; 'own', this computer's own; or null, where one
// can.
export function unreachable(url) {
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return 'disk';
  if (url.hostname === '0.0.0.0' || url.hostname === '[::]') return 'listens';
  if (/^(localhost|127\.\d+\.\d+\.\d+|\[::1\])$/.test(url.hostname)) return 'own';
  return null;
}

// Hand out in `section`; its intent `close()`.
export function handout(section, { close }) {
  const [title, box, address] = ['handout-title', 'handout-code', 'handout-address'].map((id) =>
    section.querySelector(`#${id}`),
  );
  const kbd = (text) => Object.assign(document.createElement('kbd'), { textContent: text });
  section.querySelector('#handout-close').addEventListener('click', close);
  section.addEventListener('cancel', (event) => {
    event.preventDefault(); // Escape: closed by the state, as by the button
    close();
  });
  let drawn = null; // the page's address that the view is of

  // While `shown`, the code of `href` without the part after #, or how to get one.
  function draw(shown, href) {
    if (!shown || pagebase(href) === drawn) return;
    drawn = pagebase(href);
    const url = new URL(href);
    const tail = url.pathname.split('/').pop(); // the file's name, as written where it can be
    const file = decoded(tail) ?? tail;
    const network = () => [
      " here instead, ADDRESS being this computer's address on the class's network (",
      kbd('hostname -I'),
      ' tells it on Linux, and the network settings everywhere): its code then stands here.',
    ];
    box.replaceChildren();
    const why = unreachable(url);
    if (why === 'disk') {
      title.textContent = 'Serve this page to hand it out';
      address.replaceChildren(
        "This page is open from this computer's disk, where no phone can reach it. In its " +
          'folder, run ',
        kbd('python3 -m http.server'),
        ', then open ',
        kbd(`http://ADDRESS:8000/${file}`),
        ...network(),
      );
    } else if (why) {
      const listens = why === 'listens';
      title.textContent = 'Open this page at an address that phones can reach';
      address.replaceChildren(
        `${url.host} is ${listens ? 'where the server listens' : "this computer's own address"}` +
          ', which no phone can open. Open ',
        kbd(
          `${url.protocol}//ADDRESS${url.port ? `:${url.port}` : ''}${url.pathname}${url.search}`,
        ),
        ...network(),
      );
    } else {
      const code = qrcodeof(drawn);
      title.textContent = code
        ? "Open this page with your phone's camera"
        : 'Open this page at a shorter address to hand it out';
      box.replaceChildren(
        code ??
          toolong(
            "This page's address is too long for a QR code: opened from a shorter folder or " +
              'file name, or with a shorter query, it has one.',
          ),
      );
      address.textContent = drawn;
    }
  }

  // The dialog itself, which a screen reader says by its heading and what its code is for.
  return { draw, show: (shown) => modal(section, shown), focus: () => section.focus() };
}

// Hand out, a modal dialog: the page's own address as a QR code, large enough for a phone's
// camera across a room, where a phone can open it; at an address that no phone can open (the
// computer's own, or the one a server listens on) or from disk, how to get one that it can.
import { modal, placed } from './dom.js';
import { decoded, handaddress, pagebase } from './links.js';
import { builtin, t, using } from './lang.js';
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
  let drawn = null; // the address that the view is of, and the language it is in

  // While `shown`, the code of `href` without the part after #, in the language `lang` where
  // the page comes with it, or how to get one.
  function draw(shown, href, lang) {
    const given = builtin.some((c) => c.lang === lang) ? handaddress(href, lang) : pagebase(href);
    if (!shown || (drawn?.given === given && drawn.spoken === using())) return;
    drawn = { given, spoken: using() };
    const url = new URL(href);
    const tail = url.pathname.split('/').pop(); // the file's name, as written where it can be
    const file = decoded(tail) ?? tail;
    // A text whose placeholders are the commands to type, each in its own type.
    const commands = (key, vars) =>
      placed(t(key, { host: url.host, word: t('handout.word') }), (name) =>
        kbd(vars[name] ?? name),
      );
    box.replaceChildren();
    const why = unreachable(url);
    const hostname = 'hostname -I';
    if (why === 'disk') {
      title.textContent = t('handout.serve');
      address.replaceChildren(
        ...commands('handout.disk', {
          serve: 'python3 -m http.server',
          address: `http://${t('handout.word')}:8000/${file}`,
          hostname,
        }),
      );
    } else if (why) {
      title.textContent = t('handout.reach');
      address.replaceChildren(
        ...commands(`handout.${why}`, {
          address: `${url.protocol}//${t('handout.word')}${url.port ? `:${url.port}` : ''}${url.pathname}${url.search}`,
          hostname,
        }),
      );
    } else {
      const code = qrcodeof(given, t('code.of', { text: given }));
      title.textContent = code ? t('handout.title') : t('handout.shorter');
      box.replaceChildren(code ?? toolong(t('handout.toolong')));
      address.textContent = given;
    }
  }

  // The dialog itself, which a screen reader says by its heading and what its code is for.
  return { draw, show: (shown) => modal(section, shown), focus: () => section.focus() };
}

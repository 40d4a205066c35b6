// Scan codes, a dialog that fills the screen: the camera's picture shown as a mirror, as a
// person expects to see themself, the class's count, the last student read and what became of
// them, said as each comes; a choice of camera where there are several; and, where the camera
// cannot show, why and what to do. Every text from a code stays text. Its intents: `endscan()`
// and `choose(id)`, another camera.
import { modal, placed, say } from './dom.js';
import { scanaddress } from './links.js';
import { t, using } from './lang.js';
import { holds } from './classwords.js';
import { nameof } from './tally.js';

// What the scanner says of what it read: a student added, and what became of them (state.js);
// links the class holds already; a code that held no link; a class that is full.
export function scantold(said) {
  const name = (run) => nameof(run) ?? t('scan.nameless');
  if (said.what === 'again') {
    const names = said.found.map((s) => nameof(s) ?? t('scan.that')).join(', ');
    return t('scan.again', { names });
  }
  if (said.what === 'notlink' || said.what === 'full') return t(`scan.${said.what}`);
  const what = said.what === 'left' ? holds(said.run, said.questions) : '';
  return t(`scan.${said.what}`, { name: name(said.run), count: said.count, what });
}

export function scanner(section, { endscan, choose }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [about, video, count, said, choice, select, guide] = [
    'scan-about',
    'scan-video',
    'scan-count',
    'scan-said',
    'scan-choice',
    'scan-camera',
    'scan-help',
  ].map(find);
  find('scan-close').addEventListener('click', endscan);
  section.addEventListener('cancel', (event) => {
    event.preventDefault(); // Escape: closed by the state, as by the button
    endscan();
  });
  select.addEventListener('change', () => choose(select.value));

  // While `scan` is open: its camera's state and what was read last, with the class `shown`, at
  // the page's address `href`.
  let spoken = null; // the language of the cameras' names
  function draw(scan, shown, href) {
    if (!scan) return;
    const counted = shown?.tallied?.counted.length;
    count.textContent =
      counted === undefined ? t('scan.running') : t('scan.count', { count: counted });
    say(said, scan.said.map(scantold).join(' '));
    const several = scan.cameras.length > 1;
    choice.hidden = !several;
    if (several && (select.options.length !== scan.cameras.length || spoken !== using())) {
      spoken = using();
      select.replaceChildren(
        ...scan.cameras.map(({ id, label }, k) =>
          Object.assign(document.createElement('option'), {
            value: id,
            textContent: label || t('camera.k', { k: k + 1 }),
          }),
        ),
      );
    }
    if (several) select.value = scan.camera ?? '';
    // What the dialog is, said as it opens; what the camera does, and why it cannot show, is
    // said as it comes, by the help below the picture.
    const insecure = t('camera.insecure');
    say(about, scan.at === 'insecure' ? t('scan.insecure', { why: insecure }) : t('scan.about'));
    if (scan.at !== 'insecure') {
      say(guide, t(`camera.${scan.at}`));
      return;
    }
    // No camera but in a secure context: this computer's own address is one, on the same port.
    const there = scanaddress(href, shown?.students ?? []);
    const words = t('camera.there', { why: insecure, link: t('camera.local') });
    if (guide.querySelector('a')?.getAttribute('href') === there && guide.textContent === words) {
      return; // said once
    }
    const link = Object.assign(document.createElement('a'), {
      href: there,
      textContent: t('camera.local'),
    });
    guide.replaceChildren(...placed(t('camera.there', { why: insecure }), () => link));
  }

  // The dialog itself takes the focus, so that a reader says what it is and its description.
  return { draw, show: (shown) => modal(section, shown), video, focus: () => section.focus() };
}

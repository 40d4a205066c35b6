// Scan codes, a dialog that fills the screen: the camera's picture shown as a mirror, as a
// person expects to see themself, the class's count, the last student read and what became of
// them, said as each comes; a choice of camera where there are several; and, where the camera
// cannot show, why and what to do. Every text from a code stays text. Its intents: `endscan()`
// and `choose(id)`, another camera.
import { modal, say } from './dom.js';
import { scanaddress } from './links.js';
import { plural } from './words.js';

// What stands under the picture while the camera starts, shows, or cannot.
const help = {
  starting: 'Starting the camera: the browser may ask whether this page may use it.',
  on: "Each student holds up their code, a hand's breadth or two from the camera, until it is read.",
  refused:
    'The camera was refused to this page. Allow it with the camera sign in the address bar, or ' +
    "in the browser's settings for this site, then press Scan codes again.",
  none: 'No camera was found. Connect one and press Scan codes again, or paste the links instead.',
  busy: 'The camera is in use by another program. Close it there, then press Scan codes again.',
  failed: 'The camera could not be started here. Paste the links instead.',
};

// Why there is no camera at the address on the network.
const insecure =
  "A browser gives the camera only to a page opened at this computer's own address, not at the " +
  'address on the network that the phones open.';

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
  function draw(scan, shown, href) {
    if (!scan) return;
    const counted = shown?.tallied?.counted.length;
    count.textContent =
      counted === undefined
        ? 'The class is being run.'
        : `${plural(counted, 'student', 'students')} in the class.`;
    say(said, scan.said);
    const several = scan.cameras.length > 1;
    choice.hidden = !several;
    if (several && select.options.length !== scan.cameras.length) {
      select.replaceChildren(
        ...scan.cameras.map(({ id, label }) =>
          Object.assign(document.createElement('option'), { value: id, textContent: label }),
        ),
      );
    }
    if (several) select.value = scan.camera ?? '';
    // What the dialog is, said as it opens; what the camera does, and why it cannot show, is
    // said as it comes, by the help below the picture.
    say(
      about,
      scan.at === 'insecure'
        ? `Scan codes: no camera at this address. ${insecure} Escape closes.`
        : "Scan codes: the camera is on; hold each student's code up to it. Escape closes.",
    );
    if (scan.at !== 'insecure') {
      say(guide, help[scan.at]);
      return;
    }
    // No camera but in a secure context: this computer's own address is one, on the same port.
    const there = scanaddress(href, shown?.students ?? []);
    if (guide.querySelector('a')?.getAttribute('href') === there) return; // said once
    const link = Object.assign(document.createElement('a'), {
      href: there,
      textContent: 'Open the scanner at localhost',
    });
    guide.replaceChildren(
      `${insecure} `,
      link,
      ', on the same port, with the class as it stands: it opens there at once.',
    );
  }

  // The dialog itself takes the focus, so that a reader says what it is and its description.
  return { draw, show: (shown) => modal(section, shown), video, focus: () => section.focus() };
}

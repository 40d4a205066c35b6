// The results: first what sends them on, a link that holds the answers written out, to copy, to
// share where the browser can and else to send by mail or WhatsApp, and its QR code on the
// screen, to hold up to the teacher's camera; then the table as the program wrote it and the
// answers given; and on paper the QR code of the link, to open them again with a phone. The
// link holds the name the student gives it and the moment the poll was finished. Its intents:
// `shared(what)`, what became of the link copied or shared, and `sign(name)`, the name given.
import { say, tablerow } from './dom.js';
import { large, t, using, when } from './lang.js';
import { qrcodeof, toolong } from './qr.js';
import { asked } from './told.js';

// The link as paper shows it, where it cannot be followed: whole, or where it is longer than a
// few lines would hold on the page, its head and its tail, and how long it is: its code holds it
// whole.
const printable = 480; // characters: six lines of the page's type
export function onpaper(href) {
  if (href.length <= printable) return href;
  return `${href.slice(0, 320)} … ${href.slice(-120)} ${t('paper.part', { chars: large(href.length) })}`;
}

export function results(section, { shared, sign }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [send, whose, signer, rows, given, address, written, spelled, outcome, sharing, mail] = [
    'send',
    'whose',
    'signer',
    'rows',
    'given',
    'address',
    'written',
    'letters',
    'copied',
    'share',
    'mail',
  ].map(find);
  const [whatsapp, code, mine, offer] = ['whatsapp', 'replay-code', 'my-code', 'offer'].map(find);
  signer.addEventListener('input', () => sign(signer.value));
  // The name given last on this device, offered: on a shared tablet it is another student's,
  // so it goes into the link only when the student says it is theirs.
  let offered = null;
  find('offer-name').addEventListener('click', () => sign(offered));
  // A tap on the link written out selects it whole, to copy by hand, once the browser has put
  // the caret where the tap was.
  const selectall = () => setTimeout(() => written.setSelectionRange(0, written.value.length));
  for (const type of ['focus', 'click']) written.addEventListener(type, selectall);

  // The link copied: by the Clipboard API where the browser has it (a secure context), else by
  // the browser's own copy command, of the link written out; said to be copied only when it was.
  find('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(written.value);
      return shared('copied');
    } catch {
      // none here, or not allowed: the browser's own copy command, below
    }
    written.focus();
    written.setSelectionRange(0, written.value.length);
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch {
      // a browser that has no copy command
    }
    shared(copied ? 'copied' : 'copy.refused');
  });
  sharing.addEventListener('click', async () => {
    try {
      await navigator.share({ title: t('share.title'), url: written.value });
    } catch (error) {
      if (error.name !== 'AbortError') shared('share.refused');
    }
  });
  let drawn = null; // the table shown
  let showing = null; // the link shown
  let spoken = null; // the language they are shown in

  // `poll.table`: each row's five numbers as the program printed them, once it has;
  // `poll.answered`: each question with the letter that answered it; `poll.name` and `poll.at`,
  // whose it is and when it was finished; `href` the link to them; `kept`, the name given last
  // on this device.
  function draw(poll, letters, href, kept = null) {
    section.hidden = !poll.table;
    say(outcome, poll.shared ? t(poll.shared) : '');
    if (!poll.table) return;
    // The name as given, but while it is being typed: the field is the student's then.
    if (document.activeElement !== signer) signer.value = poll.name ?? '';
    const name = poll.name?.trim();
    const finished = poll.at === null ? null : when(poll.at);
    whose.hidden = !name && !finished;
    whose.textContent =
      name && finished
        ? t('whose.both', { name, when: finished })
        : name
          ? t('whose.name', { name })
          : finished
            ? t('whose.when', { when: finished })
            : '';
    offered = kept?.trim() && !name ? kept : null;
    offer.hidden = !offered;
    say(offer.firstElementChild, offered ? t('offer', { name: offered }) : '');

    const anew = spoken !== using();
    spoken = using();
    if (href !== showing || anew) link(href, poll);
    if (poll.table === drawn && !anew) return;
    drawn = poll.table;
    rows.replaceChildren(...poll.table.map(tablerow));
    given.replaceChildren(
      ...poll.answered.map(({ question, answer }) => {
        // The question as the program asked it, and in the page's language where that is another.
        const li = document.createElement('li');
        const gloss = asked(question);
        li.append(
          Object.assign(document.createElement('span'), {
            lang: 'en',
            dir: 'ltr',
            textContent: question,
          }),
          gloss === question
            ? ''
            : Object.assign(document.createElement('span'), {
                className: 'gloss',
                textContent: ` (${gloss})`,
              }),
          ` ${t(`answer.${answer === 'y' ? 'y' : 'n'}`)}`,
        );
        return li;
      }),
    );
    spelled.textContent = letters;
  }

  // The link everywhere it is written, sent and drawn.
  function link(href, poll) {
    showing = href;
    written.value = href;
    // A phone's own Share where the browser has one, else links that need no secure context.
    const shares = Boolean(navigator.share);
    sharing.hidden = !shares;
    mail.hidden = whatsapp.hidden = shares;
    const body = encodeURIComponent(href);
    mail.href = `mailto:?subject=${encodeURIComponent(t('share.title'))}&body=${body}`;
    whatsapp.href = `https://wa.me/?text=${body}`;
    address.textContent = onpaper(href); // for paper, where a link cannot be followed
    // The same code on paper and on the screen, to hold up to a camera.
    const why = t('code.toolong');
    // Named for what it holds, not by its letters: a reader says the name, never the link.
    const named = poll.name?.trim();
    const label = named ? t('code.named', { name: named }) : t('code.nameless');
    code.replaceChildren(qrcodeof(href, label) ?? toolong(why));
    mine.replaceChildren(qrcodeof(href, label) ?? toolong(why));
  }

  // The results' heading, with what sends them on in view below it: at the top of the window
  // where it would not be so.
  function focus() {
    const heading = section.querySelector('h2');
    if (send.getBoundingClientRect().bottom > innerHeight) heading.scrollIntoView();
    heading.focus({ preventScroll: true });
  }

  return { draw, focus };
}

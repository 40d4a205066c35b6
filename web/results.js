// The results: the table as the program wrote it, the answers given, and a link that holds them,
// to copy, to share where the browser can, and written out. Its intent: `told(said)`, what
// became of the link copied or shared.
import { tablerow } from './dom.js';

export function results(section, { told }) {
  const find = (id) => section.querySelector(`#${id}`);
  const [rows, given, link, address, written, spelled, said, sharing] = [
    'rows',
    'given',
    'link',
    'address',
    'written',
    'letters',
    'copied',
    'share',
  ].map(find);
  // A tap on the link written out selects it whole, to copy by hand, once the browser has put
  // the caret where the tap was.
  const whole = () => setTimeout(() => written.setSelectionRange(0, written.value.length));
  for (const type of ['focus', 'click']) written.addEventListener(type, whole);
  find('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(link.href);
      told('Copied.');
    } catch {
      told('Copying is not allowed here: the link above holds the answers.');
    }
  });
  sharing.addEventListener('click', async () => {
    try {
      await navigator.share({ title: 'agepoll: my answers', url: link.href });
    } catch (error) {
      if (error.name !== 'AbortError') told('Sharing is not allowed here.');
    }
  });
  let drawn = null; // the table shown

  // `poll.table`: each row's five numbers as the program printed them, once it has;
  // `poll.answered`: each question with the letter that answered it; `href` the link to them.
  function draw(poll, letters, href) {
    section.hidden = !poll.table;
    said.textContent = poll.told;
    if (!poll.table || poll.table === drawn) return;
    drawn = poll.table;
    rows.replaceChildren(...poll.table.map(tablerow));
    given.replaceChildren(
      ...poll.answered.map(({ question, answer }) => {
        const li = document.createElement('li');
        li.textContent = `${question} ${answer === 'y' ? 'yes' : 'no'}`;
        return li;
      }),
    );
    link.href = href;
    address.textContent = href; // for paper, where a link cannot be followed
    written.value = href;
    sharing.hidden = !navigator.share; // a phone's own Share, where the browser has one
    spelled.textContent = letters;
  }

  return { draw, focus: () => section.querySelector('h2').focus() };
}

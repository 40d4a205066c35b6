// The results: the table as the program wrote it, the answers given, and a link that holds them.
import { tablerow } from './dom.js';

export function results(section) {
  const find = (id) => section.querySelector(`#${id}`);
  const [rows, given, link, address, spelled, copied] =
    ['rows', 'given', 'link', 'address', 'letters', 'copied'].map(find);

  // `poll.table`: each row's five numbers as the program printed them, once it has;
  // `poll.asked`: each question with the letter that answered it; `href` the link to them all.
  function show(poll, letters, href) {
    section.hidden = !poll.table;
    if (!poll.table) return;
    rows.replaceChildren(...poll.table.map(tablerow));
    given.replaceChildren(...poll.asked.map(({ question, answer }) => {
      const li = document.createElement('li');
      li.textContent = `${question} ${answer === 'y' ? 'yes' : 'no'}`;
      return li;
    }));
    link.href = href;
    address.textContent = href; // for paper, where a link cannot be followed
    spelled.textContent = letters;
    copied.textContent = '';
  }

  async function copy() {
    try {
      await navigator.clipboard.writeText(link.href);
      copied.textContent = 'Copied.';
    } catch {
      copied.textContent = 'Copying is not allowed here: the link above holds the answers.';
    }
  }

  return { show, copy, focus: () => section.querySelector('h2').focus() };
}

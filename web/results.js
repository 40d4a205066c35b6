// The results: the table as the program wrote it, the answers given, and a link that holds them.
'use strict';
const results = (() => {
  const section = document.getElementById('results');
  const rows = document.getElementById('rows');
  const given = document.getElementById('given');
  const link = document.getElementById('link');
  const address = document.getElementById('address');
  const spelled = document.getElementById('letters');
  const copy = document.getElementById('copy');
  const copied = document.getElementById('copied');

  // `poll.table`: each row's five numbers as the program printed them, once it has;
  // `poll.asked`: each question with the letter that answered it, `letters` all of them.
  function show(poll, letters) {
    section.hidden = !poll.table;
    if (!poll.table) return;
    rows.replaceChildren(...poll.table.map(tablerow));
    given.replaceChildren(...poll.asked.map(({ question, answer }) => {
      const li = document.createElement('li');
      li.textContent = `${question} ${answer === 'y' ? 'yes' : 'no'}`;
      return li;
    }));
    link.href = links.poll(letters);
    address.textContent = link.href; // for paper, where a link cannot be followed
    spelled.textContent = letters;
    copied.textContent = '';
  }

  copy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(link.href);
      copied.textContent = 'Copied.';
    } catch {
      copied.textContent = 'Copying is not allowed here: the link above holds the answers.';
    }
  });

  return { show, focus: () => section.querySelector('h2').focus() };
})();

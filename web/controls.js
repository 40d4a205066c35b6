// The poll's controls: its progress, the answers and Finish in one place, Back, what the poll
// says, and the question awaited in large type for the room. Its intents: `answer(byte)`, a key
// for the program, `back()` and `again()`.
import { say } from './dom.js';
import { t } from './lang.js';
import { asked } from './told.js';

export function controls(section, { answer, back, again }) {
  const $ = Object.fromEntries(
    [
      'progress',
      'counted',
      'answers',
      'finish',
      'back',
      'status',
      'again',
      'asked',
      'gloss',
      'yes',
      'awaited',
      'keys',
    ].map((id) => [id, section.querySelector(`#${id}`)]),
  );
  // The question awaited, said with the console's keys as they take the focus; not while they
  // hold it, where each answer's words end with the next question already.
  let awaited = '';
  $.keys.addEventListener('focus', () => ($.awaited.textContent = awaited));
  $.answers.addEventListener('click', (event) => {
    const key = event.target.closest('button')?.dataset.key;
    if (key) answer(key.charCodeAt(0));
  });
  $.finish.addEventListener('click', () => answer(13)); // any key ends it: Enter
  $.back.addEventListener('click', back);
  $.again.addEventListener('click', again);
  let focused = null; // a control of the poll's that held the focus, until it is moved on

  // The poll as far as it has come, of `questions` (once the program has told them). While keys
  // fed to it are still to be read (not `settled`), Back stays as it is.
  function draw(poll, questions) {
    const active = document.activeElement;
    if (section.contains(active)) focused = active;
    else if (active !== document.body) focused = null;
    const { answered, table, over, failed } = poll;
    const count = answered.length;
    if (questions) {
      $.progress.max = questions;
      $.progress.value = count;
      $.counted.textContent = t('counted', { count, questions });
    }
    $.answers.hidden = Boolean(table) || over || Boolean(failed);
    $.finish.hidden = !table || over;
    $.back.hidden = over || Boolean(failed);
    $.again.hidden = !over;
    const unread = poll.keys.length - poll.next; // what a link held after the poll's end
    const more = unread ? ` ${t('unread', { count: unread })}` : '';
    say($.status, failed ? t(failed.key, failed) : over ? `${t('over')}${more}` : '');
    // The question awaited as the program asks it, and beside it in the page's language where
    // that is another.
    const question = table ? '' : (poll.questions[count] ?? '');
    const gloss = asked(question);
    $.asked.textContent = question;
    $.gloss.textContent = gloss === question ? '' : gloss;
    awaited = table
      ? t('awaited.table')
      : poll.questions[count]
        ? t('awaited', { question: gloss })
        : '';
    if (active !== $.keys) $.awaited.textContent = awaited;
    if (poll.settled) $.back.disabled = !count;
  }

  // Once the poll's keys are read: the focus from a control that is gone or disabled to the
  // one in its place, or to the results (`toresults()`) at the end.
  function refocus(poll, toresults) {
    if (!focused?.closest('[hidden]') && !focused?.disabled) return;
    focused = null;
    if (poll.over) toresults();
    else (poll.table ? $.finish : $.yes).focus();
  }

  // Whether `element` is one of the poll's, where its keys answer.
  const owns = (element) => section.contains(element);

  return { draw, refocus, owns, focus: () => $.yes.focus() };
}

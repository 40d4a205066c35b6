// The poll's controls: its progress, the answers and Finish in one place, Back, what the poll
// says, the question awaited in large type for the room, and on paper how far the poll came.
export function controls(doc) {
  const ids = ['controls', 'progress', 'counted', 'answers', 'finish', 'back', 'status', 'again',
               'now', 'unfinished', 'yes'];
  const $ = Object.fromEntries(ids.map((id) => [id, doc.getElementById(id)]));

  // The poll as far as it has come. While keys fed to it are still to be read (not `settled`),
  // Back and the focus stay as they are; once they are, the focus goes from a control that is
  // gone or disabled to the one in its place, or to the results (`results()`) at the end.
  function show(poll, settled, results) {
    const focused = $.controls.contains(doc.activeElement) ? doc.activeElement : null;
    const { asked, table, over, failed } = poll, count = asked.length, max = $.progress.max;
    $.progress.value = count;
    $.counted.textContent = `${count} of ${max} answers`;
    $.answers.hidden = Boolean(table) || over || Boolean(failed);
    $.finish.hidden = !table || over;
    $.back.hidden = over || Boolean(failed);
    $.again.hidden = !over;
    $.status.textContent = failed ?? (over ? 'The poll is over.' : '');
    $.now.textContent = table ? '' : poll.questions[count] ?? '';
    $.unfinished.textContent = table ? '' : `${count} of ${max} answers: the poll is not finished.`;
    if (!settled) return;
    $.back.disabled = !count;
    if (focused?.closest('[hidden]') || focused?.disabled) {
      if (over) results();
      else (table ? $.finish : $.yes).focus();
    }
  }

  return { show };
}

// The page's views, each made with the element it owns and the intents it reports, and the
// render: the page drawn from its state, which changes nothing. A view draws only what changed
// since it last drew.
import { classview } from './classview.js';
import { controls } from './controls.js';
import { gather } from './gather.js';
import { handout } from './handout.js';
import { polladdress } from './links.js';
import { letters } from './poll.js';
import { picture } from './picture.js';
import { present } from './present.js';
import { results } from './results.js';
import { scanner } from './scanner.js';
import { toldof } from './told.js';
import { screen } from './terminal.js';

export function page(doc, intents) {
  const byid = (id) => doc.getElementById(id);
  const stage = doc.querySelector('.stage');
  const views = {
    screen: screen(byid('screen'), byid('keys')),
    controls: controls(byid('poll'), intents),
    picture: picture(byid('picture')),
    results: results(byid('results'), intents),
    gather: gather(byid('gather'), intents),
    class: classview(byid('class'), intents),
    present: present(byid('present'), intents),
    handout: handout(byid('handout'), intents),
    scanner: scanner(byid('scan'), intents),
  };

  function render(state) {
    const { poll, size, address } = state;
    stage.hidden = !poll;
    views.gather.draw(Boolean(poll), state.unfound);
    views.class.draw(state.class, size?.questions, address, state.unfound);

    views.present.draw(state.class);
    views.handout.draw(state.handout, address);
    views.scanner.draw(state.scan, state.class, address);
    if (!poll) return;
    views.screen.draw(poll.screen);
    views.controls.draw(poll, size?.questions);
    const { persons, table, answered } = poll;
    if (persons.length)
      views.picture.draw(persons, Boolean(table), answered.length, size.questions);
    if (poll.settled || poll.failed) views.picture.tell(toldof(poll));
    views.results.draw(poll, letters(poll), polladdress(address, letters(poll), poll), state.name);
  }

  // The focus on what the state asked for, by the name of the view that holds it or of its part.
  const holders = {
    results: 'results',
    class: 'class',
    'present-open': 'class',
    students: 'class',
    present: 'present',
    handout: 'handout',
    'handout-open': 'gather',
    links: 'gather',
    more: 'class',
    scan: 'scanner',
    'gather-scan': 'gather',
    'class-scan': 'class',
    yes: 'controls',
  };
  const focus = (name) => views[holders[name]].focus(name);

  return { ...views, render, focus };
}

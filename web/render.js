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
import { builtin, english, t, use, using } from './lang.js';
import { placed } from './dom.js';

// The page's own words that stand in its markup, each element by its key: `data-t` its text,
// whose {placeholders} are the element's parts (`data-part`, the first use the part itself) or
// its data (the poll's size); `data-own`, the program's own words for it, shown beside where
// they differ; `data-t-label` its aria-label and `data-t-title` its title.
function worded(doc) {
  for (const node of doc.querySelectorAll('[data-t]')) {
    const parts = new Map(
      [...node.querySelectorAll(':scope > [data-part]')].map((p) => [p.dataset.part, p]),
    );
    const used = new Set();
    node.replaceChildren(
      ...placed(t(node.dataset.t, node.dataset), (name) => {
        const part = parts.get(name);
        const again = used.has(name);
        used.add(name);
        return again ? part?.cloneNode(true) : part;
      }),
    );
    const own = node.dataset.own;
    if (own && using() !== english && node.textContent.replace(/\u00ad/g, '') !== own) {
      node.append(
        ' ',
        Object.assign(doc.createElement('span'), {
          className: 'own',
          lang: 'en',
          textContent: own,
        }),
      );
    }
  }
  for (const node of doc.querySelectorAll('[data-t-label]')) {
    node.setAttribute('aria-label', t(node.dataset.tLabel));
  }
  for (const node of doc.querySelectorAll('[data-t-title]')) node.title = t(node.dataset.tTitle);
}

export function page(doc, intents) {
  const byid = (id) => doc.getElementById(id);
  const stage = doc.querySelector('.stage');
  // The switch: each language by its own name, the one the page is in pressed.
  const switcher = byid('lang');
  switcher.addEventListener('click', (event) => {
    const lang = event.target.closest('button')?.dataset.lang;
    if (lang) intents.speak(lang);
  });
  let spoken = null; // the catalogue the page's words are in

  // The page's words in the language of `state`, where it changed: the markup's, its tag and
  // direction, and the switch.
  function speak({ lang, own }) {
    const offered = own ? [...builtin.filter((c) => c.lang !== own.lang), own] : builtin;
    const catalogue = offered.find((c) => c.lang === lang) ?? english;
    if (catalogue === spoken) return;
    // The markup's words are English's as the page's build wrote them in: a page that opens in
    // English is laid out once, not again with the same words.
    const root = doc.documentElement;
    const written = !spoken && catalogue === english && root.dataset.worded === 'en';
    spoken = catalogue;
    use(catalogue);
    // Each set only where it changes: set again, even as it was, the whole page is laid out anew.
    if (root.lang !== catalogue.lang) root.lang = catalogue.lang;
    if (root.dir !== catalogue.dir) root.dir = catalogue.dir;
    if (!written) worded(doc);
    const focused = doc.activeElement?.dataset?.lang;
    switcher.replaceChildren(
      ...offered.map((c) => {
        const li = doc.createElement('li');
        const button = Object.assign(doc.createElement('button'), {
          type: 'button',
          textContent: c.name,
          lang: c.lang,
        });
        button.dataset.lang = c.lang;
        button.setAttribute('aria-pressed', String(c === catalogue));
        li.append(button);
        return li;
      }),
    );
    // The focus kept on the language chosen, as the switch is made anew.
    if (focused) switcher.querySelector(`[data-lang="${CSS.escape(focused)}"]`)?.focus();
  }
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
    speak(state);
    const { poll, size, address } = state;
    stage.hidden = !poll;
    views.gather.draw(Boolean(poll), state.unfound, state.taught);
    views.class.draw(state.class, size?.questions, address, state.unfound);

    views.present.draw(state.class);
    views.handout.draw(state.handout, address, state.lang);
    views.scanner.draw(state.scan, state.class, address);
    if (!poll) return;
    views.screen.draw(poll.screen);
    views.controls.draw(poll, size?.questions);
    const { persons, table, answered } = poll;
    views.picture.frame();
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

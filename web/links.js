// The page's addresses: a poll's answers in #answers=, a class's in #class=, and the links to
// the page found in any pasted text. Every string stays text: it is read, never put in as markup.
'use strict';
const links = (() => {
  const most = 1000; // students in one class view

  const base = () => location.href.split('#')[0];

  // The bytes of one string of answers as the program takes them: decoded, or none at all.
  function keys(raw) {
    try {
      return [...new TextEncoder().encode(decodeURIComponent(raw))];
    } catch {
      return [];
    }
  }

  // The address's answers, for a poll: the raw string after #answers=, or null.
  function answers() {
    const m = /^#answers=(.*)$/s.exec(location.hash);
    return m ? m[1] : null;
  }

  // The address's class: its strings, split at the commas, or null.
  function classlist() {
    const m = /^#class=(.*)$/s.exec(location.hash);
    return m ? m[1].split(',') : null;
  }

  // Every link in a paste: from each #answers= to the first white space, comma, quote or angle
  // bracket.
  const found = (text) => [...text.matchAll(/#answers=([^\s,"'<>]*)/g)].map((m) => m[1]);

  // The first `most` of some strings, and how many there were.
  const first = (strings) => ({ strings: strings.slice(0, most), of: strings.length });

  return {
    most, base, keys, answers, classlist, found, first,
    poll: (letters) => `${base()}#answers=${letters}`,
    classof: (strings) => `${base()}#class=${strings.join(',')}`,
  };
})();

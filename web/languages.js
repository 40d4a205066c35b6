// The page's languages but English, as the page holds them: each one's tag, name, direction and
// locale at once, and its words packed in the page's last bytes, after all that the poll needs,
// so that a poll in English starts before they have come. The page's build puts one of these in
// place of each catalogue (lang/*.js), and its words in that element; the words of all six are
// read together, when one of them is first read. Until the page's last bytes have come and are
// unpacked, a language's words are English's: the start, and a language chosen, wait for them
// (start.js, with `whole`).
import en from './lang/en.js';
import { iswhole, last } from './unpack.js';

let all = null; // each language's words, by its tag

export const later = (head) =>
  Object.defineProperty(head, 'words', {
    configurable: true,
    enumerable: true,
    get() {
      if (!iswhole()) return en.words;
      all ??= JSON.parse(last('agepoll-languages'));
      Object.defineProperty(head, 'words', { value: all[head.lang], enumerable: true });
      return head.words;
    },
  });

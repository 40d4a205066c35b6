// The page's own words in English, which every other language's catalogue follows key by key:
// each key names what its text means; {placeholders} are filled by the page; a text that takes a
// count has a form for each of its language's plural categories.
export default {
  lang: 'en',
  name: 'English',
  dir: 'ltr',
  locale: 'en-GB',
  words: {
    title: 'agepoll: a toy poll of age in Multidimensional Logic',
    intro:
      '{questions} questions on {persons} persons, 0 to {last}: answer each with {y} or {n}, or the buttons. Each person keeps a degree of being old and one of being young. With a screen reader, Tab to the console, which takes {y} and {n} in focus mode, or answer with the Yes and No buttons; what each answer did is said under the picture.',
    'lang.label': 'Language',

    // The poll, and what it says
    'poll.label': 'Poll',
    counted: '{count} of {questions} answers',
    'console.label': 'Console screen',
    'keys.label': "The console's keys: y answers yes, n answers no",
    yes: 'Yes (y)',
    no: 'No (n)',
    finish: 'Finish',
    back: 'Back',
    'back.title': 'Take the last answer back',
    again: 'Run the poll again',
    over: 'The poll is over. Its results stand below.',
    unread: {
      one: 'Its link held {count} byte more, left unread.',
      other: 'Its link held {count} bytes more, left unread.',
    },
    awaited: 'Awaited: {question}',
    'awaited.table': 'Every question is answered: any key ends the poll.',
    'failed.browser': 'The poll cannot run in this browser: {why}',
    'failed.page': 'The poll cannot go on: {why}.',

    // A question of the program's, and an answer to it, in words
    'question.older': 'Is {a} older than {b}?',
    'question.younger': 'Is {a} younger than {b}?',
    'answer.older.y': 'Yes: {a} is older than {b}.',
    'answer.older.n': 'No: {a} is not older than {b}.',
    'answer.younger.y': 'Yes: {a} is younger than {b}.',
    'answer.younger.n': 'No: {a} is not younger than {b}.',
    'answer.other.y': 'Yes to {question}.',
    'answer.other.n': 'No to {question}.',
    'answer.y': 'yes',
    'answer.n': 'no',
    'told.x':
      "Person {k}'s old degree went from {from} to {to}, and its foot now stands at {foot} on the scale of oldness.",
    'told.y':
      "Person {k}'s young degree went from {from} to {to}, and its foot now stands at {foot} on the scale of oldness.",
    'told.back': 'Taken back: {answer}',
    'told.back.x': "Person {k}'s old degree is {was} again, and its foot stands at {foot}.",
    'told.back.y': "Person {k}'s young degree is {was} again, and its foot stands at {foot}.",
    'told.next': 'Next: {question}',
    'told.first': 'First: {question}',
    'told.table':
      'Every question is answered and the table is written: Finish, or any key, ends the poll.',

    // The picture
    'picture.sofar': 'The answers so far in two dimensions: Linear Old across, Linear Young up.',
    'picture.done': 'The answers in two dimensions: Linear Old across, Linear Young up.',
    'picture.none': 'The answers in two dimensions: none yet.',
    'picture.label': 'The answers in two dimensions. {points}.',
    'picture.unfinished': '{answers} of {questions} answers: the poll is not finished.',
    'picture.point': {
      one: 'Person {persons}: old {x}, young {y}, projection {p}',
      other: 'Persons {persons}: old {x}, young {y}, projection {p}',
    },
    'picture.foot': {
      one: 'Projection {p}: person {persons}',
      other: 'Projection {p}: persons {persons}',
    },
    'legend.point':
      'A point: a person at its two degrees, labelled with its number; persons at one place share a point.',
    'legend.foot': 'A foot: where the dashed line from a point meets the scale at a right angle.',
    'legend.scale':
      'The scale of oldness: the diagonal from young only to old only, unrolled below the square, where each foot stands at its projection.',
    'end.young': 'young only',
    'end.old': 'old only',
    'linear.old': 'Linear Old',
    'linear.young': 'Linear Young',
    multidimensional: 'Multi\u00addimensional',
    'projection.old': 'Projection (old)',
    person: 'Person',
    'person.k': 'Person {k}',

    // The results
    'results.title': 'Results',
    'signer.label': 'Your name, for your teacher:',
    offer: 'Are you {name}? Put this name in the link',
    'written.label': 'A link to these answers:',
    copy: 'Copy link',
    share: 'Share',
    'send.mail': 'Send by mail',
    'send.whatsapp': 'Send by WhatsApp',
    'share.title': 'agepoll: my answers',
    copied: 'Copied.',
    'copy.refused': 'Copying is not allowed here: the link above is selected to copy.',
    'share.refused': 'Sharing is not allowed here.',
    'whose.both': '{name}, finished {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Finished {when}.',
    'code.mine': 'Show my code',
    'code.mine.about':
      "Hold it up to your teacher's camera when they scan the class's codes; a phone's camera opens these results from it too.",
    'code.named': 'Your code: your answers and your name, {name}',
    'code.nameless': 'Your code: your answers, without a name',
    'code.toolong':
      "This link is too long for a QR code, as the page's own address is long: opened from a shorter folder or file name, it has one.",
    'code.of': 'A QR code of {text}',
    'degrees.caption': "Each person's degrees, as the program writes them",
    'given.title': 'The answers given',
    letters: 'As letters: {letters}',
    'replay.about':
      "A phone's camera opens these results again from the code, and a browser from the link below.",
    address: 'The link: {address}',
    'paper.part': '(a link of {chars} characters, shown here in part)',

    // The teacher's foot of the poll
    'gather.summary': "For the teacher: hand the page out, and the class's answers in one view",
    'handout.open': 'Hand out',
    'gather.handout': "{button} a code for the class's phones to open this page with their cameras",
    'scan.open': 'Scan codes',
    'gather.scan':
      "{button} the codes of the students' results, held up to this computer's camera, one after another",
    'links.label': "Paste the class's links here, from a chat or a mail:",
    show: 'Show the class',
    held: 'A paste of {chars} characters is held here, not shown; {reader} reads it.',
    'nolink.empty': 'Nothing was pasted: paste the links that the class sent.',
    'nolink.lines': {
      one: "No poll's link was found in what was pasted: {count} line of text{addresses}. A poll's link holds #answers= after the page's address, as Copy link gives it.",
      other:
        "No poll's link was found in what was pasted: {count} lines of text{addresses}. A poll's link holds #answers= after the page's address, as Copy link gives it.",
    },
    'nolink.addresses': {
      one: ", with {count} web address, none of them a poll's link",
      other: ", with {count} web addresses, none of them a poll's link",
    },

    // The page in a teacher's own language
    'teach.summary': 'The page in a language of your own',
    'teach.about':
      'Translate the English words into your language, keeping each key and each name in braces as it is, and paste them here: the page checks them, and keeps your language on this computer.',
    'teach.english': 'Download the English words',
    'teach.label': 'The words in your language:',
    'teach.use': 'Use this language',
    'teach.used': 'The page reads in {name} now, on this computer.',
    'teach.unreadable': 'These words cannot be read: {why}',
    'teach.wrong': 'The page cannot use these words: {problems}',
    'teach.shape': 'they are not a catalogue of words',
    'teach.lang': 'its "lang" is no language tag',
    'teach.name': 'its "name" is empty',
    'teach.dir': 'its "dir" is neither "ltr" nor "rtl"',
    'teach.words': 'it has no "words"',
    'teach.missing': {
      one: '{count} key is missing: {keys}',
      other: '{count} keys are missing: {keys}',
    },
    'teach.unknown': {
      one: '{count} key is unknown: {keys}',
      other: '{count} keys are unknown: {keys}',
    },
    'teach.placeholders': '{key} must keep {kept}',
    'teach.forms': '{key} needs the forms {forms}',

    // The class
    'class.title': 'The class',
    present: 'Present',
    'class.picture':
      'Where the class put each person, Linear Old across and Linear Young up, with the scale of oldness on the diagonal, and unrolled below as a ruler of projections.',
    'legend.disc':
      "A disc: a place where students' answers put the person, or on the ruler below, a projection they give it; the more students, the larger.",
    'legend.cross': "A cross: the class's mean for the person, and its projection.",
    'class.caption':
      "Each person's means over the class of {count}, and how many students put it off the scale (old + young not 1: their answers on it contradict)",
    'students.title': "Each student's answers, as a link that replays them",
    'more.label': 'Links that came late, to add to the class:',
    add: 'Add',
    'download.csv': 'Download CSV',
    'download.xlsx': 'Download spreadsheet (.xlsx)',
    own: 'Run a poll of your own',
    'keep.here':
      'At an address on the network a browser may block these downloads as insecure: {link}, on this computer, to keep its files.',
    'keep.link': 'open the class at localhost',
    'means.old': 'Mean old',
    'means.young': 'Mean young',
    'means.projection': 'Mean projection',
    'means.off': 'Off the scale',
    'means.share': '{off} of {count} ({share})',
    students: { one: '{count} student.', other: '{count} students.' },
    running: {
      one: 'Running {count} link through the program: {done} done.',
      other: 'Running {count} links through the program: {done} done.',
    },
    'change.removed': 'Taken out: {name}.',
    'change.removedlink': 'Taken out: the link {link}.',
    'change.added': 'Added: {names}.',
    'change.nothing': 'Nothing added.',
    nameless: {
      one: '{count} link without a name',
      other: '{count} links without a name',
    },
    'sent.by': ', sent by {sender}',
    'link.named': "{name}'s answers",
    'link.sent': "{name}'s answers, sent by {sender}",
    'link.nameless': 'Answers without a name',
    remove: 'Remove',
    'remove.named': 'Remove {name}',
    'remove.link': 'Remove the link {link}',
    cut: {
      one: "{count} name is longer than a spreadsheet's cell holds: the workbook keeps the first {chars} characters of it.",
      other:
        "{count} names are longer than a spreadsheet's cell holds: the workbook keeps the first {chars} characters of each.",
    },

    // What the class view says of the class
    'holds.failed': 'a link that the program could not run',
    'holds.undecodable': 'a link that cannot be decoded',
    'holds.some': '{count} of {questions} answers',
    'holds.none': 'a link with no answers',
    'named.what': '{name}: {what}',
    'named.links': { one: '{name} ({count} link)', other: '{name} ({count} links)' },
    'replaced.when': '{name}, of {times}, by the one of {when}',
    'remark.first': 'The first {count} of {of} links are shown.',
    'remark.full': 'The first {count} of {of} links are shown, as many as an address holds.',
    'remark.replaced': {
      one: 'An earlier link was replaced by a later one of the same student: {list}.',
      other: '{count} earlier links were replaced by a later one of the same student: {list}.',
    },
    'remark.worded': {
      one: '{links} links came under a name read from words alone, and each counts: {list}. Remove any that is not theirs.',
      other:
        '{links} links came under names read from words alone, and each counts: {list}. Remove any that is not theirs.',
    },
    'remark.senders': {
      one: '{links} links carry one name that came from different senders, and each counts, as they may be different students: {list}. Remove any that is not theirs.',
      other:
        '{links} links carry names that came from different senders, and each counts, as they may be different students: {list}. Remove any that is not theirs.',
    },
    'remark.unplaced': {
      one: "A link stood in a message whose sender the page could not tell: it counts without a sender's name.",
      other:
        "{count} links stood in messages whose senders the page could not tell: each counts without a sender's name.",
    },
    'remark.quoted': {
      one: 'A link quoted in a reply was given to the one who sent it first: {names}.',
      other: '{count} links quoted in a reply were given to the one who sent it first: {names}.',
    },
    'remark.left': {
      one: '{count} link with fewer than {questions} answers was left out: {list}.',
      other: '{count} links with fewer than {questions} answers were left out: {list}.',
    },
    'remark.again': {
      one: '{count} link that the class holds already was not added again.',
      other: '{count} links that the class holds already were not added again.',
    },
    'remark.wrapped': {
      one: '{count} Safe Links address held no answers and was passed over.',
      other: '{count} Safe Links addresses held no answers and were passed over.',
    },
    'list.sep': '; ',

    // Each person of the class, in words
    'person.about': {
      one: 'Person {k}: mean old {x}, young {y}, projection {p}; {off} of {count} student off the scale.',
      other:
        'Person {k}: mean old {x}, young {y}, projection {p}; {off} of {count} students off the scale.',
    },
    'person.places': '{list}.',
    'person.projections': 'Projections: {list}.',
    'person.place': {
      one: '{count} student at old {x}, young {y}',
      other: '{count} students at old {x}, young {y}',
    },
    'person.at': { one: '{count} student at {p}', other: '{count} students at {p}' },
    'person.moreplaces': { one: 'and {count} more place', other: 'and {count} more places' },
    'person.moreprojections': {
      one: 'and {count} more projection',
      other: 'and {count} more projections',
    },
    'person.disc': {
      one: 'Person {k}: old {x}, young {y}, {count} student',
      other: 'Person {k}: old {x}, young {y}, {count} students',
    },
    'person.discat': {
      one: 'Person {k}, projection {p}: {count} student',
      other: 'Person {k}, projection {p}: {count} students',
    },
    'person.mean': 'Person {k}, mean: old {x}, young {y}, projection {p}',

    // Present
    'present.means': "The class's means",
    'present.caption': "Each person's means over the class of {count}",
    'present.step': '{at} of {steps}',
    previous: '← Previous',
    next: 'Next →',
    leave: 'Leave (Esc)',

    // Hand out
    'handout.title': "Open this page with your phone's camera",
    'handout.about':
      'A phone that reads this code with its camera opens this page, where its student runs the poll.',
    'handout.serve': 'Serve this page to hand it out',
    'handout.reach': 'Open this page at an address that phones can reach',
    'handout.shorter': 'Open this page at a shorter address to hand it out',
    'handout.disk':
      "This page is open from this computer's disk, where no phone can reach it. In its folder, run {serve}, then open {address} here instead, {word} being this computer's address on the class's network ({hostname} tells it on Linux, and the network settings everywhere): its code then stands here.",
    'handout.listens':
      "{host} is where the server listens, which no phone can open. Open {address} here instead, {word} being this computer's address on the class's network ({hostname} tells it on Linux, and the network settings everywhere): its code then stands here.",
    'handout.own':
      "{host} is this computer's own address, which no phone can open. Open {address} here instead, {word} being this computer's address on the class's network ({hostname} tells it on Linux, and the network settings everywhere): its code then stands here.",
    'handout.toolong':
      "This page's address is too long for a QR code: opened from a shorter folder or file name, or with a shorter query, it has one.",
    'handout.word': 'ADDRESS',
    close: 'Close (Esc)',

    // The scanner
    'scan.title': "Scan the students' codes",
    'scan.about': "Scan codes: the camera is on; hold each student's code up to it. Escape closes.",
    'scan.insecure': 'Scan codes: no camera at this address. {why} Escape closes.',
    'camera.label': 'Camera:',
    'camera.k': 'Camera {k}',
    'camera.starting': 'Starting the camera: the browser may ask whether this page may use it.',
    'camera.on':
      "Each student holds up their code, a hand's breadth or two from the camera, until it is read.",
    'camera.refused':
      "The camera was refused to this page. Allow it with the camera sign in the address bar, or in the browser's settings for this site, then press Scan codes again.",
    'camera.none':
      'No camera was found. Connect one and press Scan codes again, or paste the links instead.',
    'camera.busy':
      'The camera is in use by another program. Close it there, then press Scan codes again.',
    'camera.failed': 'The camera could not be started here. Paste the links instead.',
    'camera.insecure':
      "A browser gives the camera only to a page opened at this computer's own address, not at the address on the network that the phones open.",
    'camera.there':
      '{why} {link}, on the same port, with the class as it stands: it opens there at once.',
    'camera.local': 'Open the scanner at localhost',
    'scan.running': 'The class is being run.',
    'scan.count': { one: '{count} student in the class.', other: '{count} students in the class.' },
    'scan.nameless': 'A link without a name',
    'scan.that': 'That link',
    'scan.again': '{names} again: already in.',
    'scan.notlink': "Not a poll's link: nothing was added.",
    'scan.full': 'The class holds as many students as its address can: none more was added.',
    'scan.earlier': {
      one: '{name}: an earlier poll than the one the class holds, which stays. {count} student.',
      other: '{name}: an earlier poll than the one the class holds, which stays. {count} students.',
    },
    'scan.left': {
      one: '{name}: {what}, left out. {count} student.',
      other: '{name}: {what}, left out. {count} students.',
    },
    'scan.later': {
      one: '{name}, a later poll: {count} student; their earlier one replaced.',
      other: '{name}, a later poll: {count} students; their earlier one replaced.',
    },
    'scan.in': { one: '{name}: {count} student.', other: '{name}: {count} students.' },

    // The workbook
    'sheet.title': 'Class',
    'sheet.name': 'name',
    'sheet.sender': 'sent by',
    'sheet.answers': 'answers',
    'sheet.old': 'person {k} old',
    'sheet.young': 'person {k} young',
    'sheet.projection': 'person {k} projection',
  },
};

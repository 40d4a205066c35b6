// Le parole della pagina in italiano, chiave per chiave come quelle inglesi.
export default {
  lang: 'it',
  name: 'Italiano',
  dir: 'ltr',
  locale: 'it',
  words: {
    title: 'agepoll: un piccolo sondaggio sull’età in logica multidimensionale',
    intro:
      '{questions} domande su {persons} persone, da 0 a {last}: rispondi a ognuna con {y} (sì) o {n} (no), oppure con i pulsanti. Ogni persona ha un grado di «vecchio» e uno di «giovane». Con un lettore di schermo: Tab fino alla console, che accetta {y} e {n} in modalità modulo, oppure rispondi con i pulsanti Sì e No; ciò che ha fatto ogni risposta è detto sotto l’immagine.',
    'lang.label': 'Lingua',

    'poll.label': 'Sondaggio',
    counted: '{count} risposte su {questions}',
    'console.label': 'Schermo della console',
    'keys.label': 'I tasti della console: y risponde sì, n risponde no',
    yes: 'Sì (y)',
    no: 'No (n)',
    finish: 'Fine',
    back: 'Indietro',
    'back.title': 'Annulla l’ultima risposta',
    again: 'Rifai il sondaggio',
    over: 'Il sondaggio è finito. I risultati sono qui sotto.',
    unread: {
      one: 'Il suo link aveva ancora {count} byte, non letto.',
      many: 'Il suo link aveva ancora {count} byte, non letti.',
      other: 'Il suo link aveva ancora {count} byte, non letti.',
    },
    awaited: 'Domanda: {question}',
    'awaited.table': 'Tutte le domande hanno una risposta: un tasto qualsiasi chiude il sondaggio.',
    'failed.browser': 'Il sondaggio non può funzionare in questo browser: {why}',
    'failed.page': 'Il sondaggio non può continuare: {why}.',

    'question.older': '{a} è più vecchio di {b}?',
    'question.younger': '{a} è più giovane di {b}?',
    'answer.older.y': 'Sì: {a} è più vecchio di {b}.',
    'answer.older.n': 'No: {a} non è più vecchio di {b}.',
    'answer.younger.y': 'Sì: {a} è più giovane di {b}.',
    'answer.younger.n': 'No: {a} non è più giovane di {b}.',
    'answer.other.y': 'Sì a {question}.',
    'answer.other.n': 'No a {question}.',
    'answer.y': 'sì',
    'answer.n': 'no',
    'told.x':
      'Il grado «vecchio» della persona {k} è passato da {from} a {to}, e il suo piede ora sta a {foot} sulla scala dell’età.',
    'told.y':
      'Il grado «giovane» della persona {k} è passato da {from} a {to}, e il suo piede ora sta a {foot} sulla scala dell’età.',
    'told.back': 'Annullata: {answer}',
    'told.back.x':
      'Il grado «vecchio» della persona {k} è di nuovo {was}, e il suo piede sta a {foot}.',
    'told.back.y':
      'Il grado «giovane» della persona {k} è di nuovo {was}, e il suo piede sta a {foot}.',
    'told.next': 'Prossima: {question}',
    'told.first': 'Prima: {question}',
    'told.table':
      'Tutte le domande hanno una risposta e la tabella è scritta: Fine, o un tasto qualsiasi, chiude il sondaggio.',

    'picture.sofar':
      'Le risposte finora in due dimensioni: Vecchio lineare in orizzontale, Giovane lineare in verticale.',
    'picture.done':
      'Le risposte in due dimensioni: Vecchio lineare in orizzontale, Giovane lineare in verticale.',
    'picture.none': 'Le risposte in due dimensioni: ancora nessuna.',
    'picture.label': 'Le risposte in due dimensioni. {points}.',
    'picture.unfinished': '{answers} risposte su {questions}: il sondaggio non è finito.',
    'picture.point': {
      one: 'Persona {persons}: vecchio {x}, giovane {y}, proiezione {p}',
      many: 'Persone {persons}: vecchio {x}, giovane {y}, proiezione {p}',
      other: 'Persone {persons}: vecchio {x}, giovane {y}, proiezione {p}',
    },
    'picture.foot': {
      one: 'Proiezione {p}: persona {persons}',
      many: 'Proiezione {p}: persone {persons}',
      other: 'Proiezione {p}: persone {persons}',
    },
    'legend.point':
      'Un punto: una persona ai suoi due gradi, con il suo numero; le persone nello stesso posto condividono un punto.',
    'legend.foot':
      'Un piede: dove la linea tratteggiata che parte da un punto incontra la scala ad angolo retto.',
    'legend.scale':
      'La scala dell’età: la diagonale da «solo giovane» a «solo vecchio», srotolata sotto il quadrato, dove ogni piede sta alla sua proiezione.',
    'end.young': 'solo giovane',
    'end.old': 'solo vecchio',
    'linear.old': 'Vecchio lineare',
    'linear.young': 'Giovane lineare',
    multidimensional: 'Multi\u00addimensionale',
    'projection.old': 'Proiezione (vecchio)',
    person: 'Persona',
    'person.k': 'Persona {k}',

    'results.title': 'Risultati',
    'signer.label': 'Il tuo nome, per il tuo insegnante:',
    offer: 'Sei {name}? Metti questo nome nel link',
    'written.label': 'Un link a queste risposte:',
    copy: 'Copia il link',
    share: 'Condividi',
    'send.mail': 'Invia per email',
    'send.whatsapp': 'Invia con WhatsApp',
    'share.title': 'agepoll: le mie risposte',
    copied: 'Copiato.',
    'copy.refused': 'Qui non si può copiare: il link qui sopra è selezionato per copiarlo.',
    'share.refused': 'Qui non si può condividere.',
    'whose.both': '{name}, finito il {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Finito il {when}.',
    'code.mine': 'Mostra il mio codice',
    'code.mine.about':
      'Mostralo alla fotocamera del tuo insegnante quando scansiona i codici della classe; anche la fotocamera di un telefono apre questi risultati con esso.',
    'code.named': 'Il tuo codice: le tue risposte e il tuo nome, {name}',
    'code.nameless': 'Il tuo codice: le tue risposte, senza nome',
    'code.toolong':
      'Questo link è troppo lungo per un codice QR, perché l’indirizzo della pagina è lungo: aperta da una cartella o da un file con un nome più corto, ne ha uno.',
    'code.of': 'Un codice QR di {text}',
    'degrees.caption': 'I gradi di ogni persona, come li scrive il programma',
    'given.title': 'Le risposte date',
    letters: 'In lettere: {letters}',
    'replay.about':
      'La fotocamera di un telefono riapre questi risultati dal codice, e un browser dal link qui sotto.',
    address: 'Il link: {address}',
    'paper.part': '(un link di {chars} caratteri, mostrato qui in parte)',

    'gather.summary':
      'Per l’insegnante: distribuire la pagina, e le risposte della classe in una vista',
    'handout.open': 'Distribuisci',
    'gather.handout':
      '{button} un codice perché i telefoni della classe aprano questa pagina con la fotocamera',
    'scan.open': 'Scansiona i codici',
    'gather.scan':
      '{button} i codici dei risultati degli alunni, mostrati uno dopo l’altro alla fotocamera di questo computer',
    'links.label': 'Incolla qui i link della classe, da una chat o da un’email:',
    show: 'Mostra la classe',
    held: 'Un testo incollato di {chars} caratteri è tenuto qui, senza mostrarlo; {reader} lo legge.',
    'nolink.empty': 'Non è stato incollato nulla: incolla i link che la classe ha inviato.',
    'nolink.lines': {
      one: 'Nessun link del sondaggio in ciò che è stato incollato: {count} riga di testo{addresses}. Un link del sondaggio ha #answers= dopo l’indirizzo della pagina, come lo dà Copia il link.',
      many: 'Nessun link del sondaggio in ciò che è stato incollato: {count} righe di testo{addresses}. Un link del sondaggio ha #answers= dopo l’indirizzo della pagina, come lo dà Copia il link.',
      other:
        'Nessun link del sondaggio in ciò che è stato incollato: {count} righe di testo{addresses}. Un link del sondaggio ha #answers= dopo l’indirizzo della pagina, come lo dà Copia il link.',
    },
    'nolink.addresses': {
      one: ', con {count} indirizzo web, che non è un link del sondaggio',
      many: ', con {count} indirizzi web, nessuno dei quali è un link del sondaggio',
      other: ', con {count} indirizzi web, nessuno dei quali è un link del sondaggio',
    },

    'teach.summary': 'La pagina in un’altra lingua',
    'teach.about':
      'Traduci le parole inglesi nella tua lingua, lasciando ogni chiave e ogni nome tra parentesi graffe così com’è, e incollale qui: la pagina le controlla e tiene la tua lingua su questo computer.',
    'teach.english': 'Scarica le parole inglesi',
    'teach.label': 'Le parole nella tua lingua:',
    'teach.use': 'Usa questa lingua',
    'teach.used': 'La pagina ora è in {name}, su questo computer.',
    'teach.unreadable': 'Queste parole non si possono leggere: {why}',
    'teach.wrong': 'La pagina non può usare queste parole: {problems}',
    'teach.shape': 'non sono un catalogo di parole',
    'teach.lang': 'il suo «lang» non è un codice di lingua',
    'teach.name': 'il suo «name» è vuoto',
    'teach.dir': 'il suo «dir» non è né «ltr» né «rtl»',
    'teach.words': 'non ha «words»',
    'teach.missing': {
      one: 'manca {count} chiave: {keys}',
      many: 'mancano {count} chiavi: {keys}',
      other: 'mancano {count} chiavi: {keys}',
    },
    'teach.unknown': {
      one: '{count} chiave è sconosciuta: {keys}',
      many: '{count} chiavi sono sconosciute: {keys}',
      other: '{count} chiavi sono sconosciute: {keys}',
    },
    'teach.placeholders': '{key} deve tenere {kept}',
    'teach.forms': '{key} ha bisogno delle forme {forms}',

    'class.title': 'La classe',
    present: 'Presenta',
    'class.picture':
      'Dove la classe ha messo ogni persona, Vecchio lineare in orizzontale e Giovane lineare in verticale, con la scala dell’età sulla diagonale, e srotolata sotto come un righello delle proiezioni.',
    'legend.disc':
      'Un disco: un posto dove le risposte degli alunni mettono la persona, o sul righello sotto, una proiezione che le danno; più alunni, più grande.',
    'legend.cross': 'Una croce: la media della classe per la persona, e la sua proiezione.',
    'class.caption':
      'Le medie di ogni persona nella classe di {count}, e quanti alunni l’hanno messa fuori scala (vecchio + giovane diverso da 1: le loro risposte si contraddicono)',
    'students.title': 'Le risposte di ogni alunno, come un link che le riproduce',
    'more.label': 'Link arrivati tardi, da aggiungere alla classe:',
    add: 'Aggiungi',
    'download.csv': 'Scarica CSV',
    'download.xlsx': 'Scarica il foglio di calcolo (.xlsx)',
    own: 'Fai un sondaggio tuo',
    'keep.here':
      'A un indirizzo della rete un browser può bloccare questi download come non sicuri: {link}, su questo computer, per tenerne i file.',
    'keep.link': 'apri la classe su localhost',
    'means.old': 'Media vecchio',
    'means.young': 'Media giovane',
    'means.projection': 'Media proiezione',
    'means.off': 'Fuori scala',
    'means.share': '{off} su {count} ({share})',
    students: { one: '{count} alunno.', many: '{count} alunni.', other: '{count} alunni.' },
    running: {
      one: '{count} link passa nel programma: {done} fatto.',
      many: '{count} link passano nel programma: {done} fatti.',
      other: '{count} link passano nel programma: {done} fatti.',
    },
    'change.removed': 'Tolto: {name}.',
    'change.removedlink': 'Tolto: il link {link}.',
    'change.added': 'Aggiunto: {names}.',
    'change.nothing': 'Non è stato aggiunto nulla.',
    nameless: {
      one: '{count} link senza nome',
      many: '{count} link senza nome',
      other: '{count} link senza nome',
    },
    'sent.by': ', inviato da {sender}',
    'link.named': 'Le risposte di {name}',
    'link.sent': 'Le risposte di {name}, inviate da {sender}',
    'link.nameless': 'Risposte senza nome',
    remove: 'Togli',
    'remove.named': 'Togli {name}',
    'remove.link': 'Togli il link {link}',
    cut: {
      one: '{count} nome è più lungo di quanto contiene una cella: la cartella di lavoro tiene i suoi primi {chars} caratteri.',
      many: '{count} nomi sono più lunghi di quanto contiene una cella: la cartella di lavoro tiene i primi {chars} caratteri di ciascuno.',
      other:
        '{count} nomi sono più lunghi di quanto contiene una cella: la cartella di lavoro tiene i primi {chars} caratteri di ciascuno.',
    },

    'holds.failed': 'un link che il programma non ha potuto eseguire',
    'holds.undecodable': 'un link che non si può decodificare',
    'holds.some': '{count} risposte su {questions}',
    'holds.none': 'un link senza risposte',
    'named.what': '{name}: {what}',
    'named.links': {
      one: '{name} ({count} link)',
      many: '{name} ({count} link)',
      other: '{name} ({count} link)',
    },
    'replaced.when': '{name}, del {times}, con quello del {when}',
    'remark.first': 'Sono mostrati i primi {count} link su {of}.',
    'remark.full': 'Sono mostrati i primi {count} link su {of}, quanti ne contiene un indirizzo.',
    'remark.replaced': {
      one: 'Un link precedente è stato sostituito da uno successivo dello stesso alunno: {list}.',
      many: '{count} link precedenti sono stati sostituiti da uno successivo dello stesso alunno: {list}.',
      other:
        '{count} link precedenti sono stati sostituiti da uno successivo dello stesso alunno: {list}.',
    },
    'remark.worded': {
      one: '{links} link sono arrivati con un nome letto solo dal testo, e ognuno conta: {list}. Togli quelli che non sono suoi.',
      many: '{links} link sono arrivati con nomi letti solo dal testo, e ognuno conta: {list}. Togli quelli che non sono loro.',
      other:
        '{links} link sono arrivati con nomi letti solo dal testo, e ognuno conta: {list}. Togli quelli che non sono loro.',
    },
    'remark.senders': {
      one: '{links} link portano un nome arrivato da mittenti diversi, e ognuno conta, perché possono essere alunni diversi: {list}. Togli quelli che non sono suoi.',
      many: '{links} link portano nomi arrivati da mittenti diversi, e ognuno conta, perché possono essere alunni diversi: {list}. Togli quelli che non sono loro.',
      other:
        '{links} link portano nomi arrivati da mittenti diversi, e ognuno conta, perché possono essere alunni diversi: {list}. Togli quelli che non sono loro.',
    },
    'remark.unplaced': {
      one: 'Un link era in un messaggio di cui la pagina non ha capito il mittente: conta senza il nome del mittente.',
      many: '{count} link erano in messaggi di cui la pagina non ha capito i mittenti: ognuno conta senza il nome del mittente.',
      other:
        '{count} link erano in messaggi di cui la pagina non ha capito i mittenti: ognuno conta senza il nome del mittente.',
    },
    'remark.quoted': {
      one: 'Un link citato in una risposta è stato dato a chi l’ha inviato per primo: {names}.',
      many: '{count} link citati in una risposta sono stati dati a chi li ha inviati per primo: {names}.',
      other:
        '{count} link citati in una risposta sono stati dati a chi li ha inviati per primo: {names}.',
    },
    'remark.left': {
      one: '{count} link con meno di {questions} risposte è stato lasciato fuori: {list}.',
      many: '{count} link con meno di {questions} risposte sono stati lasciati fuori: {list}.',
      other: '{count} link con meno di {questions} risposte sono stati lasciati fuori: {list}.',
    },
    'remark.again': {
      one: '{count} link che la classe ha già non è stato aggiunto di nuovo.',
      many: '{count} link che la classe ha già non sono stati aggiunti di nuovo.',
      other: '{count} link che la classe ha già non sono stati aggiunti di nuovo.',
    },
    'remark.wrapped': {
      one: '{count} indirizzo Safe Links non aveva risposte ed è stato saltato.',
      many: '{count} indirizzi Safe Links non avevano risposte e sono stati saltati.',
      other: '{count} indirizzi Safe Links non avevano risposte e sono stati saltati.',
    },
    'list.sep': '; ',

    'person.about': {
      one: 'Persona {k}: media vecchio {x}, giovane {y}, proiezione {p}; {off} su {count} alunno fuori scala.',
      many: 'Persona {k}: media vecchio {x}, giovane {y}, proiezione {p}; {off} su {count} alunni fuori scala.',
      other:
        'Persona {k}: media vecchio {x}, giovane {y}, proiezione {p}; {off} su {count} alunni fuori scala.',
    },
    'person.places': '{list}.',
    'person.projections': 'Proiezioni: {list}.',
    'person.place': {
      one: '{count} alunno a vecchio {x}, giovane {y}',
      many: '{count} alunni a vecchio {x}, giovane {y}',
      other: '{count} alunni a vecchio {x}, giovane {y}',
    },
    'person.at': {
      one: '{count} alunno a {p}',
      many: '{count} alunni a {p}',
      other: '{count} alunni a {p}',
    },
    'person.moreplaces': {
      one: 'e {count} altro posto',
      many: 'e altri {count} posti',
      other: 'e altri {count} posti',
    },
    'person.moreprojections': {
      one: 'e {count} altra proiezione',
      many: 'e altre {count} proiezioni',
      other: 'e altre {count} proiezioni',
    },
    'person.disc': {
      one: 'Persona {k}: vecchio {x}, giovane {y}, {count} alunno',
      many: 'Persona {k}: vecchio {x}, giovane {y}, {count} alunni',
      other: 'Persona {k}: vecchio {x}, giovane {y}, {count} alunni',
    },
    'person.discat': {
      one: 'Persona {k}, proiezione {p}: {count} alunno',
      many: 'Persona {k}, proiezione {p}: {count} alunni',
      other: 'Persona {k}, proiezione {p}: {count} alunni',
    },
    'person.mean': 'Persona {k}, media: vecchio {x}, giovane {y}, proiezione {p}',

    'present.means': 'Le medie della classe',
    'present.caption': 'Le medie di ogni persona nella classe di {count}',
    'present.step': '{at} di {steps}',
    previous: '← Precedente',
    next: 'Successivo →',
    leave: 'Esci (Esc)',

    'handout.title': 'Apri questa pagina con la fotocamera del tuo telefono',
    'handout.about':
      'Un telefono che legge questo codice con la fotocamera apre questa pagina, dove il suo alunno fa il sondaggio.',
    'handout.serve': 'Servi questa pagina per distribuirla',
    'handout.reach': 'Apri questa pagina a un indirizzo che i telefoni raggiungono',
    'handout.shorter': 'Apri questa pagina a un indirizzo più corto per distribuirla',
    'handout.disk':
      'Questa pagina è aperta dal disco di questo computer, dove nessun telefono può arrivare. Nella sua cartella, esegui {serve}, poi apri invece {address} qui, dove {word} è l’indirizzo di questo computer nella rete della classe ({hostname} lo dice su Linux, e le impostazioni di rete ovunque): il suo codice allora appare qui.',
    'handout.listens':
      '{host} è dove il server ascolta, e nessun telefono può aprirlo. Apri invece {address} qui, dove {word} è l’indirizzo di questo computer nella rete della classe ({hostname} lo dice su Linux, e le impostazioni di rete ovunque): il suo codice allora appare qui.',
    'handout.own':
      '{host} è l’indirizzo proprio di questo computer, e nessun telefono può aprirlo. Apri invece {address} qui, dove {word} è l’indirizzo di questo computer nella rete della classe ({hostname} lo dice su Linux, e le impostazioni di rete ovunque): il suo codice allora appare qui.',
    'handout.toolong':
      'L’indirizzo di questa pagina è troppo lungo per un codice QR: aperta da una cartella o da un file con un nome più corto, o con una query più corta, ne ha uno.',
    'handout.word': 'INDIRIZZO',
    close: 'Chiudi (Esc)',

    'scan.title': 'Scansiona i codici degli alunni',
    'scan.about':
      'Scansiona i codici: la fotocamera è accesa; mostrale il codice di ogni alunno. Esc chiude.',
    'scan.insecure': 'Scansiona i codici: nessuna fotocamera a questo indirizzo. {why} Esc chiude.',
    'camera.label': 'Fotocamera:',
    'camera.k': 'Fotocamera {k}',
    'camera.starting':
      'La fotocamera si sta avviando: il browser può chiedere se questa pagina può usarla.',
    'camera.on':
      'Ogni alunno mostra il suo codice, a una o due spanne dalla fotocamera, finché non viene letto.',
    'camera.refused':
      'La fotocamera è stata negata a questa pagina. Permettila con l’icona della fotocamera nella barra degli indirizzi, o nelle impostazioni del browser per questo sito, poi premi di nuovo Scansiona i codici.',
    'camera.none':
      'Nessuna fotocamera trovata. Collegane una e premi di nuovo Scansiona i codici, oppure incolla i link.',
    'camera.busy':
      'La fotocamera è usata da un altro programma. Chiudilo, poi premi di nuovo Scansiona i codici.',
    'camera.failed': 'La fotocamera non si è potuta avviare qui. Incolla i link.',
    'camera.insecure':
      'Un browser dà la fotocamera solo a una pagina aperta all’indirizzo proprio di questo computer, non all’indirizzo della rete che aprono i telefoni.',
    'camera.there':
      '{why} {link}, sulla stessa porta, con la classe così com’è: si apre lì subito.',
    'camera.local': 'Apri lo scanner su localhost',
    'scan.running': 'La classe è in calcolo.',
    'scan.count': {
      one: '{count} alunno nella classe.',
      many: '{count} alunni nella classe.',
      other: '{count} alunni nella classe.',
    },
    'scan.nameless': 'Un link senza nome',
    'scan.that': 'Quel link',
    'scan.again': '{names} di nuovo: già dentro.',
    'scan.notlink': 'Non è un link del sondaggio: non è stato aggiunto nulla.',
    'scan.full':
      'La classe ha tanti alunni quanti ne contiene il suo indirizzo: nessun altro è stato aggiunto.',
    'scan.earlier': {
      one: '{name}: un sondaggio precedente a quello della classe, che resta. {count} alunno.',
      many: '{name}: un sondaggio precedente a quello della classe, che resta. {count} alunni.',
      other: '{name}: un sondaggio precedente a quello della classe, che resta. {count} alunni.',
    },
    'scan.left': {
      one: '{name}: {what}, lasciato fuori. {count} alunno.',
      many: '{name}: {what}, lasciato fuori. {count} alunni.',
      other: '{name}: {what}, lasciato fuori. {count} alunni.',
    },
    'scan.later': {
      one: '{name}, un sondaggio successivo: {count} alunno; quello precedente è sostituito.',
      many: '{name}, un sondaggio successivo: {count} alunni; quello precedente è sostituito.',
      other: '{name}, un sondaggio successivo: {count} alunni; quello precedente è sostituito.',
    },
    'scan.in': {
      one: '{name}: {count} alunno.',
      many: '{name}: {count} alunni.',
      other: '{name}: {count} alunni.',
    },

    'sheet.title': 'Classe',
    'sheet.name': 'nome',
    'sheet.sender': 'inviato da',
    'sheet.answers': 'risposte',
    'sheet.old': 'persona {k} vecchio',
    'sheet.young': 'persona {k} giovane',
    'sheet.projection': 'persona {k} proiezione',
  },
};

// De woorden van de pagina in het Nederlands, sleutel voor sleutel zoals de Engelse.
export default {
  lang: 'nl',
  name: 'Nederlands',
  dir: 'ltr',
  locale: 'nl',
  words: {
    title: 'agepoll: een kleine peiling over leeftijd in meerdimensionale logica',
    intro:
      '{questions} vragen over {persons} personen, 0 tot en met {last}: beantwoord elke vraag met {y} (ja) of {n} (nee), of met de knoppen. Elke persoon heeft een graad van ‘oud’ en een van ‘jong’. Met een schermlezer: Tab naar de console, die {y} en {n} aanneemt in focusmodus, of antwoord met de knoppen Ja en Nee; wat elk antwoord deed, staat onder de afbeelding.',
    'lang.label': 'Taal',

    'poll.label': 'Peiling',
    counted: '{count} van {questions} antwoorden',
    'console.label': 'Scherm van de console',
    'keys.label': 'De toetsen van de console: y is ja, n is nee',
    yes: 'Ja (y)',
    no: 'Nee (n)',
    finish: 'Klaar',
    back: 'Terug',
    'back.title': 'Het laatste antwoord terugnemen',
    again: 'De peiling opnieuw doen',
    over: 'De peiling is voorbij. De uitslag staat hieronder.',
    unread: {
      one: 'De link had nog {count} byte meer, niet gelezen.',
      other: 'De link had nog {count} bytes meer, niet gelezen.',
    },
    awaited: 'Vraag: {question}',
    'awaited.table': 'Elke vraag is beantwoord: elke toets beëindigt de peiling.',
    'failed.browser': 'De peiling werkt niet in deze browser: {why}',
    'failed.page': 'De peiling kan niet verder: {why}.',

    'question.older': 'Is {a} ouder dan {b}?',
    'question.younger': 'Is {a} jonger dan {b}?',
    'answer.older.y': 'Ja: {a} is ouder dan {b}.',
    'answer.older.n': 'Nee: {a} is niet ouder dan {b}.',
    'answer.younger.y': 'Ja: {a} is jonger dan {b}.',
    'answer.younger.n': 'Nee: {a} is niet jonger dan {b}.',
    'answer.other.y': 'Ja op {question}.',
    'answer.other.n': 'Nee op {question}.',
    'answer.y': 'ja',
    'answer.n': 'nee',
    'told.x':
      'De graad ‘oud’ van persoon {k} ging van {from} naar {to}, en zijn voetpunt staat nu op {foot} op de schaal van leeftijd.',
    'told.y':
      'De graad ‘jong’ van persoon {k} ging van {from} naar {to}, en zijn voetpunt staat nu op {foot} op de schaal van leeftijd.',
    'told.back': 'Teruggenomen: {answer}',
    'told.back.x':
      'De graad ‘oud’ van persoon {k} is weer {was}, en zijn voetpunt staat op {foot}.',
    'told.back.y':
      'De graad ‘jong’ van persoon {k} is weer {was}, en zijn voetpunt staat op {foot}.',
    'told.next': 'Volgende: {question}',
    'told.first': 'Eerste: {question}',
    'told.table':
      'Elke vraag is beantwoord en de tabel staat er: Klaar, of elke toets, beëindigt de peiling.',

    'picture.sofar':
      'De antwoorden tot nu toe in twee dimensies: Lineair oud naar rechts, Lineair jong naar boven.',
    'picture.done':
      'De antwoorden in twee dimensies: Lineair oud naar rechts, Lineair jong naar boven.',
    'picture.none': 'De antwoorden in twee dimensies: nog geen.',
    'picture.label': 'De antwoorden in twee dimensies. {points}.',
    'picture.unfinished': '{answers} van {questions} antwoorden: de peiling is niet klaar.',
    'picture.point': {
      one: 'Persoon {persons}: oud {x}, jong {y}, projectie {p}',
      other: 'Personen {persons}: oud {x}, jong {y}, projectie {p}',
    },
    'picture.foot': {
      one: 'Projectie {p}: persoon {persons}',
      other: 'Projectie {p}: personen {persons}',
    },
    'legend.point':
      'Een punt: een persoon op zijn twee graden, met zijn nummer; personen op één plek delen een punt.',
    'legend.foot':
      'Een voetpunt: waar de gestippelde lijn vanuit een punt de schaal loodrecht raakt.',
    'legend.scale':
      'De schaal van leeftijd: de diagonaal van ‘alleen jong’ naar ‘alleen oud’, onder het vierkant uitgerold, waar elk voetpunt op zijn projectie staat.',
    'end.young': 'alleen jong',
    'end.old': 'alleen oud',
    'linear.old': 'Lineair oud',
    'linear.young': 'Lineair jong',
    multidimensional: 'Meer\u00addimensionaal',
    'projection.old': 'Projectie (oud)',
    person: 'Persoon',
    'person.k': 'Persoon {k}',

    'results.title': 'Uitslag',
    'signer.label': 'Je naam, voor je leraar:',
    offer: 'Ben jij {name}? Deze naam in de link zetten',
    'written.label': 'Een link naar deze antwoorden:',
    copy: 'Link kopiëren',
    share: 'Delen',
    'send.mail': 'Versturen per mail',
    'send.whatsapp': 'Versturen via WhatsApp',
    'share.title': 'agepoll: mijn antwoorden',
    copied: 'Gekopieerd.',
    'copy.refused': 'Kopiëren mag hier niet: de link hierboven is geselecteerd om te kopiëren.',
    'share.refused': 'Delen mag hier niet.',
    'whose.both': '{name}, klaar op {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Klaar op {when}.',
    'code.mine': 'Mijn code tonen',
    'code.mine.about':
      'Houd hem voor de camera van je leraar als die de codes van de klas scant; ook de camera van een telefoon opent hiermee deze uitslag.',
    'code.named': 'Je code: je antwoorden en je naam, {name}',
    'code.nameless': 'Je code: je antwoorden, zonder naam',
    'code.toolong':
      'Deze link is te lang voor een QR-code, omdat het adres van de pagina lang is: geopend vanuit een map of bestand met een kortere naam heeft hij er een.',
    'code.of': 'Een QR-code van {text}',
    'degrees.caption': 'De graden van elke persoon, zoals het programma ze schrijft',
    'given.title': 'De gegeven antwoorden',
    letters: 'Als letters: {letters}',
    'replay.about':
      'De camera van een telefoon opent deze uitslag opnieuw met de code, en een browser met de link hieronder.',
    address: 'De link: {address}',
    'paper.part': '(een link van {chars} tekens, hier deels getoond)',

    'gather.summary':
      'Voor de leraar: de pagina uitdelen, en de antwoorden van de klas in één overzicht',
    'handout.open': 'Uitdelen',
    'gather.handout':
      '{button} een code waarmee de telefoons van de klas deze pagina met hun camera openen',
    'scan.open': 'Codes scannen',
    'gather.scan':
      '{button} de codes van de uitslagen van de leerlingen, een voor een voor de camera van deze computer gehouden',
    'links.label': 'Plak hier de links van de klas, uit een chat of een mail:',
    show: 'De klas tonen',
    held: 'Een geplakte tekst van {chars} tekens wordt hier bewaard, niet getoond; {reader} leest hem.',
    'nolink.empty': 'Er is niets geplakt: plak de links die de klas stuurde.',
    'nolink.lines': {
      one: 'Er stond geen link van de peiling in wat geplakt is: {count} regel tekst{addresses}. Een link van de peiling heeft #answers= na het adres van de pagina, zoals Link kopiëren hem geeft.',
      other:
        'Er stond geen link van de peiling in wat geplakt is: {count} regels tekst{addresses}. Een link van de peiling heeft #answers= na het adres van de pagina, zoals Link kopiëren hem geeft.',
    },
    'nolink.addresses': {
      one: ', met {count} webadres, geen link van de peiling',
      other: ', met {count} webadressen, geen ervan een link van de peiling',
    },

    'teach.summary': 'De pagina in een eigen taal',
    'teach.about':
      'Vertaal de Engelse woorden in je taal, laat elke sleutel en elke naam tussen accolades zoals hij is, en plak ze hier: de pagina controleert ze en bewaart je taal op deze computer.',
    'teach.english': 'De Engelse woorden downloaden',
    'teach.label': 'De woorden in je taal:',
    'teach.use': 'Deze taal gebruiken',
    'teach.used': 'De pagina is nu in het {name}, op deze computer.',
    'teach.unreadable': 'Deze woorden kunnen niet gelezen worden: {why}',
    'teach.wrong': 'De pagina kan deze woorden niet gebruiken: {problems}',
    'teach.shape': 'ze zijn geen catalogus van woorden',
    'teach.lang': 'de ‘lang’ is geen taalcode',
    'teach.name': 'de ‘name’ is leeg',
    'teach.dir': 'de ‘dir’ is geen ‘ltr’ of ‘rtl’',
    'teach.words': 'er zijn geen ‘words’',
    'teach.missing': {
      one: '{count} sleutel ontbreekt: {keys}',
      other: '{count} sleutels ontbreken: {keys}',
    },
    'teach.unknown': {
      one: '{count} sleutel is onbekend: {keys}',
      other: '{count} sleutels zijn onbekend: {keys}',
    },
    'teach.placeholders': '{key} moet {kept} houden',
    'teach.forms': '{key} heeft de vormen {forms} nodig',

    'class.title': 'De klas',
    present: 'Presenteren',
    'class.picture':
      'Waar de klas elke persoon zette, Lineair oud naar rechts en Lineair jong naar boven, met de schaal van leeftijd op de diagonaal, en daaronder uitgerold als een liniaal van projecties.',
    'legend.disc':
      'Een schijf: een plek waar de antwoorden van leerlingen de persoon zetten, of op de liniaal eronder, een projectie die ze hem geven; hoe meer leerlingen, hoe groter.',
    'legend.cross': 'Een kruis: het gemiddelde van de klas voor de persoon, en zijn projectie.',
    'class.caption':
      'Het gemiddelde van elke persoon over de klas van {count}, en hoeveel leerlingen hem van de schaal zetten (oud + jong niet 1: hun antwoorden spreken elkaar tegen)',
    'students.title': 'De antwoorden van elke leerling, als link die ze opnieuw afspeelt',
    'more.label': 'Links die laat kwamen, om aan de klas toe te voegen:',
    add: 'Toevoegen',
    'download.csv': 'CSV downloaden',
    'download.xlsx': 'Spreadsheet downloaden (.xlsx)',
    own: 'Zelf een peiling doen',
    'keep.here':
      'Op een adres in het netwerk kan een browser deze downloads als onveilig blokkeren: {link}, op deze computer, om de bestanden te bewaren.',
    'keep.link': 'open de klas op localhost',
    'means.old': 'Gemiddeld oud',
    'means.young': 'Gemiddeld jong',
    'means.projection': 'Gemiddelde projectie',
    'means.off': 'Van de schaal',
    'means.share': '{off} van {count} ({share})',
    students: { one: '{count} leerling.', other: '{count} leerlingen.' },
    running: {
      one: '{count} link gaat door het programma: {done} klaar.',
      other: '{count} links gaan door het programma: {done} klaar.',
    },
    'change.removed': 'Verwijderd: {name}.',
    'change.removedlink': 'Verwijderd: de link {link}.',
    'change.added': 'Toegevoegd: {names}.',
    'change.nothing': 'Niets toegevoegd.',
    nameless: { one: '{count} link zonder naam', other: '{count} links zonder naam' },
    'sent.by': ', gestuurd door {sender}',
    'link.named': 'De antwoorden van {name}',
    'link.sent': 'De antwoorden van {name}, gestuurd door {sender}',
    'link.nameless': 'Antwoorden zonder naam',
    remove: 'Verwijderen',
    'remove.named': '{name} verwijderen',
    'remove.link': 'De link {link} verwijderen',
    cut: {
      one: '{count} naam is langer dan een cel van een spreadsheet bevat: de werkmap houdt de eerste {chars} tekens ervan.',
      other:
        '{count} namen zijn langer dan een cel van een spreadsheet bevat: de werkmap houdt van elk de eerste {chars} tekens.',
    },

    'holds.failed': 'een link die het programma niet kon uitvoeren',
    'holds.undecodable': 'een link die niet te decoderen is',
    'holds.some': '{count} van {questions} antwoorden',
    'holds.none': 'een link zonder antwoorden',
    'named.what': '{name}: {what}',
    'named.links': { one: '{name} ({count} link)', other: '{name} ({count} links)' },
    'replaced.when': '{name}, van {times}, door die van {when}',
    'remark.first': 'De eerste {count} van {of} links worden getoond.',
    'remark.full': 'De eerste {count} van {of} links worden getoond, zoveel als een adres bevat.',
    'remark.replaced': {
      one: 'Een eerdere link is vervangen door een latere van dezelfde leerling: {list}.',
      other: '{count} eerdere links zijn vervangen door een latere van dezelfde leerling: {list}.',
    },
    'remark.worded': {
      one: '{links} links kwamen onder een naam die alleen uit woorden gelezen is, en elke telt: {list}. Verwijder wat niet van hen is.',
      other:
        '{links} links kwamen onder namen die alleen uit woorden gelezen zijn, en elke telt: {list}. Verwijder wat niet van hen is.',
    },
    'remark.senders': {
      one: '{links} links dragen één naam die van verschillende afzenders kwam, en elke telt, omdat het verschillende leerlingen kunnen zijn: {list}. Verwijder wat niet van hen is.',
      other:
        '{links} links dragen namen die van verschillende afzenders kwamen, en elke telt, omdat het verschillende leerlingen kunnen zijn: {list}. Verwijder wat niet van hen is.',
    },
    'remark.unplaced': {
      one: 'Een link stond in een bericht waarvan de pagina de afzender niet kon bepalen: hij telt zonder naam van een afzender.',
      other:
        '{count} links stonden in berichten waarvan de pagina de afzenders niet kon bepalen: elke telt zonder naam van een afzender.',
    },
    'remark.quoted': {
      one: 'Een link die in een antwoord geciteerd werd, is gegeven aan wie hem het eerst stuurde: {names}.',
      other:
        '{count} links die in een antwoord geciteerd werden, zijn gegeven aan wie ze het eerst stuurde: {names}.',
    },
    'remark.left': {
      one: '{count} link met minder dan {questions} antwoorden is weggelaten: {list}.',
      other: '{count} links met minder dan {questions} antwoorden zijn weggelaten: {list}.',
    },
    'remark.again': {
      one: '{count} link die de klas al heeft, is niet opnieuw toegevoegd.',
      other: '{count} links die de klas al heeft, zijn niet opnieuw toegevoegd.',
    },
    'remark.wrapped': {
      one: '{count} Safe Links-adres had geen antwoorden en is overgeslagen.',
      other: '{count} Safe Links-adressen hadden geen antwoorden en zijn overgeslagen.',
    },
    'list.sep': '; ',

    'person.about': {
      one: 'Persoon {k}: gemiddeld oud {x}, jong {y}, projectie {p}; {off} van {count} leerling van de schaal.',
      other:
        'Persoon {k}: gemiddeld oud {x}, jong {y}, projectie {p}; {off} van {count} leerlingen van de schaal.',
    },
    'person.places': '{list}.',
    'person.projections': 'Projecties: {list}.',
    'person.place': {
      one: '{count} leerling op oud {x}, jong {y}',
      other: '{count} leerlingen op oud {x}, jong {y}',
    },
    'person.at': { one: '{count} leerling op {p}', other: '{count} leerlingen op {p}' },
    'person.moreplaces': { one: 'en nog {count} plek', other: 'en nog {count} plekken' },
    'person.moreprojections': {
      one: 'en nog {count} projectie',
      other: 'en nog {count} projecties',
    },
    'person.disc': {
      one: 'Persoon {k}: oud {x}, jong {y}, {count} leerling',
      other: 'Persoon {k}: oud {x}, jong {y}, {count} leerlingen',
    },
    'person.discat': {
      one: 'Persoon {k}, projectie {p}: {count} leerling',
      other: 'Persoon {k}, projectie {p}: {count} leerlingen',
    },
    'person.mean': 'Persoon {k}, gemiddeld: oud {x}, jong {y}, projectie {p}',

    'present.means': 'De gemiddelden van de klas',
    'present.caption': 'Het gemiddelde van elke persoon over de klas van {count}',
    'present.step': '{at} van {steps}',
    previous: '← Vorige',
    next: 'Volgende →',
    leave: 'Stoppen (Esc)',

    'handout.title': 'Open deze pagina met de camera van je telefoon',
    'handout.about':
      'Een telefoon die deze code met zijn camera leest, opent deze pagina, waar zijn leerling de peiling doet.',
    'handout.serve': 'Deze pagina aanbieden om hem uit te delen',
    'handout.reach': 'Open deze pagina op een adres dat telefoons bereiken',
    'handout.shorter': 'Open deze pagina op een korter adres om hem uit te delen',
    'handout.disk':
      'Deze pagina is geopend vanaf de schijf van deze computer, waar geen telefoon bij kan. Voer in de map {serve} uit en open dan hier {address}, waarbij {word} het adres van deze computer in het netwerk van de klas is ({hostname} geeft het op Linux, en overal de netwerkinstellingen): de code staat dan hier.',
    'handout.listens':
      '{host} is waar de server luistert, en geen telefoon kan het openen. Open hier {address}, waarbij {word} het adres van deze computer in het netwerk van de klas is ({hostname} geeft het op Linux, en overal de netwerkinstellingen): de code staat dan hier.',
    'handout.own':
      '{host} is het eigen adres van deze computer, en geen telefoon kan het openen. Open hier {address}, waarbij {word} het adres van deze computer in het netwerk van de klas is ({hostname} geeft het op Linux, en overal de netwerkinstellingen): de code staat dan hier.',
    'handout.toolong':
      'Het adres van deze pagina is te lang voor een QR-code: geopend vanuit een map of bestand met een kortere naam, of met een kortere query, heeft het er een.',
    'handout.word': 'ADRES',
    close: 'Sluiten (Esc)',

    'scan.title': 'De codes van de leerlingen scannen',
    'scan.about':
      'Codes scannen: de camera staat aan; houd de code van elke leerling ervoor. Escape sluit.',
    'scan.insecure': 'Codes scannen: geen camera op dit adres. {why} Escape sluit.',
    'camera.label': 'Camera:',
    'camera.k': 'Camera {k}',
    'camera.starting':
      'De camera start: de browser vraagt misschien of deze pagina hem mag gebruiken.',
    'camera.on':
      'Elke leerling houdt zijn code een of twee handbreedtes voor de camera, tot hij gelezen is.',
    'camera.refused':
      'De camera is aan deze pagina geweigerd. Sta hem toe met het camerateken in de adresbalk, of in de instellingen van de browser voor deze site, en druk dan opnieuw op Codes scannen.',
    'camera.none':
      'Geen camera gevonden. Sluit er een aan en druk opnieuw op Codes scannen, of plak de links.',
    'camera.busy':
      'De camera wordt door een ander programma gebruikt. Sluit het daar en druk dan opnieuw op Codes scannen.',
    'camera.failed': 'De camera kon hier niet starten. Plak de links.',
    'camera.insecure':
      'Een browser geeft de camera alleen aan een pagina die op het eigen adres van deze computer geopend is, niet op het netwerkadres dat de telefoons openen.',
    'camera.there':
      '{why} {link}, op dezelfde poort, met de klas zoals hij is: hij opent daar meteen.',
    'camera.local': 'Open de scanner op localhost',
    'scan.running': 'De klas wordt berekend.',
    'scan.count': { one: '{count} leerling in de klas.', other: '{count} leerlingen in de klas.' },
    'scan.nameless': 'Een link zonder naam',
    'scan.that': 'Die link',
    'scan.again': '{names} opnieuw: al binnen.',
    'scan.notlink': 'Geen link van de peiling: niets toegevoegd.',
    'scan.full':
      'De klas heeft zoveel leerlingen als het adres bevat: er is er geen meer toegevoegd.',
    'scan.earlier': {
      one: '{name}: een eerdere peiling dan die de klas heeft, en die blijft. {count} leerling.',
      other:
        '{name}: een eerdere peiling dan die de klas heeft, en die blijft. {count} leerlingen.',
    },
    'scan.left': {
      one: '{name}: {what}, weggelaten. {count} leerling.',
      other: '{name}: {what}, weggelaten. {count} leerlingen.',
    },
    'scan.later': {
      one: '{name}, een latere peiling: {count} leerling; de eerdere is vervangen.',
      other: '{name}, een latere peiling: {count} leerlingen; de eerdere is vervangen.',
    },
    'scan.in': { one: '{name}: {count} leerling.', other: '{name}: {count} leerlingen.' },

    'sheet.title': 'Klas',
    'sheet.name': 'naam',
    'sheet.sender': 'gestuurd door',
    'sheet.answers': 'antwoorden',
    'sheet.old': 'persoon {k} oud',
    'sheet.young': 'persoon {k} jong',
    'sheet.projection': 'persoon {k} projectie',
  },
};

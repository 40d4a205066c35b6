// Die Wörter der Seite auf Deutsch, Schlüssel für Schlüssel wie die englischen.
export default {
  lang: 'de',
  name: 'Deutsch',
  dir: 'ltr',
  locale: 'de',
  words: {
    title: 'agepoll: eine kleine Umfrage zum Alter in mehrdimensionaler Logik',
    intro:
      '{questions} Fragen zu {persons} Personen, 0 bis {last}: Beantworte jede mit {y} (ja) oder {n} (nein) oder mit den Knöpfen. Jede Person hat einen Grad für „alt“ und einen für „jung“. Mit einem Bildschirmleser: Mit Tab zur Konsole, die im Fokusmodus {y} und {n} annimmt, oder mit den Knöpfen Ja und Nein antworten; was jede Antwort bewirkt hat, steht unter dem Bild.',
    'lang.label': 'Sprache',

    'poll.label': 'Umfrage',
    counted: '{count} von {questions} Antworten',
    'console.label': 'Bildschirm der Konsole',
    'keys.label': 'Die Tasten der Konsole: y heißt ja, n heißt nein',
    yes: 'Ja (y)',
    no: 'Nein (n)',
    finish: 'Fertig',
    back: 'Zurück',
    'back.title': 'Die letzte Antwort zurücknehmen',
    again: 'Die Umfrage noch einmal machen',
    over: 'Die Umfrage ist zu Ende. Die Ergebnisse stehen unten.',
    unread: {
      one: 'Ihr Link hatte noch {count} Byte mehr, das nicht gelesen wurde.',
      other: 'Ihr Link hatte noch {count} Bytes mehr, die nicht gelesen wurden.',
    },
    awaited: 'Gefragt: {question}',
    'awaited.table': 'Alle Fragen sind beantwortet: Jede Taste beendet die Umfrage.',
    'failed.browser': 'Die Umfrage läuft in diesem Browser nicht: {why}',
    'failed.page': 'Die Umfrage kann nicht weitergehen: {why}.',

    'question.older': 'Ist {a} älter als {b}?',
    'question.younger': 'Ist {a} jünger als {b}?',
    'answer.older.y': 'Ja: {a} ist älter als {b}.',
    'answer.older.n': 'Nein: {a} ist nicht älter als {b}.',
    'answer.younger.y': 'Ja: {a} ist jünger als {b}.',
    'answer.younger.n': 'Nein: {a} ist nicht jünger als {b}.',
    'answer.other.y': 'Ja zu {question}.',
    'answer.other.n': 'Nein zu {question}.',
    'answer.y': 'ja',
    'answer.n': 'nein',
    'told.x':
      'Der Grad „alt“ von Person {k} ging von {from} auf {to}; ihr Fußpunkt steht jetzt bei {foot} auf der Skala des Alters.',
    'told.y':
      'Der Grad „jung“ von Person {k} ging von {from} auf {to}; ihr Fußpunkt steht jetzt bei {foot} auf der Skala des Alters.',
    'told.back': 'Zurückgenommen: {answer}',
    'told.back.x': 'Der Grad „alt“ von Person {k} ist wieder {was}, ihr Fußpunkt steht bei {foot}.',
    'told.back.y':
      'Der Grad „jung“ von Person {k} ist wieder {was}, ihr Fußpunkt steht bei {foot}.',
    'told.next': 'Nächste Frage: {question}',
    'told.first': 'Erste Frage: {question}',
    'told.table':
      'Alle Fragen sind beantwortet und die Tabelle steht da: Fertig oder jede Taste beendet die Umfrage.',

    'picture.sofar':
      'Die Antworten bisher in zwei Dimensionen: Linear alt nach rechts, Linear jung nach oben.',
    'picture.done':
      'Die Antworten in zwei Dimensionen: Linear alt nach rechts, Linear jung nach oben.',
    'picture.none': 'Die Antworten in zwei Dimensionen: noch keine.',
    'picture.label': 'Die Antworten in zwei Dimensionen. {points}.',
    'picture.unfinished': '{answers} von {questions} Antworten: Die Umfrage ist nicht fertig.',
    'picture.point': {
      one: 'Person {persons}: alt {x}, jung {y}, Projektion {p}',
      other: 'Personen {persons}: alt {x}, jung {y}, Projektion {p}',
    },
    'picture.foot': {
      one: 'Projektion {p}: Person {persons}',
      other: 'Projektion {p}: Personen {persons}',
    },
    'legend.point':
      'Ein Punkt: eine Person bei ihren zwei Graden, mit ihrer Nummer; Personen an einer Stelle teilen sich einen Punkt.',
    'legend.foot':
      'Ein Fußpunkt: wo die gestrichelte Linie von einem Punkt die Skala im rechten Winkel trifft.',
    'legend.scale':
      'Die Skala des Alters: die Diagonale von „nur jung“ bis „nur alt“, unter dem Quadrat abgerollt, wo jeder Fußpunkt bei seiner Projektion steht.',
    'end.young': 'nur jung',
    'end.old': 'nur alt',
    'linear.old': 'Linear alt',
    'linear.young': 'Linear jung',
    multidimensional: 'Mehr\u00addimensional',
    'projection.old': 'Projektion (alt)',
    person: 'Person',
    'person.k': 'Person {k}',

    'results.title': 'Ergebnisse',
    'signer.label': 'Dein Name, für deine Lehrkraft:',
    offer: 'Bist du {name}? Diesen Namen in den Link setzen',
    'written.label': 'Ein Link zu diesen Antworten:',
    copy: 'Link kopieren',
    share: 'Teilen',
    'send.mail': 'Per Mail senden',
    'send.whatsapp': 'Per WhatsApp senden',
    'share.title': 'agepoll: meine Antworten',
    copied: 'Kopiert.',
    'copy.refused': 'Kopieren ist hier nicht erlaubt: Der Link oben ist zum Kopieren markiert.',
    'share.refused': 'Teilen ist hier nicht erlaubt.',
    'whose.both': '{name}, fertig am {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Fertig am {when}.',
    'code.mine': 'Meinen Code zeigen',
    'code.mine.about':
      'Halte ihn vor die Kamera deiner Lehrkraft, wenn sie die Codes der Klasse scannt; auch eine Handykamera öffnet damit diese Ergebnisse.',
    'code.named': 'Dein Code: deine Antworten und dein Name, {name}',
    'code.nameless': 'Dein Code: deine Antworten, ohne Namen',
    'code.toolong':
      'Dieser Link ist zu lang für einen QR-Code, weil die Adresse der Seite lang ist: aus einem kürzeren Ordner- oder Dateinamen geöffnet, hat er einen.',
    'code.of': 'Ein QR-Code von {text}',
    'degrees.caption': 'Die Grade jeder Person, so wie das Programm sie schreibt',
    'given.title': 'Die gegebenen Antworten',
    letters: 'Als Buchstaben: {letters}',
    'replay.about':
      'Eine Handykamera öffnet diese Ergebnisse wieder mit dem Code, ein Browser mit dem Link unten.',
    address: 'Der Link: {address}',
    'paper.part': '(ein Link mit {chars} Zeichen, hier nur zum Teil)',

    'gather.summary':
      'Für die Lehrkraft: die Seite austeilen und die Antworten der Klasse auf einen Blick',
    'handout.open': 'Austeilen',
    'gather.handout':
      '{button} einen Code, mit dem die Handys der Klasse diese Seite per Kamera öffnen',
    'scan.open': 'Codes scannen',
    'gather.scan':
      '{button} die Codes der Ergebnisse, nacheinander vor die Kamera dieses Computers gehalten',
    'links.label': 'Die Links der Klasse hier einfügen, aus einem Chat oder einer Mail:',
    show: 'Die Klasse zeigen',
    held: 'Ein eingefügter Text mit {chars} Zeichen liegt hier, ohne angezeigt zu werden; {reader} liest ihn.',
    'nolink.empty':
      'Es wurde nichts eingefügt: Fügen Sie die Links ein, die die Klasse geschickt hat.',
    'nolink.lines': {
      one: 'Im eingefügten Text war kein Link der Umfrage: {count} Zeile Text{addresses}. Ein Link der Umfrage hat #answers= nach der Adresse der Seite, so wie „Link kopieren“ ihn gibt.',
      other:
        'Im eingefügten Text war kein Link der Umfrage: {count} Zeilen Text{addresses}. Ein Link der Umfrage hat #answers= nach der Adresse der Seite, so wie „Link kopieren“ ihn gibt.',
    },
    'nolink.addresses': {
      one: ', mit {count} Webadresse, aber keinem Link der Umfrage',
      other: ', mit {count} Webadressen, aber keinem Link der Umfrage',
    },

    'teach.summary': 'Die Seite in einer eigenen Sprache',
    'teach.about':
      'Übersetzen Sie die englischen Wörter in Ihre Sprache, lassen Sie jeden Schlüssel und jeden Namen in geschweiften Klammern, wie er ist, und fügen Sie sie hier ein: Die Seite prüft sie und behält Ihre Sprache auf diesem Computer.',
    'teach.english': 'Die englischen Wörter herunterladen',
    'teach.label': 'Die Wörter in Ihrer Sprache:',
    'teach.use': 'Diese Sprache verwenden',
    'teach.used': 'Die Seite ist jetzt auf {name}, auf diesem Computer.',
    'teach.unreadable': 'Diese Wörter lassen sich nicht lesen: {why}',
    'teach.wrong': 'Die Seite kann diese Wörter nicht verwenden: {problems}',
    'teach.shape': 'Sie sind kein Katalog von Wörtern',
    'teach.lang': 'sein „lang“ ist kein Sprachkürzel',
    'teach.name': 'sein „name“ ist leer',
    'teach.dir': 'sein „dir“ ist weder „ltr“ noch „rtl“',
    'teach.words': 'er hat keine „words“',
    'teach.missing': {
      one: '{count} Schlüssel fehlt: {keys}',
      other: '{count} Schlüssel fehlen: {keys}',
    },
    'teach.unknown': {
      one: '{count} Schlüssel ist unbekannt: {keys}',
      other: '{count} Schlüssel sind unbekannt: {keys}',
    },
    'teach.placeholders': '{key} muss {kept} behalten',
    'teach.forms': '{key} braucht die Formen {forms}',

    'class.title': 'Die Klasse',
    present: 'Präsentieren',
    'class.picture':
      'Wohin die Klasse jede Person gesetzt hat, Linear alt nach rechts und Linear jung nach oben, mit der Skala des Alters auf der Diagonale und darunter abgerollt als Lineal der Projektionen.',
    'legend.disc':
      'Eine Scheibe: eine Stelle, an die Antworten die Person gesetzt haben, oder auf dem Lineal darunter eine Projektion, die sie ihr geben; je mehr Schülerinnen und Schüler, desto größer.',
    'legend.cross': 'Ein Kreuz: der Mittelwert der Klasse für die Person und seine Projektion.',
    'class.caption':
      'Die Mittelwerte jeder Person in der Klasse aus {count} und wie viele sie von der Skala gesetzt haben (alt + jung nicht 1: ihre Antworten widersprechen sich)',
    'students.title': 'Die Antworten jedes Kindes, als Link, der sie wieder abspielt',
    'more.label': 'Links, die spät kamen, zur Klasse hinzufügen:',
    add: 'Hinzufügen',
    'download.csv': 'CSV herunterladen',
    'download.xlsx': 'Tabelle herunterladen (.xlsx)',
    own: 'Selbst eine Umfrage machen',
    'keep.here':
      'An einer Adresse im Netzwerk kann ein Browser diese Downloads als unsicher blockieren: {link}, auf diesem Computer, um die Dateien zu speichern.',
    'keep.link': 'die Klasse bei localhost öffnen',
    'means.old': 'Mittel alt',
    'means.young': 'Mittel jung',
    'means.projection': 'Mittel Projektion',
    'means.off': 'Neben der Skala',
    'means.share': '{off} von {count} ({share})',
    students: { one: '{count} Kind.', other: '{count} Kinder.' },
    running: {
      one: '{count} Link läuft durch das Programm: {done} fertig.',
      other: '{count} Links laufen durch das Programm: {done} fertig.',
    },
    'change.removed': 'Herausgenommen: {name}.',
    'change.removedlink': 'Herausgenommen: der Link {link}.',
    'change.added': 'Hinzugefügt: {names}.',
    'change.nothing': 'Nichts hinzugefügt.',
    nameless: { one: '{count} Link ohne Namen', other: '{count} Links ohne Namen' },
    'sent.by': ', geschickt von {sender}',
    'link.named': 'Antworten von {name}',
    'link.sent': 'Antworten von {name}, geschickt von {sender}',
    'link.nameless': 'Antworten ohne Namen',
    remove: 'Entfernen',
    'remove.named': '{name} entfernen',
    'remove.link': 'Den Link {link} entfernen',
    cut: {
      one: '{count} Name ist länger, als eine Zelle der Tabelle fasst: Die Tabelle behält seine ersten {chars} Zeichen.',
      other:
        '{count} Namen sind länger, als eine Zelle der Tabelle fasst: Die Tabelle behält von jedem die ersten {chars} Zeichen.',
    },

    'holds.failed': 'ein Link, den das Programm nicht ausführen konnte',
    'holds.undecodable': 'ein Link, der sich nicht entschlüsseln lässt',
    'holds.some': '{count} von {questions} Antworten',
    'holds.none': 'ein Link ohne Antworten',
    'named.what': '{name}: {what}',
    'named.links': { one: '{name} ({count} Link)', other: '{name} ({count} Links)' },
    'replaced.when': '{name}, vom {times}, durch den vom {when}',
    'remark.first': 'Die ersten {count} von {of} Links werden gezeigt.',
    'remark.full':
      'Die ersten {count} von {of} Links werden gezeigt, so viele, wie eine Adresse fasst.',
    'remark.replaced': {
      one: 'Ein früherer Link wurde durch einen späteren desselben Kindes ersetzt: {list}.',
      other: '{count} frühere Links wurden durch einen späteren desselben Kindes ersetzt: {list}.',
    },
    'remark.worded': {
      one: '{links} Links kamen unter einem Namen, der nur aus Wörtern gelesen wurde, und jeder zählt: {list}. Entfernen Sie, was nicht dazugehört.',
      other:
        '{links} Links kamen unter Namen, die nur aus Wörtern gelesen wurden, und jeder zählt: {list}. Entfernen Sie, was nicht dazugehört.',
    },
    'remark.senders': {
      one: '{links} Links tragen einen Namen, der von verschiedenen Absendern kam, und jeder zählt, da es verschiedene Kinder sein können: {list}. Entfernen Sie, was nicht dazugehört.',
      other:
        '{links} Links tragen Namen, die von verschiedenen Absendern kamen, und jeder zählt, da es verschiedene Kinder sein können: {list}. Entfernen Sie, was nicht dazugehört.',
    },
    'remark.unplaced': {
      one: 'Ein Link stand in einer Nachricht, deren Absender die Seite nicht erkennen konnte: Er zählt ohne Namen des Absenders.',
      other:
        '{count} Links standen in Nachrichten, deren Absender die Seite nicht erkennen konnte: Jeder zählt ohne Namen des Absenders.',
    },
    'remark.quoted': {
      one: 'Ein Link, der in einer Antwort zitiert war, wurde dem gegeben, der ihn zuerst geschickt hat: {names}.',
      other:
        '{count} Links, die in einer Antwort zitiert waren, wurden dem gegeben, der sie zuerst geschickt hat: {names}.',
    },
    'remark.left': {
      one: '{count} Link mit weniger als {questions} Antworten wurde weggelassen: {list}.',
      other: '{count} Links mit weniger als {questions} Antworten wurden weggelassen: {list}.',
    },
    'remark.again': {
      one: '{count} Link, den die Klasse schon hat, wurde nicht noch einmal hinzugefügt.',
      other: '{count} Links, die die Klasse schon hat, wurden nicht noch einmal hinzugefügt.',
    },
    'remark.wrapped': {
      one: '{count} Safe-Links-Adresse hatte keine Antworten und wurde übergangen.',
      other: '{count} Safe-Links-Adressen hatten keine Antworten und wurden übergangen.',
    },
    'list.sep': '; ',

    'person.about': {
      one: 'Person {k}: Mittel alt {x}, jung {y}, Projektion {p}; {off} von {count} Kind neben der Skala.',
      other:
        'Person {k}: Mittel alt {x}, jung {y}, Projektion {p}; {off} von {count} Kindern neben der Skala.',
    },
    'person.places': '{list}.',
    'person.projections': 'Projektionen: {list}.',
    'person.place': {
      one: '{count} Kind bei alt {x}, jung {y}',
      other: '{count} Kinder bei alt {x}, jung {y}',
    },
    'person.at': { one: '{count} Kind bei {p}', other: '{count} Kinder bei {p}' },
    'person.moreplaces': {
      one: 'und {count} weitere Stelle',
      other: 'und {count} weitere Stellen',
    },
    'person.moreprojections': {
      one: 'und {count} weitere Projektion',
      other: 'und {count} weitere Projektionen',
    },
    'person.disc': {
      one: 'Person {k}: alt {x}, jung {y}, {count} Kind',
      other: 'Person {k}: alt {x}, jung {y}, {count} Kinder',
    },
    'person.discat': {
      one: 'Person {k}, Projektion {p}: {count} Kind',
      other: 'Person {k}, Projektion {p}: {count} Kinder',
    },
    'person.mean': 'Person {k}, Mittel: alt {x}, jung {y}, Projektion {p}',

    'present.means': 'Die Mittelwerte der Klasse',
    'present.caption': 'Die Mittelwerte jeder Person in der Klasse aus {count}',
    'present.step': '{at} von {steps}',
    previous: '← Zurück',
    next: 'Weiter →',
    leave: 'Beenden (Esc)',

    'handout.title': 'Öffne diese Seite mit der Kamera deines Handys',
    'handout.about':
      'Ein Handy, das diesen Code mit seiner Kamera liest, öffnet diese Seite, auf der sein Kind die Umfrage macht.',
    'handout.serve': 'Diese Seite bereitstellen, um sie auszuteilen',
    'handout.reach': 'Diese Seite unter einer Adresse öffnen, die Handys erreichen',
    'handout.shorter': 'Diese Seite unter einer kürzeren Adresse öffnen, um sie auszuteilen',
    'handout.disk':
      'Diese Seite ist von der Festplatte dieses Computers geöffnet, wo kein Handy sie erreicht. Führen Sie in ihrem Ordner {serve} aus und öffnen Sie dann hier {address}, wobei {word} die Adresse dieses Computers im Netzwerk der Klasse ist ({hostname} zeigt sie unter Linux, sonst die Netzwerkeinstellungen): Dann steht ihr Code hier.',
    'handout.listens':
      '{host} ist die Adresse, an der der Server lauscht; kein Handy kann sie öffnen. Öffnen Sie hier {address}, wobei {word} die Adresse dieses Computers im Netzwerk der Klasse ist ({hostname} zeigt sie unter Linux, sonst die Netzwerkeinstellungen): Dann steht ihr Code hier.',
    'handout.own':
      '{host} ist die eigene Adresse dieses Computers; kein Handy kann sie öffnen. Öffnen Sie hier {address}, wobei {word} die Adresse dieses Computers im Netzwerk der Klasse ist ({hostname} zeigt sie unter Linux, sonst die Netzwerkeinstellungen): Dann steht ihr Code hier.',
    'handout.toolong':
      'Die Adresse dieser Seite ist zu lang für einen QR-Code: aus einem kürzeren Ordner- oder Dateinamen oder mit einer kürzeren Abfrage geöffnet, hat sie einen.',
    'handout.word': 'ADRESSE',
    close: 'Schließen (Esc)',

    'scan.title': 'Die Codes der Klasse scannen',
    'scan.about':
      'Codes scannen: Die Kamera ist an; jedes Kind hält seinen Code davor. Escape schließt.',
    'scan.insecure': 'Codes scannen: keine Kamera an dieser Adresse. {why} Escape schließt.',
    'camera.label': 'Kamera:',
    'camera.k': 'Kamera {k}',
    'camera.starting':
      'Die Kamera startet: Der Browser fragt vielleicht, ob diese Seite sie benutzen darf.',
    'camera.on':
      'Jedes Kind hält seinen Code eine oder zwei Handbreit vor die Kamera, bis er gelesen ist.',
    'camera.refused':
      'Die Kamera wurde dieser Seite verweigert. Erlauben Sie sie mit dem Kamerazeichen in der Adressleiste oder in den Einstellungen des Browsers für diese Seite und drücken Sie dann wieder „Codes scannen“.',
    'camera.none':
      'Keine Kamera gefunden. Schließen Sie eine an und drücken Sie wieder „Codes scannen“, oder fügen Sie die Links ein.',
    'camera.busy':
      'Die Kamera wird von einem anderen Programm benutzt. Schließen Sie es und drücken Sie dann wieder „Codes scannen“.',
    'camera.failed': 'Die Kamera ließ sich hier nicht starten. Fügen Sie die Links ein.',
    'camera.insecure':
      'Ein Browser gibt die Kamera nur einer Seite, die unter der eigenen Adresse dieses Computers geöffnet ist, nicht unter der Adresse im Netzwerk, die die Handys öffnen.',
    'camera.there':
      '{why} {link}, am selben Port, mit der Klasse, wie sie ist: Dort öffnet er sofort.',
    'camera.local': 'Den Scanner bei localhost öffnen',
    'scan.running': 'Die Klasse wird ausgewertet.',
    'scan.count': { one: '{count} Kind in der Klasse.', other: '{count} Kinder in der Klasse.' },
    'scan.nameless': 'Ein Link ohne Namen',
    'scan.that': 'Dieser Link',
    'scan.again': '{names} noch einmal: schon drin.',
    'scan.notlink': 'Kein Link der Umfrage: Nichts wurde hinzugefügt.',
    'scan.full':
      'Die Klasse hat so viele Kinder, wie ihre Adresse fasst: Niemand wurde hinzugefügt.',
    'scan.earlier': {
      one: '{name}: eine frühere Umfrage als die, die die Klasse hat, und die bleibt. {count} Kind.',
      other:
        '{name}: eine frühere Umfrage als die, die die Klasse hat, und die bleibt. {count} Kinder.',
    },
    'scan.left': {
      one: '{name}: {what}, weggelassen. {count} Kind.',
      other: '{name}: {what}, weggelassen. {count} Kinder.',
    },
    'scan.later': {
      one: '{name}, eine spätere Umfrage: {count} Kind; die frühere ist ersetzt.',
      other: '{name}, eine spätere Umfrage: {count} Kinder; die frühere ist ersetzt.',
    },
    'scan.in': { one: '{name}: {count} Kind.', other: '{name}: {count} Kinder.' },

    'sheet.title': 'Klasse',
    'sheet.name': 'Name',
    'sheet.sender': 'geschickt von',
    'sheet.answers': 'Antworten',
    'sheet.old': 'Person {k} alt',
    'sheet.young': 'Person {k} jung',
    'sheet.projection': 'Person {k} Projektion',
  },
};

// Les mots de la page en français, clé par clé comme les mots anglais.
export default {
  lang: 'fr',
  name: 'Français',
  dir: 'ltr',
  locale: 'fr',
  words: {
    title: 'agepoll : un petit sondage sur l’âge en logique multidimensionnelle',
    intro:
      '{questions} questions sur {persons} personnes, de 0 à {last} : réponds à chacune par {y} (oui) ou {n} (non), ou avec les boutons. Chaque personne a un degré « vieux » et un degré « jeune ». Avec un lecteur d’écran : Tab jusqu’à la console, qui prend {y} et {n} en mode formulaire, ou réponds avec les boutons Oui et Non ; ce que chaque réponse a changé est dit sous l’image.',
    'lang.label': 'Langue',

    'poll.label': 'Sondage',
    counted: '{count} réponses sur {questions}',
    'console.label': 'Écran de la console',
    'keys.label': 'Les touches de la console : y répond oui, n répond non',
    yes: 'Oui (y)',
    no: 'Non (n)',
    finish: 'Terminer',
    back: 'Retour',
    'back.title': 'Reprendre la dernière réponse',
    again: 'Refaire le sondage',
    over: 'Le sondage est fini. Ses résultats sont plus bas.',
    unread: {
      one: 'Son lien contenait encore {count} octet, non lu.',
      many: 'Son lien contenait encore {count} octets, non lus.',
      other: 'Son lien contenait encore {count} octets, non lus.',
    },
    awaited: 'Question : {question}',
    'awaited.table': 'Toutes les questions ont une réponse : une touche termine le sondage.',
    'failed.browser': 'Le sondage ne peut pas tourner dans ce navigateur : {why}',
    'failed.page': 'Le sondage ne peut pas continuer : {why}.',

    'question.older': '{a} est-il plus vieux que {b} ?',
    'question.younger': '{a} est-il plus jeune que {b} ?',
    'answer.older.y': 'Oui : {a} est plus vieux que {b}.',
    'answer.older.n': 'Non : {a} n’est pas plus vieux que {b}.',
    'answer.younger.y': 'Oui : {a} est plus jeune que {b}.',
    'answer.younger.n': 'Non : {a} n’est pas plus jeune que {b}.',
    'answer.other.y': 'Oui à {question}.',
    'answer.other.n': 'Non à {question}.',
    'answer.y': 'oui',
    'answer.n': 'non',
    'told.x':
      'Le degré « vieux » de la personne {k} est passé de {from} à {to} ; son pied est maintenant à {foot} sur l’échelle de l’âge.',
    'told.y':
      'Le degré « jeune » de la personne {k} est passé de {from} à {to} ; son pied est maintenant à {foot} sur l’échelle de l’âge.',
    'told.back': 'Repris : {answer}',
    'told.back.x':
      'Le degré « vieux » de la personne {k} est de nouveau {was}, et son pied est à {foot}.',
    'told.back.y':
      'Le degré « jeune » de la personne {k} est de nouveau {was}, et son pied est à {foot}.',
    'told.next': 'Suivante : {question}',
    'told.first': 'Première : {question}',
    'told.table':
      'Toutes les questions ont une réponse et le tableau est écrit : Terminer, ou une touche, termine le sondage.',

    'picture.sofar':
      'Les réponses jusqu’ici en deux dimensions : Vieux linéaire en largeur, Jeune linéaire en hauteur.',
    'picture.done':
      'Les réponses en deux dimensions : Vieux linéaire en largeur, Jeune linéaire en hauteur.',
    'picture.none': 'Les réponses en deux dimensions : aucune pour l’instant.',
    'picture.label': 'Les réponses en deux dimensions. {points}.',
    'picture.unfinished': '{answers} réponses sur {questions} : le sondage n’est pas fini.',
    'picture.point': {
      one: 'Personne {persons} : vieux {x}, jeune {y}, projection {p}',
      many: 'Personnes {persons} : vieux {x}, jeune {y}, projection {p}',
      other: 'Personnes {persons} : vieux {x}, jeune {y}, projection {p}',
    },
    'picture.foot': {
      one: 'Projection {p} : personne {persons}',
      many: 'Projection {p} : personnes {persons}',
      other: 'Projection {p} : personnes {persons}',
    },
    'legend.point':
      'Un point : une personne à ses deux degrés, avec son numéro ; des personnes au même endroit partagent un point.',
    'legend.foot':
      'Un pied : là où la ligne pointillée partant d’un point rencontre l’échelle à angle droit.',
    'legend.scale':
      'L’échelle de l’âge : la diagonale de « seulement jeune » à « seulement vieux », déroulée sous le carré, où chaque pied est à sa projection.',
    'end.young': 'seulement jeune',
    'end.old': 'seulement vieux',
    'linear.old': 'Vieux linéaire',
    'linear.young': 'Jeune linéaire',
    multidimensional: 'Multi\u00addimensionnel',
    'projection.old': 'Projection (vieux)',
    person: 'Personne',
    'person.k': 'Personne {k}',

    'results.title': 'Résultats',
    'signer.label': 'Ton nom, pour ton professeur :',
    offer: 'Es-tu {name} ? Mettre ce nom dans le lien',
    'written.label': 'Un lien vers ces réponses :',
    copy: 'Copier le lien',
    share: 'Partager',
    'send.mail': 'Envoyer par mail',
    'send.whatsapp': 'Envoyer par WhatsApp',
    'share.title': 'agepoll : mes réponses',
    copied: 'Copié.',
    'copy.refused':
      'La copie n’est pas permise ici : le lien ci-dessus est sélectionné pour le copier.',
    'share.refused': 'Le partage n’est pas permis ici.',
    'whose.both': '{name}, fini le {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Fini le {when}.',
    'code.mine': 'Montrer mon code',
    'code.mine.about':
      'Montre-le à la caméra de ton professeur quand il scanne les codes de la classe ; la caméra d’un téléphone ouvre aussi ces résultats avec lui.',
    'code.named': 'Ton code : tes réponses et ton nom, {name}',
    'code.nameless': 'Ton code : tes réponses, sans nom',
    'code.toolong':
      'Ce lien est trop long pour un code QR, car l’adresse de la page est longue : ouverte depuis un dossier ou un fichier au nom plus court, elle en a un.',
    'code.of': 'Un code QR de {text}',
    'degrees.caption': 'Les degrés de chaque personne, tels que le programme les écrit',
    'given.title': 'Les réponses données',
    letters: 'En lettres : {letters}',
    'replay.about':
      'La caméra d’un téléphone rouvre ces résultats avec le code, et un navigateur avec le lien ci-dessous.',
    address: 'Le lien : {address}',
    'paper.part': '(un lien de {chars} caractères, montré ici en partie)',

    'gather.summary':
      'Pour le professeur : distribuer la page, et les réponses de la classe d’un coup d’œil',
    'handout.open': 'Distribuer',
    'gather.handout':
      '{button} un code pour que les téléphones de la classe ouvrent cette page avec leur caméra',
    'scan.open': 'Scanner les codes',
    'gather.scan':
      '{button} les codes des résultats des élèves, montrés l’un après l’autre à la caméra de cet ordinateur',
    'links.label': 'Collez ici les liens de la classe, depuis un chat ou un mail :',
    show: 'Montrer la classe',
    held: 'Un texte collé de {chars} caractères est gardé ici, sans être affiché ; {reader} le lit.',
    'nolink.empty': 'Rien n’a été collé : collez les liens que la classe a envoyés.',
    'nolink.lines': {
      one: 'Aucun lien du sondage dans ce qui a été collé : {count} ligne de texte{addresses}. Un lien du sondage contient #answers= après l’adresse de la page, comme le donne Copier le lien.',
      many: 'Aucun lien du sondage dans ce qui a été collé : {count} lignes de texte{addresses}. Un lien du sondage contient #answers= après l’adresse de la page, comme le donne Copier le lien.',
      other:
        'Aucun lien du sondage dans ce qui a été collé : {count} lignes de texte{addresses}. Un lien du sondage contient #answers= après l’adresse de la page, comme le donne Copier le lien.',
    },
    'nolink.addresses': {
      one: ', avec {count} adresse web, qui n’est pas un lien du sondage',
      many: ', avec {count} adresses web, dont aucune n’est un lien du sondage',
      other: ', avec {count} adresses web, dont aucune n’est un lien du sondage',
    },

    'teach.summary': 'La page dans une autre langue',
    'teach.about':
      'Traduisez les mots anglais dans votre langue, en gardant chaque clé et chaque nom entre accolades tel quel, et collez-les ici : la page les vérifie et garde votre langue sur cet ordinateur.',
    'teach.english': 'Télécharger les mots anglais',
    'teach.label': 'Les mots dans votre langue :',
    'teach.use': 'Utiliser cette langue',
    'teach.used': 'La page est maintenant en {name}, sur cet ordinateur.',
    'teach.unreadable': 'Ces mots ne peuvent pas être lus : {why}',
    'teach.wrong': 'La page ne peut pas utiliser ces mots : {problems}',
    'teach.shape': 'ce n’est pas un catalogue de mots',
    'teach.lang': 'son « lang » n’est pas un code de langue',
    'teach.name': 'son « name » est vide',
    'teach.dir': 'son « dir » n’est ni « ltr » ni « rtl »',
    'teach.words': 'il n’a pas de « words »',
    'teach.missing': {
      one: '{count} clé manque : {keys}',
      many: '{count} clés manquent : {keys}',
      other: '{count} clés manquent : {keys}',
    },
    'teach.unknown': {
      one: '{count} clé est inconnue : {keys}',
      many: '{count} clés sont inconnues : {keys}',
      other: '{count} clés sont inconnues : {keys}',
    },
    'teach.placeholders': '{key} doit garder {kept}',
    'teach.forms': '{key} a besoin des formes {forms}',

    'class.title': 'La classe',
    present: 'Présenter',
    'class.picture':
      'Où la classe a placé chaque personne, Vieux linéaire en largeur et Jeune linéaire en hauteur, avec l’échelle de l’âge sur la diagonale, déroulée en dessous comme une règle des projections.',
    'legend.disc':
      'Un disque : un endroit où les réponses des élèves placent la personne, ou sur la règle en dessous, une projection qu’ils lui donnent ; plus il y a d’élèves, plus il est grand.',
    'legend.cross': 'Une croix : la moyenne de la classe pour la personne, et sa projection.',
    'class.caption':
      'Les moyennes de chaque personne sur la classe de {count}, et combien d’élèves l’ont mise hors de l’échelle (vieux + jeune différent de 1 : leurs réponses se contredisent)',
    'students.title': 'Les réponses de chaque élève, en lien qui les rejoue',
    'more.label': 'Liens arrivés en retard, à ajouter à la classe :',
    add: 'Ajouter',
    'download.csv': 'Télécharger le CSV',
    'download.xlsx': 'Télécharger le tableur (.xlsx)',
    own: 'Faire son propre sondage',
    'keep.here':
      'À une adresse du réseau, un navigateur peut bloquer ces téléchargements comme non sécurisés : {link}, sur cet ordinateur, pour garder les fichiers.',
    'keep.link': 'ouvrir la classe sur localhost',
    'means.old': 'Moyenne vieux',
    'means.young': 'Moyenne jeune',
    'means.projection': 'Moyenne projection',
    'means.off': 'Hors de l’échelle',
    'means.share': '{off} sur {count} ({share})',
    students: { one: '{count} élève.', many: '{count} élèves.', other: '{count} élèves.' },
    running: {
      one: '{count} lien passe dans le programme : {done} fait.',
      many: '{count} liens passent dans le programme : {done} faits.',
      other: '{count} liens passent dans le programme : {done} faits.',
    },
    'change.removed': 'Retiré : {name}.',
    'change.removedlink': 'Retiré : le lien {link}.',
    'change.added': 'Ajouté : {names}.',
    'change.nothing': 'Rien n’a été ajouté.',
    nameless: {
      one: '{count} lien sans nom',
      many: '{count} liens sans nom',
      other: '{count} liens sans nom',
    },
    'sent.by': ', envoyé par {sender}',
    'link.named': 'Les réponses de {name}',
    'link.sent': 'Les réponses de {name}, envoyées par {sender}',
    'link.nameless': 'Réponses sans nom',
    remove: 'Retirer',
    'remove.named': 'Retirer {name}',
    'remove.link': 'Retirer le lien {link}',
    cut: {
      one: '{count} nom est plus long qu’une cellule du tableur : le classeur garde ses {chars} premiers caractères.',
      many: '{count} noms sont plus longs qu’une cellule du tableur : le classeur garde les {chars} premiers caractères de chacun.',
      other:
        '{count} noms sont plus longs qu’une cellule du tableur : le classeur garde les {chars} premiers caractères de chacun.',
    },

    'holds.failed': 'un lien que le programme n’a pas pu exécuter',
    'holds.undecodable': 'un lien qui ne peut pas être décodé',
    'holds.some': '{count} réponses sur {questions}',
    'holds.none': 'un lien sans réponse',
    'named.what': '{name} : {what}',
    'named.links': {
      one: '{name} ({count} lien)',
      many: '{name} ({count} liens)',
      other: '{name} ({count} liens)',
    },
    'replaced.when': '{name}, du {times}, par celui du {when}',
    'remark.first': 'Les {count} premiers liens sur {of} sont montrés.',
    'remark.full':
      'Les {count} premiers liens sur {of} sont montrés, autant qu’une adresse peut en contenir.',
    'remark.replaced': {
      one: 'Un lien plus ancien a été remplacé par un plus récent du même élève : {list}.',
      many: '{count} liens plus anciens ont été remplacés par un plus récent du même élève : {list}.',
      other:
        '{count} liens plus anciens ont été remplacés par un plus récent du même élève : {list}.',
    },
    'remark.worded': {
      one: '{links} liens sont venus sous un nom lu seulement dans le texte, et chacun compte : {list}. Retirez ceux qui ne sont pas les siens.',
      many: '{links} liens sont venus sous des noms lus seulement dans le texte, et chacun compte : {list}. Retirez ceux qui ne sont pas les leurs.',
      other:
        '{links} liens sont venus sous des noms lus seulement dans le texte, et chacun compte : {list}. Retirez ceux qui ne sont pas les leurs.',
    },
    'remark.senders': {
      one: '{links} liens portent un nom venu d’expéditeurs différents, et chacun compte, car ce sont peut-être des élèves différents : {list}. Retirez ceux qui ne sont pas les siens.',
      many: '{links} liens portent des noms venus d’expéditeurs différents, et chacun compte, car ce sont peut-être des élèves différents : {list}. Retirez ceux qui ne sont pas les leurs.',
      other:
        '{links} liens portent des noms venus d’expéditeurs différents, et chacun compte, car ce sont peut-être des élèves différents : {list}. Retirez ceux qui ne sont pas les leurs.',
    },
    'remark.unplaced': {
      one: 'Un lien était dans un message dont la page n’a pas pu trouver l’expéditeur : il compte sans nom d’expéditeur.',
      many: '{count} liens étaient dans des messages dont la page n’a pas pu trouver les expéditeurs : chacun compte sans nom d’expéditeur.',
      other:
        '{count} liens étaient dans des messages dont la page n’a pas pu trouver les expéditeurs : chacun compte sans nom d’expéditeur.',
    },
    'remark.quoted': {
      one: 'Un lien cité dans une réponse a été donné à celui qui l’a envoyé en premier : {names}.',
      many: '{count} liens cités dans une réponse ont été donnés à celui qui les a envoyés en premier : {names}.',
      other:
        '{count} liens cités dans une réponse ont été donnés à celui qui les a envoyés en premier : {names}.',
    },
    'remark.left': {
      one: '{count} lien avec moins de {questions} réponses a été laissé de côté : {list}.',
      many: '{count} liens avec moins de {questions} réponses ont été laissés de côté : {list}.',
      other: '{count} liens avec moins de {questions} réponses ont été laissés de côté : {list}.',
    },
    'remark.again': {
      one: '{count} lien que la classe a déjà n’a pas été ajouté de nouveau.',
      many: '{count} liens que la classe a déjà n’ont pas été ajoutés de nouveau.',
      other: '{count} liens que la classe a déjà n’ont pas été ajoutés de nouveau.',
    },
    'remark.wrapped': {
      one: '{count} adresse Safe Links ne contenait pas de réponses et a été ignorée.',
      many: '{count} adresses Safe Links ne contenaient pas de réponses et ont été ignorées.',
      other: '{count} adresses Safe Links ne contenaient pas de réponses et ont été ignorées.',
    },
    'list.sep': ' ; ',

    'person.about': {
      one: 'Personne {k} : moyenne vieux {x}, jeune {y}, projection {p} ; {off} sur {count} élève hors de l’échelle.',
      many: 'Personne {k} : moyenne vieux {x}, jeune {y}, projection {p} ; {off} sur {count} élèves hors de l’échelle.',
      other:
        'Personne {k} : moyenne vieux {x}, jeune {y}, projection {p} ; {off} sur {count} élèves hors de l’échelle.',
    },
    'person.places': '{list}.',
    'person.projections': 'Projections : {list}.',
    'person.place': {
      one: '{count} élève à vieux {x}, jeune {y}',
      many: '{count} élèves à vieux {x}, jeune {y}',
      other: '{count} élèves à vieux {x}, jeune {y}',
    },
    'person.at': {
      one: '{count} élève à {p}',
      many: '{count} élèves à {p}',
      other: '{count} élèves à {p}',
    },
    'person.moreplaces': {
      one: 'et {count} autre endroit',
      many: 'et {count} autres endroits',
      other: 'et {count} autres endroits',
    },
    'person.moreprojections': {
      one: 'et {count} autre projection',
      many: 'et {count} autres projections',
      other: 'et {count} autres projections',
    },
    'person.disc': {
      one: 'Personne {k} : vieux {x}, jeune {y}, {count} élève',
      many: 'Personne {k} : vieux {x}, jeune {y}, {count} élèves',
      other: 'Personne {k} : vieux {x}, jeune {y}, {count} élèves',
    },
    'person.discat': {
      one: 'Personne {k}, projection {p} : {count} élève',
      many: 'Personne {k}, projection {p} : {count} élèves',
      other: 'Personne {k}, projection {p} : {count} élèves',
    },
    'person.mean': 'Personne {k}, moyenne : vieux {x}, jeune {y}, projection {p}',

    'present.means': 'Les moyennes de la classe',
    'present.caption': 'Les moyennes de chaque personne sur la classe de {count}',
    'present.step': '{at} sur {steps}',
    previous: '← Précédent',
    next: 'Suivant →',
    leave: 'Quitter (Échap)',

    'handout.title': 'Ouvre cette page avec la caméra de ton téléphone',
    'handout.about':
      'Un téléphone qui lit ce code avec sa caméra ouvre cette page, où son élève fait le sondage.',
    'handout.serve': 'Servir cette page pour la distribuer',
    'handout.reach': 'Ouvrir cette page à une adresse que les téléphones atteignent',
    'handout.shorter': 'Ouvrir cette page à une adresse plus courte pour la distribuer',
    'handout.disk':
      'Cette page est ouverte depuis le disque de cet ordinateur, qu’aucun téléphone ne peut atteindre. Dans son dossier, lancez {serve}, puis ouvrez plutôt {address} ici, {word} étant l’adresse de cet ordinateur sur le réseau de la classe ({hostname} la donne sous Linux, et les réglages réseau partout) : son code apparaît alors ici.',
    'handout.listens':
      '{host} est l’adresse où le serveur écoute, qu’aucun téléphone ne peut ouvrir. Ouvrez plutôt {address} ici, {word} étant l’adresse de cet ordinateur sur le réseau de la classe ({hostname} la donne sous Linux, et les réglages réseau partout) : son code apparaît alors ici.',
    'handout.own':
      '{host} est l’adresse propre de cet ordinateur, qu’aucun téléphone ne peut ouvrir. Ouvrez plutôt {address} ici, {word} étant l’adresse de cet ordinateur sur le réseau de la classe ({hostname} la donne sous Linux, et les réglages réseau partout) : son code apparaît alors ici.',
    'handout.toolong':
      'L’adresse de cette page est trop longue pour un code QR : ouverte depuis un dossier ou un fichier au nom plus court, ou avec une requête plus courte, elle en a un.',
    'handout.word': 'ADRESSE',
    close: 'Fermer (Échap)',

    'scan.title': 'Scanner les codes des élèves',
    'scan.about':
      'Scanner les codes : la caméra est allumée ; montrez-lui le code de chaque élève. Échap ferme.',
    'scan.insecure': 'Scanner les codes : pas de caméra à cette adresse. {why} Échap ferme.',
    'camera.label': 'Caméra :',
    'camera.k': 'Caméra {k}',
    'camera.starting':
      'La caméra démarre : le navigateur peut demander si cette page a le droit de l’utiliser.',
    'camera.on':
      'Chaque élève montre son code, à une ou deux mains de la caméra, jusqu’à ce qu’il soit lu.',
    'camera.refused':
      'La caméra a été refusée à cette page. Autorisez-la avec le signe de caméra dans la barre d’adresse, ou dans les réglages du navigateur pour ce site, puis appuyez de nouveau sur Scanner les codes.',
    'camera.none':
      'Aucune caméra trouvée. Branchez-en une et appuyez de nouveau sur Scanner les codes, ou collez plutôt les liens.',
    'camera.busy':
      'La caméra est utilisée par un autre programme. Fermez-le, puis appuyez de nouveau sur Scanner les codes.',
    'camera.failed': 'La caméra n’a pas pu démarrer ici. Collez plutôt les liens.',
    'camera.insecure':
      'Un navigateur ne donne la caméra qu’à une page ouverte à l’adresse propre de cet ordinateur, pas à l’adresse du réseau qu’ouvrent les téléphones.',
    'camera.there':
      '{why} {link}, sur le même port, avec la classe telle qu’elle est : il s’y ouvre tout de suite.',
    'camera.local': 'Ouvrir le scanner sur localhost',
    'scan.running': 'La classe est en cours de calcul.',
    'scan.count': {
      one: '{count} élève dans la classe.',
      many: '{count} élèves dans la classe.',
      other: '{count} élèves dans la classe.',
    },
    'scan.nameless': 'Un lien sans nom',
    'scan.that': 'Ce lien',
    'scan.again': '{names} encore : déjà dedans.',
    'scan.notlink': 'Pas un lien du sondage : rien n’a été ajouté.',
    'scan.full':
      'La classe a autant d’élèves que son adresse peut en contenir : personne de plus n’a été ajouté.',
    'scan.earlier': {
      one: '{name} : un sondage plus ancien que celui de la classe, qui reste. {count} élève.',
      many: '{name} : un sondage plus ancien que celui de la classe, qui reste. {count} élèves.',
      other: '{name} : un sondage plus ancien que celui de la classe, qui reste. {count} élèves.',
    },
    'scan.left': {
      one: '{name} : {what}, laissé de côté. {count} élève.',
      many: '{name} : {what}, laissé de côté. {count} élèves.',
      other: '{name} : {what}, laissé de côté. {count} élèves.',
    },
    'scan.later': {
      one: '{name}, un sondage plus récent : {count} élève ; l’ancien est remplacé.',
      many: '{name}, un sondage plus récent : {count} élèves ; l’ancien est remplacé.',
      other: '{name}, un sondage plus récent : {count} élèves ; l’ancien est remplacé.',
    },
    'scan.in': {
      one: '{name} : {count} élève.',
      many: '{name} : {count} élèves.',
      other: '{name} : {count} élèves.',
    },

    'sheet.title': 'Classe',
    'sheet.name': 'nom',
    'sheet.sender': 'envoyé par',
    'sheet.answers': 'réponses',
    'sheet.old': 'personne {k} vieux',
    'sheet.young': 'personne {k} jeune',
    'sheet.projection': 'personne {k} projection',
  },
};

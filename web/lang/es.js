// Las palabras de la página en español, clave por clave como las inglesas.
export default {
  lang: 'es',
  name: 'Español',
  dir: 'ltr',
  locale: 'es',
  words: {
    title: 'agepoll: una pequeña encuesta sobre la edad en lógica multidimensional',
    intro:
      '{questions} preguntas sobre {persons} personas, de la 0 a la {last}: responde cada una con {y} (sí) o {n} (no), o con los botones. Cada persona tiene un grado de «viejo» y otro de «joven». Con un lector de pantalla: Tab hasta la consola, que acepta {y} y {n} en modo formulario, o responde con los botones Sí y No; lo que hizo cada respuesta se dice bajo la imagen.',
    'lang.label': 'Idioma',

    'poll.label': 'Encuesta',
    counted: '{count} de {questions} respuestas',
    'console.label': 'Pantalla de la consola',
    'keys.label': 'Las teclas de la consola: y responde sí, n responde no',
    yes: 'Sí (y)',
    no: 'No (n)',
    finish: 'Terminar',
    back: 'Atrás',
    'back.title': 'Deshacer la última respuesta',
    again: 'Hacer la encuesta otra vez',
    over: 'La encuesta ha terminado. Sus resultados están abajo.',
    unread: {
      one: 'Su enlace tenía {count} byte más, sin leer.',
      many: 'Su enlace tenía {count} bytes más, sin leer.',
      other: 'Su enlace tenía {count} bytes más, sin leer.',
    },
    awaited: 'Pregunta: {question}',
    'awaited.table': 'Todas las preguntas tienen respuesta: cualquier tecla termina la encuesta.',
    'failed.browser': 'La encuesta no puede funcionar en este navegador: {why}',
    'failed.page': 'La encuesta no puede seguir: {why}.',

    'question.older': '¿Es {a} más viejo que {b}?',
    'question.younger': '¿Es {a} más joven que {b}?',
    'answer.older.y': 'Sí: {a} es más viejo que {b}.',
    'answer.older.n': 'No: {a} no es más viejo que {b}.',
    'answer.younger.y': 'Sí: {a} es más joven que {b}.',
    'answer.younger.n': 'No: {a} no es más joven que {b}.',
    'answer.other.y': 'Sí a {question}.',
    'answer.other.n': 'No a {question}.',
    'answer.y': 'sí',
    'answer.n': 'no',
    'told.x':
      'El grado «viejo» de la persona {k} pasó de {from} a {to}, y su pie está ahora en {foot} en la escala de la edad.',
    'told.y':
      'El grado «joven» de la persona {k} pasó de {from} a {to}, y su pie está ahora en {foot} en la escala de la edad.',
    'told.back': 'Deshecho: {answer}',
    'told.back.x':
      'El grado «viejo» de la persona {k} vuelve a ser {was}, y su pie está en {foot}.',
    'told.back.y':
      'El grado «joven» de la persona {k} vuelve a ser {was}, y su pie está en {foot}.',
    'told.next': 'Siguiente: {question}',
    'told.first': 'Primera: {question}',
    'told.table':
      'Todas las preguntas tienen respuesta y la tabla está escrita: Terminar, o cualquier tecla, termina la encuesta.',

    'picture.sofar':
      'Las respuestas hasta ahora en dos dimensiones: Viejo lineal a lo ancho, Joven lineal hacia arriba.',
    'picture.done':
      'Las respuestas en dos dimensiones: Viejo lineal a lo ancho, Joven lineal hacia arriba.',
    'picture.none': 'Las respuestas en dos dimensiones: todavía ninguna.',
    'picture.label': 'Las respuestas en dos dimensiones. {points}.',
    'picture.unfinished': '{answers} de {questions} respuestas: la encuesta no está terminada.',
    'picture.point': {
      one: 'Persona {persons}: viejo {x}, joven {y}, proyección {p}',
      many: 'Personas {persons}: viejo {x}, joven {y}, proyección {p}',
      other: 'Personas {persons}: viejo {x}, joven {y}, proyección {p}',
    },
    'picture.foot': {
      one: 'Proyección {p}: persona {persons}',
      many: 'Proyección {p}: personas {persons}',
      other: 'Proyección {p}: personas {persons}',
    },
    'legend.point':
      'Un punto: una persona en sus dos grados, con su número; las personas en un mismo lugar comparten un punto.',
    'legend.foot':
      'Un pie: donde la línea discontinua que sale de un punto corta la escala en ángulo recto.',
    'legend.scale':
      'La escala de la edad: la diagonal de «solo joven» a «solo viejo», desenrollada bajo el cuadrado, donde cada pie está en su proyección.',
    'end.young': 'solo joven',
    'end.old': 'solo viejo',
    'linear.old': 'Viejo lineal',
    'linear.young': 'Joven lineal',
    multidimensional: 'Multi\u00addimensional',
    'projection.old': 'Proyección (viejo)',
    person: 'Persona',
    'person.k': 'Persona {k}',

    'results.title': 'Resultados',
    'signer.label': 'Tu nombre, para tu profesor:',
    offer: '¿Eres {name}? Poner este nombre en el enlace',
    'written.label': 'Un enlace a estas respuestas:',
    copy: 'Copiar enlace',
    share: 'Compartir',
    'send.mail': 'Enviar por correo',
    'send.whatsapp': 'Enviar por WhatsApp',
    'share.title': 'agepoll: mis respuestas',
    copied: 'Copiado.',
    'copy.refused':
      'Aquí no se permite copiar: el enlace de arriba está seleccionado para copiarlo.',
    'share.refused': 'Aquí no se permite compartir.',
    'whose.both': '{name}, terminado el {when}.',
    'whose.name': '{name}.',
    'whose.when': 'Terminado el {when}.',
    'code.mine': 'Mostrar mi código',
    'code.mine.about':
      'Muéstralo a la cámara de tu profesor cuando escanee los códigos de la clase; la cámara de un móvil también abre estos resultados con él.',
    'code.named': 'Tu código: tus respuestas y tu nombre, {name}',
    'code.nameless': 'Tu código: tus respuestas, sin nombre',
    'code.toolong':
      'Este enlace es demasiado largo para un código QR, porque la dirección de la página es larga: abierta desde una carpeta o un archivo de nombre más corto, tiene uno.',
    'code.of': 'Un código QR de {text}',
    'degrees.caption': 'Los grados de cada persona, tal como los escribe el programa',
    'given.title': 'Las respuestas dadas',
    letters: 'En letras: {letters}',
    'replay.about':
      'La cámara de un móvil vuelve a abrir estos resultados con el código, y un navegador con el enlace de abajo.',
    address: 'El enlace: {address}',
    'paper.part': '(un enlace de {chars} caracteres, mostrado aquí en parte)',

    'gather.summary':
      'Para el profesor: repartir la página, y las respuestas de la clase en una vista',
    'handout.open': 'Repartir',
    'gather.handout':
      '{button} un código para que los móviles de la clase abran esta página con su cámara',
    'scan.open': 'Escanear códigos',
    'gather.scan':
      '{button} los códigos de los resultados de los alumnos, mostrados uno tras otro a la cámara de este ordenador',
    'links.label': 'Pega aquí los enlaces de la clase, de un chat o un correo:',
    show: 'Mostrar la clase',
    held: 'Un texto pegado de {chars} caracteres se guarda aquí, sin mostrarse; {reader} lo lee.',
    'nolink.empty': 'No se pegó nada: pega los enlaces que envió la clase.',
    'nolink.lines': {
      one: 'No se encontró ningún enlace de la encuesta en lo pegado: {count} línea de texto{addresses}. Un enlace de la encuesta tiene #answers= tras la dirección de la página, como lo da Copiar enlace.',
      many: 'No se encontró ningún enlace de la encuesta en lo pegado: {count} líneas de texto{addresses}. Un enlace de la encuesta tiene #answers= tras la dirección de la página, como lo da Copiar enlace.',
      other:
        'No se encontró ningún enlace de la encuesta en lo pegado: {count} líneas de texto{addresses}. Un enlace de la encuesta tiene #answers= tras la dirección de la página, como lo da Copiar enlace.',
    },
    'nolink.addresses': {
      one: ', con {count} dirección web, que no es un enlace de la encuesta',
      many: ', con {count} direcciones web, ninguna de ellas un enlace de la encuesta',
      other: ', con {count} direcciones web, ninguna de ellas un enlace de la encuesta',
    },

    'teach.summary': 'La página en otro idioma',
    'teach.about':
      'Traduce las palabras inglesas a tu idioma, dejando cada clave y cada nombre entre llaves tal como están, y pégalas aquí: la página las comprueba y guarda tu idioma en este ordenador.',
    'teach.english': 'Descargar las palabras inglesas',
    'teach.label': 'Las palabras en tu idioma:',
    'teach.use': 'Usar este idioma',
    'teach.used': 'La página está ahora en {name}, en este ordenador.',
    'teach.unreadable': 'Estas palabras no se pueden leer: {why}',
    'teach.wrong': 'La página no puede usar estas palabras: {problems}',
    'teach.shape': 'no son un catálogo de palabras',
    'teach.lang': 'su «lang» no es un código de idioma',
    'teach.name': 'su «name» está vacío',
    'teach.dir': 'su «dir» no es «ltr» ni «rtl»',
    'teach.words': 'no tiene «words»',
    'teach.missing': {
      one: 'falta {count} clave: {keys}',
      many: 'faltan {count} claves: {keys}',
      other: 'faltan {count} claves: {keys}',
    },
    'teach.unknown': {
      one: '{count} clave es desconocida: {keys}',
      many: '{count} claves son desconocidas: {keys}',
      other: '{count} claves son desconocidas: {keys}',
    },
    'teach.placeholders': '{key} debe mantener {kept}',
    'teach.forms': '{key} necesita las formas {forms}',

    'class.title': 'La clase',
    present: 'Presentar',
    'class.picture':
      'Dónde puso la clase a cada persona, Viejo lineal a lo ancho y Joven lineal hacia arriba, con la escala de la edad en la diagonal, y desenrollada abajo como una regla de proyecciones.',
    'legend.disc':
      'Un disco: un lugar donde las respuestas de los alumnos ponen a la persona, o en la regla de abajo, una proyección que le dan; cuantos más alumnos, más grande.',
    'legend.cross': 'Una cruz: la media de la clase para la persona, y su proyección.',
    'class.caption':
      'Las medias de cada persona en la clase de {count}, y cuántos alumnos la pusieron fuera de la escala (viejo + joven distinto de 1: sus respuestas se contradicen)',
    'students.title': 'Las respuestas de cada alumno, como un enlace que las repite',
    'more.label': 'Enlaces que llegaron tarde, para añadir a la clase:',
    add: 'Añadir',
    'download.csv': 'Descargar CSV',
    'download.xlsx': 'Descargar hoja de cálculo (.xlsx)',
    own: 'Hacer una encuesta propia',
    'keep.here':
      'En una dirección de la red, un navegador puede bloquear estas descargas por inseguras: {link}, en este ordenador, para guardar sus archivos.',
    'keep.link': 'abrir la clase en localhost',
    'means.old': 'Media viejo',
    'means.young': 'Media joven',
    'means.projection': 'Media proyección',
    'means.off': 'Fuera de la escala',
    'means.share': '{off} de {count} ({share})',
    students: { one: '{count} alumno.', many: '{count} alumnos.', other: '{count} alumnos.' },
    running: {
      one: 'Pasando {count} enlace por el programa: {done} hecho.',
      many: 'Pasando {count} enlaces por el programa: {done} hechos.',
      other: 'Pasando {count} enlaces por el programa: {done} hechos.',
    },
    'change.removed': 'Quitado: {name}.',
    'change.removedlink': 'Quitado: el enlace {link}.',
    'change.added': 'Añadido: {names}.',
    'change.nothing': 'No se añadió nada.',
    nameless: {
      one: '{count} enlace sin nombre',
      many: '{count} enlaces sin nombre',
      other: '{count} enlaces sin nombre',
    },
    'sent.by': ', enviado por {sender}',
    'link.named': 'Las respuestas de {name}',
    'link.sent': 'Las respuestas de {name}, enviadas por {sender}',
    'link.nameless': 'Respuestas sin nombre',
    remove: 'Quitar',
    'remove.named': 'Quitar a {name}',
    'remove.link': 'Quitar el enlace {link}',
    cut: {
      one: '{count} nombre es más largo de lo que cabe en una celda: el libro guarda sus primeros {chars} caracteres.',
      many: '{count} nombres son más largos de lo que cabe en una celda: el libro guarda los primeros {chars} caracteres de cada uno.',
      other:
        '{count} nombres son más largos de lo que cabe en una celda: el libro guarda los primeros {chars} caracteres de cada uno.',
    },

    'holds.failed': 'un enlace que el programa no pudo ejecutar',
    'holds.undecodable': 'un enlace que no se puede decodificar',
    'holds.some': '{count} de {questions} respuestas',
    'holds.none': 'un enlace sin respuestas',
    'named.what': '{name}: {what}',
    'named.links': {
      one: '{name} ({count} enlace)',
      many: '{name} ({count} enlaces)',
      other: '{name} ({count} enlaces)',
    },
    'replaced.when': '{name}, del {times}, por el del {when}',
    'remark.first': 'Se muestran los primeros {count} de {of} enlaces.',
    'remark.full':
      'Se muestran los primeros {count} de {of} enlaces, tantos como caben en una dirección.',
    'remark.replaced': {
      one: 'Un enlace anterior fue sustituido por otro posterior del mismo alumno: {list}.',
      many: '{count} enlaces anteriores fueron sustituidos por otro posterior del mismo alumno: {list}.',
      other:
        '{count} enlaces anteriores fueron sustituidos por otro posterior del mismo alumno: {list}.',
    },
    'remark.worded': {
      one: '{links} enlaces llegaron con un nombre leído solo del texto, y cada uno cuenta: {list}. Quita los que no sean suyos.',
      many: '{links} enlaces llegaron con nombres leídos solo del texto, y cada uno cuenta: {list}. Quita los que no sean suyos.',
      other:
        '{links} enlaces llegaron con nombres leídos solo del texto, y cada uno cuenta: {list}. Quita los que no sean suyos.',
    },
    'remark.senders': {
      one: '{links} enlaces llevan un nombre que llegó de remitentes distintos, y cada uno cuenta, porque pueden ser alumnos distintos: {list}. Quita los que no sean suyos.',
      many: '{links} enlaces llevan nombres que llegaron de remitentes distintos, y cada uno cuenta, porque pueden ser alumnos distintos: {list}. Quita los que no sean suyos.',
      other:
        '{links} enlaces llevan nombres que llegaron de remitentes distintos, y cada uno cuenta, porque pueden ser alumnos distintos: {list}. Quita los que no sean suyos.',
    },
    'remark.unplaced': {
      one: 'Un enlace estaba en un mensaje cuyo remitente la página no pudo saber: cuenta sin nombre de remitente.',
      many: '{count} enlaces estaban en mensajes cuyos remitentes la página no pudo saber: cada uno cuenta sin nombre de remitente.',
      other:
        '{count} enlaces estaban en mensajes cuyos remitentes la página no pudo saber: cada uno cuenta sin nombre de remitente.',
    },
    'remark.quoted': {
      one: 'Un enlace citado en una respuesta se dio a quien lo envió primero: {names}.',
      many: '{count} enlaces citados en una respuesta se dieron a quien los envió primero: {names}.',
      other:
        '{count} enlaces citados en una respuesta se dieron a quien los envió primero: {names}.',
    },
    'remark.left': {
      one: '{count} enlace con menos de {questions} respuestas se dejó fuera: {list}.',
      many: '{count} enlaces con menos de {questions} respuestas se dejaron fuera: {list}.',
      other: '{count} enlaces con menos de {questions} respuestas se dejaron fuera: {list}.',
    },
    'remark.again': {
      one: '{count} enlace que la clase ya tiene no se añadió otra vez.',
      many: '{count} enlaces que la clase ya tiene no se añadieron otra vez.',
      other: '{count} enlaces que la clase ya tiene no se añadieron otra vez.',
    },
    'remark.wrapped': {
      one: '{count} dirección de Safe Links no tenía respuestas y se pasó por alto.',
      many: '{count} direcciones de Safe Links no tenían respuestas y se pasaron por alto.',
      other: '{count} direcciones de Safe Links no tenían respuestas y se pasaron por alto.',
    },
    'list.sep': '; ',

    'person.about': {
      one: 'Persona {k}: media viejo {x}, joven {y}, proyección {p}; {off} de {count} alumno fuera de la escala.',
      many: 'Persona {k}: media viejo {x}, joven {y}, proyección {p}; {off} de {count} alumnos fuera de la escala.',
      other:
        'Persona {k}: media viejo {x}, joven {y}, proyección {p}; {off} de {count} alumnos fuera de la escala.',
    },
    'person.places': '{list}.',
    'person.projections': 'Proyecciones: {list}.',
    'person.place': {
      one: '{count} alumno en viejo {x}, joven {y}',
      many: '{count} alumnos en viejo {x}, joven {y}',
      other: '{count} alumnos en viejo {x}, joven {y}',
    },
    'person.at': {
      one: '{count} alumno en {p}',
      many: '{count} alumnos en {p}',
      other: '{count} alumnos en {p}',
    },
    'person.moreplaces': {
      one: 'y {count} lugar más',
      many: 'y {count} lugares más',
      other: 'y {count} lugares más',
    },
    'person.moreprojections': {
      one: 'y {count} proyección más',
      many: 'y {count} proyecciones más',
      other: 'y {count} proyecciones más',
    },
    'person.disc': {
      one: 'Persona {k}: viejo {x}, joven {y}, {count} alumno',
      many: 'Persona {k}: viejo {x}, joven {y}, {count} alumnos',
      other: 'Persona {k}: viejo {x}, joven {y}, {count} alumnos',
    },
    'person.discat': {
      one: 'Persona {k}, proyección {p}: {count} alumno',
      many: 'Persona {k}, proyección {p}: {count} alumnos',
      other: 'Persona {k}, proyección {p}: {count} alumnos',
    },
    'person.mean': 'Persona {k}, media: viejo {x}, joven {y}, proyección {p}',

    'present.means': 'Las medias de la clase',
    'present.caption': 'Las medias de cada persona en la clase de {count}',
    'present.step': '{at} de {steps}',
    previous: '← Anterior',
    next: 'Siguiente →',
    leave: 'Salir (Esc)',

    'handout.title': 'Abre esta página con la cámara de tu móvil',
    'handout.about':
      'Un móvil que lee este código con su cámara abre esta página, donde su alumno hace la encuesta.',
    'handout.serve': 'Servir esta página para repartirla',
    'handout.reach': 'Abrir esta página en una dirección a la que lleguen los móviles',
    'handout.shorter': 'Abrir esta página en una dirección más corta para repartirla',
    'handout.disk':
      'Esta página está abierta desde el disco de este ordenador, donde ningún móvil puede llegar. En su carpeta, ejecuta {serve} y abre en su lugar {address} aquí, siendo {word} la dirección de este ordenador en la red de la clase ({hostname} la dice en Linux, y los ajustes de red en todas partes): su código aparece entonces aquí.',
    'handout.listens':
      '{host} es donde escucha el servidor, y ningún móvil puede abrirla. Abre en su lugar {address} aquí, siendo {word} la dirección de este ordenador en la red de la clase ({hostname} la dice en Linux, y los ajustes de red en todas partes): su código aparece entonces aquí.',
    'handout.own':
      '{host} es la dirección propia de este ordenador, y ningún móvil puede abrirla. Abre en su lugar {address} aquí, siendo {word} la dirección de este ordenador en la red de la clase ({hostname} la dice en Linux, y los ajustes de red en todas partes): su código aparece entonces aquí.',
    'handout.toolong':
      'La dirección de esta página es demasiado larga para un código QR: abierta desde una carpeta o un archivo de nombre más corto, o con una consulta más corta, tiene uno.',
    'handout.word': 'DIRECCIÓN',
    close: 'Cerrar (Esc)',

    'scan.title': 'Escanear los códigos de los alumnos',
    'scan.about':
      'Escanear códigos: la cámara está encendida; muéstrale el código de cada alumno. Escape cierra.',
    'scan.insecure': 'Escanear códigos: no hay cámara en esta dirección. {why} Escape cierra.',
    'camera.label': 'Cámara:',
    'camera.k': 'Cámara {k}',
    'camera.starting':
      'La cámara se está iniciando: el navegador puede preguntar si esta página puede usarla.',
    'camera.on':
      'Cada alumno muestra su código, a uno o dos palmos de la cámara, hasta que se lea.',
    'camera.refused':
      'Se negó la cámara a esta página. Permítela con el icono de la cámara en la barra de direcciones, o en los ajustes del navegador para este sitio, y pulsa otra vez Escanear códigos.',
    'camera.none':
      'No se encontró ninguna cámara. Conecta una y pulsa otra vez Escanear códigos, o pega los enlaces.',
    'camera.busy':
      'Otro programa está usando la cámara. Ciérralo y pulsa otra vez Escanear códigos.',
    'camera.failed': 'La cámara no pudo iniciarse aquí. Pega los enlaces.',
    'camera.insecure':
      'Un navegador solo da la cámara a una página abierta en la dirección propia de este ordenador, no en la dirección de la red que abren los móviles.',
    'camera.there':
      '{why} {link}, en el mismo puerto, con la clase tal como está: se abre allí enseguida.',
    'camera.local': 'Abrir el escáner en localhost',
    'scan.running': 'Se está calculando la clase.',
    'scan.count': {
      one: '{count} alumno en la clase.',
      many: '{count} alumnos en la clase.',
      other: '{count} alumnos en la clase.',
    },
    'scan.nameless': 'Un enlace sin nombre',
    'scan.that': 'Ese enlace',
    'scan.again': '{names} otra vez: ya está dentro.',
    'scan.notlink': 'No es un enlace de la encuesta: no se añadió nada.',
    'scan.full':
      'La clase tiene tantos alumnos como caben en su dirección: no se añadió ninguno más.',
    'scan.earlier': {
      one: '{name}: una encuesta anterior a la que tiene la clase, que se queda. {count} alumno.',
      many: '{name}: una encuesta anterior a la que tiene la clase, que se queda. {count} alumnos.',
      other:
        '{name}: una encuesta anterior a la que tiene la clase, que se queda. {count} alumnos.',
    },
    'scan.left': {
      one: '{name}: {what}, dejado fuera. {count} alumno.',
      many: '{name}: {what}, dejado fuera. {count} alumnos.',
      other: '{name}: {what}, dejado fuera. {count} alumnos.',
    },
    'scan.later': {
      one: '{name}, una encuesta posterior: {count} alumno; la anterior se sustituyó.',
      many: '{name}, una encuesta posterior: {count} alumnos; la anterior se sustituyó.',
      other: '{name}, una encuesta posterior: {count} alumnos; la anterior se sustituyó.',
    },
    'scan.in': {
      one: '{name}: {count} alumno.',
      many: '{name}: {count} alumnos.',
      other: '{name}: {count} alumnos.',
    },

    'sheet.title': 'Clase',
    'sheet.name': 'nombre',
    'sheet.sender': 'enviado por',
    'sheet.answers': 'respuestas',
    'sheet.old': 'persona {k} viejo',
    'sheet.young': 'persona {k} joven',
    'sheet.projection': 'persona {k} proyección',
  },
};

export default { lang: 'nl', name: 'Nederlands', dir: 'ltr', locale: 'nl', words: {} };

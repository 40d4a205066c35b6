export default { lang: 'it', name: 'Italiano', dir: 'ltr', locale: 'it', words: {} };

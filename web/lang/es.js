export default { lang: 'es', name: 'Español', dir: 'ltr', locale: 'es', words: {} };

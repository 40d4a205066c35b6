export default { lang: 'fr', name: 'Français', dir: 'ltr', locale: 'fr', words: {} };

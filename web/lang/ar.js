export default { lang: 'ar', name: 'العربية', dir: 'rtl', locale: 'ar-u-nu-latn', words: {} };

// ESLint on the page's modules, its tests, its benchmark and its build: every name defined,
// none unused. The tests and the benchmark run in Node.js and hand functions to the page.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build*/', 'dist/', 'node_modules/'] },
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    files: ['**/*.mjs', 'eslint.config.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  { rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] } },
];

// A key as the bytes a terminal sends for it, and the keys that are the browser's own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keybytes } from '../../../web/terminal.js';

test('the bytes a terminal sends for a key', () => {
  const cases = [
    { key: 'y', bytes: 'y' },
    { key: 'N', bytes: 'N' },
    { key: ' ', bytes: ' ' },
    { key: 'é', bytes: '\xc3\xa9' },
    { key: 'Enter', bytes: '\r' },
    { key: 'Escape', bytes: '\x1b' },
    { key: 'Backspace', bytes: '\x7f' },
    { key: 'ArrowUp', bytes: '\x1b[A' },
    { key: 'F5', bytes: '\x1b[15~' },
    { key: 'c', ctrlKey: true, bytes: '\x03' },
    { key: 'C', ctrlKey: true, bytes: '\x03' },
    { key: '[', ctrlKey: true, bytes: '\x1b' },
    { key: 'Tab', bytes: null },
    { key: 'Shift', bytes: null },
    { key: 'y', altKey: true, bytes: null },
    { key: 'y', metaKey: true, bytes: null },
    { key: 'y', isComposing: true, bytes: null },
    { key: '1', ctrlKey: true, bytes: null },
  ];
  for (const { bytes, ...event } of cases) {
    const want = bytes === null ? null : [...Buffer.from(bytes, 'latin1')];
    assert.deepEqual(keybytes(event), want, JSON.stringify(event));
  }
});

// Where Hand out draws its code: at an address that a phone on the class's network can open,
// and not from disk, nor at this computer's own address or the one that a server listens on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { load } from '../driver.mjs';

// The page's module, which holds the QR code's encoder: skipped without it.
const { unreachable } = await load(new URL('../../../web/handout.js', import.meta.url).href);

test('which addresses no phone can open, and why', () => {
  const cases = [
    ['file:///home/teacher/agepoll-1.0.html', 'disk'],
    ['http://0.0.0.0:8000/agepoll-1.0.html', 'listens'],
    ['http://[::]:8000/agepoll-1.0.html', 'listens'],
    ['http://localhost:8000/agepoll-1.0.html', 'own'],
    ['http://LOCALHOST:8000/agepoll-1.0.html', 'own'],
    ['http://127.0.0.1:8000/agepoll-1.0.html', 'own'],
    ['http://127.1.2.3/agepoll-1.0.html', 'own'],
    ['http://[::1]:8000/agepoll-1.0.html', 'own'],
    ['http://192.168.1.20:8000/agepoll-1.0.html', null],
    ['http://10.0.0.5/agepoll-1.0.html?lesson=3', null],
    ['http://[fe80::1]:8000/agepoll-1.0.html', null],
    ['https://school.example/7b/agepoll-1.0.html', null],
    ['http://localhost.school.example/agepoll-1.0.html', null],
    ['http://128.0.0.1/agepoll-1.0.html', null],
  ];
  for (const [href, why] of cases) assert.equal(unreachable(new URL(href)), why, href);
});

// The page's weight as a server that compresses nothing sends it, as python3 -m http.server
// does where the README serves it: thirty phones fetch it at once over a school's network.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { test } from 'node:test';

test('the page as a plain server sends it: at most 200 KB', () => {
  const { size } = statSync(process.env.AGEPOLL_WEB_PAGE);
  assert.ok(size <= 200_000, `${process.env.AGEPOLL_WEB_PAGE}: ${size} bytes`);
});

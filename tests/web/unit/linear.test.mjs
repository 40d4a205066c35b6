// Every regular expression of the page, proven by recheck to take time linear in the length of
// what it reads, whatever a paste or an address holds: each literal of every module, as ESLint's
// parser finds it, and each one that a module builds from its tables as it loads.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { load } from '../driver.mjs';

const { check } = await load('recheck'); // skipped without it
const espree = await load('espree');

const folder = new URL('../../../web/', import.meta.url);
const modules = readdirSync(folder).filter((name) => name.endsWith('.js'));

// The literals of a module's source, each with where it stands.
function literals(name) {
  const found = [];
  const visit = (node) => {
    if (!node || typeof node.type !== 'string') return;
    if (node.type === 'Literal' && node.regex) {
      found.push({ ...node.regex, where: `${name}:${node.loc.start.line}` });
    }
    for (const value of Object.values(node)) {
      for (const child of Array.isArray(value) ? value : [value]) {
        if (child && typeof child === 'object' && child !== node.loc) visit(child);
      }
    }
  };
  const source = readFileSync(new URL(name, folder), 'utf8');
  visit(espree.parse(source, { ecmaVersion: 'latest', sourceType: 'module', loc: true }));
  return found;
}

// The expressions that the modules build with RegExp as they load, caught as they are built.
async function built() {
  const found = [];
  const original = globalThis.RegExp;
  globalThis.RegExp = new Proxy(original, {
    construct(target, [pattern, flags = '']) {
      const made = new target(pattern, flags);
      found.push({ pattern: made.source, flags: made.flags, where: 'built as a module loads' });
      return made;
    },
  });
  try {
    for (const name of ['chat.js', 'links.js', 'tally.js']) await import(new URL(name, folder));
  } finally {
    globalThis.RegExp = original;
  }
  return found;
}

test("every regular expression of the page's is linear", async () => {
  const all = [...modules.flatMap(literals), ...(await built())];
  assert.ok(all.length > 60, `${all.length} expressions found`);
  const slow = [];
  for (const { pattern, flags, where } of all) {
    const result = await check(pattern, flags.replace(/[gy]/g, ''), { timeout: 10000 });
    if (result.status !== 'safe') {
      slow.push(`${where} /${pattern}/${flags}: ${result.status} ${result.complexity?.type ?? ''}`);
    }
  }
  assert.deepEqual(slow, []);
});

// Whether this Node.js is one on which every package that package-lock.json pins declares that
// it runs: a check of its own for CI (node tests/web/engines.mjs), and the driver's before any
// engine starts.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

// What each pinned package needs that this Node.js is not, as lines to read.
export async function unmet() {
  const { default: semver } = await import('semver');
  const lock = JSON.parse(readFileSync(new URL('../../package-lock.json', import.meta.url)));
  return Object.entries(lock.packages)
    .filter(([, p]) => p.engines?.node && !semver.satisfies(process.version, p.engines.node))
    .map(([path, p]) => `${path.replace(/^node_modules\//, '')} needs Node.js ${p.engines.node}`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const lines = await unmet();
  if (lines.length) {
    console.error(
      `Node.js ${process.version} is older than the pinned packages need:\n  ` + lines.join('\n  '),
    );
    process.exit(1);
  }
  console.log(`Node.js ${process.version} runs every pinned package`);
}

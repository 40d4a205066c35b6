// Makes the one self-contained page that fetches nothing, from web/agepoll.html: the page's
// modules joined by esbuild from their entry, web/start.js, with the program's own module that
// Emscripten built, and the npm packages they import; the program's WebAssembly; and the QR
// decoder's worker: each packed (deflated, in base64) in an element of its own, which a server
// that compresses nothing sends at a third of their weight; the first script, web/load.js,
// which unpacks the modules and runs them; the style; and in a comment at its top the license,
// and each package's with its name and version; and the poll's size where the page names it
// (QUESTIONS, PERSONS and LASTPERSON), as the program gives it. Its Content-Security-Policy
// names the first script and the style by their SHA-256, and blob: for what the page unpacks and
// runs itself (its modules, the QR decoder's worker); nothing else may run. Also writes a depfile
// of everything the page was made from.
//   node page.mjs PAGE PROGRAM WASM LICENSE OUT
import { createHash } from 'node:crypto';
import { deflateRawSync } from 'node:zlib';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [page, program, wasm, license, out] = process.argv.slice(2).map((p) => resolve(p));
const web = dirname(page);
const root = resolve(fileURLToPath(import.meta.url), '../../..');
const fail = (why) => {
  console.error(`${page}: ${why}`);
  process.exit(1);
};

let esbuild;
try {
  esbuild = await import('esbuild');
} catch {
  fail('esbuild is not installed: run npm ci at the root of the project');
}

// The program's module by a name of its own, the same wherever it was built.
const theprogram = {
  name: 'program',
  setup(build) {
    build.onResolve({ filter: /^\.\/agepoll\.js$/ }, () => ({
      path: 'agepoll.js',
      namespace: 'program',
    }));
    // The program's module reads its own address to find the files beside it, which the page
    // holds already: it has an address of its own, the same wherever the page stands.
    build.onLoad({ filter: /.*/, namespace: 'program' }, () => ({
      contents: readFileSync(program, 'utf8').replaceAll('import.meta.url', '"file:///agepoll.js"'),
      loader: 'js',
    }));
  },
};
// A script joined from `entry` and all it imports, minified, its words as they are written, not
// escaped six bytes a letter.
const joined = (entry, options) =>
  esbuild.build({
    entryPoints: [join(web, entry)],
    bundle: true,
    write: false,
    minify: true,
    charset: 'utf8',
    metafile: true,
    absWorkingDir: root,
    logLevel: 'warning',
    ...options,
  });
// The languages but English: each catalogue in the page's modules with its words left out, and
// its words put in the page's last bytes (web/languages.js).
const catalogues = readdirSync(join(web, 'lang'))
  .filter((f) => f.endsWith('.js') && f !== 'en.js')
  .sort()
  .map((f) => join(web, 'lang', f));
// Each catalogue's file to its head (tag, name, direction, locale); and its words by its tag.
const heads = new Map();
const words = {};
for (const file of catalogues) {
  const { words: its, ...head } = (await import(pathToFileURL(file).href)).default;
  heads.set(file, head);
  words[head.lang] = its;
}
const later = {
  name: 'languages',
  setup(build) {
    build.onResolve({ filter: /^\.\/lang\/[a-z-]+\.js$/ }, ({ path, resolveDir }) => {
      const file = join(resolveDir, path);
      return heads.has(file) ? { path: file, namespace: 'language' } : undefined;
    });
    build.onLoad({ filter: /.*/, namespace: 'language' }, ({ path }) => {
      const head = JSON.stringify(heads.get(path));
      return {
        contents: `import { later } from './languages.js';\nexport default later(${head});`,
        resolveDir: web,
        loader: 'js',
      };
    });
  },
};
const bundle = await joined('start.js', {
  format: 'esm',
  plugins: [theprogram, later],
});
// The first script, which unpacks the rest and runs it: a classic script, run as it is parsed.
const loader = await joined('load.js', { format: 'iife' });
// The QR decoder's worker, which only a teacher's scanner runs, packed apart from the modules: the
// source that its package's maker would start a worker from, made by that maker in a context
// where a worker is made of nothing but its source.
const decoderfile = join(root, 'node_modules/qr-scanner/qr-scanner-worker.min.js');
const decoder = await (async () => {
  const { code } = await esbuild.transform(readFileSync(decoderfile, 'utf8'), { format: 'cjs' });
  const made = { module: { exports: {} }, source: null };
  runInNewContext(code, {
    module: made.module,
    Blob: class {
      constructor(parts) {
        made.source = parts.join('');
      }
    },
    URL: { createObjectURL: () => 'blob:' },
    Worker: class {},
  });
  made.module.exports.createWorker();
  if (!made.source) fail(`${decoderfile} made no worker's source`);
  return made.source;
})();
const inputs = [...Object.keys(bundle.metafile.inputs), ...Object.keys(loader.metafile.inputs)]
  .filter((p) => !p.startsWith('program:'))
  .filter((p) => !p.startsWith('language:'))
  .map((p) => resolve(root, p))
  .concat(decoderfile, catalogues);

// Each npm package joined in, with its license: its license file, or else the notice that opens
// the file joined in, its comment marks and rules taken away.
const packages = new Map();
for (const input of inputs) {
  const m = /^(.*\/node_modules\/(?:@[^/]+\/)?[^/]+)\//.exec(input);
  if (m && !packages.has(m[1])) packages.set(m[1], input);
}
const notices = [...packages].map(([folder, file]) => {
  const { name, version, license } = JSON.parse(readFileSync(join(folder, 'package.json')));
  const named = ['LICENSE', 'LICENSE.md', 'LICENSE.txt', 'LICENCE', 'license']
    .map((f) => join(folder, f))
    .find(existsSync);
  const opening = /^(?:\s*\/\/.*\n)+/
    .exec(readFileSync(file, 'utf8'))?.[0]
    .split('\n')
    .map((line) => line.replace(/^\s*\/\/ ?/, ''))
    .filter((line) => !/^-+$/.test(line))
    .join('\n')
    .trim();
  const text = named ? readFileSync(named, 'utf8').trim() : opening;
  if (!text) fail(`${name} ${version} (${license}) comes with no license to put in the page`);
  return `This page holds ${name} ${version}, under its license (${license}):\n\n${text}\n`;
});

const text = (path) => readFileSync(path, 'utf8');
const sha256 = (body) => `'sha256-${createHash('sha256').update(body).digest('base64')}'`;
// Only "</script" would end a script early; in a string or a regular expression it means the
// same escaped.
const script = loader.outputFiles[0].text.replaceAll('</script', '<\\/script');
// What the page holds packed, deflated and in base64: its modules and its WebAssembly, which a
// server that compresses nothing sends at a third of their weight.
const packed = (bytes) => deflateRawSync(bytes, { level: 9 }).toString('base64');
// The style minified: half its weight, the same rules.
const style = (
  await esbuild.transform(text(join(web, 'page.css')), { loader: 'css', minify: true })
).code;
const licenses = [text(license), ...notices].join('\n');
if (licenses.includes('--')) fail('"--" cannot stand in an HTML comment, as a license does');

// The poll's size, from an instance of the program itself.
const { default: agepoll } = await import(pathToFileURL(program).href);
const compiled = new WebAssembly.Module(readFileSync(wasm));
const probe = await agepoll({
  noInitialRun: true,
  instantiateWasm: (imports, receive) => {
    const instance = new WebAssembly.Instance(compiled, imports);
    receive(instance, compiled);
    return instance.exports;
  },
});
const size = {
  QUESTIONS: probe._questions(),
  PERSONS: probe._persons(),
  LASTPERSON: probe._persons() - 1,
};

const english = await import(pathToFileURL(join(web, 'lang.js')).href);
// The markup's words in English, written in as the page's start words them (web/render.js), which
// then words nothing in a page that opens in English: its words are laid out before its scripts
// have come, and once. Each element's `data-t` its text, whose {placeholders} are its parts or its
// data; `data-t-label` its aria-label and `data-t-title` its title.
function worded(markup) {
  const { t } = english;
  const text = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const attribute = (s) => text(s).replace(/"/g, '&quot;');
  const data = (attrs) =>
    Object.fromEntries(
      [...attrs.matchAll(/\sdata-([a-z-]+)="([^"&]*)"/g)].map(([, name, value]) => [
        name.replace(/-([a-z])/g, (_, c) => c.toUpperCase()),
        value,
      ]),
    );
  const element = /<([a-z][a-z0-9]*)\b([^>]*\sdata-t="[^"]*"[^>]*)>([^]*?)<\/\1>/g;
  const word = (all, tag, attrs, inner) => {
    if (new RegExp(`<${tag}\\b`).test(inner)) fail(`a <${tag}> with its words holds another`);
    const parts = new Map(
      [...inner.matchAll(/<([a-z][a-z0-9]*)\b[^>]*\sdata-part="(\w+)"[^>]*>[^]*?<\/\1>/g)].map(
        (m) => [m[2], m[0].replace(element, word)],
      ),
    );
    const { t: key, ...vars } = data(attrs);
    const pieces = t(key, vars).split(/\{(\w+)\}/);
    const made = pieces.map((p, k) => (k % 2 ? (parts.get(p) ?? text(`{${p}}`)) : text(p)));
    return `<${tag}${attrs}>${made.join('')}</${tag}>`;
  };
  return markup
    .replace(/<html\b[^>]*(?=>)/, (tag) => `${tag} data-worded="en"`) // for the page's start
    .replace(element, word)
    .replace(/<[a-z][^>]*\sdata-t-(label|title)="([^"]*)"[^>]*>/g, (tag, which, key) => {
      const name = which === 'label' ? 'aria-label' : 'title';
      if (new RegExp(`\\s${name}=`).test(tag)) fail(`${tag} has its ${name} already`);
      return tag.replace(/\s*\/?>$/, (end) => ` ${name}="${attribute(t(key))}"${end}`);
    });
}

// The page with the poll's size in its words, and its own links, each of which must stand in it
// once, in place of what they name: first with nothing in the script and the style, so that the
// page around them is checked alone.
let html = text(page);
for (const [name, value] of Object.entries(size)) {
  if (!html.includes(name)) fail(`the page does not name ${name}`);
  html = html.replaceAll(name, String(value));
}
html = worded(html);
const put = (what, by) => {
  if (html.split(what).length !== 2) fail(`not once in the page: ${what}`);
  html = html.replace(what, () => by);
};
put('<!doctype html>\n', `<!doctype html>\n<!--\n${licenses}-->\n`);
put('<link rel="stylesheet" href="page.css" />', '<style>STYLE</style>');
put(
  '<script id="agepoll-wasm" type="application/octet-stream" src="agepoll.wasm"></script>',
  '<script id="agepoll-wasm" type="application/octet-stream">WASM</script>',
);
put(
  '<script type="module" src="start.js"></script>',
  '<script id="agepoll-script" type="application/octet-stream">MODULES</script>\n' +
    '    <script>SCRIPT</script>\n' +
    // Last, as a poll in English needs neither: it starts before they have come.
    '    <script id="agepoll-languages" type="application/octet-stream">LANGUAGES</script>\n' +
    '    <script id="agepoll-decoder" type="application/octet-stream">DECODER</script>',
);
put('SCRIPTS', sha256(`\n${script}`));
put('STYLES', sha256(`\n${style}`));

// Nothing left that the page would fetch, and nothing to run but what the policy names.
const left = html.match(/<(script|link|img|iframe)\b[^>]*\b(src|href)="(?!data:)/);
if (left) fail(`left to fetch: ${left[0]}`);
const scripts = [...html.matchAll(/<script\b(?![^>]*type="application\/octet-stream")/g)];
if (scripts.length !== 1 || html.match(/<style\b/g).length !== 1) {
  fail('one script and one style are all the policy names');
}
put('<style>STYLE</style>', `<style>\n${style}</style>`);
put('>WASM</script>', `>${packed(readFileSync(wasm))}</script>`);
put('>DECODER</script>', `>${packed(Buffer.from(decoder))}</script>`);
put('>LANGUAGES</script>', `>${packed(Buffer.from(JSON.stringify(words)))}</script>`);
put('>MODULES</script>', `>${packed(bundle.outputFiles[0].contents)}</script>`);
put('<script>SCRIPT</script>', `<script>\n${script}</script>`);

writeFileSync(out, html);
const escaped = (p) => p.replaceAll(' ', '\\ ');
writeFileSync(
  `${out}.d`,
  `${escaped(out)}: ${[page, join(web, 'page.css'), license, program, wasm, ...inputs]
    .map(escaped)
    .join(' \\\n  ')}\n`,
);

// The page's first script, the only one it runs from its own text: its modules, which it holds
// packed, unpacked by the browser and run from an address of their own as the page loads, while
// the program's WebAssembly compiles. A browser that cannot run them is told so where the poll's
// status stands, in English, as the page's words in any language are among them.
import { program, unpacked } from './unpack.js';

const failed = (error) => {
  console.error(error);
  document.getElementById('status').textContent =
    `The poll cannot run in this browser: ${error?.message ?? 'its modules did not load'}`;
};
program().catch(() => {}); // told by the poll, which awaits it
unpacked('agepoll-script').then((source) => {
  const modules = document.createElement('script');
  modules.type = 'module';
  modules.id = 'agepoll-modules';
  // Strict as a module is, also where the page's helpers run them as a worker's classic script
  // (a browser starts no module worker from a page opened from disk).
  modules.src = URL.createObjectURL(
    new Blob(['"use strict";\n', source], { type: 'text/javascript' }),
  );
  modules.onerror = () => failed(null);
  document.body.append(modules);
}, failed);

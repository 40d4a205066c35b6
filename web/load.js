// The page's first script, the only one it runs from its own text: its modules, which it holds
// packed, unpacked and run from an address of their own, as the page loads: the page's load
// waits for them, as for a module of its own. A browser that cannot run them is told so where
// the poll's status stands, in English, as the page's words in any language are among them.
import { unpack } from './unpack.js';

const failed = (error) => {
  console.error(error);
  document.getElementById('status').textContent =
    `The poll cannot run in this browser: ${error?.message ?? 'its modules did not load'}`;
};
try {
  const modules = document.createElement('script');
  modules.type = 'module';
  modules.id = 'agepoll-modules';
  // Strict as a module is, also where the page's helpers run them as a worker's classic script
  // (a browser starts no module worker from a page opened from disk).
  modules.src = URL.createObjectURL(
    new Blob(['"use strict";\n', unpack('agepoll-script')], { type: 'text/javascript' }),
  );
  modules.onerror = () => failed(null);
  document.body.append(modules);
} catch (error) {
  failed(error);
}

// The page in one browser engine, AGEPOLL_ENGINE (chromium, the default, firefox or webkit),
// through each engine's standard automation: puppeteer-core over CDP for Chromium and over
// WebDriver BiDi for Firefox, selenium-webdriver over W3C WebDriver for WebKitGTK, which runs
// under an Xvfb of its own. The cases see only the few operations below. A test file exits
// with 77, which CTest counts as skipped, when its engine or an npm package is missing; any
// other failure to load one fails it.
//   node tests/web/driver.mjs   lists what each engine lacks: a line each, engine, what, why
import { spawn } from 'node:child_process';
import { accessSync, constants, readFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { unmet } from './engines.mjs';

export const engine = process.env.AGEPOLL_ENGINE || 'chromium';
const patience = 30000; // ms to wait for what a page should show, as the native tests wait
// Every engine on a school's clock, whatever this machine's: the moments that the page reads
// and writes are read the same in each.
export const zone = 'Europe/Berlin';

export function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(77);
}

// What each engine's automation cannot do here, with why (lacking.json, which CMake reads too, to
// give the cases that need it a test of their own, which CTest counts as skipped).
export const lacking = JSON.parse(readFileSync(new URL('./lacking.json', import.meta.url)));

// Why this engine cannot do `what`, or nothing when it can.
export const lacks = (what) => lacking[engine][what];

// A program as the setting names it, or the first of `names` on PATH.
function program(setting, names, why) {
  const candidates = process.env[setting] ? [process.env[setting]] : names;
  for (const name of candidates) {
    const paths = name.includes('/')
      ? [name]
      : (process.env.PATH ?? '').split(delimiter).map((dir) => join(dir, name));
    for (const path of paths) {
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not there, or not runnable: the next
      }
    }
  }
  skip(`${why}: set ${setting} or install it`);
}

// A module of an npm package, or of the page's that imports one: the test skipped, saying which
// and how to get it, where that package is not installed.
export async function load(name) {
  try {
    return await import(name);
  } catch (error) {
    // The package missing: the one named, or one that a module of the page's imports.
    const pkg = /Cannot find package '([^']+)'/.exec(error.message)?.[1];
    if (error.code === 'ERR_MODULE_NOT_FOUND' && pkg) {
      skip(`${pkg} is not installed (npm ci at the root of the project)`);
    }
    throw new Error(`${name} cannot be loaded on Node.js ${process.version}`, { cause: error });
  }
}

// Everything a test starts is ended when it ends, however it ends: each child, and each
// browser's process group, which puppeteer starts and, ended by a signal, ends but for some.
const children = new Set();
const groups = new Set(); // their leaders' pids
process.on('exit', () => {
  for (const child of children) child.kill('SIGKILL');
  for (const leader of groups) {
    try {
      process.kill(-leader, 'SIGKILL');
    } catch {
      // ended already
    }
  }
});
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => process.exit(1));
function start(command, args, options) {
  const child = spawn(command, args, options);
  children.add(child);
  child.on('exit', () => children.delete(child));
  return child;
}

// What `promise` gives, or a failure by the deadline, `ms` from now, that says what it waited
// for: a page that never answers fails the case that waits for it, by its name.
export function within(promise, what, ms = patience) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`no answer in ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Asks `check` every 10 ms until it gives something true, and gives that; fails after patience,
// an answer that never comes among them. A check that fails, as one does while its page goes to
// another address, is asked again, and its failure told where nothing came.
export async function until(check, what) {
  const end = Date.now() + patience;
  let failed = null;
  for (;;) {
    let got;
    try {
      got = await within(check(), what, Math.max(end - Date.now(), 1));
      failed = null;
    } catch (error) {
      failed = error;
    }
    if (got) return got;
    if (Date.now() > end) throw new Error(`never came: ${what}`, { cause: failed ?? undefined });
    await new Promise((done) => setTimeout(done, 10));
  }
}

// Errors, unhandled rejections and blocked requests, kept by the page for the test to read.
function watch() {
  window.agepollErrors = [];
  const keep = (text) => window.agepollErrors.push(String(text));
  addEventListener('error', (event) => keep(event.message));
  addEventListener('unhandledrejection', (event) => keep(event.reason));
  addEventListener('securitypolicyviolation', (event) => keep(`blocked: ${event.blockedURI}`));
  const logged = console.error;
  console.error = (...args) => {
    keep(args.join(' '));
    logged(...args);
  };
}

// Until the page has started, and stands still, showing what it opened to: it runs its modules
// once it has unpacked them, which may come after its load, where a navigation ends, and draws
// its question once its program has compiled. `evaluate(fn)` runs `fn` in the page.
// A page is opened so unless with `started: false`, as it loads: one that never says it started,
// as an earlier build of it.
const started = (evaluate) =>
  until(
    () => evaluate(() => document.documentElement.dataset.started !== undefined),
    'the page to start',
  );

// In the page: the boxes of what `selector` finds and is drawn.
function boxes(selector) {
  return [...document.querySelectorAll(selector)]
    .filter((node) => node.getClientRects().length)
    .map((node) => {
      const { left, top, right, bottom, width, height } = node.getBoundingClientRect();
      return { left, top, right, bottom, width, height, text: node.textContent };
    });
}

// An opened page as the operations the cases use, from the few that each engine gives, each
// failing by its deadline where the page never answers.
function page(engineops) {
  const ops = Object.fromEntries(
    Object.entries(engineops).map(([name, op]) => [
      name,
      (...args) => within(op(...args), `the page to answer ${name}`),
    ]),
  );
  let closed;
  return {
    ...ops,
    close: () => (closed ??= ops.close()), // once, by the test or after it
    // Waits until `fn(arg)` in the page gives something true, plain data, and returns it.
    wait: (fn, arg, what = `${fn}`) => until(() => ops.eval(fn, arg), what),
    // The page's errors, and every resource it fetched: a page that fetches nothing has none.
    errors: () =>
      ops.eval(() => [
        ...(window.agepollErrors ?? ['errors not watched']),
        ...performance.getEntriesByType('resource').map((r) => `requested ${r.name}`),
      ]),
    text: (selector) => ops.eval((s) => document.querySelector(s)?.textContent ?? null, selector),
    hidden: (selector) =>
      ops.eval((s) => {
        const node = document.querySelector(s);
        return !node || node.getClientRects().length === 0;
      }, selector),
    // The boxes, as drawn in the viewport, of all that `selector` finds and is drawn, each with
    // its text; and the first of them, or null.
    boxes: (selector) => ops.eval(boxes, selector),
    box: async (selector) => (await ops.eval(boxes, selector))[0] ?? null,
    focused: () => ops.eval(() => document.activeElement?.id ?? ''),
  };
}

// Keys as the cases name them: 'y', 'Enter', 'Shift+Y', 'Control+c', ' ' and so on.
const split = (key) => (key.length > 1 && key.includes('+') ? key.split('+') : [key]);

// Chromium and Firefox through puppeteer-core.
async function puppeteer() {
  const { default: pptr } = await load('puppeteer-core');
  const firefox = engine === 'firefox';
  const path = firefox
    ? program('FIREFOX', ['firefox-esr', 'firefox'], 'Firefox not found')
    : program('CHROMIUM', ['chromium', 'chromium-browser'], 'Chromium not found');
  const browsers = {};
  const launched = async (options) => {
    const browser = await pptr.launch(options);
    const leader = browser.process();
    groups.add(leader.pid);
    leader.on('exit', () => groups.delete(leader.pid));
    return browser;
  };
  // Firefox takes its colour scheme from a preference at launch: one browser a scheme. Chromium
  // takes a camera at launch: one browser a camera, which plays a video file as its picture and
  // is given to a page without asking, or, where it is not `allowed`, asked for, which a browser
  // without a window refuses.
  // A browser's languages, as its person set them, are the browser's own: one a language.
  const browser = (scheme, camera, language = 'en-US') => {
    const key = `${firefox ? scheme : camera ? `${camera.file} ${camera.allowed}` : 'any'} ${language}`;
    browsers[key] ??= launched({
      browser: firefox ? 'firefox' : 'chrome',
      executablePath: path,
      headless: true,
      env: { ...process.env, TZ: zone },
      // A page scrolled by a key is scrolled at once, not over the frames that follow.
      extraPrefsFirefox: {
        'ui.systemUsesDarkTheme': scheme === 'dark' ? 1 : 0,
        'general.smoothScroll': false,
        'intl.accept_languages': language,
      },
      // Nothing of the browser's own reaches for the network, which these machines lack; a
      // sandbox cannot start as root.
      args: firefox
        ? []
        : [
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--disable-quic',
            '--disable-smooth-scrolling',
            `--lang=${language}`,
            `--accept-lang=${language}`,
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
            ...(camera
              ? [
                  '--use-fake-device-for-media-stream',
                  `--use-file-for-fake-video-capture=${camera.file}`,
                  ...(camera.allowed ? ['--use-fake-ui-for-media-stream'] : []),
                ]
              : []),
          ],
    });
    return browsers[key];
  };
  return {
    version: async () => (await browser('light')).version(),
    async open({
      url,
      viewport = { width: 1280, height: 720 },
      touch = false,
      scheme = 'light',
      offline = false,
      init,
      slower = 1,
      clipboard = false,
      forced = false,
      camera = null,
      language,
      network = null,
      started: waits = true,
    } = {}) {
      // A camera: a video file that Chromium's fake camera plays, and whether the page may use it.
      const context = await (await browser(scheme, camera, language)).createBrowserContext();
      const tab = await context.newPage();
      if (clipboard) {
        // Chromium's own permission, for every origin, file: among them
        await (
          await tab.createCDPSession()
        ).send('Browser.grantPermissions', {
          browserContextId: context.id,
          permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
        });
      }
      const mobile = firefox ? {} : { isMobile: touch }; // BiDi has no mobile mode
      await tab.setViewport({ ...viewport, hasTouch: touch, ...mobile });
      if (!firefox) {
        // The scheme, and forced colours as Windows' contrast themes force them, by CDP itself, as
        // puppeteer-core knows no forced colours.
        await (
          await tab.createCDPSession()
        ).send('Emulation.setEmulatedMedia', {
          features: [
            { name: 'prefers-color-scheme', value: scheme },
            ...(forced ? [{ name: 'forced-colors', value: 'active' }] : []),
          ],
        });
      }
      if (offline) await tab.setOfflineMode(true);
      if (slower > 1) await tab.emulateCPUThrottling(slower); // a low-end phone, as DevTools has it
      // A slow network, as DevTools has it: `network`, its bits a second and its latency in ms.
      if (network) {
        await tab.emulateNetworkConditions({
          download: network.bits / 8,
          upload: network.bits / 8,
          latency: network.latency,
        });
      }
      await tab.evaluateOnNewDocument(watch);
      if (init) await tab.evaluateOnNewDocument(init);
      await tab.goto(url);
      if (waits) await started((fn) => tab.evaluate(fn));
      const keys = tab.keyboard;
      return page({
        eval: (fn, arg) => tab.evaluate(fn, arg),
        script: (source) => tab.evaluate(source),
        async press(key) {
          const [modifier, k] = split(key);
          if (k === undefined) return keys.press(modifier);
          await keys.down(modifier);
          await keys.press(k);
          await keys.up(modifier);
        },
        down: (key) => keys.down(key),
        up: (key) => keys.up(key),
        tap: (x, y) => tab.touchscreen.tap(x, y),
        click: (x, y) => tab.mouse.click(x, y),
        reload: async () => {
          await tab.reload();
          await started((fn) => tab.evaluate(fn));
        },
        // The seconds that the page's own thread has spent on its tasks since it opened.
        busy: async () => (await tab.metrics()).TaskDuration,
        screenshot: async () => Buffer.from(await tab.screenshot({ type: 'png' })),
        // Printed as a person prints: on this paper, with the browser's default margins.
        pdf: async (format) =>
          Buffer.from(
            await tab.pdf({
              format,
              margin: {
                top: '10mm',
                right: '10mm',
                bottom: '10mm',
                left: '10mm',
              },
            }),
          ),
        printmedia: () => tab.emulateMediaType('print'),
        close: () => context.close(),
      });
    },
    close: async () => {
      for (const b of Object.values(browsers)) await (await b).close();
    },
  };
}

// WebKitGTK through its WebDriver, under an Xvfb display of its own.
async function webkit() {
  const { Builder } = await load('selenium-webdriver');
  const { default: input } = await load('selenium-webdriver/lib/input.js');
  const { DriverService } = await load('selenium-webdriver/remote/index.js');
  const driverpath = program('WEBKIT_WEBDRIVER', ['WebKitWebDriver'], 'WebKitWebDriver not found');
  const minibrowser = program(
    'MINIBROWSER',
    ['x86_64', 'aarch64'].map((arch) => `/usr/lib/${arch}-linux-gnu/webkit2gtk-4.1/MiniBrowser`),
    'MiniBrowser not found',
  );
  const xvfb = program('XVFB', ['Xvfb'], 'Xvfb not found');
  // Xvfb names the display it found free on descriptor 3.
  const x = start(xvfb, ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1600x1200x24'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((done, fail) => {
    let text = '';
    x.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) done(`:${text.trim()}`);
    });
    x.on('exit', () => fail(new Error('Xvfb ended before it named its display')));
  });
  const sessions = {};
  // The scheme comes from GTK's theme, and the languages from the environment's, which
  // MiniBrowser reads as it starts: one a scheme and a language.
  const session = (scheme, language = 'en-US') => {
    sessions[`${scheme} ${language}`] ??= (async () => {
      // On a free port of the loopback, and awaited until it answers.
      const service = new DriverService.Builder(driverpath)
        .setHostname('127.0.0.1')
        .addArguments('--host=127.0.0.1')
        .setEnvironment({
          ...process.env,
          TZ: zone,
          DISPLAY: display,
          GTK_THEME: scheme === 'dark' ? 'Adwaita:dark' : 'Adwaita',
          LANGUAGE: language.replace('-', '_'),
          LANG: `${language.replace('-', '_')}.UTF-8`, // a locale this machine has (BUILDING.md)
          // Painted by the CPU, as Xvfb has no GPU: Skia's GPU painting thread, on the GL that
          // Mesa renders in software, once crashed the page in the midst of a test.
          WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
        })
        .build();
      const url = await service.start(patience);
      const driver = await new Builder()
        .usingServer(url)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': {
            binary: minibrowser, // a key's scroll at once, as elsewhere
            args: ['--automation', '--enable-smooth-scrolling=false'],
          },
        })
        .build();
      return { service, driver };
    })();
    return sessions[`${scheme} ${language}`];
  };
  const named = {
    Enter: '\uE007',
    Escape: '\uE00C',
    Tab: '\uE004',
    Shift: '\uE008',
    Control: '\uE009',
    ArrowUp: '\uE013',
    ArrowDown: '\uE015',
    ArrowLeft: '\uE012',
    ArrowRight: '\uE014',
    Backspace: '\uE003',
  };
  const code = (key) => named[key] ?? key;
  return {
    version: async () => {
      const { driver } = await session('light');
      return (await driver.getCapabilities()).get('browserVersion');
    },
    async open({
      url,
      viewport = { width: 1280, height: 720 },
      scheme = 'light',
      language,
      started: waits = true,
    } = {}) {
      const { driver } = await session(scheme, language);
      await driver.manage().setTimeouts({ script: patience });
      // The window's size less what its frame takes is the page's.
      await driver.get('about:blank');
      const frame = await driver.executeScript(
        'return [outerWidth - innerWidth, outerHeight - innerHeight]',
      );
      await driver
        .manage()
        .window()
        .setRect({
          x: 0,
          y: 0,
          width: viewport.width + frame[0],
          height: viewport.height + frame[1],
        });
      // The window is resized as the window system gets round to it: the page is opened once
      // it has its size.
      await until(async () => {
        const [width, height] = await driver.executeScript('return [innerWidth, innerHeight]');
        return width === viewport.width && height === viewport.height;
      }, `a window of ${viewport.width} by ${viewport.height}`);
      await driver.get(url);
      await driver.executeScript(watch);
      const actions = () => driver.actions({ async: true });
      // A function run in the page with its argument, its promise awaited.
      const run = async (fn, arg) => {
        const got = await driver.executeAsyncScript(
          `const done = arguments[1];
          Promise.resolve().then(() => (${fn})(arguments[0]))
            .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
          arg,
        );
        if ('error' in got) throw new Error(got.error);
        return got.value;
      };
      if (waits) await started(run);
      const pointer = (x, y) => {
        const mouse = new input.Pointer('mouse', input.Pointer.Type.MOUSE);
        return actions()
          .insert(
            mouse,
            mouse.move({ x: Math.round(x), y: Math.round(y), origin: input.Origin.VIEWPORT }),
            mouse.press(),
            mouse.release(),
          )
          .perform();
      };
      return page({
        eval: run,
        script: (source) => driver.executeScript(source),
        press: (key) => {
          const keys = split(key).map(code);
          let chain = actions();
          for (const k of keys) chain = chain.keyDown(k);
          for (const k of keys.reverse()) chain = chain.keyUp(k);
          return chain.perform();
        },
        down: (key) => actions().keyDown(code(key)).perform(),
        up: (key) => actions().keyUp(code(key)).perform(),
        click: pointer,
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
        reload: async () => {
          await driver.navigate().refresh();
          await driver.executeScript(watch);
          await started(run);
        },
        // One window for every page, as the engine has it: what a page kept in its storage is
        // cleared with it, so that the next page starts as in a browser of its own.
        close: async () => {
          await driver.executeScript('try { localStorage.clear(); } catch {}');
          await driver.get('about:blank');
        },
      });
    },
    async close() {
      for (const s of Object.values(sessions)) {
        const { service, driver } = await s;
        await driver.quit();
        await service.kill();
      }
      x.kill(); // and with its display, whatever it still held
    },
  };
}

// The engine, started once for a test file, on a Node.js that the pinned packages run on.
export async function launch() {
  await load('semver');
  const lines = await unmet();
  if (lines.length) throw new Error(`Node.js ${process.version} is too old: ${lines.join('; ')}`);
  return engine === 'webkit'
    ? webkit()
    : engine === 'chromium' || engine === 'firefox'
      ? puppeteer()
      : skip(`no engine ${engine}: chromium, firefox or webkit`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  for (const [name, what] of Object.entries(lacking)) {
    for (const [need, why] of Object.entries(what)) console.log(`${name} ${need} ${why}`);
  }
}

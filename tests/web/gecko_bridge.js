// Firefox for the page's tests: headless Firefox ESR, driven by puppeteer-core over WebDriver BiDi,
// on behalf of tests/web/web_session.py (class Gecko), which starts this script with Node and owns
// every test. One request a line on stdin, one answer a line on stdout, both JSON:
//   {"id": 1, "do": "open", "args": ["http://127.0.0.1:8000/"]}  ->  {"id": 1, "value": null}
// or {"id": 1, "error": "..."}. The first line out, before any request, says that Firefox is up.
//
// Usage: node gecko_bridge.js FIREFOX LANGUAGE WIDTH HEIGHT [PREFERENCES [READY_PROFILE]]; PREFERENCES,
// a JSON object, are Firefox's own, set as it starts; Firefox starts on a copy of READY_PROFILE where
// one is named, else on a new profile. puppeteer-core is found through NODE_PATH (the build tree's
// npm folder, where scripts/test installs it by its lockfile).
//
// Or: node gecko_bridge.js FIREFOX --make-profile FOLDER makes a ready profile in FOLDER, new and
// empty: one that Firefox has started on once, with its preferences left out. Firefox spends a
// quarter of its start filling a new profile.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const puppeteer = require('puppeteer-core');

const [firefox, language, width, height, preferences, readyProfile] = process.argv.slice(2);

// The files of a profile that hold preferences, which each start sets afresh, and puppeteer's
// copies of them; and Firefox's locks.
const LEFT_OUT = ['prefs.js', 'user.js', 'prefs.js.puppeteer', 'user.js.puppeteer', 'lock', '.parentlock'];

async function makeProfile(folder) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: firefox, headless: true, userDataDir: folder,
  });
  await browser.close();
  for (const name of LEFT_OUT) {
    fs.rmSync(path.join(folder, name), { force: true });
  }
}

// A copy of the ready profile for this Firefox alone, removed as the bridge ends.
function copyOfReadyProfile() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zolvani-firefox-'));
  process.on('exit', () => fs.rmSync(copy, { recursive: true, force: true }));
  fs.cpSync(readyProfile, copy, { recursive: true });
  return copy;
}

function answer(message) {
  process.stdout.write(JSON.stringify(message) + '\n');
}

async function main() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefox,
    headless: true,
    userDataDir: readyProfile ? copyOfReadyProfile() : undefined,
    // The page's language: navigator.language and so the decimal separator it converts with.
    extraPrefsFirefox: { 'intl.accept_languages': language, ...JSON.parse(preferences || '{}') },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width: Number(width), height: Number(height) });

  // The console's errors, and the page's uncaught exceptions, until the next request for them.
  // Firefox passes on its policy refusals at this level too.
  let errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(String(error.message || error)));

  const requests = {
    open: (url) => page.goto(url, { waitUntil: 'load' }).then(() => null),
    reload: () => page.reload({ waitUntil: 'load' }).then(() => null),
    url: () => page.url(),
    // A function's body, run in the page with `arguments`; a promise that it gives is awaited.
    run: (body, args) => page.evaluate(new Function(body), ...args),
    runOnEveryPage: (source) => page.evaluateOnNewDocument(source).then(() => null),
    // The page's size in CSS pixels.
    resize: (width, height) => page.setViewport({ width, height }).then(() => null),
    click: (x, y) => page.mouse.click(x, y).then(() => null),
    // Text typed as key presses and named keys pressed, in order: [["text", "100"], ["key", "Enter"]],
    // with Shift held down throughout where asked.
    keys: async (strokes, shift) => {
      if (shift) {
        await page.keyboard.down('Shift');
      }
      for (const [kind, value] of strokes) {
        await (kind === 'text' ? page.keyboard.type(value) : page.keyboard.press(value));
      }
      if (shift) {
        await page.keyboard.up('Shift');
      }
      return null;
    },
    errors: () => {
      const taken = errors;
      errors = [];
      return taken;
    },
    version: () => browser.version(),
    quit: () => browser.close().then(() => null),
  };

  answer({ ready: true });
  // One request at a time, in order: the test waits for each answer before it sends the next.
  let queue = Promise.resolve();
  const lines = readline.createInterface({ input: process.stdin });
  lines.on('line', (line) => {
    const request = JSON.parse(line);
    queue = queue.then(async () => {
      try {
        const value = await requests[request.do](...request.args);
        answer({ id: request.id, value: value === undefined ? null : value });
      } catch (error) {
        answer({ id: request.id, error: String(error && error.stack || error) });
      }
      if (request.do === 'quit') {
        process.exit(0);
      }
    });
  });
  // The test has gone: so does Firefox.
  lines.on('close', () => {
    queue.then(() => browser.close()).finally(() => process.exit(0));
  });
}

if (language === '--make-profile') {
  makeProfile(width).then(() => process.exit(0), (error) => {
    process.stderr.write(String(error && error.stack || error) + '\n');
    process.exit(1);
  });
} else {
  main().catch((error) => {
    answer({ ready: false, error: String(error && error.stack || error) });
    process.exit(1);
  });
}

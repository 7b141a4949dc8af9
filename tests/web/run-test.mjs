// Runs a test binary built for the web in Debian's headless Chromium: the
// page served from 127.0.0.1 with the site's style and fonts, the binary's
// output printed here, and its exit status returned. The test driver in the
// page (tests/driver/web) asks for its input through one exposed function,
// which this side turns into the DevTools protocol's trusted events and
// answers once the page has handled them all.
// Usage: node run-test.mjs BINARY.js [--scale=S] [GoogleTest flags...]
//   ZNAKOMER_SITE: the site's folder (the style and the fonts)
//   ZNAKOMER_CHROMIUM: the browser (Debian's chromium by default)
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, normalize, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

const [binary, ...args] = process.argv.slice(2);
const site = process.env.ZNAKOMER_SITE;
const chromium = process.env.ZNAKOMER_CHROMIUM || '/usr/bin/chromium';
if (!binary || !site) {
  console.error('usage: ZNAKOMER_SITE=DIR node run-test.mjs BINARY.js [--scale=S] [flags...]');
  process.exit(2);
}
const scaleArgument = args.find((a) => a.startsWith('--scale='));
const scale = scaleArgument ? Number(scaleArgument.slice(8)) : 1;
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf', '.svg': 'image/svg+xml', '.png': 'image/png',
};

// The binary's page: the window's style, its fonts loaded before the
// program starts (the layout is measured in them), the program's output
// passed on line by line.
const page = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title></title><link rel="icon" href="data:,">
<link rel="stylesheet" href="/znakomer.css"></head>
<body><div id="znakomer"></div>
<script>
var Module = {
  arguments: ${JSON.stringify(args)},
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onExit: function (status) { window.znkDone(status); },
  onAbort: function () { window.znkDone(134); },
};
Promise.all(['normal', 'bold'].flatMap(function (weight) {
  return ['Liberation Sans', 'Liberation Serif'].map(function (face) {
    return document.fonts.load(weight + ' 13px "' + face + '"');
  });
})).then(function () {
  var script = document.createElement('script');
  script.src = '/bin/${basename(binary)}';
  document.body.appendChild(script);
});
</script></body></html>`;

const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (path === '/') {
    response.writeHead(200, { 'Content-Type': 'text/html' }).end(page);
    return;
  }
  const file = path.startsWith('/bin/') ? join(dirname(resolve(binary)), path.slice(5))
                                        : join(site, path);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = mkdtempSync(join(tmpdir(), 'znakomer-test-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium, headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--window-size=1024,768'],
});
let finish;
const finished = new Promise((done) => (finish = done));
const stop = async (status) => {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, { recursive: true, force: true });
  process.exit(status);
};
process.on('SIGTERM', () => stop(143));
process.on('SIGINT', () => stop(130));

await browser.defaultBrowserContext().overridePermissions(origin,
  ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
const tab = await browser.newPage();
await tab.setViewport({ width: 1024, height: 768, deviceScaleFactor: scale });
tab.on('console', (message) => {
  const line = message.text() + '\n';
  (message.type() === 'error' ? process.stderr : process.stdout).write(line);
});
tab.on('pageerror', (error) => {
  // exit() leaves the program by throwing its status.
  if (!String(error.message).includes('ExitStatus')) {
    console.error(`the page failed: ${error.message}`);
    finish(1);
  }
});

// The driver's steps, each dispatched as the DevTools protocol's input and
// awaited: the answer comes once the page has handled the event. The mouse
// goes through the protocol itself, which, unlike puppeteer's mouse, lets a
// button be released that was pressed elsewhere or not at all, as a window
// system delivers it. The answer is what went wrong, if anything.
const keyboard = tab.keyboard;
const session = await tab.createCDPSession();
const buttonBits = { left: 1, right: 2, middle: 4 };
const pointer = { x: 0, y: 0, buttons: 0 };
const mouse = (type, step) => session.send('Input.dispatchMouseEvent', {
  type, x: pointer.x, y: pointer.y, buttons: pointer.buttons,
  button: step.button || 'none', clickCount: step.clicks || 0,
  deltaX: 0, deltaY: step.down || 0,
});
await tab.exposeFunction('znkInput', async (json) => {
  try {
    for (const step of JSON.parse(json)) {
      switch (step.do) {
        case 'move':
          pointer.x = step.x; pointer.y = step.y;
          await mouse('mouseMoved', {});
          break;
        case 'down':
          pointer.buttons |= buttonBits[step.button];
          await mouse('mousePressed', step);
          break;
        case 'up':
          pointer.buttons &= ~buttonBits[step.button];
          await mouse('mouseReleased', step);
          break;
        case 'wheel':
          pointer.x = step.x; pointer.y = step.y;
          await mouse('mouseWheel', step);
          break;
        // A character of a keyboard layout the US keys have not: a key that
        // types it, as a layout of another language gives it.
        case 'char':
          await session.send('Input.dispatchKeyEvent',
            { type: 'keyDown', key: step.text, text: step.text, unmodifiedText: step.text });
          await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: step.text });
          break;
        case 'key':
          for (const held of step.held) await keyboard.down(held);
          await keyboard.press(step.key);
          for (const held of step.held.reverse()) await keyboard.up(held);
          break;
        default: throw new Error(`no such step: ${step.do}`);
      }
    }
    return '';
  } catch (error) {
    return String(error.message || error);
  }
});
// What the browser shows of an area, at so many of its pixels to a CSS
// pixel (the device pixel ratio: the device's own), as a PNG in base64.
await tab.exposeFunction('znkShot', (x, y, width, height, scale) => tab.screenshot({
  clip: { x, y, width, height, scale: scale / tab.viewport().deviceScaleFactor },
  encoding: 'base64', captureBeyondViewport: false,
}));
// The face the browser draws the marked element's text in, of those it has.
await session.send('DOM.enable');
await session.send('CSS.enable');
await tab.exposeFunction('znkDrawnFace', async () => {
  const document = await session.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await session.send('DOM.querySelector',
    { nodeId: document.root.nodeId, selector: '[data-znk-probe]' });
  if (!nodeId) return '';
  const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
  fonts.sort((a, b) => b.glyphCount - a.glyphCount);
  return fonts.length ? fonts[0].familyName : '';
});
await tab.exposeFunction('znkDone', (status) => finish(status));
await tab.goto(`${origin}/`);
const status = await finished;
await stop(status);

// The site's start-up beside a bare page with the same tabs and picture, in
// Debian's headless Chromium: from the navigation's start to the first
// drawn digit (the first canvas with a pixel on it), each page loaded afresh
// (no cache, no service worker yet) from 127.0.0.1, the median of the runs.
// With a second site folder (a build kept from before a change), that site is
// loaded in turn with the others, for a comparison under the same load.
// For each site, the medians of its steps too: the .wasm fetched, the
// program started (compiled and instantiated), the window built (main
// returned).
// Usage: node startup-bench.mjs SITE_FOLDER [RUNS] [BEFORE_SITE_FOLDER]   (scripts/bench-web.sh)
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const runs = Number(process.argv[3] || 9);
const before = process.argv[4];
const here = dirname(fileURLToPath(import.meta.url));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml' };

// The site at /, the one from before at /before/, the bare page beside the
// site's own files (it loads the site's faces, as the site does), and the
// same page without them (the faces this machine has, as few others do).
const barePage = readFileSync(join(here, 'bare.html'), 'utf8');
const pagesOfOurOwn = {
  '/bare.html': barePage,
  '/bare-system-faces.html': barePage.split('\n').filter((line) => !line.includes('fonts/')).join('\n'),
};
const server = createServer((request, response) => {
  let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (path.endsWith('/')) path += 'index.html';
  let file = join(site, path);
  if (before && path.startsWith('/before/')) file = join(before, path.slice('/before/'.length));
  try {
    const body = pagesOfOurOwn[path] ?? readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = mkdtempSync(join(tmpdir(), 'znakomer-bench-'));
const browser = await puppeteer.launch({ executablePath: process.env.ZNAKOMER_CHROMIUM || '/usr/bin/chromium',
  headless: true, userDataDir: profile, args: ['--no-sandbox', '--disable-gpu'] });

// Watches every frame for the first canvas that shows a pixel, and notes
// when the program starts and when its main returns.
const watch = () => {
  const look = () => {
    const canvas = document.querySelector('canvas');
    if (canvas && canvas.width > 0) {
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 3; i < pixels.length; i += 4)
        if (pixels[i] !== 0) { window.firstDigit = performance.now(); return; }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  window.Module = {
    preRun: [() => { window.started = performance.now(); }],
    postRun: [() => { window.built = performance.now(); }],
  };
};

async function firstDigit(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(watch);
  await page.goto(url);
  await page.waitForFunction(() => window.firstDigit !== undefined, { timeout: 30000 });
  const times = await page.evaluate(() => {
    const wasm = performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.wasm'));
    return { digit: window.firstDigit, fetched: wasm.length ? wasm[0].responseEnd : undefined,
             started: window.started, built: window.built, wasmFetches: wasm.length };
  });
  await context.close();
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pages = [{ name: 'bare page', url: '/bare.html' },
               { name: 'bare page with the system\'s faces', url: '/bare-system-faces.html' }];
if (before) pages.push({ name: 'Znakomer before', url: '/before/' });
pages.push({ name: before ? 'Znakomer now' : 'Znakomer', url: '/' });
for (const page of pages) page.times = [];
for (let run = 0; run < runs; ++run)
  for (const page of pages) page.times.push(await firstDigit(origin + page.url));
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });

const digit = (page) => median(page.times.map((t) => t.digit));
const [bare, system] = [digit(pages[0]), digit(pages[1])];
const figures = pages.slice(2).map((page) => `${page.name} ${digit(page).toFixed(1)} ms ` +
  `(${(digit(page) / bare).toFixed(2)}x, ${(digit(page) / system).toFixed(2)}x the bare page with the system's faces)`);
console.log(`first drawn digit, median of ${runs}: bare page ${bare.toFixed(1)} ms ` +
            `(with the system's faces, loading none: ${system.toFixed(1)} ms), ${figures.join(', ')}`);
for (const page of pages.slice(2)) {
  const step = (key) => median(page.times.map((t) => t[key])).toFixed(0);
  const twice = page.times.some((t) => t.wasmFetches !== 1) ? ' (the .wasm fetched more than once!)' : '';
  console.log(`  ${page.name}: .wasm fetched ${step('fetched')} ms, program started ${step('started')} ms, ` +
              `window built ${step('built')} ms, digit drawn ${step('digit')} ms${twice}`);
}

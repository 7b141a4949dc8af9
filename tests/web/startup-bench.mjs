// The site's start-up beside a bare page with the same tabs and picture, in
// Debian's headless Chromium: from the navigation's start to the first
// drawn digit (the first canvas with a pixel on it), each page loaded afresh
// (no cache, no service worker) from 127.0.0.1, the median of the runs.
// Usage: node startup-bench.mjs SITE_FOLDER [RUNS]   (scripts/bench-web.sh)
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const runs = Number(process.argv[3] || 9);
const here = dirname(fileURLToPath(import.meta.url));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.svg': 'image/svg+xml' };

const server = createServer((request, response) => {
  let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (path.endsWith('/')) path += 'index.html';
  const file = path === '/bare.html' ? join(here, 'bare.html') : join(site, path);
  try {
    const body = readFileSync(file);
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

// Watches every frame for the first canvas that shows a pixel.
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
};

async function firstDigit(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(watch);
  await page.goto(url);
  await page.waitForFunction(() => window.firstDigit !== undefined, { timeout: 30000 });
  const ms = await page.evaluate(() => window.firstDigit);
  await context.close();
  return ms;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const bare = [], program = [];
for (let run = 0; run < runs; ++run) {
  bare.push(await firstDigit(`${origin}/bare.html`));
  program.push(await firstDigit(`${origin}/`));
}
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
const b = median(bare), p = median(program);
console.log(`first drawn digit, median of ${runs}: bare page ${b.toFixed(1)} ms, Znakomer ${p.toFixed(1)} ms (${(p / b).toFixed(2)}x)`);

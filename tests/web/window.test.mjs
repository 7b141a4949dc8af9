// The site in Debian's headless Chromium, served from 127.0.0.1 and driven
// with the DevTools protocol's trusted input (puppeteer-core), as a user's
// hand drives it: what the window shows after clicks, typing and keys.
// Usage: node --test window.test.mjs   (ZNAKOMER_SITE: the site's folder)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.env.ZNAKOMER_SITE;
const chromium = process.env.ZNAKOMER_CHROMIUM || '/usr/bin/chromium';
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.ttf': 'font/ttf',
};

let server, browser, page, profile;

// A page of the site at a device pixel ratio, the window shown and active.
async function open(scale) {
  const opened = await browser.newPage();
  await opened.setViewport({ width: 600, height: 400, deviceScaleFactor: scale });
  await opened.goto(`http://127.0.0.1:${server.address().port}/`);
  await opened.waitForSelector('.znk-form:not([hidden]) .znk-tab');
  // The first activation (the program's first refresh) follows the showing.
  await opened.waitForFunction(() => document.activeElement !== document.body);
  return opened;
}

before(async () => {
  assert.ok(site, 'ZNAKOMER_SITE names the site folder');
  server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    try {
      const body = readFileSync(join(site, path.endsWith('/') ? path + 'index.html' : path));
      response.writeHead(200, { 'Content-Type': types[extname(path)] || 'text/html' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  profile = mkdtempSync(join(tmpdir(), 'znakomer-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=600,400'],
  });
  page = await open(1);
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// The elements of the page shown now, in document order.
const shown = (selector) => page.$$eval(`.znk-sheet:not([hidden]) ${selector}`,
  (all) => all.map((el) => ({ value: el.value ?? '', text: el.textContent })));

async function turnTo(caption) {
  const tabs = await page.$$('.znk-tab');
  for (const tab of tabs)
    if ((await tab.evaluate((el) => el.textContent.trim())) === caption) {
      await tab.click();
      await page.waitForFunction((c) =>
        document.querySelector('.znk-tab-current')?.textContent.trim() === c, {}, caption);
      return;
    }
  assert.fail(`no tab ${caption}`);
}

async function selectAllIn(field) {
  await field.click();
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
}

// Waits for the refresh (100 ms) to show what the input changed.
const refreshed = (check) => page.waitForFunction(check, { timeout: 3000 });

describe('the window in the browser', () => {
  test('shows the four pages on their tabs, the first one open', async () => {
    const tabs = await page.$$eval('.znk-tab', (all) => all.map((el) => el.textContent.trim()));
    assert.deepEqual(tabs, ['Семисегментный индикатор', 'ЖК (HD44780) индикатор', 'Справка',
      'Свои символы']);
    const size = await page.$eval('.znk-form', (el) => [el.clientWidth, el.clientHeight]);
    assert.deepEqual(size, [425, 225]);
  });

  test('a click on segment a lights it and gives its port bit, 0', async () => {
    await turnTo('Семисегментный индикатор');
    const digit = await page.$('.znk-sheet:not([hidden]) canvas');
    const box = await digit.boundingBox();
    await page.mouse.click(box.x + 53, box.y + 20);
    await refreshed(() => [...document.querySelectorAll('.znk-sheet:not([hidden]) input[aria-readonly]')]
      .map((el) => el.value).join() === '00000001,11111110');
    // A lit segment is RGB(0, 180, 0).
    const lit = await digit.evaluate((canvas) =>
      [...canvas.getContext('2d').getImageData(53, 20, 1, 1).data].slice(0, 3));
    assert.deepEqual(lit, [0, 180, 0]);
    await page.mouse.click(box.x + 53, box.y + 20);
    await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) input[aria-readonly]')
      .value === '00000000');
  });

  test('a port bit typed into a selector completes to its item and rewires the segment',
    async () => {
      await turnTo('Семисегментный индикатор');
      // The selector under the point, the last of the eight, holds its bit 7.
      const selector = (await page.$$('.znk-sheet:not([hidden]) .znk-combo input'))[7];
      assert.equal(await selector.evaluate((el) => el.value), '7');
      await selectAllIn(selector);
      await page.keyboard.type('3');
      assert.equal(await selector.evaluate((el) => el.value), '3');
      // Bit 3 is segment d's too, but the point's slot, the higher, decides it.
      const digit = await page.$('.znk-sheet:not([hidden]) canvas');
      const box = await digit.boundingBox();
      await page.mouse.click(box.x + 116, box.y + 180);
      await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) input[aria-readonly]')
        .value === '00001000');
      await page.mouse.click(box.x + 116, box.y + 180);
      await selectAllIn(selector);
      await page.keyboard.type('7');
      await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) input[aria-readonly]')
        .value === '00000000');
    });

  test('the number-system choices lie inside their group\'s frame, below its caption',
    async () => {
      await turnTo('Семисегментный индикатор');
      const boxes = await page.$eval('.znk-sheet:not([hidden]) .znk-group', (group) => {
        const box = (el) => {
          const r = el.getBoundingClientRect();
          return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
        };
        return { group: box(group), caption: box(group.querySelector('legend')),
          choices: [...group.querySelectorAll('.znk-radio')].map(box) };
      });
      assert.equal(boxes.choices.length, 3);
      for (const choice of boxes.choices) {
        assert.ok(choice.top >= boxes.caption.bottom, JSON.stringify(boxes));
        assert.ok(choice.bottom <= boxes.group.bottom, JSON.stringify(boxes));
        assert.ok(choice.left >= boxes.group.left && choice.right <= boxes.group.right,
          JSON.stringify(boxes));
      }
    });

  test('the arrow keys move the number-system choice round, and the outputs follow it',
    async () => {
      await turnTo('Семисегментный индикатор');
      const radios = await page.$$('.znk-sheet:not([hidden]) input[type=radio]');
      await radios[0].click();
      // Up from the first choice goes round to the last: hexadecimal.
      await page.keyboard.press('ArrowUp');
      assert.deepEqual(await page.$$eval('.znk-sheet:not([hidden]) input[type=radio]',
        (all) => all.map((el) => el.checked)), [false, false, true]);
      assert.ok(await radios[2].evaluate((el) => el === document.activeElement));
      await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) input[aria-readonly]')
        .value === '0x00');
      await page.keyboard.press('ArrowDown');
      await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) input[aria-readonly]')
        .value === '00000000');
    });

  test("Tab walks the window's own Tab order round, not out of the page", async () => {
    await turnTo('Семисегментный индикатор');
    const focused = () => page.evaluate(() => {
      const el = document.activeElement;
      if (el.classList.contains('znk-tabs')) return 'tabs';
      if (el.type === 'radio') return `radio ${el.checked}`;
      const fields = [...document.querySelectorAll('.znk-sheet:not([hidden]) input[aria-readonly]')];
      return fields.includes(el) ? `output ${fields.indexOf(el)}` : el.tagName;
    });
    // A press on a tab leaves the focus on the tabs; the stop before them is
    // the page's last, the anode's output, and the one after them the chosen
    // number system.
    assert.equal(await focused(), 'tabs');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(), 'output 1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'tabs');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'radio true');
  });

  test('F2 opens the display window, a dialog over the page, and its button closes it',
    async () => {
      await page.keyboard.press('F2');
      await page.waitForFunction(() => document.querySelectorAll('.znk-form:not([hidden])')
        .length === 2);
      assert.equal(await page.$eval('.znk-dialog:not([hidden]) .znk-title',
        (el) => el.textContent), 'Дисплей');
      await page.click('.znk-dialog .znk-close');
      await page.waitForFunction(() => document.querySelectorAll('.znk-form:not([hidden])')
        .length === 1);
    });

  test('the LCD entry gives the codes of what is typed, and refuses what the display lacks',
    async () => {
      await turnTo('ЖК (HD44780) индикатор');
      const entry = (await page.$$('.znk-sheet:not([hidden]) input.znk-edit:not([aria-readonly])'))[0];
      await entry.click();
      await page.keyboard.type('Привет');
      await refreshed(() => document.querySelector('.znk-sheet:not([hidden]) textarea').value
        .replace(/\s+/g, ' ').trim() === '0xA8(П) 0x70(р) 0xB8(и) 0xB3(в) 0x65(е) 0xBF(т)');
      await page.keyboard.type('°');
      assert.equal(await entry.evaluate((el) => el.value), 'Привет');
      assert.equal(await page.$eval('#znk-notice', (el) => el.textContent),
        '° не отображается этим индикатором');
      // The line holds 8 characters: a paste of more keeps what fits.
      await page.keyboard.type('abcd');
      assert.equal(await entry.evaluate((el) => el.value), 'Приветab');
    });
});

describe('the start', () => {
  test("shows the digit's outline in the window's first frame, the program's code fetched once",
    async () => {
      const fresh = await browser.newPage();
      // Each frame, before it is drawn: whether the window shows in it, and
      // then the first picture's pixel at the corner of segment a's outline.
      await fresh.evaluateOnNewDocument(() => {
        const look = () => {
          if (document.querySelector('.znk-form:not([hidden])')) {
            const canvas = document.querySelector('.znk-form:not([hidden]) canvas');
            window.firstFrame = canvas && canvas.width > 0
              ? [...canvas.getContext('2d').getImageData(26, 12, 1, 1).data] : [];
            return;
          }
          requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      await fresh.goto(`http://127.0.0.1:${server.address().port}/`);
      await fresh.waitForFunction(() => window.firstFrame !== undefined);
      assert.deepEqual(await fresh.evaluate(() => window.firstFrame), [0, 0, 0, 255]);
      const fetched = await fresh.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => entry.name.endsWith('/znakomer.wasm')).length);
      assert.equal(fetched, 1);
      await fresh.close();
    });
});

describe('a paste into the LCD entry', () => {
  test('keeps what the display shows, a line break as a space, and Ctrl+Z takes it back whole',
    async () => {
      const origin = new URL(page.url()).origin;
      await browser.defaultBrowserContext().overridePermissions(origin,
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await turnTo('ЖК (HD44780) индикатор');
      const entry = (await page.$$('.znk-sheet:not([hidden]) input.znk-edit:not([aria-readonly])'))[0];
      await entry.click();
      await entry.evaluate((el) => { el.select(); });
      await page.keyboard.press('Delete');
      await page.evaluate(() => navigator.clipboard.writeText('Пр°и\r\nвет'));
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV', { commands: ['paste'] });
      await page.keyboard.up('Control');
      assert.equal(await entry.evaluate((el) => el.value), 'При вет');
      assert.equal(await page.$eval('#znk-notice', (el) => el.textContent),
        '° не отображается этим индикатором');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyZ', { commands: ['undo'] });
      await page.keyboard.up('Control');
      assert.equal(await entry.evaluate((el) => el.value), '');
    });
});

describe('the digit at a device pixel ratio of 2', () => {
  test('is drawn 2 device pixels to a picture pixel, and a click finds the pixel under it',
    async () => {
      const dense = await open(2);
      const digit = await dense.$('.znk-sheet:not([hidden]) canvas');
      const pixel = (x, y) => digit.evaluate((canvas, x, y) =>
        [...canvas.getContext('2d').getImageData(x, y, 1, 1).data].slice(0, 3), x, y);
      assert.deepEqual(await digit.evaluate((c) => [c.width, c.height]), [258, 386]);
      const box = await digit.boundingBox();
      // Segment a spans picture pixels 26 to 80 across: its left outline is
      // device pixels 52 and 53, its inside from 54 on.
      await dense.mouse.click(box.x + 27.25, box.y + 20);
      await dense.waitForFunction(() => document.querySelector(
        '.znk-sheet:not([hidden]) input[aria-readonly]').value === '00000001');
      assert.deepEqual(await pixel(53, 40), [0, 0, 0]);
      assert.deepEqual(await pixel(54, 40), [0, 180, 0]);
      // On the outline itself a click lights nothing.
      await dense.mouse.click(box.x + 26.25, box.y + 20);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await dense.$eval('.znk-sheet:not([hidden]) input[aria-readonly]', (el) => el.value),
        '00000001');
      // Back at a ratio of 1, the digit is drawn anew at one device pixel a picture pixel.
      await dense.setViewport({ width: 600, height: 400, deviceScaleFactor: 1 });
      await dense.waitForFunction(() =>
        document.querySelector('.znk-sheet:not([hidden]) canvas').width === 129);
      assert.deepEqual(await digit.evaluate((c) => [c.width, c.height]), [129, 193]);
      assert.deepEqual(await pixel(27, 20), [0, 180, 0]);
      await dense.close();
    });
});

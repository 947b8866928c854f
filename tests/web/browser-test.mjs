// The browser build in a real browser: headless Chromium loads the page from a server of
// this test's own on 127.0.0.1 and plays as a player would. It checks that the accelerated
// renderer draws, that frames keep coming, that the arrow keys and a touch on the stick
// move the tank, that the progress the game stores survives a reload, that a phone held
// upright is asked to turn, and that the page logs no error.
//
// Usage: node tests/web/browser-test.mjs PAGE_FOLDER [SHOT_FOLDER]
// (CHROMIUM names the browser, else `chromium` on PATH; SHOT_FOLDER gets screenshots.)
// Exits 0 when every check passed, 1 when one failed, 3 when no browser could be started.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {launch} from './chromium.mjs';
import {serveFolder} from './serve.mjs';

const [pageFolder, shotFolder] = process.argv.slice(2);
if (!pageFolder || !fs.existsSync(path.join(pageFolder, 'brickfire.wasm'))) {
  console.error(`browser test: no web build in "${pageFolder}" (scripts/web --build makes it)`);
  process.exit(2);
}

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'});
    if (found.status === 0) return found.stdout.trim();
  }
  return null;
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function waitFor(what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s`);
    await sleep(100);
  }
}

// The game as it stands: the --report object, read through the page.
async function report(page) {
  const json = await page.evaluate(() =>
      window.Module && Module._brickfire_report ? Module.UTF8ToString(Module._brickfire_report()) : '{}');
  return JSON.parse(json);
}

// The player's tank covers four cells of code 4 in the level grid (row 0 at the bottom).
function tankCell(r) {
  if (!r.map) return null;
  for (let row = 0; row < r.map.length; ++row) {
    const col = r.map[row].indexOf(4);
    if (col >= 0) return {row, col};
  }
  return null;
}

// Logs every error of the page: console errors, uncaught exceptions, failed requests.
function watchErrors(page, errors) {
  page.onConsole(m => {
    if (m.type === 'error') errors.push(m.text);
  });
  page.onPageError(e => errors.push(e));
  // A request cancelled (by a reload, or by the browser once the page has read it) is no
  // failure; one that could not be answered is.
  page.onRequestFailed(r => {
    if (r.errorText !== 'net::ERR_ABORTED') errors.push(`request failed: ${r.url} ${r.errorText}`);
  });
  page.onResponse(r => {
    if (r.status >= 400) errors.push(`${r.status} for ${r.url}`);
  });
}

async function openGame(browser, url, viewport, errors) {
  const page = await browser.newPage();
  const log = [];
  page.onConsole(m => log.push(m.text));
  page.requested = [];
  page.onRequest(r => page.requested.push(new URL(r.url).pathname));
  watchErrors(page, errors);
  await page.enable();
  await page.setViewport(viewport);
  await page.goto(url);
  await waitFor('the first frames', () => page.evaluate(() => (window.Module?.frames || 0) > 5), 60);
  return {page, log};
}

async function holdKey(page, key, ms) {
  await page.keyDown(key);
  await sleep(ms);
  await page.keyUp(key);
}

// The stick lies in the picture's bottom-left corner, its middle a quarter of the picture's
// height in from the left and from the bottom (the page starts the picture at the window's
// shape, so the picture fills the canvas); a finger above or below the middle steers up or
// down.
async function holdStick(page, towards, ms) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  });
  const x = box.x + box.h / 4;
  const y = box.y + (box.h * 3) / 4 + (towards === 'up' ? -box.h / 8 : box.h / 8);
  await page.touchStart(x, y);
  await sleep(ms);
  await page.touchEnd();
}

async function shoot(page, name) {
  if (shotFolder) fs.writeFileSync(path.join(shotFolder, name), await page.screenshot());
}

const chineseFont = '/fonts/wqy-microhei.ttc';
const consentScene = 0;  // the game's first screen, as the report numbers the scenes

// Level 1 in Chinese, so that its texts (the first-time hint, the tally) need the Chinese font.
async function playLevelOne(browser, base, errors) {
  const url = `${base}/index.html?world=1&level=1&lang=zh&score=25000`;
  const {page, log} = await openGame(browser, url, {width: 1280, height: 720}, errors);
  const renderer = log.find(l => l.includes('renderer'));
  check('the accelerated renderer draws', /drawing with the opengles2 renderer/.test(renderer || ''),
        renderer || 'no renderer named in the log');

  // A stalled loop shows no frames at all; a busy shared machine may show fewer than 60.
  const before = await page.evaluate(() => Module.frames);
  await sleep(2000);
  const after = await page.evaluate(() => Module.frames);
  check('frames keep coming', after - before >= 20, `${(after - before) / 2} frames a second`);

  const start = await waitFor('the player\'s tank', async () => tankCell(await report(page)), 20);
  await sleep(1500);  // the tank appears, shielded, and can then be driven
  await shoot(page, 'desktop-1280x720.png');

  // Level 1's base walls stand just right of the player's start; its left is open.
  await holdKey(page, 'ArrowLeft', 700);
  const afterKeys = tankCell(await report(page));
  check('the arrow keys move the tank', afterKeys && afterKeys.col < start.col,
        `from ${JSON.stringify(start)} to ${JSON.stringify(afterKeys)}`);

  await holdStick(page, 'up', 700);
  const afterTouch = tankCell(await report(page));
  check('a touch on the stick moves the tank', afterTouch && afterTouch.row > afterKeys.row,
        `from ${JSON.stringify(afterKeys)} to ${JSON.stringify(afterTouch)}`);
  await holdStick(page, 'down', 700);

  // Shot down, the base ends the game; the tally stores the record of 25000 at once.
  await holdKey(page, 'ArrowRight', 150);
  const stored = await waitFor('the record stored', async () => {
    await holdKey(page, 'Space', 80);
    const r = await report(page);
    return r.hiScore === 25000 ? r : null;
  }, 40).catch(e => ({error: e.message}));
  check('the tally stores the record', stored.hiScore === 25000,
        stored.error || `outcome ${stored.outcome}`);
  await sleep(1000);  // the browser's storage is written in the background
  await shoot(page, 'tally-zh-1280x720.png');
  check('the Chinese font is fetched for the first Chinese text', page.requested.includes(chineseFont),
        log.find(l => l.includes('wqy')) || 'not requested');

  await page.reload();
  await waitFor('the frames after the reload', () => page.evaluate(() => (window.Module?.frames || 0) > 5), 60);
  const again = await report(page);
  check('the stored record survives a reload', again.hiScore === 25000, `hiScore ${again.hiScore}`);
  await page.close();
}

async function lookAtPhone(browser, base, errors) {
  const phone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
  const {page} = await openGame(browser, `${base}/index.html?lang=en`, phone, errors);
  await sleep(3500);
  await shoot(page, 'phone-844x390.png');
  check('an English page fetches no Chinese font', !page.requested.includes(chineseFont));
  const opened = await report(page);
  check('a page naming no level opens where the app opens, on the consent screen',
        opened.scene === consentScene, `scene ${opened.scene}`);
  const turnHidden = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  await page.setViewport({...phone, width: 390, height: 844});
  await sleep(500);
  await shoot(page, 'phone-upright-390x844.png');
  const turnShown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  check('a phone held upright is asked to turn, and sideways is not', turnHidden && turnShown,
        `sideways hint ${turnHidden ? 'hidden' : 'shown'}, upright ${turnShown ? 'shown' : 'hidden'}`);
  await page.close();
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.error('web-test: SKIPPED: no Chromium here (install Debian\'s chromium, or name one in CHROMIUM)');
    process.exit(3);
  }
  if (shotFolder) fs.mkdirSync(shotFolder, {recursive: true});
  const server = await serveFolder(pageFolder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brickfire-chromium-'));
  // WebGL on SwiftShader; the pages never held back as background ones; no keyring, no sound.
  const args = ['--headless', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic', '--disable-gpu', '--enable-unsafe-swiftshader',
                '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
                '--disable-renderer-backgrounding', '--password-store=basic', '--mute-audio',
                '--hide-scrollbars', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  // A browser that cannot start here is a machine without one, not a fault of the game.
  const browser = await launch(chromium, args).catch(e => {
    console.error(`web-test: SKIPPED: ${chromium} does not start: ${e.message}`);
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
    process.exit(3);
  });
  const errors = [];
  try {
    await playLevelOne(browser, server.url, errors);
    await lookAtPhone(browser, server.url, errors);
  } catch (e) {
    check('the page plays', false, e.message);
  } finally {
    check('the page logs no error', errors.length === 0, errors.slice(0, 5).join(' | '));
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  const passed = results.filter(Boolean).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main();

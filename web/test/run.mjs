// The browser test of the web build. It plays every scripted session of tests/scripts in
// headless Chromium through the page's scripted mode, and the same sessions in the desktop
// program headless; then compares their shots, photos and log lines. It plays the photo
// session once more with real browser taps (mouse and touch) through the page's input, and
// checks the page's own parts: sound unlocked by the first touch, the page hidden and shown,
// Escape, the grown-ups' dialog (digit by digit, and its pause), the photo's download. It prints one line per check, the
// figures, and "N passed, M failed"; the exit code is 1 when anything failed.
//
// Then it checks the published folder (--published, without the test hooks; site.mjs): how it
// is served, the first frame over a slow network, installability, a normal session, the
// phone held sideways, a second visit offline and a new build replacing the cached one. The
// desktop runs and the browser's sessions run side by side, as many as the machine has
// cores for (kSideBySide).
//
//   node run.mjs --web DIR --published DIR --desktop PROGRAM --scripts DIR --out DIR --modules DIR
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync,
         writeFileSync, copyFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';

import { comparePictures, decodePng, readPng } from './png.mjs';
import { serve } from '../tools/serve.mjs';
import { normalSession, offlineAndNewBuild, screenWaitsForItsPack, servingChecks,
         slowNetworkFigure } from './site.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].slice(2)] = process.argv[i + 1];
for (const key of ['web', 'published', 'desktop', 'scripts', 'out', 'modules']) {
  if (!options[key]) {
    console.error('run.mjs: --' + key + ' is missing');
    process.exit(2);
  }
}
const require = createRequire(resolve(options.modules) + '/');
const puppeteer = require('puppeteer-core');

// The pixel bound between the browser's and the desktop's pictures of the same frame. Both
// draw the same draw list with the same shaders through GLES2 (Chromium: ANGLE on
// SwiftShader; the desktop: Mesa's llvmpipe), so geometry and blending agree; what differs
// is the rounding of linearly filtered texels and of blended colours: a level or two per
// channel, up to about 9 along the edges of scaled, filtered sprites, on a few pixels of a
// thousand at most. So: no channel of 99.75% of the pixels off by more than kTolerance,
// and a mean difference per channel below kMeanBound (seen: 0.06 at most, in the spa). A shot of
// another frame, a sprite missing or misplaced, or a wrong colour breaks the bound by far.
const kTolerance = 8;
const kBeyondShareBound = 0.0025;
const kMeanBound = 0.25;
// A guard against a hung page, not a speed goal: on a machine shared with other builds a
// session has been seen to take 134 s (five play side by side, each drawn by SwiftShader);
// the whole run is bounded by scripts/test-web.sh.
const kSessionTimeoutMs = 600000;
const kStep = 60;  // frames per second of the fixed step
// Sessions at once, desktop or browser: each keeps about two cores busy (the browser's page
// and its GPU process; the desktop's program and llvmpipe).
const kSideBySide = Math.max(1, Math.floor(availableParallelism() / 2));

// Runs `work` on each item, at most `limit` at a time; the results in the items' order.
async function inTurns(items, limit, work) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await work(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker));
  return results;
}

const results = [];
const figures = [];
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok' : 'FAIL'} - ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}
function figure(text) {
  figures.push(text);
}

// --- scripts ------------------------------------------------------------------------------
// A script named NAME_WxH.txt is played on a W:H window 1024 pixels high; others on 3:4.
function shapeOf(name) {
  const m = /_(\d+)x(\d+)\.txt$/.exec(name);
  const [w, h] = m ? [Number(m[1]), Number(m[2])] : [3, 4];
  return { width: Math.round((1024 * w) / h), height: 1024 };
}

function parseScript(text) {
  const commands = [];
  for (const raw of text.split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [word, ...args] = line.split(/\s+/);
    commands.push({ word, args });
  }
  return commands;
}

// The log lines both hosts must give alike: the game's own, every audio call, the
// platform's complaints about images, particles and drawing (none, on both), and every
// call to the host by its method's name (what a host then does with it is its own).
const kHostMethods = new Set(['showInterstitial', 'bannerEnabled', 'OpenMoreGame', 'openRateGame',
                              'BackButtonClicked', 'ShareDialog', 'SaveToGallery']);
const kSharedTags = ['[game] ', '[audio] ', '[texture] ', '[png] ', '[particles] ', '[render] '];
function comparableLines(lines) {
  return lines.filter((l) => {
    if (kSharedTags.some((tag) => l.startsWith(tag))) return true;
    if (!l.startsWith('[host] ')) return false;
    return kHostMethods.has(l.slice(7).split(' ')[0]);
  });
}

function firstDifference(a, b) {
  const n = Math.max(a.length, b.length);
  for (let i = 0; i < n; ++i) {
    if (a[i] !== b[i]) return `line ${i + 1}: web "${a[i]}" vs desktop "${b[i]}"`;
  }
  return '';
}

// --- the desktop program ------------------------------------------------------------------
function runDesktop(script, dir) {
  mkdirSync(dir, { recursive: true });
  const copy = join(dir, basename(script));
  copyFileSync(script, copy);
  const { width, height } = shapeOf(basename(script));
  return new Promise((done) => {
    const child = spawn(options.desktop, ['--headless', '--size', `${width}x${height}`, '--log',
                                          '--script', copy, '--writable', join(dir, 'writable')],
                        { env: { ...process.env, HOME: dir, SDL_AUDIODRIVER: 'dummy' } });
    let out = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { out += d; });
    child.on('close', (code) => {
      writeFileSync(join(dir, 'log.txt'), out);
      done({ code, lines: out.split('\n').filter(Boolean) });
    });
  });
}

// --- the browser --------------------------------------------------------------------------
function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const dir of (process.env.PATH || '').split(':')) {
      const path = join(dir, name);
      if (existsSync(path)) return path;
    }
  }
  throw new Error('no chromium on the PATH');
}

async function launchBrowser(profile) {
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--disable-default-apps',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--mute-audio',
    // Nothing but this machine's own server is ever asked for.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                            protocolTimeout: kSessionTimeoutMs });
}

// Runs work(context) with a browser context of its own, which Chromium shows in a window of
// its own. Pages that play side by side need one each: a new tab in a shared window hides
// the tabs before it (document.visibilityState "hidden"), and the game takes that for the
// background, pausing its sound in the middle of a session.
async function inOwnWindow(browser, work) {
  const context = await browser.createBrowserContext();
  try {
    return await work(context);
  } finally {
    await context.close();
  }
}

async function openPage(browser, base, query, shape) {
  const page = await browser.newPage();
  await page.setViewport({ width: shape.width, height: shape.height, deviceScaleFactor: 1,
                           hasTouch: true });
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('[pageerror] ' + e.message));
  // Pages the game opens are recorded, not loaded.
  await page.evaluateOnNewDocument(() => {
    window.open = (url) => { (window.openedPages = window.openedPages || []).push(url); return null; };
  });
  await page.goto(`${base}/${query}`, { waitUntil: 'load' });
  return { page, consoleLines };
}

async function readBack(page, path, to) {
  const base64 = await page.evaluate((p) => makeoverPage.readFile(p), path);
  const bytes = Buffer.from(base64, 'base64');
  if (to) writeFileSync(to, bytes);
  return bytes;
}

async function pageLog(page) {
  return page.evaluate(() => makeoverPage.log.slice());
}

function comparePictureFiles(name, webPath, desktopPath) {
  if (!existsSync(desktopPath)) return check(name, false, 'the desktop program made no ' + desktopPath);
  if (!existsSync(webPath)) return check(name, false, 'the page made no ' + webPath);
  const web = readPng(webPath);
  const desk = readPng(desktopPath);
  const d = comparePictures(web, desk, kTolerance);
  if (!d.sameSize) return check(name, false, d.detail);
  const ok = web.colourType === 2 && d.beyondShare <= kBeyondShareBound && d.mean <= kMeanBound;
  return check(name, ok, `largest ${d.largest}, mean ${d.mean.toFixed(3)}, ` +
               `${(100 * d.beyondShare).toFixed(3)}% of pixels beyond ${kTolerance}` +
               (web.colourType === 2 ? '' : ', not RGB'));
}

// --- scripted sessions --------------------------------------------------------------------
async function scriptedSession(browser, base, script, desktopRun) {
  const name = basename(script, '.txt');
  const shape = shapeOf(basename(script));
  const outDir = join(options.out, 'web', name);
  mkdirSync(outDir, { recursive: true });
  const { page, consoleLines } = await openPage(browser, base,
    `?script=/sessions/${encodeURIComponent(basename(script))}`, shape);
  const started = Date.now();
  try {
    await page.waitForFunction(() => makeoverPage.session !== null,
                               { timeout: kSessionTimeoutMs, polling: 200 });
  } catch (e) {
    writeFileSync(join(outDir, 'console.txt'), consoleLines.join('\n'));
    check(`${name}: the session ends in the browser`, false, String(e));
    await page.close();
    return;
  }
  const seconds = (Date.now() - started) / 1000;
  const session = await page.evaluate(() => makeoverPage.session);
  check(`${name}: the session ends in the browser`, session.exitCode === 0,
        `exit ${session.exitCode} after ${seconds.toFixed(1)} s`);
  const log = await pageLog(page);
  writeFileSync(join(outDir, 'log.txt'), log.join('\n') + '\n');
  writeFileSync(join(outDir, 'console.txt'), consoleLines.join('\n'));
  for (const shot of await page.evaluate(() => makeoverPage.listFiles('/session'))) {
    if (shot.endsWith('.png')) await readBack(page, '/session/' + shot, join(outDir, shot));
  }
  const writable = await page.evaluate(() => makeoverPage.listFiles('/writable'));
  for (const f of writable) await readBack(page, '/writable/' + f, join(outDir, 'writable-' + f));

  const deskDir = join(options.out, 'desktop', name);
  check(`${name}: the desktop program plays it`, desktopRun.code === 0, `exit ${desktopRun.code}`);
  const shots = parseScript(readFileSync(script, 'utf8'))
    .filter((c) => c.word === 'shot').map((c) => c.args[0]);
  for (const shot of shots) {
    comparePictureFiles(`${name}: ${shot} matches the desktop's`, join(outDir, shot), join(deskDir, shot));
  }
  const webLines = comparableLines(log);
  const deskLines = comparableLines(desktopRun.lines);
  const diff = firstDifference(webLines, deskLines);
  check(`${name}: game, audio and host lines as on the desktop`, diff === '' && webLines.length > 0,
        diff || `${webLines.length} lines`);
  const deskWritable = existsSync(join(deskDir, 'writable')) ? readdirSync(join(deskDir, 'writable')) : [];
  for (const f of deskWritable.filter((n) => n.endsWith('.png'))) {
    comparePictureFiles(`${name}: the photo ${f} matches the desktop's`, join(outDir, 'writable-' + f),
                        join(deskDir, 'writable', f));
  }
  await page.close();
}

// --- the photo session with real taps -----------------------------------------------------
// Each tap is a real browser event at the point the script names: touch down, a frame, up,
// a frame, as the script player does; taps alternate between the mouse and a finger.
async function tappedSession(browser, base, script, downloads) {
  const name = basename(script, '.txt');
  const shape = shapeOf(basename(script));
  const outDir = join(options.out, 'tapped', name);
  mkdirSync(outDir, { recursive: true });
  const { page, consoleLines } = await openPage(browser, base, '?stepped', shape);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.waitForFunction(() => makeoverPage.running, { timeout: kSessionTimeoutMs });

  const commands = parseScript(readFileSync(script, 'utf8'));
  let taps = 0;
  let audioBefore = null;
  let audioAfter = null;
  const advance = async (frames, shot) => {
    const ok = await page.evaluate((f, s) => makeoverPage.advance(f, s), frames, shot || '');
    if (!ok) throw new Error('advance failed');
  };
  const shotAfter = (i) => (commands[i + 1] && commands[i + 1].word === 'shot'
    ? '/session/' + commands[i + 1].args[0] : '');
  // A zero wait or a shot after a shot takes no frame: the shot goes with the frame drawn last.
  let pendingShot = '';
  for (let i = 0; i < commands.length; ++i) {
    const { word, args } = commands[i];
    if (word === 'wait') {
      const frames = Math.round(Number(args[0]) * kStep);
      if (frames > 0) await advance(frames, shotAfter(i));
    } else if (word === 'tap') {
      const p = await page.evaluate((x, y) => makeoverPage.toPage(x, y), Number(args[0]), Number(args[1]));
      if (taps === 0) audioBefore = await page.evaluate(() => makeoverPage.audio.report());
      if (taps % 2 === 0) {
        await page.mouse.move(p.x, p.y);
        await page.mouse.down();
        await advance(1);
        await page.mouse.up();
      } else {
        await page.touchscreen.touchStart(p.x, p.y);
        await advance(1);
        await page.touchscreen.touchEnd();
      }
      await advance(1, shotAfter(i));
      if (taps === 0) {
        await page.waitForFunction(() => makeoverPage.audio.report().state === 'running',
                                   { timeout: 5000 }).catch(() => {});
        audioAfter = await page.evaluate(() => makeoverPage.audio.report());
      }
      ++taps;
    } else if (word === 'quit') {
      break;
    } else if (word !== 'shot') {
      throw new Error(`${script}: the tapped session knows no '${word}'`);
    }
  }
  // Headless Chromium lets sound start without a gesture, so what is checked is that the
  // first touch reaches the page's unlock and the sound runs after it.
  check(`${name} tapped: the first touch unlocks the sound, and the music is playing`,
        audioBefore && audioBefore.unlockedBy === null && audioBefore.music !== null &&
        audioAfter && audioAfter.unlockedBy === 'pointerdown' && audioAfter.state === 'running' &&
        audioAfter.music.sounding,
        `${JSON.stringify(audioBefore)} -> ${JSON.stringify(audioAfter)}`);
  const log = await pageLog(page);
  writeFileSync(join(outDir, 'log.txt'), log.join('\n') + '\n');
  writeFileSync(join(outDir, 'console.txt'), consoleLines.join('\n'));
  for (const shot of await page.evaluate(() => makeoverPage.listFiles('/session'))) {
    await readBack(page, '/session/' + shot, join(outDir, shot));
  }
  const deskDir = join(options.out, 'desktop', name);
  for (const c of commands.filter((c) => c.word === 'shot')) {
    comparePictureFiles(`${name} tapped: ${c.args[0]} matches the desktop's`, join(outDir, c.args[0]),
                        join(deskDir, c.args[0]));
  }
  const deskLines = comparableLines(readFileSync(join(deskDir, 'log.txt'), 'utf8').split('\n'));
  const diff = firstDifference(comparableLines(log), deskLines);
  check(`${name} tapped: game, audio and host lines as on the desktop`, diff === '', diff);
  return { page, log };
}

async function checkPhotoOffered(page, log, downloads) {
  const shares = log.filter((l) => l === '[host] ShareDialog Image_Save.png').length;
  check('photo: shared once', shares === 1, `${shares} times`);
  const offered = await page.evaluate(() => makeoverPage.offered.slice());
  const named = offered.length === 1 && /^Makeover-\d{8}-\d{6}-\d+\.png$/.test(offered[0].name);
  check('photo: offered once under a unique name', named, JSON.stringify(offered));
  if (!named) return;
  const file = join(downloads, offered[0].name);
  for (let i = 0; i < 50 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  const kept = await readBack(page, '/photos/' + offered[0].name);
  const written = await readBack(page, '/writable/Image_Save.png');
  const downloaded = existsSync(file) ? readFileSync(file) : null;
  check('photo: downloaded, the same bytes as the photo the game wrote',
        downloaded !== null && downloaded.equals(kept) && kept.equals(written),
        downloaded ? `${downloaded.length} bytes` : 'no file in ' + downloads);
  if (downloaded) {
    const png = decodePng(downloaded);
    check('photo: an RGB picture of the window', png.width === 768 && png.height === 1024 &&
          png.colourType === 2, `${png.width}x${png.height} colour type ${png.colourType}`);
  }
}

// --- the page's own parts on the main menu ------------------------------------------------
async function pageParts(browser, base) {
  const shape = { width: 768, height: 1024 };
  const { page } = await openPage(browser, base, '?stepped', shape);
  await page.waitForFunction(() => makeoverPage.running, { timeout: kSessionTimeoutMs });
  const advance = (frames) => page.evaluate((f) => makeoverPage.advance(f, ''), frames);
  const logFrom = async (from) => (await pageLog(page)).slice(from);
  // The splash, a frame at a time: the images for the screens after it are decoded on the
  // frame thread meanwhile (there are no worker threads in the page).
  const splashFrames = await page.evaluate((n) => {
    const times = [];
    for (let i = 0; i < n; ++i) {
      makeoverPage.advance(1, '');
      times.push(makeoverPage.stepMilliseconds());
    }
    return times;
  }, 8 * kStep);
  const longest = splashFrames.indexOf(Math.max(...splashFrames));
  const sorted = splashFrames.slice().sort((a, b) => a - b);
  figure(`frames of the splash, decoding ahead on the frame thread: median ` +
         `${sorted[sorted.length >> 1].toFixed(2)} ms, longest ${sorted[sorted.length - 1].toFixed(2)} ms ` +
         `(frame ${longest + 1}), frames over 17 ms: ${sorted.filter((t) => t > 17).length} of ${sorted.length}`);
  await advance(6 * kStep);  // the main menu, its buttons up, music playing

  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  let mark = (await pageLog(page)).length;
  await setHidden(true);
  const hiddenLines = await logFrom(mark);
  const musicPaused = await page.evaluate(() => makeoverPage.audio.report().music);
  check('page hidden: the game goes to the background, music and effects pause',
        hiddenLines.includes('[audio] pauseBackgroundMusic') &&
        hiddenLines.includes('[audio] pauseAllEffects') && musicPaused && musicPaused.paused,
        hiddenLines.join(' | '));
  mark = (await pageLog(page)).length;
  await setHidden(false);
  const shownLines = await logFrom(mark);
  check('page shown: the game comes back, music and effects resume',
        shownLines.includes('[audio] resumeBackgroundMusic') &&
        shownLines.includes('[audio] resumeAllEffects') &&
        !(await page.evaluate(() => makeoverPage.audio.report().music.paused)),
        shownLines.join(' | '));

  mark = (await pageLog(page)).length;
  await page.keyboard.press('Escape');
  await advance(2);
  const backLines = await logFrom(mark);
  check('Escape on the main menu: the back call, and the page stays',
        backLines.includes('[host] BackButtonClicked') &&
        (await page.evaluate(() => makeoverPage.running)), backLines.join(' | '));

  // The key press above gave the page its history entry; the browser's back reaches the game.
  mark = (await pageLog(page)).length;
  const address = page.url();
  await page.evaluate(() => new Promise((done) => {
    window.addEventListener('popstate', () => setTimeout(done, 0), { once: true });
    history.back();
  }));
  await advance(2);
  const browserBack = await logFrom(mark);
  check("the browser's back on the main menu: the back call, and the page stays",
        browserBack.includes('[host] BackButtonClicked') && page.url() === address &&
        (await page.evaluate(() => makeoverPage.running)), browserBack.join(' | '));

  figure(`CPU per frame on the main menu: ${await medianStep(page)}`);
  // The page's sound on its own: effects pause and resume apart from the music, keep their
  // ids and loops, a stale id stops nothing, the effects volume is the effects' gain.
  const voices = await page.evaluate(async () => {
    const a = makeoverPage.audio;
    const sound = '/resources/' + makeoverPage.listFiles('/resources').find((n) => n.endsWith('.mp3'));
    await a.decoded(sound);
    a.playEffect(9001, sound, true, 1.5, -0.5, 0.5);
    a.playEffect(9002, sound, true, 1, 0.5, 1);
    await new Promise((done) => setTimeout(done, 0));  // a voice starts once its file is decoded
    const sounding = (id) => !!(a.effects.get(id) && a.effects.get(id).sounding);
    const seen = { started: sounding(9001) && sounding(9002) };
    a.pauseEffects();
    seen.paused = !sounding(9001) && !sounding(9002) && a.music.sounding && a.effectsPaused();
    a.resumeEffects();
    seen.resumed = sounding(9001) && sounding(9002) && !a.effectsPaused();
    a.stopEffect(9001);
    a.stopEffect(12345);
    seen.stoppedOne = !a.effects.has(9001) && sounding(9002);
    a.setEffectsVolume(0.25);
    seen.volume = a.report().effectsVolume;
    a.stopEffect(9002);
    a.setEffectsVolume(1);
    return seen;
  });
  check('sound: effects pause and resume apart from the music, by id, and take the volume',
        voices.started && voices.paused && voices.resumed && voices.stoppedOne &&
        Math.abs(voices.volume - 0.25) < 1e-6, JSON.stringify(voices));

  // Every sound the game has, decoded by the browser as the game would play it.
  const sounds = await page.evaluate(async () => {
    const names = makeoverPage.listFiles('/resources').filter((n) => /\.(mp3|wav)$/.test(n));
    const buffers = await Promise.all(names.map((n) => makeoverPage.audio.decoded('/resources/' + n)));
    return { names, failed: names.filter((n, i) => !buffers[i] || !(buffers[i].duration > 0)) };
  });
  check('sound: the browser decodes every sound file', sounds.names.length > 0 && sounds.failed.length === 0,
        `${sounds.names.length} files, failed: ${sounds.failed.join(', ') || 'none'}`);
  await page.close();
}

// --- the grown-ups' dialog, in a tab of its own ------------------------------------------
// The question the desktop asks: a sum of two three-digit numbers, its digits picked one at
// a time; a wrong digit shuts the gate for 30 s of real time, which this tab waits out
// while the sessions play in the others. Digits are picked with real taps on the buttons.
const kGatePauseMs = 30000;
const kMorePage = 'https://makeover-game.example.org/more-games';
const kRatePage = 'https://makeover-game.example.org/rate';

async function mainMenuPage(browser, base) {
  const { page } = await openPage(browser, base, '?stepped', { width: 768, height: 1024 });
  await page.waitForFunction(() => makeoverPage.running, { timeout: kSessionTimeoutMs });
  await page.evaluate((f) => makeoverPage.advance(f, ''), 14 * kStep);  // splash, then the menu
  return page;
}

async function gateChecks(browser, base) {
  const page = await mainMenuPage(browser, base);
  const advance = (frames) => page.evaluate((f) => makeoverPage.advance(f, ''), frames);
  const mark = async () => (await pageLog(page)).length;
  const hostLines = async (from) => (await pageLog(page)).slice(from).filter((l) => l.startsWith('[host]'));
  const tap = async (x, y) => {
    const p = await page.evaluate((a, b) => makeoverPage.toPage(a, b), x, y);
    await page.touchscreen.tap(p.x, p.y);
    await advance(2);
  };
  const dialog = () => page.evaluate(() => ({
    open: makeoverPage.gate.open,
    digits: !document.getElementById('gate-digits').hidden,
    text: document.getElementById('gate-text').textContent,
  }));
  // The digits of the sum the dialog shows, the last one made wrong when `wrong`.
  const digitsOf = (text, wrong) => {
    const m = /What is (\d+) \+ (\d+)\?/.exec(text);
    if (!m) return [];
    const digits = String(Number(m[1]) + Number(m[2])).split('').map(Number);
    if (wrong) digits[digits.length - 1] = (digits[digits.length - 1] + 1) % 10;
    return digits;
  };
  const pick = async (digit) => {
    await page.click(`#gate-digits button[data-digit="${digit}"]`);
    await advance(1);  // the game goes on while the dialog is up
  };
  const opened = () => page.evaluate(() => (window.openedPages || []).length);

  // Rate: a right first digit asks the second; Escape then closes, opens nothing, costs no
  // pause and is no back key meanwhile.
  let from = await mark();
  await tap(530, 70);
  const asked = await dialog();
  const first = digitsOf(asked.text, false);
  // Sums run from 200 to 1199: three digits or four.
  const count = first.length;
  if (count >= 3) await pick(first[0]);
  const second = await dialog();
  await page.keyboard.press('Escape');
  await advance(2);
  let lines = await hostLines(from);
  check('rate: the dialog asks the sum digit by digit; Escape closes it, opens nothing, is no back key',
        asked.open && asked.digits && count >= 3 && asked.text.includes(`digit 1 of ${count}`) &&
        second.text.includes(`digit 2 of ${count}`) && second.open && !(await dialog()).open &&
        lines.includes(`[host] gate closed: ${kRatePage} not opened`) &&
        !lines.includes('[host] BackButtonClicked') && !lines.some((l) => l.includes('wrong answer')) &&
        (await opened()) === 0, `${JSON.stringify(asked.text)} | ${lines.join(' | ')}`);

  // More games: a wrong last digit closes the dialog, opens nothing and shuts the gate.
  from = await mark();
  await tap(50, 70);
  const question = await dialog();
  await page.screenshot({ path: join(options.out, 'gate.png') });
  for (const d of digitsOf(question.text, true)) await pick(d);
  const wrongAt = Date.now();
  lines = await hostLines(from);
  check('more games: a wrong digit closes the dialog, opens nothing and shuts the gate for 30 s',
        question.open && question.digits && !(await dialog()).open &&
        lines.includes('[host] gate: wrong answer, shut for 30 s') &&
        lines.includes(`[host] gate closed: ${kMorePage} not opened`) && (await opened()) === 0,
        lines.join(' | '));

  // Asked again at once: the dialog says to wait, without digits; nothing opens.
  from = await mark();
  await tap(50, 70);
  const shut = await dialog();
  await page.screenshot({ path: join(options.out, 'gate-shut.png') });
  await page.click('#gate-close');
  await advance(2);
  lines = await hostLines(from);
  check('more games, asked again at once: the dialog says to wait, has no digits, and nothing opens',
        shut.open && !shut.digits && /Ask again in \d+ seconds?\./.test(shut.text) &&
        !(await dialog()).open && lines.some((l) => /gate: shut for \d+ s more/.test(l)) &&
        lines.includes(`[host] gate closed: ${kMorePage} not opened`) && (await opened()) === 0,
        `${JSON.stringify(shut.text)} | ${lines.join(' | ')}`);

  // Once the pause is over, the right digits open the page, and only it.
  await new Promise((r) => setTimeout(r, Math.max(0, wrongAt + kGatePauseMs + 500 - Date.now())));
  from = await mark();
  await tap(50, 70);
  const again = await dialog();
  for (const d of digitsOf(again.text, false)) await pick(d);
  lines = await hostLines(from);
  const pages = await page.evaluate(() => window.openedPages || []);
  check('more games after the pause: the right digits open the page',
        again.open && again.digits && !(await dialog()).open &&
        lines.includes(`[host] opening ${kMorePage}`) && pages.length === 1 && pages[0] === kMorePage,
        `${lines.join(' | ')} | opened ${JSON.stringify(pages)}`);
  await page.close();
}

// The time a frame takes: on the page's thread (the game's update and its draw calls), and
// in all, once SwiftShader in the browser's GPU process has drawn it too (a one-pixel read
// waits for that). Medians of 9 runs of 60 frames.
async function medianStep(page) {
  const runs = await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl');
    const pixel = new Uint8Array(4);
    const sync = () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    const thread = [];
    const whole = [];
    for (let i = 0; i < 9; ++i) {
      sync();
      const start = performance.now();
      makeoverPage.advance(60, '');
      thread.push(makeoverPage.stepMilliseconds());
      sync();
      whole.push((performance.now() - start) / 60);
    }
    const median = (a) => a.sort((x, y) => x - y)[4];
    return { thread: median(thread), whole: median(whole) };
  });
  return `page thread ${runs.thread.toFixed(2)} ms, drawn by SwiftShader too ${runs.whole.toFixed(2)} ms ` +
         '(medians of 9 runs of 60 frames)';
}

async function loadFigures(browser, base) {
  const { page } = await openPage(browser, base, '', { width: 768, height: 1024 });
  await page.waitForFunction(() => makeoverPage.firstFrameMs !== null, { timeout: kSessionTimeoutMs });
  const ms = await page.evaluate(() => makeoverPage.firstFrameMs);
  figure(`load to first frame (headless Chromium, served from 127.0.0.1): ${ms.toFixed(0)} ms`);
  const shot = join(options.out, 'interactive.png');
  await new Promise((r) => setTimeout(r, 1500));
  await page.screenshot({ path: shot });
  await page.close();
  const built = JSON.parse(readFileSync(join(options.published, 'publish.json'), 'utf8'));
  const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
  const sized = (name) => {
    const file = join(options.published, name);
    const br = existsSync(file + '.br') ? `, brotli ${kib(statSync(file + '.br').size)}` : '';
    return `${name.replace(/\.[0-9a-f]{12}\./, '.')} ${kib(statSync(file).size)}${br}`;
  };
  figure(`published: ${Object.values(built.files).map(sized).join('; ')}`);
  figure(`packs: ${built.packs.map((p) => `${p.name} ${sized(p.file)}`).join('; ')}`);
  figure(`images shrunk by zopflipng: ${kib(built.imagesBefore)} -> ${kib(built.imagesAfter)}`);
}

async function noWebGLMessage(base) {
  const profile = mkdtempSync(join(tmpdir(), 'makeover-nogl-'));
  const args = ['--headless=new', '--disable-webgl', '--disable-3d-apis', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  try {
    const page = await browser.newPage();
    await page.goto(`${base}/`, { waitUntil: 'load' });
    const state = await page.evaluate(() => ({
      message: !document.getElementById('no-webgl').hidden,
      loading: !document.getElementById('loading').hidden,
      text: document.getElementById('no-webgl').innerText,
    }));
    check('without WebGL: a clear message instead of the game', state.message && !state.loading,
          state.text.split('\n')[0]);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// --- sessions that cannot start ----------------------------------------------------------
// A script that cannot be fetched and one that cannot be read end the session alike.
async function sessionsThatCannotStart(browser, base) {
  const cases = [
    { what: 'a script that is not there', query: '?script=/fixtures/missing.txt' },
    { what: 'a malformed script', query: '?script=/fixtures/malformed.txt' },
  ];
  for (const c of cases) {
    const { page } = await openPage(browser, base, c.query, { width: 768, height: 1024 });
    await page.waitForFunction(() => makeoverPage.session !== null, { timeout: 60000, polling: 100 })
      .catch(() => {});
    const session = await page.evaluate(() => makeoverPage.session);
    check(`${c.what}: the session ends with exit code 2`, session !== null && session.exitCode === 2,
          JSON.stringify(session));
    await page.close();
  }
}

// --- the published folder -----------------------------------------------------------------
async function publishedChecks(browser) {
  const server = await serve([['/', options.published]]);
  const base = `http://127.0.0.1:${server.address().port}`;
  try {
    await servingChecks(base, options.published, check);
    await slowNetworkFigure(browser, base, figure);
    await normalSession(browser, base, check, options.out);
    await screenWaitsForItsPack(browser, options.published, check);
  } finally {
    server.close();
  }
}

// --- main ---------------------------------------------------------------------------------
// --- shape changes ------------------------------------------------------------------------
// The table every host plays (tests/fixtures/desktop/shape_changes.tsv): the window
// changes shape under the main menu. The screen keeps its shape inside the new canvas:
// the lit part of the canvas has the shape it had, with black bands around it and no
// black column in it, and is the menu as it was, scaled (nothing cut off or stretched);
// the rate button, the right-most, answers a tap where it is drawn.
function shapeChangeTable() {
  const file = join(options.scripts, '..', 'fixtures', 'desktop', 'shape_changes.tsv');
  return readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#'))
    .map((l) => l.split('\t')).map(([name, ...n]) => {
      const [fw, fh, tw, th] = n.map(Number);
      return { name, from: { width: fw, height: fh }, to: { width: tw, height: th } };
    });
}

const lit = (png, x, y) => {
  const i = (y * png.width + x) * png.channels;
  return png.data[i] >= 8 || png.data[i + 1] >= 8 || png.data[i + 2] >= 8;
};

// The smallest box holding every lit pixel.
function litBox(png) {
  let left = png.width, right = -1, top = png.height, bottom = -1;
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      if (!lit(png, x, y)) continue;
      left = Math.min(left, x); right = Math.max(right, x);
      top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  }
  return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

function meanDifference(before, after, box) {
  let sum = 0, n = 0;
  for (let y = 0; y < box.height; y += 2) {
    for (let x = 0; x < box.width; x += 2) {
      const i = ((box.y + y) * after.width + box.x + x) * after.channels;
      const bx = Math.floor((x * before.width) / box.width);
      const by = Math.floor((y * before.height) / box.height);
      const j = (by * before.width + bx) * before.channels;
      for (let c = 0; c < 3; ++c) { sum += Math.abs(after.data[i + c] - before.data[j + c]); ++n; }
    }
  }
  return sum / n;
}

async function shapeChanges(browser, base) {
  for (const c of shapeChangeTable()) {
    const { page } = await openPage(browser, base, '?stepped', c.from);
    await page.waitForFunction(() => makeoverPage.running, { timeout: kSessionTimeoutMs });
    const advance = (frames, shot) => page.evaluate((f, s) => makeoverPage.advance(f, s), frames, shot || '');
    await advance(14 * kStep, '/session/before.png');
    await page.setViewport({ width: c.to.width, height: c.to.height, deviceScaleFactor: 1, hasTouch: true });
    await page.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h,
                               {}, c.to.width, c.to.height);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await advance(kStep, '/session/after.png');
    const outDir = join(options.out, 'shapes', c.name.replace(/[^a-z0-9]+/gi, '-'));
    mkdirSync(outDir, { recursive: true });
    const before = decodePng(await readBack(page, '/session/before.png', join(outDir, 'before.png')));
    const after = decodePng(await readBack(page, '/session/after.png', join(outDir, 'after.png')));
    const box = litBox(after);
    let blackColumns = 0;
    for (let x = box.x; x < box.x + box.width; ++x) {
      let any = false;
      for (let y = box.y; y < box.y + box.height && !any; y += 4) any = lit(after, x, y);
      if (!any) ++blackColumns;
    }
    const shapeBefore = before.width / before.height;
    const shapeAfter = box.width / box.height;
    const fills = box.width >= after.width - 1 || box.height >= after.height - 1;
    const centred = Math.abs(box.x - (after.width - box.x - box.width)) <= 1 &&
                    Math.abs(box.y - (after.height - box.y - box.height)) <= 1;
    const difference = meanDifference(before, after, box);
    check(`shape change ${c.name}: the screen keeps its shape, whole, centred, with no black column`,
          blackColumns === 0 && Math.abs(shapeAfter / shapeBefore - 1) < 0.01 && fills && centred &&
          difference < 12,
          `canvas ${after.width}x${after.height}, lit ${box.width}x${box.height} at ${box.x},${box.y}` +
          ` (before ${before.width}x${before.height}), ${blackColumns} black columns, mean difference ${difference.toFixed(2)}`);
    figure(`shape change ${c.name}: canvas ${after.width}x${after.height}, screen drawn ${box.width}x${box.height}` +
           ` at ${box.x},${box.y}, mean difference ${difference.toFixed(2)}`);
    const from = (await pageLog(page)).length;
    const p = await page.evaluate((x, y) => makeoverPage.toPage(x, y), 530, 70);
    await page.touchscreen.tap(p.x, p.y);
    await advance(2);
    const lines = (await pageLog(page)).slice(from);
    check(`shape change ${c.name}: the right-most button answers a tap where it is drawn`,
          lines.includes('[host] openRateGame'), lines.join(' | '));
    await page.close();
  }
}

async function main() {
  rmSync(options.out, { recursive: true, force: true });
  mkdirSync(options.out, { recursive: true });
  const scripts = readdirSync(options.scripts).filter((f) => f.endsWith('.txt')).sort()
    .map((f) => join(options.scripts, f));
  if (scripts.length === 0) throw new Error('no sessions in ' + options.scripts);
  figure(`sessions at once: ${kSideBySide}`);
  const desktopRuns = inTurns(scripts, kSideBySide,
                              (s) => runDesktop(s, join(options.out, 'desktop', basename(s, '.txt'))));

  const fixtures = join(options.out, 'fixtures');
  mkdirSync(fixtures, { recursive: true });
  writeFileSync(join(fixtures, 'malformed.txt'), 'wait 1\ntap here there\n');
  const server = await serve([['/', options.web], ['/sessions', options.scripts], ['/fixtures', fixtures]]);
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), 'makeover-chromium-'));
  const downloads = join(resolve(options.out), 'downloads');
  mkdirSync(downloads, { recursive: true });
  const browser = await launchBrowser(profile);
  try {
    await loadFigures(browser, base);
    const runs = await desktopRuns;
    // The sessions play side by side, each in its own tab, and the grown-ups' dialog
    // waits out its pause beside them.
    await Promise.all([inTurns(scripts, kSideBySide,
                               (s, i) => inOwnWindow(browser, (w) => scriptedSession(w, base, s, runs[i]))),
                       inOwnWindow(browser, (w) => gateChecks(w, base))]);
    // Alone: a tab whose window changes size must not share the machine with the
    // sessions' timing.
    await shapeChanges(browser, base);
    const photo = scripts.find((s) => basename(s) === 'photo.txt');
    if (check('the photo session is there to be tapped', !!photo)) {
      const { page, log } = await tappedSession(browser, base, photo, downloads);
      await checkPhotoOffered(page, log, downloads);
      figure(`CPU per frame in the wardrobe (after the photo): ${await medianStep(page)}`);
      await page.close();
    }
    await pageParts(browser, base);
    await sessionsThatCannotStart(browser, base);
    await publishedChecks(browser);
    await offlineAndNewBuild(browser, options.web, options.scripts, check, figure, options.out);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
  try {
    await noWebGLMessage(base);
  } catch (e) {
    check('without WebGL: a clear message instead of the game', false, String(e));
  } finally {
    server.close();
  }
}

try {
  await main();
} catch (e) {
  check('the browser test runs to its end', false, e && e.stack ? e.stack : String(e));
}
for (const f of figures) console.log('figure: ' + f);
const failed = results.filter((r) => !r.ok).length;
console.log(`web: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

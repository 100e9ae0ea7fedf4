// The browser test's checks of the published folder as a parent's phone meets it: how it
// is served, the first frame over a slow network, the manifest and installability, a normal
// session without console lines, the picture asking for the phone upright, a second visit
// without a network, and a new build taking the cached one's place.
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';

import { kForGood, kRevalidate, serve } from '../tools/serve.mjs';

// A common slow mobile network: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips.
export const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                              uploadThroughput: 750e3 / 8 };

function get(base, path, headers) {
  return new Promise((done, fail) => {
    const req = request(base + path, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', fail);
    req.end();
  });
}

// The server counts the requests it answers and the bytes of the bodies it sends, so that
// a visit's traffic is known.
export async function countingServer(mounts, port = 0) {
  const server = await serve(mounts, port);
  server.sent = 0;
  server.requests = 0;
  server.on('request', (req, res) => {
    server.requests += 1;
    const write = res.write.bind(res);
    const end = res.end.bind(res);
    res.write = (chunk, ...rest) => { if (chunk) server.sent += chunk.length; return write(chunk, ...rest); };
    res.end = (chunk, ...rest) => {
      if (chunk && typeof chunk !== 'function') server.sent += chunk.length;
      return end(chunk, ...rest);
    };
  });
  return server;
}

// --- how the folder is served -------------------------------------------------------------
export async function servingChecks(base, site, check) {
  const built = JSON.parse(readFileSync(join(site, 'publish.json'), 'utf8'));
  const cases = [
    { what: 'the page, brotli', path: '/', accept: 'gzip, deflate, br', encoding: 'br', cache: kRevalidate },
    { what: 'the page, gzip only', path: '/', accept: 'gzip', encoding: 'gzip', cache: kRevalidate },
    { what: 'the page, nothing accepted', path: '/', accept: '', encoding: undefined, cache: kRevalidate },
    { what: 'the page script, brotli refused', path: '/' + built.files.script, accept: 'br;q=0, gzip', encoding: 'gzip', cache: kForGood },
    { what: 'the service worker', path: '/sw.js', accept: 'br', encoding: 'br', cache: kRevalidate },
    { what: 'the WebAssembly', path: '/' + built.files.wasm, accept: 'br',
      encoding: 'br', cache: kForGood, type: 'application/wasm' },
    { what: 'the splash pack', path: '/' + built.packs[0].file, accept: 'br', encoding: 'any', cache: kForGood },
    { what: 'the manifest', path: '/manifest.webmanifest', accept: 'br', encoding: 'br', cache: kRevalidate,
      type: 'application/manifest+json' },
  ];
  for (const c of cases) {
    const first = await get(base, c.path, { 'accept-encoding': c.accept });
    const again = await get(base, c.path, { 'accept-encoding': c.accept, 'if-none-match': first.headers.etag });
    const encodingOk = c.encoding === 'any' || first.headers['content-encoding'] === c.encoding;
    check(`served as a static host would: ${c.what}`,
          first.status === 200 && encodingOk && first.headers['cache-control'] === c.cache &&
          !!first.headers.etag && !!first.headers['last-modified'] &&
          first.headers.vary === 'Accept-Encoding' && (!c.type || first.headers['content-type'] === c.type) &&
          again.status === 304 && again.body.length === 0,
          `${first.status} ${first.headers['content-encoding'] || 'identity'}, ${first.body.length} bytes, ` +
          `${first.headers['cache-control']}, again ${again.status}`);
  }
  const missing = await get(base, '/favicon.ico', {});
  check('served as a static host would: what is not there is 404', missing.status === 404, `${missing.status}`);
}

// --- a visit measured -----------------------------------------------------------------------
// The bytes each response brought over the network (its headers and its encoded body), by
// CDP: those before the first frame and all of them.
async function measuredVisit(context, base, query, shape, network) {
  const page = await context.newPage();
  await page.setViewport({ ...shape, deviceScaleFactor: 1, hasTouch: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  const lines = [];
  const failures = [];
  page.on('console', (m) => lines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  page.on('requestfailed', (r) => failures.push(r.url()));
  page.on('response', (r) => { if (r.status() >= 400) failures.push(`${r.status()} ${r.url()}`); });
  const bytes = { beforeFirstFrame: 0, all: 0, firstFrameSeen: false };
  cdp.on('Network.loadingFinished', (e) => {
    bytes.all += e.encodedDataLength;
    if (!bytes.firstFrameSeen) bytes.beforeFirstFrame += e.encodedDataLength;
  });
  await page.goto(base + '/' + query, { waitUntil: 'load' });
  return { page, cdp, lines, failures, bytes };
}

const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;

export async function firstFrameOnSlowNetwork(browser, base, shape) {
  const context = await browser.createBrowserContext();
  try {
    const visit = await measuredVisit(context, base, '', shape, kSlowNetwork);
    await visit.page.waitForFunction(() => makeoverPage.firstFrameMs !== null, { timeout: 300000, polling: 50 });
    visit.bytes.firstFrameSeen = true;
    const ms = await visit.page.evaluate(() => makeoverPage.firstFrameMs);
    await visit.page.waitForFunction((n) => makeoverPage.packs.length === n, { timeout: 300000 },
                                     await visit.page.evaluate(() => makeoverPage.packCount));
    const doneMs = await visit.page.evaluate(() => performance.now());
    return { ms, allMs: doneMs, beforeFirstFrame: visit.bytes.beforeFirstFrame, all: visit.bytes.all };
  } finally {
    await context.close();
  }
}

export async function slowNetworkFigure(browser, base, figure) {
  const r = await firstFrameOnSlowNetwork(browser, base, { width: 390, height: 844 });
  figure(`first frame at 1.6 Mbit/s and 150 ms (CDP): ${(r.ms / 1000).toFixed(2)} s after ` +
         `${kib(r.beforeFirstFrame)}; every pack in after ${(r.allMs / 1000).toFixed(1)} s, ${kib(r.all)} in all ` +
         '(bench/web_first_frame.mjs gives the median of 5)');
}

// --- the published page in normal play -------------------------------------------------------
// In the browser's own profile: an incognito one cannot install.
export async function normalSession(browser, base, check, out) {
  const context = browser.defaultBrowserContext();
  {
    // The test build's options on the published page: nothing of them is there.
    const visit = await measuredVisit(context, base, '?script=/sessions/photo.txt&stepped',
                                      { width: 390, height: 844 });
    const { page } = visit;
    await page.waitForFunction(() => makeoverPage.firstFrameMs !== null, { timeout: 300000 });
    await new Promise((r) => setTimeout(r, 2000));
    const state = await page.evaluate(() => ({ advance: typeof makeoverPage.advance,
                                               readFile: typeof makeoverPage.readFile,
                                               session: makeoverPage.session, log: makeoverPage.log.length }));
    check('published page: no test hooks (?script and ?stepped do nothing; no file readers)',
          state.advance === 'undefined' && state.readFile === 'undefined' && state.session === null &&
          state.log > 0, JSON.stringify(state));
    // The splash, then the main menu with its music.
    await page.waitForFunction(() => makeoverPage.log.some((l) => l.startsWith('[audio] playBackgroundMusic')),
                               { timeout: 300000, polling: 200 });
    await page.waitForFunction(() => makeoverPage.packs.length === makeoverPage.packCount, { timeout: 300000 });
    await new Promise((r) => setTimeout(r, 1000));
    await page.screenshot({ path: join(out, 'published-normal.png') });
    check('published page: a normal session gives no console line, no failed request',
          visit.lines.length === 0 && visit.failures.length === 0,
          [...visit.lines, ...visit.failures].slice(0, 6).join(' | ') || 'none');

    const cdp = visit.cdp;
    const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
    const manifest = await cdp.send('Page.getAppManifest');
    const parsed = JSON.parse(manifest.data || '{}');
    const sizes = (parsed.icons || []).map((i) => i.sizes);
    check('published page: installable (no installability error), with its manifest',
          errors.length === 0 && parsed.short_name === 'Makeover' && parsed.orientation === 'portrait' &&
          ['fullscreen', 'standalone'].includes(parsed.display) && sizes.includes('192x192') &&
          sizes.includes('512x512') && !!parsed.theme_color && !!parsed.background_color,
          `errors: ${JSON.stringify(errors)}; ${parsed.name}, ${parsed.display}, icons ${sizes.join(' ')}`);
    const head = await page.evaluate(() => ({
      title: document.title,
      description: document.querySelector('meta[name=description]')?.content || '',
      icon: document.querySelector('link[rel=icon]')?.href || '',
      touchIcon: document.querySelector('link[rel=apple-touch-icon]')?.href || '',
      touchAction: getComputedStyle(document.body).touchAction,
    }));
    // Only WebKit knows the long-press menu's property, so it is read from the style sheet.
    head.callout = await page.evaluate(() => fetch(document.querySelector('link[rel=stylesheet]').href)
      .then((r) => r.text()).then((css) => /-webkit-touch-callout:\s*none/.test(css)));
    check('published page: a title, a description, a favicon and a touch icon; no gestures on the page',
          head.title.length > 'Makeover'.length && head.description.length > 20 && !!head.icon &&
          !!head.touchIcon && head.touchAction === 'none' && head.callout, JSON.stringify(head));

    // Held sideways: the picture, and the game in the background until upright again.
    const mark = (await page.evaluate(() => makeoverPage.log.length));
    // (The touch screen as before: puppeteer reloads the page when that changes.)
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1, hasTouch: true });
    await new Promise((r) => setTimeout(r, 500));
    await page.screenshot({ path: join(out, 'upright.png') });
    const sideways = await page.evaluate((m) => ({
      picture: !document.getElementById('upright').hidden,
      lines: makeoverPage.log.slice(m),
    }), mark);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true });
    await new Promise((r) => setTimeout(r, 500));
    const back = await page.evaluate((m) => ({
      picture: !document.getElementById('upright').hidden,
      lines: makeoverPage.log.slice(m),
    }), mark);
    check('a phone held sideways: a picture asks for it upright, the game pauses, and resumes upright',
          sideways.picture && sideways.lines.includes('[audio] pauseBackgroundMusic') && !back.picture &&
          back.lines.includes('[audio] resumeBackgroundMusic'),
          `${sideways.picture} ${sideways.lines.join(' | ')} -> ${back.picture} ${back.lines.slice(sideways.lines.length).join(' | ')}`);
    await page.close();
  }
}

// --- offline, and a new build -----------------------------------------------------------------
const workerCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('makeover-')));

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
    }
  });
}

// Plays the photo session from the test folder, copied so that a new build can replace it.
export async function offlineAndNewBuild(browser, testSite, scripts, check, figure, tmp) {
  const site = join(tmp, 'site');
  rmSync(site, { recursive: true, force: true });
  cpSync(testSite, site, { recursive: true });
  const mounts = [['/', site], ['/sessions', scripts]];
  let server = await countingServer(mounts);
  const port = server.address().port;
  const base = `http://127.0.0.1:${port}`;
  const context = await browser.createBrowserContext();
  try {
    const first = await measuredVisit(context, base, '?stepped', { width: 768, height: 1024 });
    await first.page.waitForFunction(() => makeoverPage.running, { timeout: 300000 });
    await controlled(first.page);
    // The session's script comes from the network once, as the page would fetch it.
    await first.page.evaluate(() => fetch('/sessions/photo.txt').then((r) => r.text()));
    const kept = await workerCaches(first.page);
    await first.page.close();

    server.sent = 0;
    server.requests = 0;
    const second = await measuredVisit(context, base, '?stepped', { width: 768, height: 1024 });
    await second.page.waitForFunction(() => makeoverPage.running, { timeout: 300000 });
    figure(`second visit: ${server.requests} request(s) to the network, ${server.sent} bytes of bodies ` +
           '(the page revalidated; the rest from the service worker)');
    await second.page.close();

    // No network at all: the page's requests are offline by CDP, and the server is gone
    // for the service worker's own.
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    const offline = await context.newPage();
    await offline.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1 });
    const cdp = await offline.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
                                                          uploadThroughput: -1 });
    await offline.goto(base + '/?script=/sessions/photo.txt', { waitUntil: 'load' });
    await offline.waitForFunction(() => makeoverPage.session !== null, { timeout: 600000, polling: 200 });
    const played = await offline.evaluate(() => ({ session: makeoverPage.session,
                                                   photo: makeoverPage.listFiles('/writable') }));
    check('offline second visit: the photo session plays to its end from the service worker',
          kept.length === 1 && played.session.exitCode === 0 && played.photo.includes('Image_Save.png'),
          `caches ${kept.join(', ')}; exit ${played.session.exitCode}; written ${played.photo.join(', ')}`);
    await offline.close();

    server = await countingServer(mounts, port);
    // A new build: its worker differs, so it installs a cache of its own and drops the old.
    const worker = readFileSync(join(site, 'sw.js'), 'utf8');
    const version = /const kVersion = "([0-9a-f]+)";/.exec(worker)[1];
    writeFileSync(join(site, 'sw.js'), worker.replace(version, 'ffff' + version.slice(4)));
    rmSync(join(site, 'sw.js.br'));
    rmSync(join(site, 'sw.js.gz'));
    const third = await context.newPage();
    await third.goto(base + '/?stepped', { waitUntil: 'load' });
    await third.waitForFunction(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('makeover-'));
      return names.length === 1 && names[0].startsWith('makeover-ffff');
    }, { timeout: 60000, polling: 200 }).catch(() => {});
    const after = await workerCaches(third);
    check('a new build replaces the cached one', after.length === 1 && after[0] !== kept[0] &&
          after[0].startsWith('makeover-ffff'), `${kept.join(', ')} -> ${after.join(', ')}`);
    await third.close();
  } finally {
    await context.close();
    server.close();
  }
}

// --- a screen waits for its pack ------------------------------------------------------------
// A server that sends every pack but the splash's slowly: the splash plays, the menu waits
// for its pack under the waiting dots, and opens (its music starts) once the pack is in.
export async function screenWaitsForItsPack(browser, site, check) {
  const server = await serve([['/', site]], 0, {
    bytesPerSecond: 50000, slowly: (path) => path.endsWith('.pack') && !path.startsWith('/splash.') });
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true });
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    // The menu's music starts as the menu opens.
    const menuOpened = () => makeoverPage.log.some((l) => l.startsWith('[audio] playBackgroundMusic'));
    await page.waitForFunction(() => !document.getElementById('waiting').hidden, { timeout: 120000, polling: 100 });
    const waiting = await page.evaluate(() => ({
      packs: makeoverPage.packs.slice(),
      menu: makeoverPage.log.some((l) => l.startsWith('[audio] playBackgroundMusic')),
    }));
    await page.waitForFunction(menuOpened, { timeout: 120000, polling: 100 });
    const opened = await page.evaluate(() => ({ packs: makeoverPage.packs.slice(),
                                                dots: !document.getElementById('waiting').hidden }));
    check('a screen whose pack is on its way waits under the dots, and opens once it is in',
          !waiting.menu && !waiting.packs.includes('menu') && opened.packs.includes('menu') && !opened.dots,
          `waiting with ${waiting.packs.join(', ')}; opened with ${opened.packs.join(', ')}`);
  } finally {
    await context.close();
    server.close();
  }
}

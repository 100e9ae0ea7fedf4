// The published web game's first frame over a slow mobile network (1.6 Mbit/s down, 150 ms
// round trips, CDP throttling), five fresh visits in headless Chromium: prints each visit's
// time to the first frame, the bytes before it and in all, and their medians.
//   node bench/web_first_frame.mjs [SITE] [MODULES]
// (defaults: build-web/wasm/site and build-web/node, after scripts/web-build.sh)
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { serve } from '../web/tools/serve.mjs';
import { firstFrameOnSlowNetwork } from '../web/test/site.mjs';

const site = process.argv[2] || 'build-web/wasm/site';
const modules = process.argv[3] || 'build-web/node';
const puppeteer = createRequire(resolve(modules) + '/')('puppeteer-core');
const kVisits = 5;

const server = await serve([['/', site]]);
const base = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'makeover-bench-'));
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
              '--disable-background-networking', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
const runs = [];
try {
  for (let i = 0; i < kVisits; ++i) {
    const r = await firstFrameOnSlowNetwork(browser, base, { width: 390, height: 844 });
    runs.push(r);
    console.log(`visit ${i + 1}: first frame ${(r.ms / 1000).toFixed(2)} s after ${(r.beforeFirstFrame / 1024).toFixed(0)} KiB; ` +
                `every pack in after ${(r.allMs / 1000).toFixed(1)} s, ${(r.all / 1024).toFixed(0)} KiB`);
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
const median = (key) => runs.map((r) => r[key]).sort((a, b) => a - b)[kVisits >> 1];
console.log(`median of ${kVisits}: first frame ${(median('ms') / 1000).toFixed(2)} s, ` +
            `${(median('beforeFirstFrame') / 1024).toFixed(0)} KiB before it, every pack in after ` +
            `${(median('allMs') / 1000).toFixed(1)} s, ${(median('all') / 1024).toFixed(0)} KiB in all`);

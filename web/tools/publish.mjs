// Makes the folder a static host publishes: the page, the program and the game's files in
// packs, every file but the page, its service worker and its manifest named by a hash of its
// content (so that a host may let browsers keep them for good), each text file and the
// program beside a brotli (.br) and a gzip (.gz) copy for hosts that send those.
//
//   node publish.mjs --program DIR --page DIR --resources DIR --assets FILE --icons DIR
//                    --cache DIR --out DIR [--test-hooks] [--jobs N]
//
// --program holds makeover.js and makeover.wasm; --page the page's sources (web/page);
// --assets the assets list (file, kind, screen); --icons the page's icons (assetgen --icons);
// --cache keeps the images the lossless step shrank, by the hash of what went in. The page's
// test hooks (between the lines "// test hooks {" and "// } test hooks" of page.js: the
// scripted and stepped modes and the readers of the game's files) stay only with
// --test-hooks.
//
// A pack holds the files of one group of screens, in this form:
//   the 8 bytes "MKPACK1\n"; a 32-bit little-endian length N; N bytes of UTF-8 JSON, an
//   array of {"name", "size"}; then the files' bytes, one after another, in that order.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync,
         writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { basename, extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const kPackMagic = 'MKPACK1\n';

// The packs in the order the player reaches their screens; a file goes with the first
// screen of the assets list that names it. The toolbar is every play scene's, so it comes
// with the sections that open them.
export const kPacks = [
  { name: 'splash', screens: ['splash'] },
  { name: 'menu', screens: ['menu'] },
  { name: 'choose', screens: ['character', 'section', 'toolbar'] },
  { name: 'spa', screens: ['spa'] },
  { name: 'makeup', screens: ['makeup'] },
  { name: 'wardrobe', screens: ['dressup'] },
];

const kTextTypes = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.svg']);
// A compressed copy is kept only when it saves at least this share (PNG and MP3 do not
// compress again; the particle definitions and the pack indexes do a little).
const kWorthCompressing = 0.05;

function parseArgs(argv) {
  const options = { jobs: String(Math.min(4, availableParallelism())) };
  for (let i = 2; i < argv.length; ++i) {
    const key = argv[i].slice(2);
    if (key === 'test-hooks') options[key] = true;
    else options[key] = argv[++i];
  }
  for (const key of ['program', 'page', 'resources', 'assets', 'icons', 'cache', 'out']) {
    if (!options[key]) throw new Error('publish.mjs: --' + key + ' is missing');
  }
  return options;
}

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');
const hashedName = (name, bytes) => {
  const ext = extname(name);
  return `${basename(name, ext)}.${hashOf(bytes).slice(0, 12)}${ext}`;
};

// The pack of every resource: by the assets list, a particle texture with its definition.
export function assignPacks(resources, assetsTsv) {
  const screenPack = new Map();
  kPacks.forEach((p, i) => p.screens.forEach((s) => screenPack.set(s, i)));
  const packOf = new Map();
  for (const line of assetsTsv.split('\n').slice(1)) {
    const [file, , screen] = line.split('\t');
    if (!file || !screenPack.has(screen)) continue;
    const index = screenPack.get(screen);
    if (!packOf.has(file) || packOf.get(file) > index) packOf.set(file, index);
  }
  for (const [file, index] of [...packOf]) {
    if (!file.endsWith('.plist') || !resources.has(file)) continue;
    const texture = /<key>texture(?:FileName)?<\/key>\s*<string>([^<]+)<\/string>/
      .exec(resources.get(file).toString('utf8'));
    if (texture && (!packOf.has(texture[1]) || packOf.get(texture[1]) > index)) {
      packOf.set(texture[1], index);
    }
  }
  const unlisted = [...resources.keys()].filter((f) => !packOf.has(f));
  // Nothing the game has is left behind: what no list names goes with the last pack.
  for (const f of unlisted) packOf.set(f, kPacks.length - 1);
  return { packOf, unlisted };
}

export function writePack(files) {
  const index = Buffer.from(JSON.stringify(files.map(([name, bytes]) => ({ name, size: bytes.length }))));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  return Buffer.concat([Buffer.from(kPackMagic), length, index, ...files.map(([, bytes]) => bytes)]);
}

// The lossless step: zopflipng recompresses each image; a result is kept only if smaller.
function shrinkImage(bytes, cache) {
  const cached = join(cache, hashOf(bytes) + '.png');
  if (existsSync(cached)) return Promise.resolve(readFileSync(cached));
  const input = cached + '.in';
  writeFileSync(input, bytes);
  return new Promise((done, fail) => {
    execFile('zopflipng', ['-q', '-y', input, cached + '.out'], (error) => {
      rmSync(input, { force: true });
      if (error) {
        fail(new Error('zopflipng failed: ' + error.message));
        return;
      }
      const out = readFileSync(cached + '.out');
      rmSync(cached + '.out', { force: true });
      const best = out.length < bytes.length ? out : bytes;
      writeFileSync(cached, best);
      done(best);
    });
  });
}

async function inPool(items, jobs, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      await work(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, jobs) }, worker));
}

function stripTestHooks(text) {
  return text.replace(/^[ \t]*\/\/ test hooks \{[\s\S]*?^[ \t]*\/\/ \} test hooks[^\n]*\n/gm, '');
}

function compressedCopies(dir, name, bytes) {
  const br = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gz = gzipSync(bytes, { level: 9 });
  const text = kTextTypes.has(extname(name));
  if (text || br.length < bytes.length * (1 - kWorthCompressing)) writeFileSync(join(dir, name + '.br'), br);
  if (text || gz.length < bytes.length * (1 - kWorthCompressing)) writeFileSync(join(dir, name + '.gz'), gz);
}

export async function publish(options) {
  const out = options.out;
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  mkdirSync(options.cache, { recursive: true });
  const files = new Map();  // published name -> bytes
  const put = (name, bytes) => { files.set(name, bytes); return name; };
  const putHashed = (name, bytes) => put(hashedName(name, bytes), bytes);

  // The game's files, the images shrunk, in packs.
  const resources = new Map();
  for (const name of readdirSync(options.resources).sort()) {
    // Dot files are the build's stamps; baked images are for readers that load them at
    // memory speed (tools/imagebake), which the browser's build is not: it decodes the PNGs.
    if (name.startsWith('.') || name.endsWith('.baked')) continue;
    resources.set(name, readFileSync(join(options.resources, name)));
  }
  const images = [...resources.keys()].filter((n) => n.endsWith('.png'));
  let imagesBefore = 0;
  let imagesAfter = 0;
  await inPool(images, Number(options.jobs), async (name) => {
    const before = resources.get(name);
    const after = await shrinkImage(before, options.cache);
    imagesBefore += before.length;
    imagesAfter += after.length;
    resources.set(name, after);
  });
  const { packOf, unlisted } = assignPacks(resources, readFileSync(options.assets, 'utf8'));
  if (unlisted.length) console.log(`publish: not in the assets list, in the last pack: ${unlisted.join(', ')}`);
  const packs = kPacks.map((p, i) => {
    const members = [...resources].filter(([name]) => packOf.get(name) === i);
    const bytes = writePack(members);
    return { name: p.name, file: putHashed(p.name + '.pack', bytes), size: bytes.length, files: members.length };
  });

  const program = putHashed('makeover.js', readFileSync(join(options.program, 'makeover.js')));
  const wasm = putHashed('makeover.wasm', readFileSync(join(options.program, 'makeover.wasm')));
  const icons = {};
  for (const name of readdirSync(options.icons).filter((n) => n.endsWith('.png'))) {
    icons[name] = putHashed(name, readFileSync(join(options.icons, name)));
  }
  const build = { program, wasm, packs: packs.map(({ name, file, size }) => ({ name, file, size })) };
  let pageScript = readFileSync(join(options.page, 'page.js'), 'utf8');
  if (!options['test-hooks']) pageScript = stripTestHooks(pageScript);
  pageScript = pageScript.replace('const kBuild = null;', `const kBuild = ${JSON.stringify(build)};`);
  const script = putHashed('page.js', Buffer.from(pageScript));
  const style = putHashed('page.css', readFileSync(join(options.page, 'page.css')));

  const manifest = JSON.parse(readFileSync(join(options.page, 'manifest.webmanifest'), 'utf8'));
  for (const icon of manifest.icons) icon.src = icons[icon.src];
  put('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'));

  let html = readFileSync(join(options.page, 'index.html'), 'utf8');
  const references = { 'page.js': script, 'page.css': style, ...icons };
  html = html.replace(/"(page\.js|page\.css|[\w-]+\.png)"/g, (whole, name) =>
    (references[name] ? `"${references[name]}"` : whole));
  put('index.html', Buffer.from(html));

  // The service worker keeps the whole folder; its version is the folder's content, so
  // that a new build installs a new cache and drops the old one.
  const kept = ['./', ...[...files.keys()].filter((n) => n !== 'index.html')];
  const version = hashOf(Buffer.from([...files].map(([n, b]) => n + hashOf(b)).join('\n'))).slice(0, 16);
  const worker = readFileSync(join(options.page, 'sw.js'), 'utf8')
    .replace('const kVersion = null;', `const kVersion = ${JSON.stringify(version)};`)
    .replace('const kFiles = null;', `const kFiles = ${JSON.stringify(kept)};`);
  put('sw.js', Buffer.from(worker));

  for (const [name, bytes] of files) {
    writeFileSync(join(out, name), bytes);
    compressedCopies(out, name, bytes);
  }
  const summary = { version, imagesBefore, imagesAfter, packs, files: { program, wasm, script, style } };
  writeFileSync(join(out, 'publish.json'), JSON.stringify(summary, null, 2) + '\n');
  return summary;
}

if (process.argv[1] && import.meta.url.endsWith(basename(process.argv[1]))) {
  const s = await publish(parseArgs(process.argv));
  const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
  console.log(`publish: images ${kib(s.imagesBefore)} -> ${kib(s.imagesAfter)} by zopflipng; packs ` +
              s.packs.map((p) => `${p.name} ${kib(p.size)}`).join(', ') + `; build ${s.version}`);
}

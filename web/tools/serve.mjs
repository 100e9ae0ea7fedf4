// A small static file server for the web build, on 127.0.0.1 only, that answers as a
// static host set up for the published folder would (README: "Publishing"):
// - each file with its type (the browser compiles WebAssembly as it arrives only when it
//   is served as application/wasm);
// - the brotli (NAME.br) or gzip (NAME.gz) copy beside a file when the request accepts it,
//   with Content-Encoding and Vary: Accept-Encoding;
// - an ETag and Last-Modified, and 304 to a request that already has the file;
// - files named by their content (NAME.0123456789ab.EXT) cached for good, everything else
//   (the page, its service worker and manifest) revalidated at every use.
// Folders are mounted at URL prefixes. A server made with `bytesPerSecond` sends slowly.
//   node serve.mjs DIR [PORT]         serves DIR at / and prints the address
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};
const kHashedName = /\.[0-9a-f]{12}\.[a-z]+$/;
export const kForGood = 'public, max-age=31536000, immutable';
export const kRevalidate = 'no-cache';

// The encodings a request accepts, by its Accept-Encoding (q=0 refuses one).
function accepted(header) {
  const names = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    if (name && !(q && Number(q[1]) === 0)) names.add(name);
  }
  return names;
}

async function readIfThere(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? { info, body: await readFile(file) } : null;
  } catch {
    return null;
  }
}

// Sends `body` in slices at about `bytesPerSecond`.
function sendSlowly(res, body, bytesPerSecond) {
  const slice = Math.max(1, Math.round(bytesPerSecond / 20));
  let at = 0;
  const next = () => {
    if (at >= body.length) {
      res.end();
      return;
    }
    res.write(body.subarray(at, at + slice));
    at += slice;
    setTimeout(next, 50);
  };
  next();
}

// mounts: [[urlPrefix, dir], ...], longest prefix first. Resolves to the listening server.
export function serve(mounts, port = 0, { bytesPerSecond = 0, slowly = () => true } = {}) {
  const roots = mounts
    .map(([prefix, dir]) => [prefix.endsWith('/') ? prefix : prefix + '/', resolve(dir)])
    .sort((a, b) => b[0].length - a[0].length);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const mount = roots.find(([prefix]) => path.startsWith(prefix));
    const rel = mount ? normalize(path.slice(mount[0].length) || 'index.html') : null;
    let file = mount ? join(mount[1], rel) : null;
    // Nothing outside a mounted folder is served.
    if (!file || (file !== mount[1] && !file.startsWith(mount[1] + sep))) {
      res.writeHead(404).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    } catch {
      res.writeHead(404).end();
      return;
    }
    const plain = await readIfThere(file);
    if (!plain) {
      res.writeHead(404).end();
      return;
    }
    const encodings = accepted(req.headers['accept-encoding']);
    let chosen = { ...plain, encoding: null };
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!encodings.has(encoding)) continue;
      const copy = await readIfThere(file + suffix);
      if (copy) {
        chosen = { ...copy, encoding };
        break;
      }
    }
    // A strong validator of the bytes sent, so that each encoding has its own.
    const etag = '"' + createHash('sha256').update(chosen.body).digest('base64url').slice(0, 22) + '"';
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': kHashedName.test(file) ? kForGood : kRevalidate,
      ETag: etag,
      'Last-Modified': plain.info.mtime.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
    const match = req.headers['if-none-match'];
    if (match && match.split(',').map((t) => t.trim().replace(/^W\//, '')).includes(etag)) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = chosen.body.length;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else if (bytesPerSecond > 0 && slowly(path)) sendSlowly(res, chosen.body, bytesPerSecond);
    else res.end(chosen.body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const dir = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  const server = await serve([['/', dir]], port);
  console.log(`The game is at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops it)`);
}

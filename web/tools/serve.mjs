// A small static file server for the web build, on 127.0.0.1 only. Folders are mounted at
// URL prefixes; the game's files are sent with their proper types (the browser compiles
// WebAssembly as it arrives only when it is served as application/wasm).
//   node serve.mjs DIR [PORT]         serves DIR at / and prints the address
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// mounts: [[urlPrefix, dir], ...], longest prefix first. Resolves to the listening server.
export function serve(mounts, port = 0) {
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
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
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

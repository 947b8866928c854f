// A static server for the web build's folder on 127.0.0.1: the browser test's, and
// `scripts/web`'s when it serves the page (`node tests/web/serve.mjs FOLDER [PORT]`).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
  '.ttc': 'font/collection',
  '.ttf': 'font/ttf',
};

// Resolves with {url, close}. Only files inside `folder` are served; nothing is cached,
// so a rebuilt page is what the browser loads.
export function serveFolder(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stats.size,
        'Cache-Control': 'no-store',
      });
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}`, close: () => server.close()});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  serveFolder(folder, Number(port || 8080)).then(s => {
    console.log(`Brickfire is served at ${s.url}/ (Ctrl+C stops it)`);
  }, e => {
    console.error(`cannot serve on 127.0.0.1:${port || 8080}: ${e.message}`);
    process.exit(1);
  });
}

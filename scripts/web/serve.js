'use strict';
// Serves the web build's folder on 127.0.0.1, sending the stored brotli or gzip copy of a file to browsers that
// take it. Usage: node serve.js DIR [PORT]   (prints the address once it listens); or require it and call serve.
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
};

// Resolves with the listening server once it accepts connections (port 0: any free port).
function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    return;
  }
  const accepted = String(request.headers['accept-encoding'] || '');
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
  let body = file;
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
      headers['Content-Encoding'] = encoding;
      body = file + suffix;
      break;
    }
  }
  headers['Content-Length'] = fs.statSync(body).size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else fs.createReadStream(body).pipe(response);
});
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  serve(process.argv[2] || '.', Number(process.argv[3] || 8080))
    .then((server) => console.log(`Courtcall on http://127.0.0.1:${server.address().port}/`))
    .catch((error) => {
      console.error(`courtcall: cannot serve: ${error.message}`);
      process.exit(1);
    });
}

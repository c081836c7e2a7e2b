'use strict';
// Assembles the served folder from the built game and the page: copies the files, writes the service worker
// with the list of files and a version made of their contents, and stores a brotli and a gzip copy of each
// file the server can send compressed.
// Usage: node site.js BUILT_DIR PAGE_DIR ICON OUT_DIR [SCRIPTS_DIR]
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [built, page, icon, out, scripts] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const copy = (from, name) => fs.copyFileSync(from, path.join(out, name));
for (const name of ['courtcall.js', 'courtcall.wasm', 'courtcall.data']) copy(path.join(built, name), name);
for (const name of ['index.html', 'page.js', 'manifest.webmanifest']) copy(path.join(page, name), name);
copy(icon, 'icon.svg');

const cached = ['index.html', 'page.js', 'manifest.webmanifest', 'icon.svg', 'courtcall.js', 'courtcall.wasm',
  'courtcall.data'];
const hash = crypto.createHash('sha256');
for (const name of cached) hash.update(fs.readFileSync(path.join(out, name)));
const worker = fs.readFileSync(path.join(page, 'sw.js'), 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./'].concat(cached.map((n) => './' + n))));
fs.writeFileSync(path.join(out, 'sw.js'), worker);

if (scripts) {
  fs.mkdirSync(path.join(out, 'scripts'), { recursive: true });
  for (const name of fs.readdirSync(scripts))
    if (name.endsWith('.txt')) fs.copyFileSync(path.join(scripts, name), path.join(out, 'scripts', name));
}

for (const name of cached.concat(['sw.js'])) {
  const file = path.join(out, name);
  const bytes = fs.readFileSync(file);
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
  fs.writeFileSync(file + '.gz', zlib.gzipSync(bytes, { level: 9 }));
}

// What the pages' end-to-end tests share: the site served by Python's http.server on a free port of
// 127.0.0.1, Debian's Chromium started headless through puppeteer-core (no browser of its own), a
// page opened at a query, its canvases read back as pixels, and PNG files read and written with
// node's own zlib.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const puppeteer = require('puppeteer-core');

const site = process.env.VORK_WEB_SITE;
const chromium = process.env.VORK_CHROMIUM || '/usr/bin/chromium';

// Serves `folder` as `./run web` does (tools/serve-web) until stop(); resolves with its base URL once
// the server listens.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '..', '..', 'tools', 'serve-web'), folder],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(output);
      if (match)
        resolve({ url: match[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`http.server ended (${code}) before it listened`)));
  });
}

async function launch() {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'],
  });
}

// The site and a browser, for one test file: `await start()` ... `await stop()`.
async function start() {
  if (!site || !fs.existsSync(path.join(site, 'index.html')))
    throw new Error('VORK_WEB_SITE must name the built site (tools/build-web writes build-web/)');
  const server = await serve(site);
  const browser = await launch();
  return {
    url: server.url,
    browser,
    async stop() {
      await browser.close();
      server.stop();
    },
  };
}

// Opens `page` (index.html, gallery.html) with `query` in a new tab and waits for its first window.
// `setup` ({ scale, beforeLoad }) gives the device pixel ratio and a function run in the page before
// its scripts.
async function open(session, page, query, setup = {}) {
  const tab = await session.browser.newPage();
  await tab.setViewport({ width: 800, height: 600, deviceScaleFactor: setup.scale || 1 });
  if (setup.beforeLoad)
    await tab.evaluateOnNewDocument(setup.beforeLoad);
  const errors = [];
  tab.on('pageerror', (error) => errors.push(String(error)));
  tab.errors = errors;
  await tab.goto(session.url + page + (query ? '?' + query : ''));
  await tab.waitForFunction(() => window.Module && Module.vork && Module.vork.windows
    && Module.vork.windows().some((w) => w.shown), { timeout: 20000 });
  return tab;
}

// Moves the page's virtual clock to `ms` and waits until everything due by then has been presented.
async function advanceTo(tab, ms) {
  await tab.evaluate((time) => Module.vork.advanceTo(time), ms);
  await tab.waitForFunction((time) => Module.vork.settledAt() >= time, { timeout: 20000 }, ms);
}

// The shown windows, each { id, dialog, owner, popup (0 a window, 1 a hint, 2 a menu), cursor (CSS),
// left, top, width, height } in page pixels.
async function windows(tab) {
  return tab.evaluate(() => Module.vork.windows().filter((w) => w.shown).map((w) => {
    const box = w.canvas.getBoundingClientRect();
    return { id: w.id, dialog: w.dialog, owner: w.owner, popup: w.popup, cursor: w.canvas.style.cursor,
      left: box.left, top: box.top, width: box.width, height: box.height, canvasWidth: w.canvas.width,
      canvasHeight: w.canvas.height };
  }));
}

// The pixels of window `id`'s canvas: { width, height, data } (RGBA bytes).
async function canvasPixels(tab, id) {
  const picture = await tab.evaluate((windowId) => {
    const w = Module.vork.windows().find((each) => each.id === windowId);
    const c = w.canvas;
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(text) };
  }, id);
  return { width: picture.width, height: picture.height, data: Buffer.from(picture.data, 'base64') };
}

// PNG, 8-bit RGB or RGBA, not interlaced (what vork-capture and this file write).
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0, height = 0, type = 0;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (type !== 2 && type !== 6))
        throw new Error(`${file}: only 8-bit RGB or RGBA PNGs without interlace are read`);
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = (row[x] + add) & 0xFF;
    }
    for (let x = 0; x < width; ++x) {
      data[(y * width + x) * 4] = row[x * channels];
      data[(y * width + x) * 4 + 1] = row[x * channels + 1];
      data[(y * width + x) * 4 + 2] = row[x * channels + 2];
      data[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    previous = row;
  }
  return { width, height, data };
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k)
      crc = (crc >>> 1) ^ (0xEDB88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function writePng(file, picture) {
  const chunk = (kind, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(kind, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(picture.width, 0);
  header.writeUInt32BE(picture.height, 4);
  header[8] = 8;
  header[9] = 6;
  const raw = Buffer.alloc((picture.width * 4 + 1) * picture.height);
  for (let y = 0; y < picture.height; ++y)
    picture.data.copy(raw, y * (picture.width * 4 + 1) + 1, y * picture.width * 4, (y + 1) * picture.width * 4);
  fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
}

// How many pixels of `a` and `b` differ in their colour (the alpha channel is not looked at),
// leaving out the rectangle `apart` ({ left, top, right, bottom }) when given.
function differingPixels(a, b, apart) {
  if (a.width !== b.width || a.height !== b.height)
    return Infinity;
  let count = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      if (apart && x >= apart.left && x < apart.right && y >= apart.top && y < apart.bottom)
        continue;
      const i = (y * a.width + x) * 4;
      if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2])
        ++count;
    }
  return count;
}

module.exports = { start, open, advanceTo, windows, canvasPixels, readPng, writePng, differingPixels, site };

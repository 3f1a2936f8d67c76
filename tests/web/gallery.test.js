// The gallery's page in Debian's Chromium: its window from Gallery.layout, animated, and each of
// its buttons doing what it says (its caption names the new value; Again starts the single pass anew).
'use strict';

const assert = require('node:assert');
const { test, before, after } = require('node:test');

const h = require('./harness');

let session;
before(async () => { session = await h.start(); });
after(async () => { await session.stop(); });

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function region(picture, r) {
  const rows = [];
  for (let y = r.top; y < r.top + r.height; ++y)
    rows.push(picture.data.subarray((y * picture.width + r.left) * 4, (y * picture.width + r.left + r.width) * 4));
  return Buffer.concat(rows);
}

// The buttons whose caption shows the value they set (examples/banner-gallery/Gallery.layout).
const CaptionButtons = [
  { name: 'ScrollPixels', left: 8, top: 220, width: 148, height: 28 },
  { name: 'ScrollInterval', left: 164, top: 220, width: 148, height: 28 },
  { name: 'StarsCount', left: 482, top: 256, width: 150, height: 30 },
  { name: 'Speed', left: 482, top: 294, width: 150, height: 30 },
  { name: 'Brightness', left: 482, top: 332, width: 150, height: 30 },
  { name: 'loColored', left: 482, top: 370, width: 150, height: 30 },
  { name: 'loMultiplay', left: 482, top: 408, width: 150, height: 30 },
];
const Once = { left: 328, top: 172, width: 216, height: 40 };
const Again = { left: 552, top: 172, width: 80, height: 40 };

test('the gallery\'s window comes from its layout and every button does its part', async () => {
  const tab = await h.open(session, 'gallery.html', '');
  const [w] = await h.windows(tab);
  assert.strictEqual(w.canvasWidth, 640);
  assert.strictEqual(w.canvasHeight, 482);
  for (const button of CaptionButtons) {
    const earlier = region(await h.canvasPixels(tab, w.id), button);
    await tab.mouse.click(w.left + button.left + button.width / 2, w.top + button.top + button.height / 2);
    await pause(150);
    const later = region(await h.canvasPixels(tab, w.id), button);
    assert.ok(!earlier.equals(later), `${button.name}: the caption shows the new value`);
  }
  // The single pass ends with the banner still; Again starts it moving once more.
  let still = false;
  for (let attempt = 0; attempt < 40 && !still; ++attempt) {
    const earlier = region(await h.canvasPixels(tab, w.id), Once);
    await pause(250);
    still = earlier.equals(region(await h.canvasPixels(tab, w.id), Once));
  }
  assert.ok(still, 'the single pass came to its end');
  await tab.mouse.click(w.left + Again.left + Again.width / 2, w.top + Again.top + Again.height / 2);
  const started = region(await h.canvasPixels(tab, w.id), Once);
  let moving = false;
  for (let attempt = 0; attempt < 20 && !moving; ++attempt) {
    await pause(100);
    moving = !started.equals(region(await h.canvasPixels(tab, w.id), Once));
  }
  assert.ok(moving, 'Again starts the pass anew');
  assert.deepStrictEqual(tab.errors, []);
  await tab.close();
});

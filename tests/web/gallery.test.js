// The gallery's page in Debian's Chromium: its window from Gallery.layout, animated, and each of
// its buttons doing what it says (its caption names the new value; Again starts the single pass anew);
// its hints, the starfield's menu and the pointer's shapes as a person meets them.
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

const BannerLeftToRight = { x: 480, y: 38 };
const Stars = { x: 60, y: 300 };
const SpeedButton = { left: 482, top: 294, width: 150, height: 30 };
// The menu's rows are 18 pixels high below a 3-pixel frame.
const MenuFrame = 3;
const MenuRow = 18;

// Pixels of the colour `rgb` (0xRRGGBB) in a picture.
function countColor(picture, rgb) {
  let count = 0;
  for (let i = 0; i < picture.data.length; i += 4)
    count += ((picture.data[i] << 16) | (picture.data[i + 1] << 8) | picture.data[i + 2]) === rgb;
  return count;
}

async function popups(tab, kind) {
  return (await h.windows(tab)).filter((w) => w.popup === kind);
}

async function waitFor(condition, what) {
  for (let attempt = 0; attempt < 50; ++attempt) {
    if (await condition())
      return;
    await pause(100);
  }
  assert.fail(what);
}

test('a hint shows below the pointer after resting on a banner, on the pale colour, and goes after the hide pause', async () => {
  const tab = await h.open(session, 'gallery.html', '');
  const [w] = await h.windows(tab);
  await tab.mouse.move(w.left + 300, w.top + 215);
  await pause(700);
  assert.deepStrictEqual(await popups(tab, 1), [], 'no hint where no control has one');
  await tab.mouse.move(w.left + BannerLeftToRight.x, w.top + BannerLeftToRight.y, { steps: 4 });
  await waitFor(async () => (await popups(tab, 1)).length === 1, 'the banner\'s hint opened');
  const [hint] = await popups(tab, 1);
  assert.ok(hint.top >= w.top + BannerLeftToRight.y + 10 && hint.left >= w.left + BannerLeftToRight.x - 4,
    `the hint at (${hint.left}, ${hint.top}) is at the pointer's lower right`);
  assert.ok(countColor(await h.canvasPixels(tab, hint.id), 0xFFFF80) > 300, 'the hint is drawn on the pale yellow');
  await waitFor(async () => (await popups(tab, 1)).length === 0, 'the hint went after the hide pause');
  assert.deepStrictEqual(tab.errors, []);
  await tab.close();
});

test('the pointer is the hand over a button and the cross over the stars', async () => {
  const tab = await h.open(session, 'gallery.html', '');
  const [w] = await h.windows(tab);
  const cursor = async () => (await h.windows(tab)).find((each) => each.id === w.id).cursor;
  await tab.mouse.move(w.left + SpeedButton.left + 20, w.top + SpeedButton.top + 10);
  await waitFor(async () => (await cursor()) === 'pointer', 'the hand over the Speed button');
  await tab.mouse.move(w.left + Stars.x, w.top + Stars.y);
  await waitFor(async () => (await cursor()) === 'crosshair', 'the cross over the starfield');
  await tab.close();
});

test('the starfield\'s menu opens at the pointer, its sub-menu chooses the speed, Escape closes it', async () => {
  const tab = await h.open(session, 'gallery.html', '');
  const [w] = await h.windows(tab);
  const speedCaption = async () => region(await h.canvasPixels(tab, w.id), SpeedButton);
  const before = await speedCaption();
  await tab.mouse.click(w.left + Stars.x, w.top + Stars.y, { button: 'right' });
  await waitFor(async () => (await popups(tab, 2)).length === 1, 'the menu opened');
  const [menu] = await popups(tab, 2);
  assert.deepStrictEqual([menu.left, menu.top], [w.left + Stars.x, w.top + Stars.y], 'its corner is at the pointer');
  // Onto "Speed": the sub-menu opens at its right; down it to its last item, "Light", and a click.
  const speedRow = menu.top + MenuFrame + MenuRow / 2;
  await tab.mouse.move(menu.left + 30, speedRow, { steps: 3 });
  await waitFor(async () => (await popups(tab, 2)).length === 2, 'the sub-menu opened');
  const sub = (await popups(tab, 2)).find((each) => each.id !== menu.id);
  assert.ok(sub.left >= menu.left + menu.width - 8, 'the sub-menu is at the menu\'s right');
  await tab.mouse.move(sub.left + 20, speedRow, { steps: 3 });
  await tab.mouse.move(sub.left + 20, sub.top + MenuFrame + 5 * MenuRow + MenuRow / 2, { steps: 3 });
  await pause(200);
  await tab.mouse.click(sub.left + 20, sub.top + MenuFrame + 5 * MenuRow + MenuRow / 2);
  await waitFor(async () => (await popups(tab, 2)).length === 0, 'the menus closed after the choice');
  await waitFor(async () => !before.equals(await speedCaption()), 'the Speed button shows the new speed');
  // Opened again, Escape (which goes to the main window's keys) closes it; the gallery goes on.
  await tab.mouse.click(w.left + Stars.x + 40, w.top + Stars.y, { button: 'right' });
  await waitFor(async () => (await popups(tab, 2)).length === 1, 'the menu opened again');
  await tab.keyboard.press('Escape');
  await waitFor(async () => (await popups(tab, 2)).length === 0, 'Escape closed the menu');
  assert.deepStrictEqual(tab.errors, []);
  await tab.close();
});

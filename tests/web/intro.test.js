// The intro's page in Debian's Chromium, as a person meets it: the frames of its virtual clock
// against the golden frames, the real clock's motion, the ways out, the notice boxes, a hidden page.
'use strict';

const assert = require('node:assert');
const path = require('node:path');
const { test, before, after } = require('node:test');

const h = require('./harness');

const golden = path.join(__dirname, '..', 'golden');
const failures = process.env.VORK_WEB_FAILURES || require('node:os').tmpdir();
require('node:fs').mkdirSync(failures, { recursive: true });

// Client areas of the intro's window (app/Form1.layout).
const Sentence = { left: 8, top: 256, right: 425, bottom: 281 }; // Banner2, leftward by 6
const Name = { left: 16, top: 8, right: 417, bottom: 57 };       // Banner1, upward by 4
const Stars = { left: 112, top: 80, right: 312, bottom: 240 };   // LightSpeed1
const Exit = { x: 381, y: 319 };                                 // the centre of BtnExit

let session;
before(async () => { session = await h.start(); });
after(async () => { await session.stop(); });

async function mainWindow(tab) {
  return (await h.windows(tab)).find((w) => !w.owner && !w.dialog);
}

// `apart`: a rectangle left out of the comparison.
async function expectGolden(tab, windowId, name, apart) {
  const actual = await h.canvasPixels(tab, windowId);
  const expected = h.readPng(path.join(golden, name + '.png'));
  const differing = h.differingPixels(actual, expected, apart);
  if (differing !== 0) {
    const file = path.join(failures, `web-${name}.actual.png`);
    h.writePng(file, actual);
    assert.fail(`${differing} pixels differ from ${name}.png (${actual.width} x ${actual.height}); the frame: ${file}`);
  }
}

function pixel(picture, x, y) {
  const i = (y * picture.width + x) * 4;
  return (picture.data[i] << 16) | (picture.data[i + 1] << 8) | picture.data[i + 2];
}

function uniform(picture, r) {
  const first = pixel(picture, r.left, r.top);
  for (let y = r.top; y < r.bottom; ++y)
    for (let x = r.left; x < r.right; ++x)
      if (pixel(picture, x, y) !== first)
        return false;
  return true;
}

// The distance d (1..limit) by which `r` of `before` moved to `later` (up, or left), if any.
function shift(earlier, later, r, vertical, limit) {
  for (let d = 1; d <= limit; ++d) {
    let same = true;
    let compared = 0;
    for (let y = r.top; same && y < r.bottom; ++y)
      for (let x = r.left; x < r.right; ++x) {
        const sx = vertical ? x : x + d;
        const sy = vertical ? y + d : y;
        if (sx >= r.right || sy >= r.bottom)
          continue;
        ++compared;
        if (pixel(later, x, y) !== pixel(earlier, sx, sy)) {
          same = false;
          break;
        }
      }
    if (same && compared > 0)
      return d;
  }
  return null;
}

function changed(earlier, later, r) {
  for (let y = r.top; y < r.bottom; ++y)
    for (let x = r.left; x < r.right; ++x)
      if (pixel(earlier, x, y) !== pixel(later, x, y))
        return true;
  return false;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function clickAt(tab, w, x, y, options) {
  await tab.mouse.click(w.left + x + 0.5, w.top + y + 0.5, options);
}

async function expectEnded(tab) {
  await tab.waitForFunction(() => Module.vork.ended, { timeout: 10000 });
  assert.ok(await tab.$eval('#ended', (e) => !e.hidden), 'the page says that the intro has ended');
  assert.strictEqual((await h.windows(tab)).length, 0, 'no window is left on the page');
}

test('the virtual clock\'s frames equal the golden frames pixel for pixel', async () => {
  const tab = await h.open(session, 'index.html', 'clock=virtual&seed=1997');
  const w = await mainWindow(tab);
  for (const ms of [0, 1500, 3000, 4550]) {
    await h.advanceTo(tab, ms);
    await expectGolden(tab, w.id, `intro-${ms}ms`);
  }
  assert.deepStrictEqual(tab.errors, []);
  await tab.close();
});

test('?QZ shows the notice box before the window, as the golden frame, and Enter closes it', async () => {
  const tab = await h.open(session, 'index.html', 'QZ&clock=virtual&seed=1997');
  let shown = await h.windows(tab);
  assert.strictEqual(shown.length, 1, 'only the box is shown');
  assert.ok(shown[0].dialog);
  await h.advanceTo(tab, 500);
  await expectGolden(tab, shown[0].id, 'notice-500ms');
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => Module.vork.windows().filter((w) => w.shown).every((w) => !w.dialog)
    && Module.vork.windows().some((w) => w.shown), { timeout: 10000 });
  shown = await h.windows(tab);
  assert.strictEqual(shown.length, 1);
  assert.strictEqual(shown[0].canvasWidth, 432, 'the intro\'s window follows the box');
  await tab.close();
});

test('with the real clock both banners move by their steps and the stars move', async () => {
  const tab = await h.open(session, 'index.html', '');
  const w = await mainWindow(tab);
  let sentenceSeen = false, nameSeen = false, starsSeen = false;
  for (let attempt = 0; attempt < 12 && !(sentenceSeen && nameSeen && starsSeen); ++attempt) {
    const earlier = await h.canvasPixels(tab, w.id);
    await pause(250);
    const later = await h.canvasPixels(tab, w.id);
    if (!sentenceSeen && !uniform(earlier, Sentence)) {
      const d = shift(earlier, later, Sentence, false, 120);
      if (d !== null) {
        assert.strictEqual(d % 6, 0, `the sentence moved ${d} pixels`);
        sentenceSeen = true;
      }
    }
    if (!nameSeen && !uniform(earlier, Name) && !uniform(later, Name)) {
      const d = shift(earlier, later, Name, true, 40);
      if (d !== null) {
        assert.strictEqual(d % 4, 0, `the name moved ${d} pixels`);
        nameSeen = true;
      }
    }
    starsSeen = starsSeen || changed(earlier, later, Stars);
  }
  assert.ok(sentenceSeen, 'the sentence moved leftward');
  assert.ok(nameSeen, 'the name moved upward');
  assert.ok(starsSeen, 'the stars moved');
  await tab.close();
});

test('clicking Exit ends the intro, and the page offers to start it again', async () => {
  const tab = await h.open(session, 'index.html', '');
  await clickAt(tab, await mainWindow(tab), Exit.x, Exit.y);
  await expectEnded(tab);
  await tab.click('#again');
  await tab.waitForFunction(() => window.Module && Module.vork && !Module.vork.ended && Module.vork.windows
    && Module.vork.windows().some((w) => w.shown), { timeout: 20000 });
  await tab.close();
});

test('Alt+X ends the intro', async () => {
  const tab = await h.open(session, 'index.html', '');
  await tab.keyboard.down('Alt');
  await tab.keyboard.press('KeyX');
  await tab.keyboard.up('Alt');
  await expectEnded(tab);
  await tab.close();
});

// Records the tones the page plays: [frequency, seconds] each.
function recordTones() {
  window.vorkTones = [];
  const create = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function() {
    const tone = create.call(this);
    const start = tone.start.bind(tone);
    let at = 0;
    tone.start = (when) => { at = when; start(when); };
    const stop = tone.stop.bind(tone);
    tone.stop = (when) => { window.vorkTones.push([tone.frequency.value, Math.round((when - at) * 1000) / 1000]); stop(when); };
    return tone;
  };
}

test('Shift+Ctrl double-click on a banner beeps and shows the notice box while the streaks keep moving', async () => {
  const tab = await h.open(session, 'index.html', '', { beforeLoad: recordTones });
  const w = await mainWindow(tab);
  await tab.keyboard.down('Shift');
  await tab.keyboard.down('Control');
  await clickAt(tab, w, 200, 268, { count: 2 });
  await tab.keyboard.up('Control');
  await tab.keyboard.up('Shift');
  await tab.waitForFunction(() => Module.vork.windows().some((each) => each.shown && each.dialog), { timeout: 10000 });
  assert.deepStrictEqual(await tab.evaluate(() => window.vorkTones), [[880, 0.12]], 'the desktop\'s tone, once');
  const earlier = await h.canvasPixels(tab, w.id);
  await pause(300);
  const later = await h.canvasPixels(tab, w.id);
  assert.ok(changed(earlier, later, Stars), 'the stars move behind the box');
  // The box is modal: a click on the intro's Exit does nothing; Enter closes the box.
  await clickAt(tab, w, Exit.x, Exit.y);
  await pause(200);
  assert.strictEqual(await tab.evaluate(() => Module.vork.ended), false);
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => !Module.vork.windows().some((each) => each.shown && each.dialog), { timeout: 10000 });
  await tab.close();
});

test('a hidden page presents nothing, and coming back shows the window exactly', async () => {
  const tab = await h.open(session, 'index.html', 'clock=virtual&seed=1997');
  const w = await mainWindow(tab);
  await h.advanceTo(tab, 1500);
  const other = await session.browser.newPage();
  await other.bringToFront();
  await tab.waitForFunction(() => document.visibilityState === 'hidden');
  const presents = await tab.evaluate(() => Module.vork.presents());
  await h.advanceTo(tab, 3000);
  assert.strictEqual(await tab.evaluate(() => Module.vork.presents()), presents, 'nothing was presented while hidden');
  await tab.bringToFront();
  await tab.waitForFunction((count) => Module.vork.presents() > count, { timeout: 10000 }, presents);
  await h.advanceTo(tab, 3000);
  // The window repainted whole at the moment it was shown again: the banners and labels where the
  // clock has them, the starfield's empty sky (its streaks are drawn as they fly, from the next
  // step on, as on a desktop after the window is restored).
  await expectGolden(tab, w.id, 'intro-3000ms', Stars);
  const sky = await h.canvasPixels(tab, w.id);
  assert.ok(uniform(sky, Stars), 'the starfield shows its empty sky');
  await h.advanceTo(tab, 3100);
  assert.ok(!uniform(await h.canvasPixels(tab, w.id), Stars), 'the streaks fly on');
  await other.close();
  await tab.close();
});

test('at a device pixel ratio of 2 each pixel is a 2 x 2 block, and a click lands on the program\'s pixel', async () => {
  const tab = await h.open(session, 'index.html', 'clock=virtual&seed=1997', { scale: 2 });
  const w = await mainWindow(tab);
  assert.deepStrictEqual([w.canvasWidth, w.canvasHeight, w.width, w.height], [432, 345, 432, 345],
    'the canvas keeps the program\'s pixels; CSS shows it 432 x 345 page pixels, 864 x 690 device pixels');
  await h.advanceTo(tab, 1500);
  const shot = await tab.screenshot({ clip: { x: w.left, y: w.top, width: w.width, height: w.height }, encoding: 'binary' });
  const file = path.join(failures, 'web-scale-2.png');
  require('node:fs').writeFileSync(file, shot);
  const screen = h.readPng(file);
  const expected = h.readPng(path.join(golden, 'intro-1500ms.png'));
  assert.deepStrictEqual([screen.width, screen.height], [864, 690]);
  let differing = 0;
  for (let y = 0; y < screen.height; ++y)
    for (let x = 0; x < screen.width; ++x)
      if (pixel(screen, x, y) !== pixel(expected, x >> 1, y >> 1))
        ++differing;
  assert.strictEqual(differing, 0, `${differing} device pixels differ from the golden frame doubled (${file})`);
  await clickAt(tab, w, Exit.x, Exit.y);
  await expectEnded(tab);
  await tab.close();
});

test('a browser without WebAssembly is told what to do', async () => {
  const tab = await session.browser.newPage();
  await tab.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await tab.goto(session.url + 'index.html');
  const status = await tab.$eval('#status', (e) => (e.hidden ? '' : e.textContent));
  assert.match(status, /cannot run WebAssembly/);
  assert.strictEqual(await tab.$$eval('canvas', (all) => all.length), 0);
  await tab.close();
});

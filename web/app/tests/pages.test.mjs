// The site's pages in headless Chromium, opened from file://: runs driven through the page's
// controls compared with the native programs tick for tick, the refusal of a run without
// materials in every language, the language of the browser, and a phone's narrow screen.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {choose, launch, open, root} from './browser.mjs';

const require = createRequire(import.meta.url);
const shared = require('../../core/tests/core.cjs');
const english = JSON.parse(fs.readFileSync(
    path.join(process.env.CUTSIM_NATIVE_BUILD || path.join(root, 'build'), 'web-texts',
              'en.json'), 'utf8'));

const timeout = 300000;
let chromium;
before(async () => { chromium = await launch(); }, {timeout});
after(async () => { await chromium?.close(); });

// The readouts as viewdump writes them: each text, "!" after a warning, joined by "|".
function readoutsOf(page) {
  return page.$$eval('#readouts li', (items) => items.map(
      (item) => item.textContent + (item.classList.contains('warning') ? '!' : '')).join('|'));
}

// The process view's pixels as the native view's 32-bit words lie in memory (B, G, R, A),
// hashed as viewdump hashes them.
async function viewHash(page) {
  const rgba = Buffer.from(await page.$eval('#view', (canvas) => {
    const context = canvas.getContext('2d');
    return Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
  }));
  const bgra = Buffer.alloc(rgba.length);
  for (let i = 0; i < rgba.length; i += 4) {
    bgra[i] = rgba[i + 2];
    bgra[i + 1] = rgba[i + 1];
    bgra[i + 2] = rgba[i];
    bgra[i + 3] = rgba[i + 3];
  }
  return shared.sha256(bgra);
}

// The native view's hash and readouts after `ticks` ticks of `script`.
function nativeAt(program, script, ticks) {
  const lines = shared.nativeDumpLines(program, script);
  const at = lines.findIndex((line) => line.startsWith(`${ticks} `));
  assert.notEqual(at, -1, `the native run has a tick ${ticks}`);
  return {hash: lines[at].split(' ')[1], readouts: lines[at + 1].replace(/^readouts /, '')};
}

describe('a run through the page gives what the native program gives', () => {
  const runs = [
    {program: 'drillsim', ticks: 30,
     controls: [['#drill', 2], ['#tool', 1], ['#work', 3]],
     script: 'SetDrillSize 2 20\nSelectToolMaterial 1\nSelectWorkMaterial 3\nStart\nRun 30\n'},
    {program: 'drillsim', ticks: 12,
     controls: [['#speed', 45], ['#feed', 35], ['#tool', 2], ['#work', 4]],
     script: 'SetCuttingSpeed 45\nSetFeed 35\nSelectToolMaterial 2\nSelectWorkMaterial 4\n' +
             'Start\nRun 12\n'},
    {program: 'millsim', ticks: 30,
     controls: [['#tool', 1], ['#work', 0]],
     script: 'SelectToolMaterial 1\nSelectWorkMaterial 0\nStart\nRun 30\n'},
    {program: 'millsim', ticks: 25,
     controls: [['#size', 3], ['#width', 120], ['#feed', 250], ['#tool', 0], ['#work', 2]],
     script: 'SetCutterSize 3\nSetWorkpieceWidth 120\nSetFeedRate 250\nSelectToolMaterial 0\n' +
             'SelectWorkMaterial 2\nStart\nRun 25\n'},
  ];
  for (const run of runs) {
    test(`${run.program}: ${run.script.trim().split('\n').join(', ')}`, {timeout}, async () => {
      const page = await open(chromium.browser, run.program, {language: 'sr-Latn'});
      try {
        for (const [selector, value] of run.controls) await choose(page, selector, value);
        await page.click('#start');
        const made = await page.evaluate((n) => window.cutsimTest.tickNow(n), run.ticks);
        assert.equal(made, run.ticks, 'the run goes on for every tick asked');
        const native = nativeAt(run.program, run.script, run.ticks);
        assert.equal(await readoutsOf(page), native.readouts);
        assert.equal(await viewHash(page), native.hash, 'the process view');
        assert.equal(await page.$eval('#alert', (dialog) => dialog.open), false);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

test('"Proces" without materials is refused in the language in use', {timeout}, async () => {
  const page = await open(chromium.browser, 'drillsim', {language: 'sr-Latn'});
  try {
    await page.click('#start');
    await page.waitForSelector('#alert[open]', {timeout: 60000});
    const refusal = 'Izaberite materijal alata i obratka!';
    assert.equal(await page.$eval('#alert .alert-text', (p) => p.textContent), refusal);
    const latin = await page.evaluate(() => document.body.innerText);

    await choose(page, '#language', 'en');
    assert.equal(await page.$eval('#alert .alert-text', (p) => p.textContent),
                 english['drillsim::Model'][refusal]);
    assert.equal(await page.$eval('#alert .alert-title', (p) => p.textContent), 'Warning');
    assert.equal(await page.$eval('#start', (button) => button.textContent), 'Start');
    assert.equal(await page.evaluate(() => document.title), 'Cutting forces in drilling and enlarging');

    await choose(page, '#language', 'sr-Cyrl');
    assert.equal(await page.$eval('#start', (button) => button.textContent), 'Процес');

    await choose(page, '#language', 'sr-Latn');
    assert.equal(await page.evaluate(() => document.body.innerText), latin,
                 'back in Latin, every visible text is as it was');
    await page.click('#alert button');
    assert.equal(await page.$eval('#alert', (dialog) => dialog.open), false);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('the browser\'s language chooses the page\'s', {timeout}, async () => {
  const cases = [
    ['sr-Latn-RS', 'Odredjivanje otpora rezanja pri ceonom glodanju'],
    ['sr-RS', 'Одређивање отпора резања при цеоном глодању'],
    ['sr', 'Одређивање отпора резања при цеоном глодању'],
    ['en-GB', 'Cutting forces in face milling'],
    ['de-DE', 'Odredjivanje otpora rezanja pri ceonom glodanju'],
  ];
  for (const [tag, title] of cases) {
    const page = await open(chromium.browser, 'index', {language: tag});
    try {
      assert.equal(await page.$eval('#millsim strong', (s) => s.textContent), title, tag);
    } finally {
      await page.close();
    }
  }
});

test('on a phone every control is within the screen\'s width', {timeout}, async () => {
  for (const name of ['index', 'drillsim', 'millsim']) {
    const page = await open(chromium.browser, name, {width: 390, height: 844,
                                                     language: 'sr-Latn'});
    try {
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390),
                `${name}: no horizontal scrolling`);
      const outside = await page.$$eval('input, select, button, a, canvas, .chart', (all) =>
          all.filter((control) => control.closest('[hidden]') === null &&
                                  control.closest('dialog') === null)
              .map((control) => [control.id || control.className, control.getBoundingClientRect()])
              .filter(([, box]) => box.width === 0 || box.left < 0 || box.right > 390)
              .map(([id]) => id));
      assert.deepEqual(outside, [], `${name}: controls shown whole`);
    } finally {
      await page.close();
    }
  }
});

test('the run\'s timer keeps the wall clock\'s pace and makes no burst', {timeout}, async () => {
  const page = await open(chromium.browser, 'drillsim', {language: 'sr-Latn'});
  try {
    const counts = await page.evaluate(() => {
      const ticksOver = (clock, times, running = true) =>
          times.reduce((sum, now) => sum + clock.due(now, running), 0);
      const frames = (from, period, count) =>
          Array.from({length: count}, (_, i) => from + i * period);
      const {TickClock} = window.cutsimTest;
      const steady = new TickClock(50, 4);
      const uneven = new TickClock(50, 4);
      const stalled = new TickClock(50, 4);
      const hidden = new TickClock(50, 4);
      const stopped = new TickClock(50, 4);
      return {
        // 60 frames a second for 10 s (the first frame only starts the clock).
        steady: ticksOver(steady, frames(0, 1000 / 60, 601)),
        // Frames 7 and 41 ms apart, in turn, for 4.8 s.
        uneven: ticksOver(uneven, frames(0, 48, 101).flatMap((t) => [t, t + 7]).slice(0, -1)),
        // A stall of 3 s, then frames again: at most 4 ticks made up.
        stalled: ticksOver(stalled, [0, 50, 3050, 3100]),
        // Hidden between 100 ms and 5 s: nothing of the time away.
        hidden: ticksOver(hidden, [0, 50, 100]) +
                (hidden.interrupt(), ticksOver(hidden, [5000, 5050])),
        stopped: ticksOver(stopped, frames(0, 20, 100), false),
      };
    });
    assert.deepEqual(counts, {steady: 200, uneven: 96, stalled: 1 + 4 + 1, hidden: 2 + 1,
                              stopped: 0});
  } finally {
    await page.close();
  }
});

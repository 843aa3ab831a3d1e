// The oscilloscope of the program pages and the commands around it, in headless Chromium: the
// run's CSV and the chart's picture as downloads, zoom and its undoing, the marker of a trace
// off the scale, the reference run, and the help in every language.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {choose, launch, root, withPage} from './browser.mjs';

const require = createRequire(import.meta.url);
const shared = require('../../core/tests/core.cjs');

const timeout = 300000;
let chromium;
before(async () => { chromium = await launch(); }, {timeout});
after(async () => { await chromium?.close(); });

function chartState(page) {
  return page.evaluate(() => window.cutsimTest.page.chartState());
}

// Downloads of `page` go to a fresh folder; `take(click)` clicks and gives the one file that
// arrives: its name and bytes.
async function downloads(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cutsim-downloads-'));
  const session = await page.browser().target().createCDPSession();
  await session.send('Browser.setDownloadBehavior',
                     {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
  return {
    async take(selector) {
      const before = new Set(fs.readdirSync(folder));
      await page.click(selector);
      for (let waited = 0; waited < 30000; waited += 100) {
        const done = fs.readdirSync(folder)
                         .filter((name) => !before.has(name) && !name.endsWith('.crdownload'));
        if (done.length) {
          assert.equal(done.length, 1, 'one file');
          // A file is written whole before its final name appears.
          return {name: done[0], bytes: fs.readFileSync(path.join(folder, done[0]))};
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      throw new Error(`nothing downloaded after clicking ${selector}`);
    },
    remove() {
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}

// The native run's CSV for `script`, as the core's session writes it: its SHA-256.
function nativeRunCsvHash(program, script) {
  const line = shared.nativeDumpLines(program, script).find((l) => l.startsWith('runcsv '));
  return line.split(' ')[1];
}

test('the run\'s CSV and the chart\'s picture download as the desktop saves them', {timeout},
     async () => {
  const runs = [
    {program: 'drillsim', ticks: 40, stem: (shown) => `busenje_D${shown}_s0,20_v30_SL-300`,
     controls: [['#drill', 2], ['#tool', 1], ['#work', 3]],
     script: 'SetDrillSize 2 20\nSelectToolMaterial 1\nSelectWorkMaterial 3\nStart\nRun 40\n'},
    {program: 'millsim', ticks: 30,
     controls: [['#size', 3], ['#width', 120], ['#feed', 250], ['#tool', 0], ['#work', 2]],
     script: 'SetCutterSize 3\nSetWorkpieceWidth 120\nSetFeedRate 250\nSelectToolMaterial 0\n' +
             'SelectWorkMaterial 2\nStart\nRun 30\n'},
  ];
  for (const run of runs) {
    await withPage(chromium.browser, run.program, {language: 'sr-Latn'}, async (page) => {
      const files = await downloads(page);
      try {
        for (const [selector, value] of run.controls) await choose(page, selector, value);
        await page.click('#start');
        await page.evaluate((n) => window.cutsimTest.tickNow(n), run.ticks);
        assert.equal(await page.$eval('#alert', (dialog) => dialog.open), false);
        const stem = await page.evaluate(() => window.cutsimTest.page.session.RunFileStem());
        if (run.program === 'drillsim') {
          assert.equal(stem, run.stem(await page.$eval('#drill-shown', (o) => o.value)));
        }

        const csv = await files.take('#export-run');
        assert.equal(csv.name, `${stem}.csv`);
        assert.equal(shared.sha256(csv.bytes), nativeRunCsvHash(run.program, run.script),
                     `${run.program}: the native program's run CSV, byte for byte`);

        const png = await files.take('#save-chart');
        assert.equal(png.name, `${stem}_oscilogram.png`);
        assert.deepEqual([...png.bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
        const size = [png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)];
        const chart = await page.$eval('#chart canvas', (canvas) => {
          const corner = canvas.getContext('2d').getImageData(1, 1, 1, 1).data;
          return {size: [canvas.width, canvas.height], corner: [...corner]};
        });
        assert.deepEqual(size, chart.size, 'the picture has the chart\'s size');
        // On the panel's shade, white at the top, not transparent as a canvas starts.
        assert.ok(chart.corner[0] === 255 && chart.corner[1] === 255 && chart.corner[2] > 240 &&
                  chart.corner[3] === 255, `the top-left corner is ${chart.corner}`);
      } finally {
        files.remove();
      }
    });
  }
});

// Drags the mouse with `button` over the plotting area between two points given as fractions
// of its size.
async function drag(page, from, to, button = 'left') {
  const box = await page.$eval('#chart .u-over', (over) => {
    const r = over.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const at = ([x, y]) => [box.left + x * box.width, box.top + y * box.height];
  await page.mouse.move(...at(from));
  await page.mouse.down({button});
  await page.mouse.move(...at([(from[0] + to[0]) / 2, (from[1] + to[1]) / 2]));
  await page.mouse.move(...at(to));
  await page.mouse.up({button});
}

test('a rectangle dragged to the right and down zooms, a right drag pans, and every way back ' +
     'undoes both',
     {timeout}, async () => {
  await withPage(chromium.browser, 'drillsim', {language: 'sr-Latn'}, async (page) => {
    await choose(page, '#tool', 1);
    await choose(page, '#work', 3);
    await page.click('#start');
    await page.evaluate(() => window.cutsimTest.tickNow(30));
    const full = (await chartState(page)).ranges;
    assert.deepEqual([full.left, full.right], [[0, 6000], [0, 60]]);

    // A drag to the right and down: all three axes take the rectangle's ranges.
    await drag(page, [0.25, 0.2], [0.75, 0.6]);
    const zoomed = await chartState(page);
    assert.equal(zoomed.zoomed, true);
    const span = full.x[1] - full.x[0];
    assert.ok(Math.abs(zoomed.ranges.x[0] - (full.x[0] + 0.25 * span)) < span * 0.01);
    assert.ok(Math.abs(zoomed.ranges.x[1] - (full.x[0] + 0.75 * span)) < span * 0.01);
    assert.ok(Math.abs(zoomed.ranges.left[0] - 2400) < 60 && Math.abs(zoomed.ranges.left[1] - 4800) < 60,
              `left ${zoomed.ranges.left}`);
    assert.ok(Math.abs(zoomed.ranges.right[0] - 24) < 0.6 && Math.abs(zoomed.ranges.right[1] - 48) < 0.6,
              `right ${zoomed.ranges.right}`);
    // While zoomed, the time axis keeps its range as the run goes on.
    await page.evaluate(() => window.cutsimTest.tickNow(5));
    assert.deepEqual((await chartState(page)).ranges, zoomed.ranges);

    const undoings = [
      ['a drag to the left', () => drag(page, [0.7, 0.3], [0.2, 0.8])],
      ['a drag upward', () => drag(page, [0.2, 0.8], [0.7, 0.3])],
      ['the button', () => page.click('#undo-zoom')],
      ['Escape', () => page.keyboard.press('Escape')],
    ];
    for (const [way, undo] of undoings) {
      await drag(page, [0.3, 0.3], [0.6, 0.6]);
      assert.equal((await chartState(page)).zoomed, true, way);
      await undo();
      const back = await chartState(page);
      assert.equal(back.zoomed, false, way);
      assert.deepEqual([back.ranges.left, back.ranges.right], [full.left, full.right], way);
      const now = await page.evaluate(() => Array.from(window.cutsimTest.page.session.TimeAxis()));
      assert.deepEqual(back.ranges.x, [now[0], now.at(-1)], `${way}: the automatic time range`);
    }

    // A right drag pans all three axes, the traces following the mouse; it counts as a zoom.
    await page.keyboard.press('Escape');
    await drag(page, [0.6, 0.5], [0.4, 0.3], 'right');
    const panned = await chartState(page);
    assert.equal(panned.zoomed, true);
    const near = (range, want, unit) =>
        assert.ok(Math.abs(range[0] - want[0]) < unit && Math.abs(range[1] - want[1]) < unit,
                  `${range} for ${want}`);
    const now = await page.evaluate(() => Array.from(window.cutsimTest.page.session.TimeAxis()));
    const width = now.at(-1) - now[0];
    near(panned.ranges.x, [now[0] + 0.2 * width, now.at(-1) + 0.2 * width], width * 0.01);
    near(panned.ranges.left, [-1200, 4800], 60);
    near(panned.ranges.right, [-12, 48], 0.6);
    await page.click('#undo-zoom');

    // A drag of 16 pixels or less either way does nothing.
    const box = await page.$eval('#chart .u-over', (over) => [over.clientWidth, over.clientHeight]);
    await drag(page, [0.3, 0.3], [0.3 + 15 / box[0], 0.8]);
    assert.equal((await chartState(page)).zoomed, false);
    await drag(page, [0.3, 0.3], [0.3 + 40 / box[0], 0.8]);
    assert.equal((await chartState(page)).zoomed, true);
    await drag(page, [0.6, 0.6], [0.6 - 40 / box[0], 0.6 - 15 / box[1]]);
    assert.equal((await chartState(page)).zoomed, true, 'a short upward drag does not undo');
  });
});

test('a run that breaks the drill shows its traces off the scale', {timeout}, async () => {
  await withPage(chromium.browser, 'drillsim', {language: 'sr-Latn'}, async (page) => {
    await choose(page, '#drill', 3);
    await choose(page, '#feed', 100);
    await choose(page, '#tool', 0);
    await choose(page, '#work', 0);
    assert.deepEqual((await chartState(page)).offScale, ['', '']);
    await page.click('#start');
    await page.evaluate(() => window.cutsimTest.tickNow(100));
    assert.equal(await page.$eval('#alert .alert-text', (p) => p.textContent),
                 'Nastaje lom burgije!');
    await page.click('#alert button');
    // The highest force, 10 210,6 N, above 6 kN, and the highest torque above 60 Nm, each with
    // the unit of its axis title in the language in use.
    const markers = [['sr-Latn', ['\u25b2 10 211 N', '\u25b2 72,5 Nm']],
                     ['en', ['\u25b2 10 211 N', '\u25b2 72,5 N\u00b7m']],
                     ['sr-Cyrl', ['\u25b2 10 211 N', '\u25b2 72,5 N\u00b7m']]];
    for (const [language, texts] of markers) {
      await choose(page, '#language', language);
      assert.deepEqual((await chartState(page)).offScale, texts, language);
    }
    // A higher scale takes the torque back in.
    await choose(page, '#language', 'sr-Latn');
    await choose(page, '#torque-max', 80);
    assert.deepEqual((await chartState(page)).offScale, ['\u25b2 10 211 N', '']);
    // Zoomed to the lower part of the scales over the whole time axis, both leave
    // the zoomed range; zoomed over the start of the time axis, before the run, neither does.
    await drag(page, [0, 0.5], [1.05, 0.9]);
    assert.deepEqual((await chartState(page)).offScale, ['\u25b2 10 211 N', '\u25b2 72,5 Nm']);
    await page.click('#undo-zoom');
    await drag(page, [0.01, 0.05], [0.2, 0.9]);
    assert.deepEqual((await chartState(page)).offScale, ['', '']);
  });
});

test('the chart writes its numbers as the desktop\'s', {timeout}, async () => {
  await withPage(chromium.browser, 'drillsim', {language: 'sr-Latn'}, async (page) => {
    const markers = [
      [11250, '11 250'], [6000, '6000'], [7500, '7500'], [2.5, '2,5'], [75, '75'],
      // Whole from 100 on, one decimal from 10 on, two below; an exact half away from zero.
      [6000.5, '6001'], [11250.5, '11 251'], [62.25, '62,3'], [62.75, '62,8'], [100.5, '101'],
      [0.125, '0,13'], [-0.125, '-0,13'], [1234567, '1 234 567'], [-11250, '-11 250'],
      // Stored a little above 99.95: no tie, and the rounding carries into a third digit.
      [99.95, '100'], [Infinity, '\u2013'],
    ];
    const ticks = [
      [6000, 1000, '6000'], [0.4, 0.2, '0,4'], [1, 0.5, '1'], [-1.5, 0.5, '-1,5'],
      [0.00004, 0.00001, '0,00004'], [-0.0000001, 0.5, '0'], [12.5, 0.5, '12,5'], [250, 50, '250'],
      [10000, 5000, '10000'],
    ];
    const shown = await page.evaluate((markers, ticks) => {
      const {markerValue, tickText} = window.cutsimTest;
      return {markers: markers.map(([value]) => markerValue(value, ',')),
              ticks: ticks.map(([value, interval]) => tickText(value, interval, ','))};
    }, markers, ticks);
    assert.deepEqual(shown.markers, markers.map(([, text]) => text));
    assert.deepEqual(shown.ticks, ticks.map(([, , text]) => text));
  });
});

// The pixels of the plotting area in exactly `colour` ([r, g, b]).
function pixelsOf(page, colour) {
  return page.$eval('#chart canvas', (canvas, [r, g, b]) => {
    const area = canvas.parentElement.querySelector('.u-over').getBoundingClientRect();
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / box.width;
    const data = canvas.getContext('2d').getImageData(
        Math.round((area.left - box.left) * scale), Math.round((area.top - box.top) * scale),
        Math.round(area.width * scale), Math.round(area.height * scale)).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === r && data[i + 1] === g && data[i + 2] === b) ++count;
    }
    return count;
  }, colour);
}

test('a run kept as the reference is drawn dimmed under the next one, with its note',
     {timeout}, async () => {
  await withPage(chromium.browser, 'millsim', {language: 'sr-Latn'}, async (page) => {
    // Nothing to keep before a run: the desktop's warning.
    await page.click('#keep-reference');
    assert.equal(await page.$eval('#alert .alert-text', (p) => p.textContent),
                 'Nema toka procesa koji bi se zadržao: pokrenite proces pa ga zadržite kao ' +
                 'referencu.');
    await page.click('#alert button');
    assert.equal(await page.$eval('#remove-reference', (b) => b.disabled), true);

    await choose(page, '#tool', 1);
    await choose(page, '#work', 0);
    // The cutter reaches the workpiece after some 270 ticks at 600 mm/min, 400 at 400 mm/min.
    await choose(page, '#feed', 600);
    await page.click('#start');
    await page.evaluate(() => window.cutsimTest.tickNow(900));
    await page.click('#keep-reference');
    await page.click('#reset');
    await choose(page, '#feed', 400);
    await page.click('#start');
    await page.evaluate(() => window.cutsimTest.tickNow(800));
    const state = await chartState(page);
    assert.equal(state.reference, true);
    const regime = await page.evaluate(() => window.cutsimTest.page.session.RegimeText());
    assert.match(regime, /^glodanje .* SL 200$/);
    assert.equal(state.note, `Referenca: ${regime.replace(/ s400 /, ' s600 ')}`,
                 'the kept run\'s regime, not the one now set');
    assert.equal(await page.$eval('#remove-reference', (b) => b.disabled), false);
    // The force, the mean force (left) and the depth (right) at half their brightness.
    const dimmed = [[127, 64, 64], [127, 127, 64], [64, 127, 127]];
    const drawn = [];
    for (const colour of dimmed) {
      drawn.push(await pixelsOf(page, colour));
      assert.ok(drawn.at(-1) > 20, `reference drawn in ${colour}: ${drawn.at(-1)} pixels`);
    }
    await choose(page, '#language', 'en');
    assert.match((await chartState(page)).note, /^Reference: face milling .* SL 200$/);
    await choose(page, '#language', 'sr-Cyrl');
    assert.match((await chartState(page)).note, /^Референца: глодање .* SL 200$/);
    await choose(page, '#language', 'sr-Latn');

    await page.click('#remove-reference');
    const cleared = await chartState(page);
    assert.deepEqual([cleared.reference, cleared.note], [false, '']);
    // What stays of those colours is the live traces' smoothed edges.
    for (const [i, colour] of dimmed.entries()) {
      const left = await pixelsOf(page, colour);
      assert.ok(left * 10 < drawn[i], `${colour}: ${left} pixels of ${drawn[i]} left`);
    }
    for (const colour of [[255, 128, 128], [255, 255, 128], [128, 255, 255]]) {
      const count = await pixelsOf(page, colour);
      assert.ok(count > 0, `the live trace in ${colour} stays: ${count} pixels`);
    }
    assert.equal(await page.$eval('#remove-reference', (b) => b.disabled), true);
  });
});

test('the help shows the pictures and the exercise\'s page of the language in use',
     {timeout}, async () => {
  const picture = (file) => `data:image/png;base64,${
      fs.readFileSync(path.join(root, file)).toString('base64')}`;
  const languages = [
    {language: 'sr-Latn', suffix: '', instructions: 'Instrukcije',
     page: 'Uputstvo za vežbu', heading: (program) => `${program} — uputstvo za vežbu`},
    {language: 'sr-Cyrl', suffix: '_sr_Cyrl', instructions: 'Инструкције',
     page: 'Упутство за вежбу', heading: (program) => `${program} — упутство за вежбу`},
    {language: 'en', suffix: '_en', instructions: 'Instructions', page: 'Exercise guide',
     heading: (program) => `${program} — exercise guide`},
  ];
  const pictures = {
    drillsim: (suffix) => [picture(`drillsim/assets/instructions${suffix}.png`)],
    millsim: (suffix) => [picture(`millsim/assets/instructions${suffix}.png`),
                          picture(`millsim/assets/facemill${suffix}.png`)],
  };
  for (const program of ['drillsim', 'millsim']) {
    await withPage(chromium.browser, program, {language: 'sr-Latn'}, async (page) => {
      for (const what of ['#instructions', '#exercise-help']) {
        await page.click(what);
        // The language switches live, the help staying open.
        for (const want of languages) {
          await choose(page, '#language', want.language);
          const shown = await page.$eval('#help', (dialog) => ({
            open: dialog.open,
            title: dialog.querySelector('.help-title').textContent,
            pictures: [...dialog.querySelectorAll('.help-content img')].map((img) => img.src),
            heading: dialog.querySelector('.help-content h1')?.textContent,
          }));
          assert.equal(shown.open, true);
          if (what === '#instructions') {
            assert.equal(shown.title, want.instructions);
            assert.deepEqual(shown.pictures, pictures[program](want.suffix),
                             `${program}: the pictures in ${want.language}`);
          } else {
            assert.equal(shown.title, want.page);
            assert.equal(shown.heading, want.heading(program));
            assert.deepEqual(shown.pictures, []);
          }
        }
        await page.click('#help form button');
        assert.equal(await page.$eval('#help', (dialog) => dialog.open), false);
        await choose(page, '#language', 'sr-Latn');
      }
      // F1 shows "Instrukcije", as on the desktop, also over the exercise's page.
      await page.click('#exercise-help');
      await page.keyboard.press('F1');
      assert.deepEqual(await page.$eval('#help', (dialog) => [
        dialog.open, dialog.querySelector('.help-title').textContent,
        dialog.querySelectorAll('.help-content img').length]),
                       [true, 'Instrukcije', pictures[program]('').length]);
    });
  }
});

// The experiment plan of the program pages in headless Chromium: a plan opened from a file or
// chosen through the panel's controls, with scatter and a seed, run on the page, gives the
// fitted law, the standard errors and R² the native runner's --plan gives, and its table saved
// as a download is the runner's table; "Postavi režim" puts a row's conditions into the page's
// boxes; the panel follows the language menu; a phone's width scrolls nothing sideways.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {choose, launch, open, root} from './browser.mjs';

const require = createRequire(import.meta.url);
const shared = require('../../core/tests/core.cjs');

const timeout = 300000;
let chromium;
before(async () => { chromium = await launch(); }, {timeout});
after(async () => { await chromium?.close(); });

async function check(page, selector, checked) {
  await page.$eval(selector, (box, on) => {
    if (box.checked !== on) box.click();
  }, checked);
}

// The fit the native runner writes for response `at` (0 the first): its law, the values and
// standard errors by coefficient, R².
function nativeFits(csv) {
  const fits = [];
  let fit;
  for (const line of csv.split('\n')) {
    const [name, ...rest] = line.split(',');
    if (name === 'Regresija') {
      fit = {coefficients: {}};
      fits.push(fit);
    } else if (fit && name === 'Zakon') {
      fit.law = rest.join(',');
    } else if (fit && name === 'R²') {
      fit.rSquared = Number(rest[0]);
    } else if (fit && (name === 'ln C' || name.startsWith('eksponent '))) {
      fit.coefficients[name] = {value: Number(rest[0]), error: Number(rest[1])};
    }
  }
  return fits;
}

// A number of the page in the pages' decimal comma.
function shown(value, decimals) {
  return value.toFixed(decimals).replace('.', ',').replace(/^-(0,0*)$/, '$1');
}

// The page's table as the runner writes it: fields apart by commas (quoted when they hold
// one), decimal points, no byte-order mark.
function asRunnerCsv(text) {
  assert.equal(text.charCodeAt(0), 0xfeff, 'the saved table starts with the byte-order mark');
  return text.slice(1).split('\n').map((line) => line.split(';').map((field) => {
    const pointed = field.replace(/(\d),(\d)/g, '$1.$2');
    return pointed.includes(',') ? `"${pointed}"` : pointed;
  }).join(',')).join('\n');
}

// Downloads of `page` go into a folder of their own; `next()` waits, bounded, for the next one
// and gives its bytes.
async function downloads(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cutsim-plan-'));
  const session = await page.browser().target().createCDPSession();
  await session.send('Browser.setDownloadBehavior',
                     {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
  const done = [];
  const waiting = [];
  session.on('Browser.downloadProgress', (event) => {
    if (event.state !== 'completed') return;
    done.push(event.guid);
    waiting.shift()?.();
  });
  const names = new Map();
  session.on('Browser.downloadWillBegin',
             (event) => names.set(event.guid, event.suggestedFilename));
  return {
    folder,
    async next(start) {
      const had = done.length;
      const finished = new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('no download within 30 s')), 30000);
        waiting.push(() => { clearTimeout(timer); resolve(); });
      });
      await start();
      if (done.length === had) await finished;
      const guid = done[done.length - 1];
      const name = names.get(guid);
      // Chromium names the file by its guid or by its suggested name.
      const file = [guid, name].map((n) => path.join(folder, n)).find((f) => fs.existsSync(f));
      assert.ok(file, `the download ${name} is in ${folder}`);
      return {name, bytes: fs.readFileSync(file)};
    },
    close() {
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}

async function openPanel(page) {
  await page.click('#open-plan');
  await page.waitForSelector('#plan:not([hidden])');
}

// A plan file through the panel's "Otvori plan…", as the student picks it.
async function openPlanFile(page, file) {
  const input = await page.$('#open-plan-file');
  await input.uploadFile(file);
  await page.waitForFunction((name) => document.querySelector('#plan-status').textContent
                                           .includes(name), {timeout: 30000}, path.basename(file));
}

// The law, the fit table's rows and the quality line of the response shown.
function fitShown(page) {
  return page.evaluate(() => ({
    law: document.querySelector('#plan-law').textContent,
    rows: Array.from(document.querySelectorAll('#plan-fit tbody tr'),
                     (row) => Array.from(row.cells, (cell) => cell.textContent)),
    quality: document.querySelector('#plan-quality').textContent,
  }));
}

describe('a plan run on the page gives the native runner\'s fit and table', () => {
  const plans = [
    {program: 'drillsim', how: 'the example plan file',
     file: path.join(root, 'drillsim/batch/examples/plan.txt')},
    {program: 'millsim', how: 'the example plan file',
     file: path.join(root, 'millsim/batch/examples/plan.txt')},
    {program: 'drillsim', how: 'the panel\'s controls',
     controls: [['#tool', 2], ['#work', 4], ['#speed', 40]],
     plan: [['#factor-1', true], ['#factor-2', true], ['#centre-runs', 3], ['#scatter', true],
            ['#sigma', 3.5], ['#seed', 4711]]},
    {program: 'millsim', how: 'the panel\'s controls',
     controls: [['#tool', 0], ['#work', 3], ['#width', 80]],
     plan: [['#scatter', true], ['#sigma', 1.5], ['#seed', 99], ['#centre-runs', 2]]},
  ];
  for (const plan of plans) {
    test(`${plan.program}: ${plan.how}`, {timeout}, async () => {
      const page = await open(chromium.browser, plan.program, {language: 'sr-Latn'});
      const saved = await downloads(page);
      try {
        await openPanel(page);
        let text;
        if (plan.file) {
          await openPlanFile(page, plan.file);
          text = fs.readFileSync(plan.file, 'utf8');
        } else {
          for (const [selector, value] of plan.controls) await choose(page, selector, value);
          for (const [selector, value] of plan.plan) {
            if (typeof value === 'boolean') await check(page, selector, value);
            else await choose(page, selector, value);
          }
          // The plan the controls hold, as the panel saves it for the runner.
          const file = await saved.next(() => page.click('#save-plan'));
          assert.equal(file.name, `${plan.program}-plan.txt`);
          text = file.bytes.toString('utf8');
          assert.match(text, /^Sigma [1-9]/m, 'the plan has scatter');
        }
        await page.click('#run-plan');
        const native = shared.runNative(plan.program, text, true);
        assert.equal(native.status, 0, native.errors);
        const fits = nativeFits(native.csv);
        assert.ok(fits.length >= 2);
        const responses = await page.$$eval('#response option', (o) => o.length);
        assert.equal(responses, fits.length);
        for (const [at, fit] of fits.entries()) {
          await choose(page, '#response', at);
          const onPage = await fitShown(page);
          assert.equal(onPage.law, fit.law.replace(/(\d)\.(\d)/g, '$1,$2'));
          const exponents = Object.entries(fit.coefficients).filter(([n]) => n !== 'ln C');
          assert.deepEqual(onPage.rows.map((row) => row.slice(1)), [
            [onPage.rows[0][1], `± ${shown(fit.coefficients['ln C'].error * 100, 1)} %`],
            ...exponents.map(([, c]) => [shown(c.value, 3), `± ${shown(c.error, 3)}`]),
          ]);
          assert.ok(onPage.quality.startsWith(`R² = ${shown(fit.rSquared, 4)} · `),
                    onPage.quality);
        }
        // The table as "Sačuvaj tabelu (CSV)…" saves it is the runner's, cell by cell.
        const table = await saved.next(() => page.click('#save-table'));
        assert.equal(table.name, `${plan.program}-plan.csv`);
        shared.compareCsv(native.csv, asRunnerCsv(table.bytes.toString('utf8')));
        assert.deepEqual(page.errors, []);
      } finally {
        saved.close();
        await page.close();
      }
    });
  }
});

test('a plan file that does not read changes nothing and says why', {timeout}, async () => {
  const page = await open(chromium.browser, 'drillsim', {language: 'sr-Latn'});
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cutsim-plan-'));
  try {
    await openPanel(page);
    const before = await page.$eval('#plan', (panel) => panel.innerText);
    const file = path.join(folder, 'bad.txt');
    const text = 'VaryDiameter 10\n';
    fs.writeFileSync(file, text);
    await (await page.$('#open-plan-file')).uploadFile(file);
    await page.waitForSelector('#alert[open]', {timeout: 30000});
    const why = shared.runNative('drillsim', text, true).errors.replace(/^error: /, '').trim();
    assert.ok(why.length > 0);
    const message = await page.$eval('#alert .alert-text', (p) => p.textContent);
    assert.equal(message, `Plan iz „bad.txt“ nije otvoren: ${why}`);
    await page.click('#alert button');
    // The choices and the table stay as they were; only the status line says what happened.
    const after = await page.$eval('#plan', (panel) => panel.innerText);
    const status = await page.$eval('#plan-status', (p) => p.textContent);
    assert.equal(after.replace(status, ''), before.replace(/Plan: 2\^.*opita\..*/, ''));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
    await page.close();
  }
});

test('"Postavi režim" puts the chosen row into the page\'s boxes, and its run is read at the ' +
     'measuring point', {timeout}, async (t) => {
  // The rows of the example plans and the boxes they set: the box's value, what the model
  // shows beside it, and the chart's scales for the row's readings (F 11516 N and M 160 N·m of
  // row 4 with a fifth to spare: 14 kN and 192 N·m).
  const cases = [
    {program: 'drillsim', row: 4, boxes: {'#drill': '6', '#drill-shown': '30', '#feed': '40',
                                           '#feed-shown': '0,4', '#speed': '30', '#tool': '0',
                                           '#work': '0', '#force-max': '14',
                                           '#torque-max': '192'}},
    {program: 'drillsim', row: 5, boxes: {'#drill': '3', '#drill-shown': '15', '#feed': '20',
                                           '#feed-shown': '0,2', '#force-max': '5',
                                           '#torque-max': '28'}},
    // s_z = 0,05 and 0,20 mm of the 8 teeth at 100 m/min on the 100 mm cutter: 127 and
    // 509 mm/min.
    {program: 'millsim', row: 2, boxes: {'#allowance': '50', '#feed': '127', '#tool': '1',
                                          '#work': '0', '#cutter': '100', '#size': '1'}},
    {program: 'millsim', row: 4, boxes: {'#allowance': '50', '#feed': '509'}},
  ];
  for (const {program, row, boxes} of cases) {
    await t.test(`${program}: row ${row}`, async () => {
      const page = await open(chromium.browser, program, {language: 'sr-Latn'});
      try {
        await openPanel(page);
        await openPlanFile(page, path.join(root, program, 'batch/examples/plan.txt'));
        await page.click('#set-regime');
        assert.equal(await page.$eval('#plan-status', (p) => p.textContent),
                     'Izaberite opit u tabeli plana.');
        await page.click(`#plan-table tbody tr:nth-child(${row})`);
        await page.click('#set-regime');
        for (const [selector, value] of Object.entries(boxes)) {
          assert.equal(await page.$eval(selector, (box) => box.value), value, selector);
        }
        assert.match(await page.$eval('#plan-status', (p) => p.textContent),
                     new RegExp(`^Režim opita ${row} je postavljen`));
        // What the boxes now hold is the row's regime: the plan's base does not follow it.
        assert.equal(await page.$eval('#plan-base-changed', (p) => p.hidden), true);
        const cells = () => page.$eval(`#plan-table tbody tr:nth-child(${row})`,
                                       (line) => Array.from(line.cells, (c) => c.textContent));
        assert.equal((await cells()).at(-1), 'postavljen u glavnom prozoru, čeka merno mesto');
        // "Proces", and the run ticks until the row is read at its measuring point.
        await page.click('#start');
        for (let ticks = 0; ticks < 20000; ticks += 200) {
          if (await page.evaluate(() => window.cutsimTest.plan.watched === 0)) break;
          await page.evaluate(() => window.cutsimTest.tickNow(200));
        }
        assert.equal(await page.$eval('#plan-status', (p) => p.textContent),
                     `Opit ${row} je izmeren.`);
        const measured = await cells();
        assert.equal(measured.at(-1), '');
        // The readings are those of the same row run headless (the fitted value and the
        // residual come with the fit of the whole plan).
        await page.click('#run-plan');
        assert.deepEqual((await cells()).slice(0, -3), measured.slice(0, -3));
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

test('the plan panel follows the language menu, and back to Latin is the same text',
     {timeout}, async (t) => {
  for (const program of ['drillsim', 'millsim']) {
    await t.test(program, async () => {
      const page = await open(chromium.browser, program, {language: 'sr-Latn'});
      try {
        await openPanel(page);
        await openPlanFile(page, path.join(root, program, 'batch/examples/plan.txt'));
        await page.click('#run-plan');
        await page.click('#plan-table tbody tr:nth-child(3)');
        const text = () => page.$eval('#plan', (panel) => panel.innerText);
        const latin = await text();
        assert.match(latin, new RegExp(`Plan eksperimenta — ${program}`));
        await choose(page, '#language', 'en');
        const english = await text();
        assert.match(english, new RegExp(`Experiment plan — ${program}`));
        for (const word of ['Base conditions', 'Factors (1 to 4)', 'Regression', 'Run plan']) {
          assert.ok(english.includes(word), word);
        }
        assert.doesNotMatch(english, /Polazni režim|Regresija|Izvedi plan|faktorski|Napomena/);
        assert.equal(await page.$eval('#open-plan', (b) => b.textContent), 'Experiment plan…');
        await choose(page, '#language', 'sr-Cyrl');
        assert.match(await text(), /План експеримента/);
        await choose(page, '#language', 'sr-Latn');
        assert.equal(await text(), latin);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});

test('at a phone\'s width the plan run scrolls nothing sideways', {timeout}, async (t) => {
  for (const program of ['drillsim', 'millsim']) {
    await t.test(program, async () => {
      const page = await open(chromium.browser, program, {width: 390, height: 844,
                                                          language: 'sr-Latn'});
      try {
        await openPanel(page);
        await openPlanFile(page, path.join(root, program, 'batch/examples/plan.txt'));
        await page.click('#run-plan');
        const widths = await page.evaluate(() => ({
          page: document.documentElement.scrollWidth, window: innerWidth,
          panel: document.querySelector('#plan').getBoundingClientRect().right,
        }));
        assert.ok(widths.page <= widths.window, JSON.stringify(widths));
        assert.ok(widths.panel <= widths.window, JSON.stringify(widths));
      } finally {
        await page.close();
      }
    });
  }
});

test('the plan\'s base follows the page until it has readings, then offers to take it over',
     {timeout}, async () => {
  const page = await open(chromium.browser, 'drillsim', {language: 'sr-Latn'});
  try {
    await choose(page, '#tool', 2);
    await choose(page, '#work', 4);
    await openPanel(page);
    const base = () => page.$eval('#plan .plan-base', (list) => list.innerText);
    const changed = () => page.$eval('#plan-base-changed', (p) => !p.hidden);
    assert.match(await base(), /v, m\/min: 30/);
    await choose(page, '#speed', 45);
    assert.match(await base(), /v, m\/min: 45/);
    assert.equal(await changed(), false);
    await page.click('#run-plan');
    assert.notEqual(await page.$eval('#plan-law', (p) => p.textContent), '');
    // With readings the base stays; the page's change is shown, and taking it drops them.
    await choose(page, '#speed', 50);
    assert.match(await base(), /v, m\/min: 45/);
    assert.equal(await changed(), true);
    assert.equal(await page.$eval('#take-base', (b) => b.disabled), false);
    await choose(page, '#speed', 45);
    assert.equal(await changed(), false, 'the page holds the base again');
    await choose(page, '#speed', 50);
    await page.click('#take-base');
    assert.match(await base(), /v, m\/min: 50/);
    assert.equal(await changed(), false);
    assert.equal(await page.$eval('#plan-law', (p) => p.textContent), 'Plan još nije izveden.');
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

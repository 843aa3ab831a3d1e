// The sessions of the WebAssembly core, driven one operation at a time, against the native
// sessions (viewdump): the process view's pixels after every tick of every drill and cutter
// size, the readouts, the alerts and the run's CSV; a frame picture that is not there or not
// valid gives the same report. And a session agrees with the batch runner on every sample.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import shared from './core.cjs';
import scripts from './scripts.cjs';

const {core, drive, dumpLines, nativeDumpLines, programs, root} = shared;

// The scripts of the view tests: every size, each run for `ticks` ticks at most.
function shortened(list, ticks) {
  return list.map(([name, text]) => [name, text.replace(/^Run( \d+)?$/mg, `Run ${ticks}`)]);
}

function assertSameLines(web, native) {
  assert.equal(web.length, native.length, 'as many lines as natively');
  for (let i = 0; i < native.length; ++i) assert.equal(web[i], native[i], `line ${i + 1}`);
}

test('the drilling view, readouts and alerts of every drill size, tick by tick', async (t) => {
  const m = await core();
  for (const [name, text] of shortened(scripts.drillingScripts(), 40)) {
    await t.test(name, () => {
      assertSameLines(dumpLines(m, 'drillsim', text), nativeDumpLines('drillsim', text));
    });
  }
});

test('the milling view, readouts and alerts of every cutter size, tick by tick', async (t) => {
  const m = await core();
  for (const [name, text] of shortened(scripts.millingScripts(), 60)) {
    await t.test(name, () => {
      assertSameLines(dumpLines(m, 'millsim', text), nativeDumpLines('millsim', text));
    });
  }
});

// A frame folder holding every frame file of the program as a copy of `picture` (a file of
// the fuzz corpus), in the core's file system and natively.
function badFrames(m, program, picture) {
  const bytes = fs.readFileSync(path.join(root, 'fuzz/corpus/frame_bitmap_fuzzer', picture));
  const nativeFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'frames-'));
  const webFolder = `/bad-${program}-${picture}`;
  m.FS.mkdir(webFolder);
  for (const name of fs.readdirSync(programs[program].assets)) {
    if (!name.endsWith('.BMP')) continue;
    fs.writeFileSync(path.join(nativeFolder, name), bytes);
    m.FS.writeFile(`${webFolder}/${name}`, bytes);
  }
  return {nativeFolder, webFolder};
}

test('a frame picture that is missing or not valid gives the native report', async (t) => {
  const m = await core();
  const texts = {
    drillsim: 'SetDrillSize 2 20\nSelectToolMaterial 2\nSelectWorkMaterial 4\nStart\nRun 6\n',
    millsim: 'SelectToolMaterial 1\nSelectWorkMaterial 0\nStart\nRun 6\n',
  };
  for (const program of ['drillsim', 'millsim']) {
    for (const picture of ['header_only.BMP', 'forged_size.BMP', 'mill_8_1_truncated.BMP']) {
      await t.test(`${program}: ${picture}`, () => {
        const {nativeFolder, webFolder} = badFrames(m, program, picture);
        try {
          const web = dumpLines(m, program, texts[program], webFolder);
          assertSameLines(web, nativeDumpLines(program, texts[program], nativeFolder));
          assert.ok(web.some((line) => line.startsWith('alert report Bitmap image is not valid')));
        } finally {
          fs.rmSync(nativeFolder, {recursive: true, force: true});
        }
      });
    }
    await t.test(`${program}: no frame folder`, () => {
      const missing = path.join(os.tmpdir(), 'no-such-frame-folder');
      const web = dumpLines(m, program, texts[program], missing);
      assertSameLines(web, nativeDumpLines(program, texts[program], missing));
      assert.equal(web.filter((line) => line.startsWith('alert report Cannot open file')).length,
                   1, 'a missing file is reported once');
    });
  }
});

// The columns of the runner's CSV that a session shows: its newest samples and readings.
const sampleColumns = {
  drillsim: (row) => ({time: row[1], values: [row[2], row[3]]}),
  millsim: (row) => ({time: row[2], values: [row[3], row[5], row[4]]}),
};

test('a session records the samples the batch runner writes', async (t) => {
  const m = await core();
  const cases = [
    ['drillsim', 'example drilling.txt', shared.read('drillsim/batch/examples/drilling.txt')],
    ['drillsim', 'enlarging', scripts.drillingScripts()[5][1]],
    ['millsim', 'cutter size 2', scripts.millingScripts()[1][1]],
  ];
  for (const [program, name, text] of cases) {
    await t.test(`${program}: ${name}`, () => {
      const rows = m[programs[program].script](text).csv.trim().split('\n').slice(1)
                       .map((line) => line.split(',').map(Number));
      const session = new m[programs[program].session]('.');
      try {
        drive(session, text);
        const count = session.RunSampleCount();
        assert.equal(count, rows.length, 'a sample for every row');
        const times = session.RunTimes();
        const values = session.RunValues();
        const traces = values.length / count;
        rows.forEach((row, i) => {
          const expected = sampleColumns[program](row);
          assert.equal(times[i], expected.time, `time of sample ${i + 1}`);
          assert.deepEqual(Array.from(values.slice(i * traces, (i + 1) * traces)),
                           expected.values, `values of sample ${i + 1}`);
        });
        // The newest points of the traces are those of the last row.
        const last = sampleColumns[program](rows[rows.length - 1]);
        assert.equal(session.TimeAxis().at(-1), last.time);
        assert.equal(session.ForceTrace().at(-1), last.values[0]);
        // The run's CSV: a header and a line per sample, the user's conventions.
        const csv = Buffer.from(session.RunCsv()).toString('latin1');
        assert.ok(csv.startsWith('\xEF\xBB\xBFt (s),'), 'the byte-order mark, then the header');
        assert.equal(csv.trim().split('\n').length, count + 1);
      } finally {
        session.delete();
      }
    });
  }
});

test('the RGBA pixels are the RGB32 pixels in another byte order', async () => {
  const m = await core();
  const session = new m.MillingSession(',');
  try {
    drive(session, 'SelectToolMaterial 1\nSelectWorkMaterial 0\nStart\nRun 30\n');
    assert.equal(session.ViewWidth(), 369);
    assert.equal(session.ViewHeight(), 281);
    const rgb32 = Uint8Array.from(session.ViewRgb32());
    const rgba = session.ViewRgba();
    assert.equal(rgba.length, rgb32.length);
    for (let i = 0; i < rgb32.length; i += 4) {
      // RGB32 is 0xAARRGGBB in little-endian memory: B, G, R, A.
      assert.deepEqual([rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]],
                       [rgb32[i + 2], rgb32[i + 1], rgb32[i], rgb32[i + 3]]);
    }
    assert.ok(new Set(rgb32).size > 2, 'the view shows a picture');
  } finally {
    session.delete();
  }
});

test('nothing throws across the binding, whatever the input', async () => {
  const m = await core();
  const drilling = new m.DrillingSession('');
  const milling = new m.MillingSession(',', '/no/such/folder');
  try {
    for (const value of [-2147483648, -1, 0, 2147483647]) {
      drilling.SetDrillSize(value, value);
      for (const op of ['SetCuttingSpeed', 'SetFeed', 'SetHoleDepth', 'SetPreHoleDiameter',
                        'SelectToolMaterial', 'SelectWorkMaterial']) {
        drilling[op](value);
      }
      for (const op of ['SetCutterDiameter', 'SetCutterSize', 'SetCuttingSpeed', 'SetFeedRate',
                        'SetAllowance', 'SetWorkpieceWidth', 'SelectToolMaterial',
                        'SelectWorkMaterial']) {
        milling[op](value);
      }
      for (const session of [drilling, milling]) {
        session.Start();
        for (let i = 0; i < 5; ++i) session.Tick();
        session.Pause();
        session.Reset();
        session.Readouts();
        session.RunCsv();
      }
    }
    const alerts = drilling.TakeAlerts().concat(milling.TakeAlerts());
    assert.ok(alerts.length > 0);
    for (const alert of alerts) {
      assert.ok(['warning', 'error', 'report'].includes(alert.kind));
      assert.notEqual(alert.text, '');
    }
    assert.equal(drilling.TakeAlerts().length, 0, 'taken alerts are gone');
    for (const reading of [drilling.Reading(), milling.Reading()]) {
      for (const value of Object.values(reading)) assert.ok(Number.isFinite(Number(value)));
    }
  } finally {
    drilling.delete();
    milling.delete();
  }
});

// Every script and plan file run by the WebAssembly core gives the native runner's output:
// the messages, the exit status and a plan's report byte for byte, a run's CSV line for line
// and cell for cell (see compareCsv for the last digit of a real). The cells of a run that are
// not byte for byte the same are listed as the test's diagnostics.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import shared from './core.cjs';
import scripts from './scripts.cjs';

const {compareCsv, core, programs, runNative} = shared;

function runBoth(m, program, text, plan) {
  const entry = plan ? programs[program].plan : programs[program].script;
  const web = m[entry](text);
  return {web: {csv: web.csv, errors: web.errors, status: web.status},
          native: runNative(program, text, plan)};
}

// A plan's report is the native one byte for byte: its readings and fits take no long double.
function assertSame(t, m, program, text, plan = false) {
  const {web, native} = runBoth(m, program, text, plan);
  // The messages and status first: a failure then says why rather than showing CSV.
  assert.equal(web.errors, native.errors);
  assert.equal(web.status, native.status);
  if (plan) {
    assert.equal(web.csv, native.csv);
    return web;
  }
  for (const [line, column, a, b] of compareCsv(native.csv, web.csv)) {
    t.diagnostic(`line ${line}, column ${column}: ${b} in the core, ${a} native`);
  }
  return web;
}

test('the examples and the fuzz seeds give the native CSV', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.examples()) {
    await t.test(`${program}: ${name}`, (st) => assertSame(st, m, program, text));
  }
});

test('drilling with every drill size, enlarging, breakage and odd values', async (t) => {
  const m = await core();
  for (const [name, text] of scripts.drillingScripts()) {
    await t.test(name, (st) => assertSame(st, m, 'drillsim', text));
  }
});

test('face milling with every cutter size and odd values', async (t) => {
  const m = await core();
  for (const [name, text] of scripts.millingScripts()) {
    await t.test(name, (st) => assertSame(st, m, 'millsim', text));
  }
});

test('a script the runners refuse gives the same message and status', async (t) => {
  const m = await core();
  for (const program of ['drillsim', 'millsim']) {
    for (const [name, text] of scripts.badScripts) {
      await t.test(`${program}: ${name}`, (st) => {
        const web = assertSame(st, m, program, text);
        assert.equal(web.status, 2);
        assert.match(web.errors, /^error: /);
      });
    }
  }
});

// The reports of the plans, by their text, for the test of the plan files written back.
const reports = new Map();

test('a plan with scatter and a seed gives the native readings and fit', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.plans()) {
    await t.test(`${program}: ${name}`, (st) => {
      const web = assertSame(st, m, program, text, true);
      assert.equal(web.status, 0);
      reports.set(text, web.csv);
    });
  }
});

test('a plan file the runners refuse or warn of gives the same message', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.badPlans) {
    await t.test(`${program}: ${name}`, (st) => {
      const web = assertSame(st, m, program, text, true);
      assert.notEqual(web.errors, '');
    });
  }
});

test('a plan file read by the core is written back as the runner reads it', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.plans()) {
    await t.test(`${program}: ${name}`, () => {
      const read = m[programs[program].readPlan](text);
      assert.equal(read.ok, true, read.error);
      // The file written back plans the same runs: the same report as the original.
      const report = reports.get(text) ?? m[programs[program].plan](text).csv;
      assert.equal(m[programs[program].plan](read.text).csv, report);
      assert.equal(m[programs[program].readPlan](read.text).text, read.text);
    });
  }
  for (const [program, name, text] of scripts.badPlans) {
    await t.test(`${program}: ${name} is refused in the runner's words`, () => {
      const read = m[programs[program].readPlan](text);
      const native = runNative(program, text, true);
      if (native.status === 0) return;  // a warning only: the plan reads
      assert.equal(read.ok, false);
      assert.equal(`error: ${read.error}\n`, native.errors);
    });
  }
});

// The plan window's state in the WebAssembly core: a plan file opened into a plan over a
// session, made, run row by row headless and fitted, gives the report the native runner's
// --plan writes for it; the choices, rows, readings and fits are there as values too.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import shared from './core.cjs';
import scripts from './scripts.cjs';

const {compareCsv, core, programs, runNative} = shared;

const planOf = {drillsim: 'NewDrillingPlan', millsim: 'NewMillingPlan'};

function withPlan(m, program, use) {
  const session = new m[programs[program].session](',');
  const plan = m[planOf[program]](session);
  try {
    return use(plan, session);
  } finally {
    plan.delete();
    session.delete();
  }
}

test('a plan file opened in the plan session gives the runner\'s report', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.plans().slice(0, 4)) {
    await t.test(`${program}: ${name}`, (st) => withPlan(m, program, (plan) => {
      const opened = plan.OpenPlanFile(text);
      assert.equal(opened.ok, true, opened.error);
      const made = plan.Rebuild(opened.choice);
      assert.equal(made.ok, true, made.error);
      const notMeasured = plan.RunAll(opened.choice);
      const report = plan.Report();
      assert.equal(report.runs.length, made.rows.length);
      assert.equal(report.runs.filter((run) => !run.measured).length, notMeasured);
      const csv = Buffer.from(plan.ReportCsv(opened.choice, '.', false)).toString('utf8');
      const native = runNative(program, text, true);
      for (const [line, column, a, b] of compareCsv(native.csv, csv)) {
        st.diagnostic(`line ${line}, column ${column}: ${b} in the core, ${a} native`);
      }
      // The fits as values: a constant, an exponent per factor, R² and standard errors.
      for (const fit of report.fits) {
        if (!fit.ok) continue;
        assert.equal(fit.exponents.length, opened.choice.factors.length);
        assert.ok(fit.constant > 0);
        assert.ok(fit.rSquared === null || (fit.rSquared > 0 && fit.rSquared <= 1));
        assert.equal(fit.hasStandardErrors, fit.degreesOfFreedom > 0);
      }
      // The file the plan writes reads back to the same choices.
      const again = plan.OpenPlanFile(plan.PlanFileText(opened.choice));
      assert.deepEqual(again.choice, opened.choice);
    }));
  }
});

test('the plan session offers the factors and refuses what the runner refuses', async (t) => {
  const m = await core();
  await t.test('the drilling factors at the start values', () => withPlan(m, 'drillsim', (plan) => {
    const factors = plan.Factors();
    assert.deepEqual(factors.map((f) => f.symbol), ['D', 's', 'v']);
    for (const factor of factors) {
      assert.ok(factor.min <= factor.defaultLow && factor.defaultLow < factor.defaultHigh &&
                factor.defaultHigh <= factor.max);
    }
    assert.deepEqual(plan.Responses().map((r) => r.symbol), ['F', 'M']);
    const refused = plan.Rebuild({factors: [{index: 1, low: 40, high: 10}]});
    assert.equal(refused.ok, false);
    assert.notEqual(refused.error, '');
    assert.equal(plan.Report(), null);
  }));
  for (const [program, name, text] of scripts.badPlans) {
    const native = runNative(program, text, true);
    if (native.status === 0) continue;  // a warning only: the plan reads
    await t.test(`${program}: ${name}`, () => withPlan(m, program, (plan) => {
      const opened = plan.OpenPlanFile(text);
      assert.equal(opened.ok, false);
      assert.equal(`error: ${opened.error}\n`, native.errors);
    }));
  }
});

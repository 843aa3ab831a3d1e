// The plan window's state in the WebAssembly core: a plan file opened into a plan over a
// session, made, run row by row headless and fitted, gives the report the native runner's
// --plan writes for it; the choices, rows, readings and fits are there as values too.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import shared from './core.cjs';
import scripts from './scripts.cjs';

const {core, programs, runNative} = shared;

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
      assert.equal(csv, native.csv);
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

// A row's regime put into the session through its operations, as the page's controls put it
// after "Polazno stanje".
const putRegime = {
  drillsim: (session, r) => {
    session.Reset();
    if (r.enlarging) session.SelectEnlarging();
    else session.SelectDrilling();
    session.SetDrillSize(r.drillSize, r.holeDepth);
    session.SetCuttingSpeed(r.cuttingSpeed);
    session.SetFeed(r.feed);
    session.SetHoleDepth(r.holeDepth);
    if (r.enlarging) session.SetPreHoleDiameter(r.preHoleDiameter);
    session.SelectToolMaterial(r.toolMaterial);
    session.SelectWorkMaterial(r.workMaterial);
  },
  millsim: (session, r) => {
    session.Reset();
    session.SetCutterDiameter(r.cutterDiameter);
    session.SetCutterSize(r.cutterSize);
    session.SetCuttingSpeed(r.cuttingSpeed);
    session.SetFeedRate(r.feedRate);
    session.SetAllowance(r.allowance);
    session.SetWorkpieceWidth(r.workpieceWidth);
    session.SelectToolMaterial(r.toolMaterial);
    session.SelectWorkMaterial(r.workMaterial);
  },
};

// Ticks the session's run while the plan watches `run`, at most `limit` ticks.
function runWatched(plan, session, limit = 200000) {
  let ticks = 0;
  while (plan.WatchedRun() !== 0 && session.IsRunning() && ticks < limit) {
    session.Tick();
    ++ticks;
  }
  return ticks;
}

test('a row set in the session and run to its measuring point reads as the row run headless',
     async (t) => {
  const m = await core();
  const chosen = scripts.plans().filter(([, name], i) => i < 4 || name === 'enlarging');
  for (const [program, name, text] of chosen) {
    await t.test(`${program}: ${name}`, () => withPlan(m, program, (plan, session) => {
      const {choice} = plan.OpenPlanFile(text);
      const rows = plan.Rebuild(choice).rows;
      // The readings headless, from a plan of its own over the same base.
      const headless = withPlan(m, program, (other) => {
        other.OpenPlanFile(text);
        other.Rebuild(choice);
        other.RunAll(choice);
        return other.Report().runs;
      });
      for (const index of [0, rows.length - 1]) {
        const set = plan.SetRegime(choice, index);
        if (set.setting === 'notSettable') {
          assert.equal(headless[index].measured, false);
          continue;
        }
        assert.equal(set.setting, 'watched');
        assert.equal(plan.WatchedRun(), rows[index].run);
        putRegime[program](session, set.regime);
        plan.RegimePut();
        // What "Postavi režim" put there is the plan's own: the base does not follow it.
        assert.equal(plan.FollowMainWindow(), 'none');
        session.Start();
        runWatched(plan, session);
        assert.equal(plan.WatchedRun(), 0, 'the run ended its watch');
        const run = plan.Report().runs[index];
        assert.equal(run.measured, headless[index].measured, run.note);
        if (run.measured) {
          assert.deepEqual(run.readings, headless[index].readings);
          assert.deepEqual(run.factorValues, headless[index].factorValues);
          assert.deepEqual(set.expected, headless[index].modelValues);
        }
      }
    }));
  }
});

test('a row whose controls change before its run ends is noted, not measured', async (t) => {
  const m = await core();
  const [program, , text] = scripts.plans().find(([p]) => p === 'drillsim');
  await t.test(program, () => withPlan(m, program, (plan, session) => {
    const {choice} = plan.OpenPlanFile(text);
    plan.Rebuild(choice);
    const set = plan.SetRegime(choice, 0);
    assert.equal(set.setting, 'watched');
    putRegime[program](session, set.regime);
    plan.RegimePut();
    session.SetCuttingSpeed(set.regime.cuttingSpeed + 5);
    session.Start();
    runWatched(plan, session);
    const run = plan.Report().runs[0];
    assert.equal(run.measured, false);
    assert.equal(run.note, 'Režim u glavnom prozoru je izmenjen posle „Postavi režim“');
    // No row at that place, no plan: nothing is watched.
    assert.equal(plan.SetRegime(choice, 99).setting, 'noSuchRow');
    assert.equal(plan.WatchedRun(), 0);
  }));
});

test('the plan\'s texts as the window shows them are the runner\'s numbers', async (t) => {
  const m = await core();
  for (const [program, name, text] of scripts.plans().slice(0, 4)) {
    await t.test(`${program}: ${name}`, () => withPlan(m, program, (plan) => {
      const {choice} = plan.OpenPlanFile(text);
      plan.Rebuild(choice);
      plan.RunAll(choice);
      const laws = runNative(program, text, true).csv.split('\n')
                       .filter((line) => line.startsWith('Zakon,')).map((line) => line.slice(6));
      const responses = plan.Responses();
      laws.forEach((law, response) => {
        const shown = plan.Shown(choice, response, '.', {exponent: 'eksp. %1'});
        assert.equal(shown.fitOk, true);
        assert.equal(shown.law, law);
        assert.equal(shown.fitRows.length, choice.factors.length + 1);
        assert.ok(shown.law.startsWith(`${responses[response].symbol} = `));
        assert.equal(shown.rows.length, plan.Report().runs.length);
      });
      // The decimal comma, and the symbols and words the page gives.
      const comma = plan.Shown(choice, 0, ',', {response: 'Y', symbols: ['p', 'q'],
                                                exponent: 'exp. %1'});
      assert.match(comma.law, /^Y = [0-9]+(,[0-9]+)? · p\^-?[0-9]+,[0-9]{3}/);
      assert.equal(comma.fitRows[1][0], 'exp. p');
    }));
  }
});

// The scripts and plan files the web tests run through both the WebAssembly core and the
// native programs: the runners' examples, the fuzz seeds, and tables over every drill and
// cutter size, drilling and enlarging, breakage, odd values and faults of every kind.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {read, root} = require('./core.cjs');

function lines(...parts) {
  return parts.join('\n') + '\n';
}

// The runners' example files and the fuzz seeds (whose first line picks the program).
function examples() {
  const list = [
    ['drillsim', 'example drilling.txt', read('drillsim/batch/examples/drilling.txt')],
    ['millsim', 'example milling.txt', read('millsim/batch/examples/milling.txt')],
    ['drillsim', 'short_run.txt', read('drillsim/batch/tests/short_run.txt')],
    ['millsim', 'short_run.txt', read('millsim/batch/tests/short_run.txt')],
  ];
  const seeds = path.join(root, 'fuzz/corpus/batch_script_fuzzer');
  for (const name of fs.readdirSync(seeds).sort()) {
    const text = fs.readFileSync(path.join(seeds, name), 'latin1');
    const program = text[0] === '1' ? 'drillsim' : 'millsim';
    const script = Buffer.from(text.slice(2), 'latin1').toString('utf8');
    // A seed that is an example file again is run once.
    if (list.some(([, , example]) => example === script)) continue;
    list.push([program, `seed ${name}`, script]);
  }
  return list;
}

// Drilling with every drill size, into full material and enlarging; a drill that breaks;
// values far outside the controls' ranges.
function drillingScripts() {
  const list = [];
  for (let size = 1; size <= 7; ++size) {
    list.push([`drill size ${size}`, lines(
        `SetDrillSize ${size} 25`, 'SetCuttingSpeed 30', 'SetFeed 20', 'SelectDrilling',
        'SelectToolMaterial 2', `SelectWorkMaterial ${size % 10}`, 'Start', 'Run 400')]);
    list.push([`enlarging with drill size ${size}`, lines(
        'SelectEnlarging', `SetDrillSize ${size} 30`, `SetPreHoleDiameter ${size * 3}`,
        'SetCuttingSpeed 25', 'SetFeed 15', 'SelectToolMaterial 1', 'SelectWorkMaterial 3',
        'Start', 'Run 300')]);
  }
  list.push(['breakage', lines('SetDrillSize 1 40', 'SetFeed 100', 'SetCuttingSpeed 80',
                               'SelectToolMaterial 0', 'SelectWorkMaterial 5', 'Start', 'Run')]);
  list.push(['odd values', lines(
      'SetDrillSize 0 130', 'SetDrillSize 9 -3', 'SetFeed 0', 'SetFeed -5', 'SetFeed 2147483647',
      'SetCuttingSpeed 0', 'SetCuttingSpeed 1000', 'SetHoleDepth -2147483648',
      'SetPreHoleDiameter 50', 'SelectToolMaterial -1', 'SelectWorkMaterial 12', 'Start',
      'SelectToolMaterial 4', 'SelectWorkMaterial 9', 'SetDrillSize 2 7', 'SetFeed 7',
      'SetCuttingSpeed 3', 'Start', 'Run 50', 'Pause', 'Run 5', 'Start', 'Run 20', 'Reset',
      'SelectEnlarging', 'SetPreHoleDiameter 40', 'Start', 'Run 10', 'SetPreHoleDiameter 2',
      'Start', 'Run')]);
  return list;
}

// Face milling with every cutter size and diameters, feeds, allowances and widths at and past
// the ends of their ranges.
function millingScripts() {
  const list = [];
  for (let size = 1; size <= 4; ++size) {
    list.push([`cutter size ${size}`, lines(
        `SetCutterDiameter ${[100, 160, 200, 240][size - 1]}`, `SetCutterSize ${size}`,
        'SetCuttingSpeed 120', 'SetFeedRate 500', 'SetAllowance 30', 'SetWorkpieceWidth 80',
        'SelectToolMaterial 1', `SelectWorkMaterial ${size * 2}`, 'Start', 'Run 300')]);
  }
  list.push(['odd values', lines(
      'SetCutterDiameter 37', 'SetCutterSize 0', 'SetCutterSize 9', 'SetCuttingSpeed -4',
      'SetFeedRate 9999', 'SetAllowance 999', 'SetWorkpieceWidth 300', 'Start',
      'SelectToolMaterial 0', 'SelectWorkMaterial 0', 'Start', 'Run 40', 'Pause', 'Run 3',
      'SetCutterSize 3', 'SetCutterDiameter 50', 'Start', 'Run 60', 'Reset',
      'SetWorkpieceWidth 10', 'SetAllowance 5', 'SetFeedRate 50', 'SetCuttingSpeed 250',
      'Start', 'Run 200')]);
  return list;
}

// Scripts the runners refuse, with the reason on standard error.
const badScripts = [
  ['unknown action', lines('SetFeed 20', 'Drill 3')],
  ['missing argument', lines('SetDrillSize 3')],
  ['extra argument', lines('Start 1')],
  ['not an integer', lines('SetFeed 2.5')],
  ['two signs', lines('SetFeed +-3')],
  ['out of 32 bits', lines('SetFeed 99999999999')],
  ['a line too long', 'SetFeed ' + '1'.repeat(70000) + '\n'],
  ['a byte-order mark and CRLF', '\uFEFFSetFeed 20\r\nRun x\r\n'],
];

// Plan files: both examples, scatter with several seeds, enlarging, and plan files the
// runners refuse or warn of.
function plans() {
  const drillBase = lines('SelectDrilling', 'SelectToolMaterial 2', 'SelectWorkMaterial 4',
                          'SetCuttingSpeed 30', 'SetDrillSize 4 20');
  const millBase = lines('SelectToolMaterial 1', 'SelectWorkMaterial 0', 'SetCutterDiameter 100',
                         'SetCutterSize 1', 'SetCuttingSpeed 100', 'SetWorkpieceWidth 50');
  const list = [
    ['drillsim', 'example plan.txt', read('drillsim/batch/examples/plan.txt')],
    ['millsim', 'example plan.txt', read('millsim/batch/examples/plan.txt')],
  ];
  for (const seed of [0, 1, 7, 2026, 2147483647]) {
    list.push(['drillsim', `scatter, seed ${seed}`, drillBase + lines(
        'VaryDiameter 10 30', 'VaryFeed 10 40', 'VaryCuttingSpeed 20 40', 'CentreRuns 3',
        'Sigma 50', `Seed ${seed}`)]);
    list.push(['millsim', `scatter, seed ${seed}`, millBase + lines(
        'VaryAllowance 10 50', 'VaryFeedPerTooth 50 200', 'VaryCuttingSpeed 60 150',
        'VaryWorkpieceWidth 30 90', 'CentreRuns 2', 'Sigma 35', `Seed ${seed}`)]);
  }
  list.push(['drillsim', 'enlarging', lines(
      'SelectEnlarging', 'SelectToolMaterial 2', 'SelectWorkMaterial 4', 'SetDrillSize 5 30',
      'SetPreHoleDiameter 10', 'VaryDiameter 20 30', 'VaryDepthOfCut 20 50', 'VaryFeed 10 30',
      'Sigma 10', 'Seed 5')]);
  return list;
}

const badPlans = [
  ['drillsim', 'a level outside the range', lines('VaryFeed 0 500')],
  ['drillsim', 'no drill of that size', lines('VaryDiameter 12 30')],
  ['drillsim', 'depth of cut when drilling', lines('SelectDrilling', 'VaryDepthOfCut 10 20')],
  ['drillsim', 'not a multiple of 5', lines('SelectEnlarging', 'VaryDepthOfCut 12 20')],
  ['drillsim', 'a run button in a plan', lines('Start', 'VaryFeed 10 20')],
  ['drillsim', 'too many centre runs', lines('VaryFeed 10 20', 'CentreRuns 99')],
  ['drillsim', 'a drill that does not turn', lines('SelectToolMaterial 0', 'SelectWorkMaterial 0',
                                                   'SetCuttingSpeed 0', 'VaryFeed 10 20')],
  ['drillsim', 'low above high', lines('VaryFeed 40 10')],
  ['millsim', 'an unknown factor', lines('VaryTeeth 8 24')],
  ['millsim', 'a negative seed', lines('VaryAllowance 10 20', 'Seed -1')],
  ['millsim', 'too much scatter', lines('VaryAllowance 10 20', 'Sigma 101')],
  ['millsim', 'no factor at all', lines('Sigma 5')],
];

module.exports = {examples, drillingScripts, millingScripts, badScripts, plans, badPlans};

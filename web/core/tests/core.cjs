// What the web core's tests share: the WebAssembly core loaded once, the native programs of
// the build it is compared with, and a session driven by a batch script one operation at a
// time, through the binding's own names.
'use strict';

const childProcess = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const nativeBuild = process.env.CUTSIM_NATIVE_BUILD || path.join(root, 'build');
const webBuild = process.env.CUTSIM_WEB_BUILD || path.join(root, 'build-web');

let loaded;
// The core, made once for every test of a file.
function core() {
  if (!loaded) loaded = require(path.join(webBuild, 'web', 'cutsim.js'))();
  return loaded;
}

// The programs of both simulators: the session class, the runner's functions and native
// programs, the frame folder.
const programs = {
  drillsim: {
    session: 'DrillingSession', script: 'RunDrillingScript', plan: 'RunDrillingPlan',
    readPlan: 'ReadDrillingPlanFile',
    batch: path.join(nativeBuild, 'drillsim/batch/drillsim-batch'),
    assets: path.join(root, 'drillsim/assets'),
  },
  millsim: {
    session: 'MillingSession', script: 'RunMillingScript', plan: 'RunMillingPlan',
    readPlan: 'ReadMillingPlanFile',
    batch: path.join(nativeBuild, 'millsim/batch/millsim-batch'),
    assets: path.join(root, 'millsim/assets'),
  },
};
const viewdump = path.join(nativeBuild, 'web/core/viewdump');

// The native runner on `text` from standard input: {csv, errors, status} as the core gives it.
function runNative(program, text, plan = false) {
  const args = plan ? ['--plan', '-'] : ['-'];
  const run = childProcess.spawnSync(programs[program].batch, args,
                                     {input: text, maxBuffer: 1 << 30});
  if (run.error) throw run.error;
  return {csv: run.stdout.toString('utf8'), errors: run.stderr.toString('utf8'),
          status: run.status};
}

function read(relative) {
  return fs.readFileSync(path.join(root, relative), 'utf8');
}

function sha256(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

// The actions of a script that reads, as the runners read it: [name, ...args] per line.
function scriptActions(text) {
  const actions = [];
  for (const line of text.replace(/^\uFEFF/, '').split(/\r?\n/)) {
    const words = line.replace(/#.*/, '').trim().split(/[ \t]+/).filter(Boolean);
    if (words.length) actions.push([words[0], ...words.slice(1).map(Number)]);
  }
  return actions;
}

// Drives `session` through the script: each action by the session's operation of the same
// name, `Run N` as the run timer (ticks while the run is on, at most N, or 1000000 without N);
// `afterTick(tick)` is called after every tick with its number from 1.
function drive(session, text, afterTick = () => {}) {
  let ticks = 0;
  for (const [name, ...args] of scriptActions(text)) {
    if (name !== 'Run') {
      session[name](...args);
      continue;
    }
    const limit = args.length ? args[0] : 1000000;
    for (let delivered = 0; delivered < limit && session.IsRunning(); ++delivered) {
      session.Tick();
      afterTick(++ticks);
    }
  }
  return ticks;
}

// What viewdump prints for a script, read from the session of the core: per tick its number
// and the view's hash, the readouts and the alerts of the tick; the run's CSV at the end.
function dumpLines(m, program, text, frameFolder) {
  const Session = m[programs[program].session];
  const session = frameFolder ? new Session(',', frameFolder) : new Session(',');
  try {
    const lines = [];
    session.TakeAlerts();
    const wrapped = new Proxy(session, {
      get(target, name) {
        const value = target[name];
        if (typeof value !== 'function' || name === 'Tick' || name === 'IsRunning') {
          return typeof value === 'function' ? value.bind(target) : value;
        }
        return (...args) => { value.apply(target, args); target.TakeAlerts(); };
      },
    });
    drive(wrapped, text, (tick) => {
      lines.push(`${tick} ${sha256(session.ViewRgb32())}`);
      lines.push('readouts ' + session.Readouts().map((r) => r.text + (r.warning ? '!' : ''))
                                   .join('|'));
      for (const alert of session.TakeAlerts()) lines.push(`alert ${alert.kind} ${alert.text}`);
    });
    lines.push(`runcsv ${sha256(session.RunCsv())}`);
    return lines;
  } finally {
    session.delete();
  }
}

// viewdump's lines for the script, natively, with the frames from `frameFolder`.
function nativeDumpLines(program, text, frameFolder) {
  const file = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'viewdump-')),
                         'script.txt');
  fs.writeFileSync(file, text);
  try {
    const run = childProcess.spawnSync(
        viewdump, [program, frameFolder || programs[program].assets, file],
        {maxBuffer: 1 << 30});
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error(`viewdump: ${run.stderr}`);
    return run.stdout.toString('utf8').split('\n').filter(Boolean);
  } finally {
    fs.rmSync(path.dirname(file), {recursive: true, force: true});
  }
}

// A real written by the runners: a decimal number with a point or an exponent.
const realPattern = /^[-+]?(\d+\.\d*|\d*\.\d+|\d+)([eE][-+]?\d+)?$/;

// Compares the CSV text of the core with the native one, cell by cell: every line, every
// integer and every text the same; a real the same to its last digit, or (where WebAssembly's
// arithmetic cannot give the desktop's last bit) within 1e-12 of the larger of 1 and its size.
// Gives the cells that are not byte for byte the same, as [line, column, native, core].
function compareCsv(native, web) {
  const nativeLines = native.split('\n');
  const webLines = web.split('\n');
  if (nativeLines.length !== webLines.length) {
    throw new Error(`${webLines.length} lines in the core, ${nativeLines.length} native`);
  }
  const differing = [];
  for (let line = 0; line < nativeLines.length; ++line) {
    if (nativeLines[line] === webLines[line]) continue;
    const a = nativeLines[line].split(/[,;]/);
    const b = webLines[line].split(/[,;]/);
    if (a.length !== b.length) {
      throw new Error(`line ${line + 1}: "${webLines[line]}" in the core, ` +
                      `"${nativeLines[line]}" native`);
    }
    for (let column = 0; column < a.length; ++column) {
      if (a[column] === b[column]) continue;
      const x = Number(a[column]);
      const y = Number(b[column]);
      const close = realPattern.test(a[column]) && realPattern.test(b[column]) &&
                    /[.eE]/.test(a[column] + b[column]) &&
                    Math.abs(x - y) <= 1e-12 * Math.max(1, Math.abs(x), Math.abs(y));
      if (!close) {
        throw new Error(`line ${line + 1}, column ${column + 1}: ${b[column]} in the core, ` +
                        `${a[column]} native`);
      }
      differing.push([line + 1, column + 1, a[column], b[column]]);
    }
  }
  return differing;
}

module.exports = {
  compareCsv,
  core, programs, runNative, read, sha256, scriptActions, drive, dumpLines, nativeDumpLines,
  root,
};

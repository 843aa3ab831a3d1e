// The time of one tick of each simulator in the WebAssembly core under node: the model alone
// (the view not drawn), the process view alone, and the whole tick with the view, as the
// window's timer runs it. The native figures are those of build/bench/model_bench (DrillingTick,
// MillingTick) and build/bench/gui_bench (DrillingProcessView, MillingProcessView). Not run by
// the tests:
//     node web/core/bench.mjs [path/to/cutsim.js]
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const file = process.argv[2] || path.join(here, '../../build-web/web/cutsim.js');
const m = await createRequire(import.meta.url)(path.resolve(file))();

// The runs of the native benchmarks: drilling C4730 with a K40 drill, milling SL 200 with K40,
// each restarted whenever it ends.
const programs = {
  drillsim: {session: 'DrillingSession', tool: 2, work: 4},
  millsim: {session: 'MillingSession', tool: 1, work: 0},
};

// The median of `rounds` timings of `count` calls of `step`, µs per call.
function median(step, count = 2000, rounds = 7) {
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < count; ++i) step();
    times.push(Number(process.hrtime.bigint() - start) / 1000 / count);
  }
  return times.sort((a, b) => a - b)[rounds >> 1];
}

// The frame pictures are kept decoded only once their files have stood unchanged for a few
// seconds (raster::Bitmap::SettledAfter); the embedded files date from the core's start.
await new Promise((resolve) => setTimeout(resolve, 3500));

for (const [name, program] of Object.entries(programs)) {
  const session = new m[program.session](',');
  session.SelectToolMaterial(program.tool);
  session.SelectWorkMaterial(program.work);
  session.Start();
  const tick = () => {
    if (!session.IsRunning()) {
      session.Reset();
      session.Start();
    }
    session.Tick();
  };
  for (let i = 0; i < 200; ++i) tick();  // warm-up, into the cut
  const whole = median(tick);
  session.SetViewDrawn(false);
  const model = median(tick);
  session.SetViewDrawn(true);
  const view = median(() => session.RedrawView(), 500);
  session.delete();
  console.log(`${name}: tick with view ${whole.toFixed(1)} µs, model tick ${model.toFixed(1)} µs, ` +
              `view ${view.toFixed(1)} µs`);
}

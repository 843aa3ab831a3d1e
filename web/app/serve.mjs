// Serves the built site to this machine's browser, as any static host would: esbuild's own
// file server (pages, scripts and the core as they lie in the folder, nothing outside it).
//   node web/app/serve.mjs SITE_FOLDER [PORT]      PORT 8080 unless given; 0 takes a free one
// Prints the address once it listens; Ctrl+C stops it.
import fs from 'node:fs';
import path from 'node:path';

import * as esbuild from 'esbuild';

const [folder, portText = '8080'] = process.argv.slice(2);
const port = Number(portText);
if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
  console.error('usage: node web/app/serve.mjs SITE_FOLDER [PORT]');
  process.exit(2);
}
const site = path.resolve(folder);
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.error(`serve: no site in ${site} (scripts/build-web writes build-web/site)`);
  process.exit(1);
}
const context = await esbuild.context({logLevel: 'silent'});
try {
  const served = await context.serve({servedir: site, port, host: '127.0.0.1'});
  console.log(`cutsim: http://localhost:${served.port}/ (${site}; Ctrl+C stops)`);
} catch (error) {
  console.error(`serve: cannot listen on port ${port}: ${error.message}`);
  await context.dispose();
  process.exit(1);
}

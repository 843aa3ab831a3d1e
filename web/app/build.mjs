// Writes the site: one classic script per page (esbuild, iife: pages opened from file:// can
// neither load modules nor fetch), the texts of the catalogues bundled in, the core beside
// them, one style sheet. Nothing is fetched from elsewhere at run time.
//   node web/app/build.mjs NATIVE_BUILD WEB_BUILD
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import * as esbuild from 'esbuild';

const here = path.dirname(fileURLToPath(import.meta.url));
const [nativeBuild, webBuild] = process.argv.slice(2).map((p) => path.resolve(p));
const texts = path.join(nativeBuild, 'web-texts');
const site = path.join(webBuild, 'site');
for (const file of ['en.json', 'sr_Cyrl.json', 'sr_Latn.json']) {
  if (!fs.existsSync(path.join(texts, file))) {
    throw new Error(`${path.join(texts, file)} is missing: build the native programs first`);
  }
}
fs.rmSync(site, {recursive: true, force: true});
fs.mkdirSync(site, {recursive: true});

const pages = {
  index: 'cutsim',
  drillsim: 'Odredjivanje otpora rezanja pri busenju i prosirivanju',
  millsim: 'Odredjivanje otpora rezanja pri ceonom glodanju',
};
await esbuild.build({
  entryPoints: Object.keys(pages).map((name) => path.join(here, 'src', `${name}.ts`)),
  outdir: site,
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  legalComments: 'none',
  alias: {'web-texts': texts},
  // The desktop's help pages and instruction pictures, bundled into the pages that show them.
  loader: {'.html': 'text', '.png': 'dataurl'},
  logLevel: 'warning',
});
fs.copyFileSync(path.join(webBuild, 'web', 'cutsim.js'), path.join(site, 'cutsim.js'));
fs.writeFileSync(path.join(site, 'cutsim.css'),
                 fs.readFileSync(path.join(here, 'node_modules/uplot/dist/uPlot.min.css'), 'utf8') +
                     '\n' + fs.readFileSync(path.join(here, 'src/style.css'), 'utf8'));
for (const [name, title] of Object.entries(pages)) {
  const core = name === 'index' ? '' : '<script src="cutsim.js"></script>\n';
  fs.writeFileSync(path.join(site, `${name}.html`), `<!DOCTYPE html>
<html lang="sr-Latn">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title}</title>
<link rel="stylesheet" href="cutsim.css">
</head>
<body>
${core}<script src="${name}.js"></script>
</body>
</html>
`);
}

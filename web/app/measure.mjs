// What a page costs a student's machine, measured in headless Chromium over the site as
// scripts/start web serves it: the transfer of a cold load, the time until the page can be
// used (its core loaded and the controls built), and the CPU the page's main thread takes over
// SECONDS of a run animating, the run chosen as scripts/cpu-usage chooses it for the desktop
// (drillsim: the first materials, the deepest hole; millsim: P10 on C1430).
//     node web/app/measure.mjs [SITE_FOLDER] [SECONDS]
// Not a test: it prints the figures, one line per page.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build-web/site'));
const seconds = Number(process.argv[3] || 15);

const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), site, '0'],
                     {stdio: ['ignore', 'pipe', 'inherit']});
const address = await new Promise((resolve, reject) => {
  let printed = '';
  server.stdout.on('data', (chunk) => {
    printed += chunk;
    const found = printed.match(/http:\/\/localhost:(\d+)\//);
    if (found) resolve(`http://127.0.0.1:${found[1]}/`);
  });
  server.on('exit', (code) => reject(new Error(`serve.mjs ended with ${code}`)));
});

const runs = {
  drillsim: async (page) => {
    await page.$eval('#depth', (box) => {
      box.value = box.max;
      box.dispatchEvent(new Event('change', {bubbles: true}));
    });
    for (const [selector, value] of [['#tool', 0], ['#work', 0]]) await choose(page, selector, value);
  },
  millsim: async (page) => {
    for (const [selector, value] of [['#tool', 0], ['#work', 2]]) await choose(page, selector, value);
  },
};

async function choose(page, selector, value) {
  await page.$eval(selector, (control, chosen) => {
    control.value = chosen;
    control.dispatchEvent(new Event('change', {bubbles: true}));
  }, String(value));
}

// The files' size gzipped, as a static host would send them; what the site does not hold (a
// browser's own request for an icon) counts nothing.
function gzipped(names) {
  return names.filter((name) => fs.existsSync(path.join(site, name))).reduce((sum, name) =>
    sum + zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length, 0);
}

try {
for (const [name, setUp] of Object.entries(runs)) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cutsim-measure-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CUTSIM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.goto(`${address}${name}.html`, {waitUntil: 'load', timeout: 120000});
    const ready = await page.evaluate(async () => {
      await window.cutsimReady;
      return performance.now();
    });
    const files = await page.evaluate(() => [performance.getEntriesByType('navigation')[0],
                                             ...performance.getEntriesByType('resource')]
        .map((entry) => [new URL(entry.name).pathname.slice(1) || 'index.html',
                         entry.transferSize]));
    const transfer = files.reduce((sum, [, size]) => sum + size, 0);
    await setUp(page);
    await page.click('#start');
    const client = await page.target().createCDPSession();
    await client.send('Performance.enable');
    const taskTime = async () => (await client.send('Performance.getMetrics')).metrics
        .find((metric) => metric.name === 'TaskDuration').value;
    const before = await taskTime();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const busy = (await taskTime()) - before;
    const alert = await page.evaluate(() => {
      const dialog = document.querySelector('#alert');
      return dialog.open ? dialog.innerText : '';
    });
    console.log(`${name}: ready ${(ready / 1000).toFixed(2)} s after a cold load; ` +
                `${(transfer / 1e6).toFixed(2)} MB transferred ` +
                `(${(gzipped(files.map(([file]) => file)) / 1e6).toFixed(2)} MB gzipped: ` +
                `${files.map(([file]) => file).join(', ')}); main thread ${busy.toFixed(2)} s ` +
                `in ${seconds} s of running = ${(100 * busy / seconds).toFixed(1)} % of one core` +
                (alert ? ` (alert: ${alert})` : ''));
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}
} finally {
  server.kill();
}

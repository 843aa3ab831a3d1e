// The site as scripts/start web serves it: the file server started as the script starts it,
// each page loaded over http in headless Chromium with its core running, and nothing outside
// the site's folder handed out.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launch, root, site} from './browser.mjs';

const timeout = 300000;
let chromium;
let server;
let address;

before(async () => {
  server = spawn(process.execPath, [path.join(root, 'web/app/serve.mjs'), site, '0'],
                 {stdio: ['ignore', 'pipe', 'pipe']});
  address = await new Promise((resolve, reject) => {
    let printed = '';
    server.stdout.on('data', (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolve(`http://127.0.0.1:${found[1]}/`);
    });
    server.stderr.on('data', (chunk) => reject(new Error(`serve.mjs: ${chunk}`)));
    server.on('exit', (code) => reject(new Error(`serve.mjs ended with ${code}`)));
  });
  chromium = await launch();
}, {timeout});

after(async () => {
  await chromium?.close();
  server?.kill();
});

test('every page loads over http and its core runs', {timeout}, async () => {
  for (const name of ['index', 'drillsim', 'millsim']) {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const response = await page.goto(`${address}${name}.html`, {timeout: 120000});
    assert.equal(response.status(), 200, name);
    if (name !== 'index') {
      await page.waitForFunction(() => window.cutsimReady !== undefined, {timeout: 120000});
      await page.evaluate(() => window.cutsimReady);
      assert.ok(await page.$$eval('#readouts li', (items) => items.length) > 0, name);
      const canvas = await page.$eval('#view', (view) => [view.width, view.height]);
      assert.ok(canvas[0] > 0 && canvas[1] > 0, name);
    }
    assert.deepEqual(errors, [], name);
    await page.close();
  }
});

test('nothing outside the site is served', {timeout}, async () => {
  for (const asked of ['../README.md', '%2e%2e/README.md', '..%2fREADME.md', 'nothing.html']) {
    const response = await fetch(`${address}${asked}`);
    assert.equal(response.status, 404, asked);
  }
  const core = await fetch(`${address}cutsim.js`);
  assert.equal(core.status, 200);
  assert.match(core.headers.get('content-type'), /javascript/);
});

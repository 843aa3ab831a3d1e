// What the browser tests share: headless Chromium from the system (puppeteer-core never
// downloads one), a fresh profile per launch, the site's pages opened from file://.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const webBuild = process.env.CUTSIM_WEB_BUILD || path.join(root, 'build-web');
export const site = path.join(webBuild, 'site');
const chromium = process.env.CUTSIM_CHROMIUM || '/usr/bin/chromium';

// The browser with its profile folder; close() ends both. Fails, never skips, when there is
// no browser to start.
export async function launch() {
  if (!fs.existsSync(chromium)) {
    throw new Error(`no browser at ${chromium}: scripts/install-deps installs chromium`);
  }
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    throw new Error(`no site in ${site}: scripts/build-web writes it`);
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cutsim-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      protocolTimeout: 120000,
      args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic',
             '--no-first-run', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', '--lang=sr-Latn'],
    });
  } catch (error) {
    fs.rmSync(profile, {recursive: true, force: true});
    throw new Error(`chromium (${chromium}) did not start: ${error.message}`);
  }
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// A page of the site from file://, in a viewport of `width` × `height`, ready to use: the core
// loaded, the page built and its clock held (the tests tick with cutsimTest.tickNow). Errors of the page's scripts fail the test that made the page.
export async function open(browser, name, {width = 1280, height = 800, language} = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport({width, height});
  if (language) {
    await page.evaluateOnNewDocument((tag) => {
      Object.defineProperty(navigator, 'language', {get: () => tag});
    }, language);
  }
  await page.goto(pathToFileURL(path.join(site, `${name}.html`)).href, {timeout: 120000});
  if (name !== 'index') {
    await page.waitForFunction(() => window.cutsimReady !== undefined, {timeout: 120000});
    await page.evaluate(() => window.cutsimReady);
    // The run's ticks come from the test alone, never from the wall clock.
    await page.evaluate(() => window.cutsimTest.holdClock());
  }
  return page;
}

// Sets a page's box or select as a student would, committing the change.
export async function choose(page, selector, value) {
  await page.$eval(selector, (control, chosen) => {
    control.value = chosen;
    control.dispatchEvent(new Event('change', {bubbles: true}));
  }, String(value));
}

// Opens a page as `open` does, runs `body` on it, finds no errors of its scripts and closes it.
export async function withPage(browser, name, options, body) {
  const page = await open(browser, name, options);
  try {
    await body(page);
    assert.deepEqual(page.errors, [], `${name}: no errors of the page's scripts`);
  } finally {
    await page.close();
  }
}

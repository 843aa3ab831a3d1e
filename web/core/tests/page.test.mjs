// The core as a page loads it: a classic <script> from file://, in a window without node's
// modules, where fetching a file would fail. It must make its factory createCutsim() and
// start with nothing but the one file.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import vm from 'node:vm';

import shared from './core.cjs';

test('a page loads the core from file:// with a classic script and fetches nothing', async () => {
  const file = path.join(process.env.CUTSIM_WEB_BUILD || path.join(shared.root, 'build-web'),
                         'web', 'cutsim.js');
  const fetched = [];
  const window = {
    atob, console, TextDecoder, WebAssembly, setTimeout, clearTimeout, performance, URL,
    fetch: (url) => {
      fetched.push(String(url));
      return Promise.reject(new TypeError('fetch is not allowed from file://'));
    },
    XMLHttpRequest: class {
      open(method, url) { fetched.push(String(url)); }
      send() { throw new Error('no requests from file://'); }
    },
    location: {href: 'file:///home/student/cutsim/index.html'},
    document: {currentScript: {src: 'file:///home/student/cutsim/cutsim.js'}},
  };
  window.window = window;
  window.self = window;
  const context = vm.createContext(window);
  vm.runInContext(fs.readFileSync(file, 'utf8'), context, {filename: 'cutsim.js'});
  assert.equal(typeof context.createCutsim, 'function', 'the factory is a global of the page');
  const m = await context.createCutsim();
  const session = new m.DrillingSession(',');
  try {
    session.SelectToolMaterial(2);
    session.SelectWorkMaterial(4);
    session.SetDrillSize(4, 20);
    session.Start();
    for (let i = 0; i < 30 && session.IsRunning(); ++i) session.Tick();
    assert.equal(session.TakeAlerts().length, 0, 'the frame pictures are there');
    assert.match(session.Readouts()[0].text, /^F = \d/);
  } finally {
    session.delete();
  }
  // The WebAssembly lies in the file itself as a data: URL, which the page may fetch (browsers
  // allow that from file://; here the fetch fails and the core decodes it itself); nothing else.
  assert.deepEqual(fetched.filter((url) => !url.startsWith('data:')), []);
});

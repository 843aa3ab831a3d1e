// The messages of the models and the lab in a page's language: the core matches them against
// the desktop's templates and fills in the translations the page hands over from the JSON
// catalogues the native build writes from the Qt catalogues (build/web-texts).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import shared from './core.cjs';

const textsFolder = path.join(process.env.CUTSIM_NATIVE_BUILD || path.join(shared.root, 'build'),
                              'web-texts');

function catalogue(language) {
  return JSON.parse(fs.readFileSync(path.join(textsFolder, `${language}.json`), 'utf8'));
}

// A program's texts filled with a language's catalogue, as a page does it; counted texts (an
// object of plural forms) are the page's own business.
function textsIn(m, program, entries) {
  const texts = new m.Texts(program);
  for (const [context, messages] of Object.entries(entries)) {
    for (const [source, translation] of Object.entries(messages)) {
      if (typeof translation === 'string') texts.Add(context, source, translation);
    }
  }
  return texts;
}

// The alert a session gives when it is started without materials.
function startAlert(m, session) {
  const s = new m[session](',');
  try {
    s.Start();
    const alerts = s.TakeAlerts();
    assert.equal(alerts.length, 1);
    return alerts[0].text;
  } finally {
    s.delete();
  }
}

for (const [program, session] of [['drillsim', 'DrillingSession'], ['millsim', 'MillingSession']]) {
  test(`${program}: the model's and the lab's messages translate as on the desktop`, async () => {
    const m = await shared.core();
    const alert = startAlert(m, session);
    const model = `${program}::Model`;
    for (const language of ['en', 'sr_Cyrl']) {
      const entries = catalogue(language);
      const texts = textsIn(m, program, entries);
      try {
        const words = entries[model];
        assert.ok(words[alert], `"${alert}" is a template of ${model}`);
        const cases = [
          // An alert as the session gives it.
          [alert, words[alert]],
          // A message made of another, looked up again.
          [`Proces nije pokrenut: ${alert}`,
           words['Proces nije pokrenut: %1'].replace('%1', words[alert])],
          // A part that is a number stays as it is.
          ['s: donji nivo mora biti manji od gornjeg',
           entries['cutsim::Lab']['%1: donji nivo mora biti manji od gornjeg'].replace('%1', 's')],
          // A text that is no template comes back unchanged.
          ['Ovo nije poruka modela.', 'Ovo nije poruka modela.'],
        ];
        for (const [message, expected] of cases) {
          assert.equal(texts.Translate(message), expected, `${language}: ${message}`);
        }
        // Without a catalogue the messages stay as the model writes them.
        texts.Clear();
        assert.equal(texts.Translate(`Proces nije pokrenut: ${alert}`),
                     `Proces nije pokrenut: ${alert}`);
      } finally {
        texts.delete();
      }
    }
  });
}

test('a help page is put together as the desktop does, in Cyrillic when asked', async () => {
  const m = await shared.core();
  const sharedPage = shared.read('common/frame/help/exercise.html');
  const parts = shared.read('drillsim/window/help/exercise.html');
  const cases = [
    {cyrillic: false, heading: '<h1><span class="lat">drillsim</span> — uputstvo za vežbu</h1>'},
    // Only the text between the tags is written anew; a <kbd> key keeps its Latin letters.
    {cyrillic: true, heading: '<h1><span class="lat">drillsim</span> — упутство за вежбу</h1>'},
  ];
  for (const {cyrillic, heading} of cases) {
    const page = m.HelpPage(sharedPage, parts, cyrillic);
    assert.equal(page.error, '');
    assert.ok(page.html.includes(heading), heading);
    assert.ok(page.html.includes('<kbd>F1</kbd>'));
    assert.ok(!page.html.includes('{{'), 'every placeholder filled');
  }
  // A part that no placeholder takes: the desktop's reason, and no page.
  const broken = m.HelpPage(sharedPage, `${parts}\n<!--@stray-->\n<p>x</p>`, false);
  assert.match(broken.error, /stray/);
  assert.equal(broken.html, '');
});

// drillsim's page: drilling into full material and enlarging a pre-drilled hole.
import instructions from '../../../drillsim/assets/instructions.png';
import instructionsCyrillic from '../../../drillsim/assets/instructions_sr_Cyrl.png';
import instructionsEnglish from '../../../drillsim/assets/instructions_en.png';
import helpLatin from '../../../drillsim/window/help/exercise.html';
import helpEnglish from '../../../drillsim/window/help/exercise_en.html';
import {startProgram} from './program';
import type {ProgramPage} from './program';

const context = 'drillsim::TForm1';

// A choice of the machining mode, as the window's two radio buttons; enlarging shows the box
// of the pre-drilled hole.
function modeChoice(page: ProgramPage): HTMLElement {
  const holder = document.createElement('div');
  holder.className = 'modes';
  for (const [id, source, operation] of [['drilling', 'Bušenje', 'SelectDrilling'],
                                         ['enlarging', 'Proširivanje', 'SelectEnlarging']]) {
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'mode';
    radio.id = id;
    radio.checked = id === 'drilling';
    radio.addEventListener('change', () => {
      page.input('prehole').closest<HTMLElement>('.row')!.hidden = id === 'drilling';
      page.operate((session) => session[operation]());
    });
    const label = page.text('label', source, context) as HTMLLabelElement;
    label.htmlFor = id;
    const row = document.createElement('div');
    row.className = 'radio';
    row.append(radio, label);
    holder.append(row);
  }
  return holder;
}

startProgram({
  name: 'drillsim',
  context,
  title: 'Odredjivanje otpora rezanja pri busenju i prosirivanju',
  session: (core) => new core.DrillingSession(','),
  extra: modeChoice,
  groups: [
    {
      boxes: [
        {id: 'drill', caption: ['Prečnik burgije, mm'], min: 1, max: 7, step: 1, value: 4,
         // The depth box is read for the travel limit of the new drill.
         apply: (s, value, read) => s.SetDrillSize(value, read('depth')),
         shows: (s) => s.DiameterText(), initial: '20'},
        {id: 'prehole', caption: ['Prečnik otvora', 'obratka, mm'], min: 0, max: 30, step: 1,
         value: 0, apply: (s, value) => s.SetPreHoleDiameter(value)},
      ],
    },
    {
      legend: 'Režim rezanja',
      boxes: [
        {id: 'speed', caption: ['Brzina rezanja, m/min'], min: 5, max: 80, step: 1, value: 30,
         apply: (s, value) => s.SetCuttingSpeed(value)},
        {id: 'feed', caption: ['Korak, mm/o'], min: 5, max: 100, step: 5, value: 20,
         apply: (s, value) => s.SetFeed(value), shows: (s) => s.FeedText(), initial: '0,2'},
        {id: 'depth', caption: ['Dubina otvora, mm'], min: 1, max: 130, step: 1, value: 20,
         apply: (s, value) => s.SetHoleDepth(value)},
      ],
    },
  ],
  toolMaterials: ['C7680', 'C9681', 'K40', 'K50', 'C9683'],
  workMaterials: ['C1540', 'C1530', 'NL 800-2', 'SL 300', 'C4730', '30HGSA', 'CTEL 35-10',
                  'PTEL 70-02', 'C4571', 'AlMg8'],
  axes: [
    {id: 'force-max', caption: ['Maksimalna', 'sila, kN'], min: 1, max: 20, step: 1, value: 6,
     axis: 'left', scale: 1000},
    {id: 'torque-max', caption: ['Maksimalni', 'moment, Nm'], min: 1, max: 200, step: 1,
     value: 60, axis: 'right', scale: 1},
  ],
  leftTitle: 'Aksijalni otpor, N',
  rightTitle: 'Monent bušenja, Nm',
  traces: [
    {name: 'F', values: (s) => s.ForceTrace(), colour: '#ff8080', axis: 'left'},
    {name: 'M', values: (s) => s.TorqueTrace(), colour: '#80ffff', axis: 'right'},
  ],
  help: {
    parts: {latin: helpLatin, english: helpEnglish},
    pictures: {'sr-Latn': [instructions], 'sr-Cyrl': [instructionsCyrillic],
               en: [instructionsEnglish]},
    context: 'drillsim::TForm2',
  },
  refresh: (page) => {
    // The pre-drilled hole's box shows only while enlarging.
    const enlarging = (document.getElementById('enlarging') as HTMLInputElement | null)?.checked;
    page.input('prehole').closest<HTMLElement>('.row')!.hidden = !enlarging;
  },
});

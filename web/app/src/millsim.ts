// millsim's page: face milling with a face mill of 8, 12, 16 or 24 teeth.
import faceMill from '../../../millsim/assets/facemill.png';
import faceMillCyrillic from '../../../millsim/assets/facemill_sr_Cyrl.png';
import faceMillEnglish from '../../../millsim/assets/facemill_en.png';
import instructions from '../../../millsim/assets/instructions.png';
import instructionsCyrillic from '../../../millsim/assets/instructions_sr_Cyrl.png';
import instructionsEnglish from '../../../millsim/assets/instructions_en.png';
import helpLatin from '../../../millsim/window/help/exercise.html';
import helpEnglish from '../../../millsim/window/help/exercise_en.html';
import {startProgram} from './program';

startProgram({
  name: 'millsim',
  context: 'millsim::TForm1',
  title: 'Odredjivanje otpora rezanja pri ceonom glodanju',
  session: (core) => new core.MillingSession(','),
  groups: [
    {
      legend: 'Karakteristike alata',
      boxes: [
        {id: 'cutter', caption: ['Prečnik glodana, mm'], min: 50, max: 240, step: 10,
         value: 100, apply: (s, value) => s.SetCutterDiameter(value)},
        {id: 'size', caption: ['Broj  zuba'], min: 1, max: 4, step: 1, value: 1,
         apply: (s, value) => s.SetCutterSize(value), shows: (s) => s.ToothCountText(),
         initial: '8'},
      ],
    },
    {
      legend: 'Režim rezanja',
      boxes: [
        {id: 'speed', caption: ['Brzina, m/min'], min: 60, max: 250, step: 10, value: 100,
         apply: (s, value) => s.SetCuttingSpeed(value)},
        {id: 'feed', caption: ['Brizina pomoćnog', 'kretanja, mm/min'], min: 50, max: 600,
         step: 10, value: 400, apply: (s, value) => s.SetFeedRate(value)},
        {id: 'allowance', caption: ['Dodatak za obradu, mm'], min: 5, max: 80, step: 1,
         value: 59, apply: (s, value) => s.SetAllowance(value), shows: (s) => s.AllowanceText(),
         initial: '5,9'},
      ],
    },
    {
      boxes: [
        {id: 'width', caption: ['Širina obratka, mm'], min: 10, max: 250, step: 1, value: 50,
         apply: (s, value) => s.SetWorkpieceWidth(value)},
      ],
    },
  ],
  toolMaterials: ['P10', 'K40', 'K20', 'P20', 'C7680'],
  workMaterials: ['SL 200', 'NL 600-3', 'C1430', 'C1633', 'C1330', 'PTEL 65-2', 'AlCuMg1',
                  '30HMA', 'C35', '12HNT'],
  axes: [
    {id: 'force-max', caption: ['F max, N'], min: 100, max: 9000, step: 100, value: 4000,
     axis: 'left', scale: 1},
    {id: 'depth-max', caption: ['Dubina, mm'], min: 1, max: 100, step: 1, value: 20,
     axis: 'right', scale: 1},
  ],
  leftTitle: 'Sila F1, N',
  rightTitle: 'Dubina rezanja, mm',
  traces: [
    // A run's sample holds the force, the mean force and the depth, in that order.
    {name: 'F', values: (s) => s.ForceTrace(), colour: '#ff8080', axis: 'left', run: 0},
    {name: 'h', values: (s) => s.DepthTrace(), colour: '#80ffff', axis: 'right', run: 2},
    {name: 'Fsr', values: (s) => s.MeanForceTrace(), colour: '#ffff80', axis: 'left', run: 1},
  ],
  help: {
    parts: {latin: helpLatin, english: helpEnglish},
    // The window "Instrukcije": the instructions, then the face mill's picture.
    pictures: {'sr-Latn': [instructions, faceMill],
               'sr-Cyrl': [instructionsCyrillic, faceMillCyrillic],
               en: [instructionsEnglish, faceMillEnglish]},
    context: 'millsim::TForm2',
  },
  refresh: (page) => {
    // The allowance cannot pass what the cutter's size allows.
    const limit = page.session.AllowanceLimit();
    if (limit > 0) page.input('allowance').max = String(limit);
  },
});

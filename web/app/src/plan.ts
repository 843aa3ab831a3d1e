// The experiment plan of a program's page, as the desktop's plan window shows it: the factors
// and their levels over the page's regime as the base, the centre runs, the simulated scatter
// and its seed, every row run at once, the table of the runs with their readings, the fitted
// power law with the standard errors of its exponents and R², and its plot on logarithmic
// axes. The plan, the runs, the scatter, the fit and every number shown come from the core's
// plan session; the panel only shows them and takes the student's choices.
import uPlot from 'uplot';

import english from 'web-texts/en.json';
import latin from 'web-texts/sr_Latn.json';
import cyrillic from 'web-texts/sr_Cyrl.json';

import {element} from './program';
import type {ProgramPage} from './program';
import {bindText} from './texts';
import type {Language} from './texts';

const windowTexts = 'cutsim::desktop::PlanWindow';
const plotTexts = 'cutsim::desktop::PlanPlot';
const menuTexts = 'cutsim::desktop::MainFrame';
const maxFactors = 4;
const defaultCentreRuns = 4;
const maxCentreRuns = 20;
const defaultSigmaPercent = 2;
const minSigmaPercent = 0.1;
const maxSigmaPercent = 10;
const sigmaStep = 0.5;
const newSeedLimit = 1000000;  // a new seed short enough to dictate
const maxSeed = 2147483647;

interface Factor {
  symbol: string;
  name: string;
  unit: string;
  scale: number;
  min: number;
  max: number;
  step: number;
  allowed: number[];
  defaultLow: number;
  defaultHigh: number;
}

interface Choice {
  factors: {index: number; low: number; high: number}[];
  centreRuns: number;
  sigmaPercent: number;
  seed: number;
}

interface FactorRow {
  chosen: HTMLInputElement;
  low: HTMLInputElement | HTMLSelectElement;
  high: HTMLInputElement | HTMLSelectElement;
  centre: HTMLElement;
  label: HTMLElement;
}

// Puts `values` in place of "%1", "%2", ... as the desktop's arg() does.
function fill(text: string, ...values: (string | number)[]): string {
  return text.replace(/%([1-9])/g, (all, at) => {
    const place = Number(at) - 1;
    return place < values.length ? String(values[place]) : all;
  });
}

// The counted texts' plural forms ({one, few, other}) by language; Serbian Latin has its own
// catalogue for them, its single texts being the sources themselves.
const plurals: Record<Language, any> = {'sr-Latn': latin, 'sr-Cyrl': cyrillic, en: english};

// A counted text ("%n opita") in `language`, its form chosen by the language's plural rules.
export function counted(language: Language, context: string, source: string, n: number): string {
  const forms = plurals[language][context]?.[source];
  let text = source;
  if (forms && typeof forms === 'object') {
    const rule = new Intl.PluralRules(language === 'en' ? 'en' : 'sr').select(n);
    text = forms[rule] ?? forms.other ?? source;
  } else if (typeof forms === 'string' && forms) {
    text = forms;
  }
  return text.replace(/%n/g, String(n)).replace(/&(.)/g, '$1');
}

// How each program's controls take a row's regime, in the order of the desktop's: "Polazno
// stanje" first, so that the run starts afresh, then the boxes and the materials.
const regimeControls: Record<string, (regime: any) => [string, number | boolean][]> = {
  drillsim: (r) => [['#enlarging', r.enlarging], ['#drill', r.drillSize],
                    ['#speed', r.cuttingSpeed], ['#feed', r.feed], ['#depth', r.holeDepth],
                    ...(r.enlarging ? [['#prehole', r.preHoleDiameter]] as [string, number][]
                                    : []),
                    ['#tool', r.toolMaterial], ['#work', r.workMaterial]],
  millsim: (r) => [['#cutter', r.cutterDiameter], ['#size', r.cutterSize],
                   ['#speed', r.cuttingSpeed], ['#feed', r.feedRate], ['#allowance', r.allowance],
                   ['#width', r.workpieceWidth], ['#tool', r.toolMaterial],
                   ['#work', r.workMaterial]],
};

// The axis boxes a row's expected readings set: [response, box, response units per box unit].
const scaleBoxes: Record<string, [number, string, number][]> = {
  drillsim: [[0, '#force-max', 1000], [1, '#torque-max', 1]],
  millsim: [[1, '#force-max', 1]],
};

// Puts `regime` into the page's controls as a student would: each box or list set and
// changed, so that the page runs the control's own model operation.
function putRegime(page: ProgramPage, regime: any): void {
  (document.getElementById('reset') as HTMLButtonElement).click();
  for (const [selector, value] of regimeControls[page.program.name](regime)) {
    if (typeof value === 'boolean') {
      // The mode's radio buttons: the other one when not this.
      const radio = document.querySelector<HTMLInputElement>(value ? selector : '#drilling')!;
      if (!radio.checked) radio.click();
      continue;
    }
    const control = document.querySelector<HTMLInputElement | HTMLSelectElement>(selector)!;
    // A material of no choice (−1) stays unchosen.
    if (control instanceof HTMLSelectElement && value < 0) continue;
    control.value = String(value);
    control.dispatchEvent(new Event('change', {bubbles: true}));
  }
}

// The marks of a logarithmic axis from `low` to `high`, as on log paper: 1, 2 and 5 of each
// decade, or every whole of a decade where those give fewer than three.
function logTicks(low: number, high: number): number[] {
  const marks = (mantissas: number[]) => {
    const found: number[] = [];
    for (let e = Math.floor(Math.log10(low)); e <= Math.ceil(Math.log10(high)); ++e) {
      for (const m of mantissas) {
        const value = Number((m * 10 ** e).toPrecision(12));
        if (value >= low && value <= high) found.push(value);
      }
    }
    return found;
  };
  const few = marks([1, 2, 5]);
  return few.length >= 3 ? few : marks([1, 2, 3, 4, 5, 6, 7, 8, 9]);
}

// Offers `bytes` as a download named `name`: works from file:// too.
export function download(bytes: BlobPart, name: string, type: string): void {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

export class PlanPanel {
  readonly section = element('section', 'plan');
  private readonly plan: any;
  private definitions: Factor[] = [];
  private readonly factorRows: FactorRow[] = [];
  private readonly factorGrid = element('div', 'plan-factors');
  private readonly baseLines = element('ul', 'plan-base');
  private readonly baseChanged = element('p', 'plan-base-changed');
  private readonly takeBase: HTMLButtonElement;
  private readonly centreRuns = element('input');
  private readonly scatter = element('input');
  private readonly sigma = element('input');
  private readonly seed = element('input');
  private readonly newSeed: HTMLButtonElement;
  private readonly runAll: HTMLButtonElement;
  private readonly setRegime: HTMLButtonElement;
  private readonly savePlan: HTMLButtonElement;
  private readonly saveTable: HTMLButtonElement;
  private readonly table = element('table', 'plan-table');
  private readonly note = element('p', 'plan-note');
  private readonly response = element('select');
  private readonly law = element('p', 'plan-law');
  private readonly fitTable = element('table', 'plan-fit');
  private readonly quality = element('p', 'plan-quality');
  private readonly compare = element('input');
  private readonly view = element('select');
  private readonly plotBox = element('div', 'plan-plot');
  private readonly status = element('p', 'plan-status');
  private status_: () => string = () => '';
  private chart: uPlot | undefined;
  private selected = -1;
  private hasPlan = false;
  private readonly title = element('h2');

  constructor(private readonly page: ProgramPage, private readonly core: any) {
    const session = page.session;
    this.plan = page.program.name === 'drillsim' ? core.NewDrillingPlan(session)
                                                 : core.NewMillingPlan(session);
    this.section.id = 'plan';
    this.section.hidden = true;
    this.takeBase = this.button('take-base', 'Preuzmi iz &glavnog prozora', () => {
      this.plan.TakeBase();
      this.watched = 0;
      this.followBase();
      this.followMainWindow();
    });
    this.newSeed = this.button('new-seed', '&Novo seme', () => {
      this.seed.value = String(1 + Math.floor(Math.random() * (newSeedLimit - 1)));
      this.applyScatter();
    });
    this.runAll = this.button('run-plan', '&Izvedi plan', () => this.runPlan());
    this.setRegime = this.button('set-regime', '&Postavi režim', () => this.setSelectedRegime());
    this.savePlan = this.button('save-plan', 'Sačuvaj plan…', () => {
      const name = `${page.program.name}-plan.txt`;
      download(this.plan.PlanFileText(this.choice()), name, 'text/plain;charset=utf-8');
      this.showStatus(() => fill(this.tr('Plan je sačuvan u „%1“.'), name));
    });
    this.saveTable = this.button('save-table', 'Sačuvaj &tabelu (CSV)…',
                                 () => this.downloadTable());
    this.build();
    this.applyScatterControls();
    this.plan.TakeBase();
    this.followBase();
    page.listeners.push({operated: () => this.mainWindowEdited(),
                         language: () => this.retranslate(),
                         refreshed: () => this.afterRefresh()});
  }

  private tr(source: string, context = windowTexts): string {
    return this.page.tr(source, context);
  }

  private counted(source: string, n: number, context = windowTexts): string {
    return counted(this.page.language, context, source, n);
  }

  private model(text: string): string {
    return this.page.modelText(text);
  }

  // A factor or a response as the lists name it: "D — prečnik burgije, mm".
  private quantity(q: {symbol: string; name: string; unit: string}): string {
    return `${this.model(q.symbol)} — ${this.model(q.name)}, ${this.model(q.unit)}`;
  }

  private text(tag: keyof HTMLElementTagNameMap, source: string,
               context = windowTexts): HTMLElement {
    return this.page.text(tag, source, context);
  }

  private button(id: string, source: string, click: () => void): HTMLButtonElement {
    const made = this.text('button', source) as HTMLButtonElement;
    made.type = 'button';
    made.id = id;
    made.addEventListener('click', click);
    return made;
  }

  // The button of the page's header that opens and closes the panel, with the menu's text.
  opener(): HTMLButtonElement {
    const made = this.text('button', 'Plan &eksperimenta…', menuTexts) as HTMLButtonElement;
    made.type = 'button';
    made.id = 'open-plan';
    made.setAttribute('aria-controls', 'plan');
    made.addEventListener('click', () => this.show(this.section.hidden));
    return made;
  }

  show(shown: boolean): void {
    this.section.hidden = !shown;
    if (shown) {
      this.followMainWindow();
      this.showReport();
      this.section.scrollIntoView({block: 'nearest'});
    }
  }

  private build(): void {
    const close = this.button('close-plan', '&Zatvori', () => this.show(false));
    this.title.id = 'plan-title';
    const top = element('div', 'plan-top', this.title, close);

    const base = element('fieldset', 'plan-base-group', this.text('legend', 'Polazni režim'),
                         this.baseLines, this.baseChanged, this.takeBase);
    bindText(this.baseChanged, windowTexts,
             'Režim u glavnom prozoru se razlikuje od polaznog režima plana. Preuzimanje ' +
                 'odbacuje očitavanja.', this.page.language);
    this.baseChanged.id = 'plan-base-changed';
    this.baseChanged.hidden = true;

    const factors = element('fieldset', 'plan-factor-group',
                            this.text('legend', 'Faktori (1 do 4)'), this.factorGrid);
    this.centreRuns.type = 'number';
    this.centreRuns.id = 'centre-runs';
    this.centreRuns.min = '0';
    this.centreRuns.max = String(maxCentreRuns);
    this.centreRuns.value = String(defaultCentreRuns);
    this.centreRuns.addEventListener('change', () => {
      this.centreRuns.value = String(this.whole(this.centreRuns, 0, maxCentreRuns,
                                                defaultCentreRuns));
      this.rebuild();
    });
    const centreLabel = this.text('label', 'Ponavljanja u &centru:') as HTMLLabelElement;
    centreLabel.htmlFor = 'centre-runs';

    this.scatter.type = 'checkbox';
    this.scatter.id = 'scatter';
    const scatterLabel =
        this.text('label', '&Simulirano rasipanje očitavanja') as HTMLLabelElement;
    scatterLabel.htmlFor = 'scatter';
    this.sigma.type = 'number';
    this.sigma.id = 'sigma';
    this.sigma.min = String(minSigmaPercent);
    this.sigma.max = String(maxSigmaPercent);
    this.sigma.step = String(sigmaStep);
    this.sigma.value = String(defaultSigmaPercent);
    const sigmaLabel = element('label', '', 'σ, %:');
    sigmaLabel.htmlFor = 'sigma';
    this.seed.type = 'number';
    this.seed.id = 'seed';
    this.seed.min = '0';
    this.seed.max = String(maxSeed);
    this.seed.value = '1';
    const seedLabel = this.text('label', 'S&eme:') as HTMLLabelElement;
    seedLabel.htmlFor = 'seed';
    this.scatter.addEventListener('change', () => this.applyScatter());
    this.sigma.addEventListener('change', () => {
      const typed = Number(this.sigma.value);
      const value = this.sigma.value.trim() === '' || !Number.isFinite(typed)
                        ? defaultSigmaPercent
                        : Math.min(maxSigmaPercent, Math.max(minSigmaPercent,
                                                             Math.round(typed * 10) / 10));
      this.sigma.value = String(value);
      this.applyScatter();
    });
    this.seed.addEventListener('change', () => {
      this.seed.value = String(this.whole(this.seed, 0, maxSeed, 1));
      this.applyScatter();
    });
    const scatter = element(
        'fieldset', 'plan-scatter', this.text('legend', 'Rasipanje merenja'),
        element('div', 'radio', this.scatter, scatterLabel),
        element('div', 'row', sigmaLabel, this.sigma),
        element('div', 'row', seedLabel, this.seed, this.newSeed));

    const openInput = element('input');
    openInput.type = 'file';
    openInput.accept = '.txt,text/plain';
    openInput.id = 'open-plan-file';
    openInput.hidden = true;
    openInput.addEventListener('change', async () => {
      const file = openInput.files?.[0];
      if (file) this.openPlanText(file.name, await file.text());
      openInput.value = '';
    });
    const open = this.button('open-plan-button', 'Otvori plan…', () => openInput.click());

    const left = element(
        'div', 'plan-left', base, factors, element('div', 'row', centreLabel, this.centreRuns),
        scatter, element('div', 'buttons', this.runAll, this.setRegime),
        element('div', 'buttons', open, this.savePlan, openInput),
        element('div', 'buttons', this.saveTable));

    this.table.id = 'plan-table';
    this.table.tabIndex = 0;
    this.table.addEventListener('click', (event) => {
      const row = (event.target as HTMLElement).closest('tbody tr') as HTMLTableRowElement | null;
      if (row) this.select(row.sectionRowIndex);
    });
    this.table.addEventListener('keydown', (event) => {
      const rows = this.table.tBodies[0]?.rows.length ?? 0;
      if (!rows || (event.key !== 'ArrowDown' && event.key !== 'ArrowUp')) return;
      event.preventDefault();
      this.select(Math.min(rows - 1, Math.max(0, this.selected + (event.key === 'ArrowDown' ? 1
                                                                                          : -1))));
    });
    this.note.id = 'plan-note';

    this.response.id = 'response';
    this.response.addEventListener('change', () => this.showReport());
    const responseLabel = this.text('label', '&Odziv:') as HTMLLabelElement;
    responseLabel.htmlFor = 'response';
    this.law.id = 'plan-law';
    this.fitTable.id = 'plan-fit';
    this.quality.id = 'plan-quality';
    this.compare.type = 'checkbox';
    this.compare.id = 'compare';
    this.compare.addEventListener('change', () => this.showReport());
    const compareLabel = this.text('label', '&uporedi sa modelom') as HTMLLabelElement;
    compareLabel.htmlFor = 'compare';
    const fit = element('fieldset', 'plan-fit-group', this.text('legend', 'Regresija'),
                        element('div', 'row', responseLabel, this.response), this.law,
                        element('div', 'plan-fit-box', this.fitTable), this.quality,
                        element('div', 'radio', this.compare, compareLabel));
    this.view.id = 'plot-view';
    this.view.addEventListener('change', () => this.showReport());
    const viewLabel = this.text('label', 'Gra&fik:', plotTexts) as HTMLLabelElement;
    viewLabel.htmlFor = 'plot-view';
    this.plotBox.id = 'plan-plot';
    const plot = element('div', 'plan-plot-group', element('div', 'row', viewLabel, this.view),
                         this.plotBox);
    this.status.id = 'plan-status';
    this.status.setAttribute('aria-live', 'polite');
    const right = element('div', 'plan-right', element('div', 'plan-table-box', this.table),
                          this.note, element('div', 'plan-lower', fit, plot), this.status);
    this.section.append(top, element('div', 'plan-body', left, right));
    new ResizeObserver(() => this.resizePlot()).observe(this.plotBox);
    this.showTitle();
  }

  private showTitle(): void {
    this.title.textContent = fill(this.tr('Plan eksperimenta — %1'), this.page.program.name);
    this.section.setAttribute('aria-labelledby', 'plan-title');
  }

  // A whole number of a box in [min, max]; what is not a number gives `otherwise`.
  private whole(input: HTMLInputElement, min: number, max: number, otherwise: number): number {
    const typed = Number(input.value);
    if (input.value.trim() === '' || !Number.isFinite(typed)) return otherwise;
    return Math.min(max, Math.max(min, Math.round(typed)));
  }

  // The base was taken anew: the factor rows and the responses follow it, keeping what was
  // chosen where it still fits.
  private followBase(): void {
    const kept = new Map<string, {low: number; high: number}>();
    const first = this.factorRows.length === 0;
    for (const f of this.choice().factors) {
      kept.set(this.definitions[f.index].symbol, {low: f.low, high: f.high});
    }
    this.definitions = this.plan.Factors();
    this.factorRows.length = 0;
    const grid = this.factorGrid;
    grid.replaceChildren(this.text('span', 'Faktor'), this.text('span', 'Donji nivo'),
                         this.text('span', 'Gornji nivo'), this.text('span', 'Centar'));
    const shown = this.plan.Shown(this.choice(), 0, this.page.separator, {});
    this.definitions.forEach((d, i) => {
      const chosen = element('input');
      chosen.type = 'checkbox';
      chosen.id = `factor-${i}`;
      const label = element('label');
      label.htmlFor = chosen.id;
      label.title = this.quantity(d);
      label.textContent = `${this.model(d.symbol)} — ${this.model(d.name)}`;
      let {defaultLow: low, defaultHigh: high} = d;
      const keep = kept.get(d.symbol);
      chosen.checked = keep !== undefined || (first && i < 2);
      if (keep) ({low, high} = keep);
      const level = (which: string, units: number) => {
        let control: HTMLInputElement | HTMLSelectElement;
        if (d.allowed.length) {
          const select = element('select');
          d.allowed.forEach((allowed, at) => {
            select.add(new Option(shown?.factors[i].allowedTexts[at] ?? String(allowed),
                                  String(allowed)));
          });
          select.value = String(d.allowed.includes(units) ? units : d.allowed[0]);
          control = select;
        } else {
          const input = element('input');
          input.type = 'number';
          input.min = String(d.min / d.scale);
          input.max = String(d.max / d.scale);
          input.step = String(d.step / d.scale);
          input.value = String(units / d.scale);
          control = input;
        }
        control.id = `factor-${i}-${which}`;
        control.setAttribute('aria-label', `${this.model(d.symbol)}: ${this.tr(which === 'low'
            ? 'Donji nivo' : 'Gornji nivo')}`);
        control.addEventListener('change', () => {
          if (control instanceof HTMLInputElement) {
            const typed = Number(control.value);
            const units = control.value.trim() === '' || !Number.isFinite(typed)
                              ? (which === 'low' ? d.defaultLow : d.defaultHigh)
                              : Math.min(d.max, Math.max(d.min, Math.round(typed * d.scale)));
            control.value = String(units / d.scale);
          }
          this.rebuild();
        });
        return control;
      };
      const row: FactorRow = {chosen, label, low: level('low', low), high: level('high', high),
                              centre: element('span', 'plan-centre')};
      row.centre.id = `factor-${i}-centre`;
      chosen.addEventListener('change', () => this.rebuild());
      grid.append(element('span', 'plan-factor', chosen, label), row.low, row.high, row.centre);
      this.factorRows.push(row);
    });
    const responses = this.plan.Responses();
    const shownResponse = Math.max(0, this.response.selectedIndex);
    this.response.replaceChildren(...responses.map((r: any, i: number) => new Option(
        this.quantity(r), String(i))));
    this.response.selectedIndex = Math.min(shownResponse, responses.length - 1);
    this.rebuild();
  }

  private levelOf(index: number, control: HTMLInputElement | HTMLSelectElement): number {
    const d = this.definitions[index];
    if (control instanceof HTMLSelectElement) return Number(control.value);
    return Math.round(Number(control.value) * d.scale);
  }

  // The choices as the controls hold them.
  choice(): Choice {
    const factors = [];
    for (let i = 0; i < this.factorRows.length; ++i) {
      const row = this.factorRows[i];
      if (!row.chosen.checked) continue;
      factors.push({index: i, low: this.levelOf(i, row.low), high: this.levelOf(i, row.high)});
    }
    return {
      factors,
      centreRuns: Number(this.centreRuns.value),
      sigmaPercent: this.scatter.checked ? Number(this.sigma.value) : 0,
      seed: Number(this.seed.value),
    };
  }

  private rebuild(): void {
    const choice = this.choice();
    // No more than four factors: the others cannot be chosen while four are.
    const full = choice.factors.length >= maxFactors;
    for (const row of this.factorRows) {
      row.chosen.disabled = !row.chosen.checked && full;
      row.low.disabled = !row.chosen.checked;
      row.high.disabled = !row.chosen.checked;
    }
    const made = this.plan.Rebuild(choice);
    this.hasPlan = made.ok;
    this.selected = -1;
    if (made.ok) {
      const k = choice.factors.length;
      const rows = made.rows.length;
      this.showStatus(() => fill(this.counted(
          'Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; „Postavi režim“ ' +
              'izvodi izabrani opit u glavnom prozoru.', rows, windowTexts), k, choice.centreRuns));
    } else {
      this.showStatus(() => this.model(made.error));
    }
    for (const button of [this.runAll, this.setRegime, this.savePlan]) button.disabled = !made.ok;
    this.showReport();
  }

  private applyScatter(): void {
    this.applyScatterControls();
    if (!this.plan.Report()) return;
    this.plan.Rescatter(this.choice());
    this.showReport();
  }

  private runPlan(): void {
    if (!this.hasPlan) return;
    const missing = this.plan.RunAll(this.choice());
    const runs = this.plan.Report().runs.length;
    this.showStatus(() => missing === 0
        ? this.counted('Izvedeno je svih %n opita.', runs, windowTexts)
        : fill(this.tr('%1; %2'), this.counted('Izvedeno je %n opita', runs, windowTexts),
               this.counted('%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.',
                                 missing, windowTexts)));
    this.showReport();
  }

  // "Postavi režim": the chosen row's conditions into the page's controls, through the same
  // operations as the controls, after "Polazno stanje", and the chart's scales set for its
  // run; the run the student then starts is watched by the core until its measuring point.
  private setSelectedRegime(): void {
    const index = this.selected;
    const set = this.plan.SetRegime(this.choice(), index);
    if (set.setting === 'noSuchRow') {
      this.showStatus(() => this.tr('Izaberite opit u tabeli plana.'));
      return;
    }
    if (set.setting === 'notSettable') {
      this.showRecorded(this.plan.Report().runs[index], index + 1);
      return;
    }
    if (set.setting !== 'watched') return;
    this.put(set.regime);
    this.plan.RegimePut();
    this.putScales(set.expected);
    this.watched = this.plan.WatchedRun();
    const run = this.watched;
    this.showStatus(() => fill(this.tr('Režim opita %1 je postavljen u glavnom prozoru. ' +
                                       'Pokrenite „Proces“; očitavanje se beleži kada opit ' +
                                       'dostigne merno mesto.'), run));
    this.showReport();
  }

  // The run watched since "Postavi režim", 0 for none.
  private watched = 0;

  // After the page showed a tick or an operation: the watched row's run has ended when the
  // core no longer watches it; its outcome is in the table.
  private afterRefresh(): void {
    if (!this.watched || this.plan.WatchedRun() === this.watched) return;
    const run = this.watched;
    this.watched = 0;
    const record = this.plan.Report()?.runs[run - 1];
    if (record) this.showRecorded(record, run);
    else this.showReport();
  }

  // A row's run was recorded: says so, and shows the report.
  private showRecorded(record: any, run: number): void {
    this.showStatus(() => record.measured
        ? fill(this.tr('Opit %1 je izmeren.'), run)
        : fill(this.tr('Opit %1 nije izmeren: %2'), run, this.model(record.note)));
    this.showReport();
  }

  // The chart's axis boxes set, as the student would, to show a run reaching `expected`.
  private putScales(expected: number[]): void {
    for (const [at, selector, perUnit] of scaleBoxes[this.page.program.name]) {
      if (at >= expected.length) continue;
      const box = document.querySelector<HTMLInputElement>(selector)!;
      const top = this.core.ScaleMaximumFor(expected[at] / perUnit, Number(box.min),
                                            Number(box.max), Number(box.step));
      box.value = String(top);
      box.dispatchEvent(new Event('change', {bubbles: true}));
    }
  }

  private putting = false;

  // The page's controls take `regime`; the plan's base does not follow what it puts there.
  private put(regime: any): void {
    this.putting = true;
    try {
      putRegime(this.page, regime);
    } finally {
      this.putting = false;
    }
  }

  // After an operation of the page's controls: while the plan has no readings its base
  // follows the page; once it has, a changed page is shown above the button.
  private mainWindowEdited(): void {
    if (this.putting) return;
    this.followMainWindow();
  }

  private followMainWindow(): void {
    if (this.plan.FollowMainWindow() === 'followed') {
      this.watched = 0;
      this.followBase();
      return;
    }
    const differs = this.plan.BaseDiffersFromPlan();
    this.baseChanged.hidden = !differs;
    this.takeBase.disabled = !differs;
  }

  private select(index: number): void {
    this.selected = index;
    for (const row of this.table.tBodies[0]?.rows ?? []) {
      row.setAttribute('aria-selected', String(row.sectionRowIndex === index));
    }
    this.showNote();
  }

  private showNote(): void {
    const row = this.table.tBodies[0]?.rows[this.selected];
    const note = row?.cells[row.cells.length - 1]?.textContent ?? '';
    this.note.textContent = note ? fill(this.tr('Opit %1: %2'), row!.cells[0].textContent!, note)
                                 : '';
  }

  private showStatus(text: () => string): void {
    this.status_ = text;
    this.status.textContent = text();
  }

  private retranslate(): void {
    this.showTitle();
    this.followBaseTexts();
    this.status.textContent = this.status_();
    this.showReport();
  }

  // The factors' and responses' names in the language in use.
  private followBaseTexts(): void {
    this.definitions.forEach((d, i) => {
      const row = this.factorRows[i];
      row.label.textContent = `${this.model(d.symbol)} — ${this.model(d.name)}`;
      row.label.title = this.quantity(d);
      const levels = [[row.low, 'Donji nivo'], [row.high, 'Gornji nivo']] as const;
      for (const [control, which] of levels) {
        control.setAttribute('aria-label', `${this.model(d.symbol)}: ${this.tr(which)}`);
      }
    });
    this.plan.Responses().forEach((r: any, i: number) => {
      const option = this.response.options[i];
      if (option) option.text = this.quantity(r);
    });
  }

  private responseIndex(): number {
    return Math.max(0, this.response.selectedIndex);
  }

  // The words the core's texts of the fit are made of, in the language in use.
  private words(choice: Choice, response: number): object {
    return {
      symbols: choice.factors.map((f) => this.model(this.definitions[f.index].symbol)),
      response: this.model(this.plan.Responses()[response].symbol),
      exponent: this.tr('eksp. %1'),
      notInLaw: this.tr('nije član zakona'),
      rSquared: this.tr('R² nije određen (sva očitavanja jednaka)'),
      quality: this.tr(' · opita u regresiji: %1 · stepeni slobode: %2'),
      noErrors: this.tr(' · bez std. grešaka (nema više opita nego koeficijenata)'),
      compare: this.compare.checked,
    };
  }

  // Everything the panel shows of the plan and its report, anew.
  showReport(): void {
    if (this.section.hidden) return;
    const choice = this.choice();
    const response = this.responseIndex();
    const shown = this.plan.Shown(choice, response, this.page.separator,
                                  this.words(choice, response));
    this.baseLines.replaceChildren(...shown.headings.map((h: any) => element(
        'li', '', `${this.model(h.name)}: ${this.model(h.value)}`)));
    shown.factors.forEach((f: any, i: number) => {
      if (this.factorRows[i]) this.factorRows[i].centre.textContent = f.centre;
    });
    const report = this.plan.Report();
    this.showTable(report, shown, response);
    this.showFit(report, shown, response);
    this.showPlot(report, response);
  }

  private showTable(report: any, shown: any, response: number): void {
    if (!report || !shown.rows) {
      this.table.replaceChildren();
      this.note.textContent = '';
      return;
    }
    const responses = this.plan.Responses();
    const r = responses[response];
    const heading = [this.tr('Opit'), this.tr('Vrsta')];
    const factors = this.choice().factors.map((f) => this.definitions[f.index]);
    for (const d of factors) heading.push(`${this.model(d.symbol)}, ${this.model(d.unit)}`);
    for (const q of responses) heading.push(`${this.model(q.symbol)}, ${this.model(q.unit)}`);
    heading.push(fill(this.tr('%1 regresija, %2'), this.model(r.symbol), this.model(r.unit)),
                 fill(this.tr('ostatak ln %1'), this.model(r.symbol)), this.tr('Napomena'));
    const head = element('thead', '', element('tr', '', ...heading.map((h) => {
      const cell = element('th', '', h);
      cell.scope = 'col';
      return cell;
    })));
    const body = element('tbody');
    const watched = this.plan.WatchedRun();
    shown.rows.forEach((row: any, index: number) => {
      let note = '';
      let kind = '';
      if (row.done && !row.measured) {
        note = fill(this.tr('nije izmeren: %1'), this.page.modelText(row.note));
        kind = 'not-measured';
      } else if (row.done) {
        note = this.page.modelText(row.note);
      } else if (row.run === watched) {
        note = this.tr('postavljen u glavnom prozoru, čeka merno mesto');
        kind = 'pending';
      }
      const cells = [String(row.run), row.centre ? this.tr('centar') : this.tr('faktorski'),
                     ...row.levels, ...row.readings, row.fitted, row.residual];
      // The kind and the note are words, left-aligned; the numbers are right-aligned.
      const line = element('tr', kind,
                           ...cells.map((text, at) => element('td', at === 1 ? 'text' : '', text)),
                           element('td', 'text', note));
      line.setAttribute('aria-selected', String(index === this.selected));
      body.append(line);
    });
    this.table.replaceChildren(head, body);
    this.showNote();
  }

  private showFit(report: any, shown: any, response: number): void {
    this.fitTable.replaceChildren();
    if (!report) {
      this.law.textContent = '';
      this.quality.textContent = '';
      return;
    }
    const anyRun = report.runs.some((run: any) => run);
    if (!shown.fitOk) {
      this.law.textContent = anyRun
          ? `${this.model(this.plan.Responses()[response].symbol)}: ${this.model(shown.problem)}`
          : this.tr('Plan još nije izveden.');
      this.quality.textContent = '';
      return;
    }
    this.law.textContent = shown.law;
    const heading = [this.tr('Koeficijent'), this.tr('Vrednost'), this.tr('Std. greška')];
    if (this.compare.checked) heading.push(this.tr('Model'));
    this.fitTable.title = this.tr(
        'Std. greška konstante je greška njenog logaritma ln C; eksp. je eksponent faktora');
    this.fitTable.append(
        element('thead', '', element('tr', '', ...heading.map((h) => element('th', '', h)))),
        element('tbody', '', ...shown.fitRows.map((cells: string[]) => element(
            'tr', '', ...cells.map((text, at) => element('td', at === 0 ? 'text' : '', text))))));
    this.quality.textContent = shown.quality;
  }

  // The plot: the readings against their fitted values (the diagonal the perfect fit), or the
  // readings and the fitted values against one factor, on logarithmic axes.
  private showPlot(report: any, response: number): void {
    const responses = this.plan.Responses();
    const r = responses[response];
    const factors = report ? this.choice().factors.map((f) => this.definitions[f.index]) : [];
    const views = [fill(this.tr('%1 izmereno prema regresiji', plotTexts), this.model(r.symbol)),
                   ...factors.map((d) => fill(this.tr('%1 prema %2', plotTexts),
                                              this.model(r.symbol), this.model(d.symbol)))];
    const current = Array.from(this.view.options, (o) => o.text);
    if (current.join('\n') !== views.join('\n')) {
      const at = this.view.selectedIndex;
      this.view.replaceChildren(...views.map((v, i) => new Option(v, String(i))));
      this.view.selectedIndex = at >= 0 && at < views.length ? at : 0;
    }
    const view = Math.max(0, this.view.selectedIndex);
    const fit = report?.fits[response];
    const points: [number, number, number | null][] = [];  // across, measured, fitted
    let anyMeasured = false;
    for (const [row, run] of (report?.runs ?? []).entries()) {
      if (!run || !run.measured) continue;
      anyMeasured = true;
      const reading = run.readings[response];
      const fitted = fit?.ok && fit.fitted[row] > 0 ? fit.fitted[row] : null;
      const across = view === 0 ? fitted : run.factorValues[view - 1];
      if (across === null || !(across > 0) || !(reading > 0)) continue;
      points.push([across, reading, fitted]);
    }
    this.chart?.destroy();
    this.chart = undefined;
    this.plotBox.replaceChildren();
    if (!points.length) {
      this.plotBox.append(element('p', 'plan-plot-note', anyMeasured
          ? this.tr('Nema regresije za ovaj prikaz', plotTexts)
          : this.tr('Još nema izmerenih opita', plotTexts)));
      return;
    }
    points.sort((a, b) => a[0] - b[0]);
    const xs = points.map((p) => p[0]);
    const unit = `${this.model(r.symbol)}, ${this.model(r.unit)}`;
    const series: uPlot.Series[] = [{}];
    const data: (number | null)[][] = [xs];
    const point = (stroke: string, fill: string) => ({show: true, size: 8, stroke, fill});
    let xTitle: string;
    let yTitle: string;
    // Each axis a little wider than its points; measured against fitted both alike, so that
    // the diagonal is the perfect fit.
    const spread = (values: number[]): [number, number] => [Math.min(...values) / 1.15,
                                                           Math.max(...values) * 1.15];
    let xRange = spread(xs);
    let yRange = spread(points.flatMap((p) => p[2] === null ? [p[1]] : [p[1], p[2]]));
    if (view === 0) {
      xTitle = fill(this.tr('%1 regresija, %2', plotTexts), this.model(r.symbol),
                    this.model(r.unit));
      yTitle = fill(this.tr('%1 izmereno, %2', plotTexts), this.model(r.symbol),
                    this.model(r.unit));
      xRange = spread([...xs, ...points.map((p) => p[1])]);
      yRange = xRange;
      series.push({label: '', stroke: '#909090', dash: [6, 4], width: 1, points: {show: false}});
      data.push(xs);
    } else {
      const d = factors[view - 1];
      xTitle = `${this.model(d.symbol)}, ${this.model(d.unit)}`;
      yTitle = unit;
      series.push({label: this.tr('regresija', plotTexts), stroke: '#c03030', width: 1.5,
                   points: point('#c03030', '#c03030'), paths: () => null});
      data.push(points.map((p) => p[2]));
    }
    series.push({label: this.tr('izmereno', plotTexts), stroke: '#2050a0', width: 1.5,
                 points: point('#2050a0', 'rgba(32,80,160,0.3)'), paths: () => null});
    data.push(points.map((p) => p[1]));
    const font = '11px sans-serif';
    const separator = this.page.separator;
    const axis = (label: string) => ({
      label, font, labelFont: font, size: 56,
      splits: (_u: uPlot, _i: number, low: number, high: number) => logTicks(low, high),
      // Every mark labelled, none left out as a log axis otherwise leaves some.
      filter: (_u: uPlot, marks: number[]) => marks,
      values: (_u: uPlot, marks: (number | null)[]) => marks.map(
          (v) => v === null ? '' : String(v).replace('.', separator)),
    });
    const width = Math.max(200, this.plotBox.clientWidth || 360);
    this.chart = new uPlot({
      width,
      height: Math.round(Math.min(300, Math.max(180, width * 0.7))),
      legend: {show: view !== 0},
      cursor: {show: false},
      scales: {
        x: {time: false, distr: 3, log: 10, range: () => xRange},
        y: {distr: 3, log: 10, range: () => yRange},
      },
      axes: [axis(xTitle), axis(yTitle)],
      series,
    }, data as uPlot.AlignedData, this.plotBox);
  }

  private resizePlot(): void {
    if (!this.chart) return;
    const width = Math.max(200, this.plotBox.clientWidth);
    if (Math.abs(width - this.chart.width) > 1) {
      this.chart.setSize({width, height: Math.round(Math.min(300, Math.max(180, width * 0.7)))});
    }
  }

  // The report as the desktop's "Sačuvaj tabelu" writes it, with the page's decimal comma.
  private downloadTable(): void {
    if (!this.plan.Report()) return;
    const name = `${this.page.program.name}-plan.csv`;
    const bytes = new Uint8Array(this.plan.ReportCsv(this.choice(), this.page.separator, true));
    download(bytes, name, 'text/csv;charset=utf-8');
    this.showStatus(() => fill(this.tr('Tabela je sačuvana u „%1“.'), name));
  }

  // A plan file read as the batch runner reads it: the base becomes the file's, the controls
  // show its choices; a file that does not read changes nothing and says why.
  openPlanText(name: string, text: string): boolean {
    const opened = this.plan.OpenPlanFile(text);
    if (!opened.ok) {
      const why = fill(this.tr('Plan iz „%1“ nije otvoren: %2'), name,
                       this.model(opened.error));
      this.showStatus(() => why);
      this.page.showMessage(why, 'error');
      return false;
    }
    // The file's regime and materials into the page's controls, as the desktop puts them into
    // the main window, and taken from there as the plan's base.
    this.put(this.plan.BaseRegime());
    this.plan.TakeBase();
    this.followBaseRows(opened.choice);
    this.showStatus(() => fill(this.tr('Plan je otvoren iz „%1“.'), name));
    return true;
  }

  // Puts an opened plan's choices into the controls and makes the plan anew.
  private followBaseRows(choice: Choice): void {
    for (const row of this.factorRows) row.chosen.checked = false;
    this.followBase();
    for (const row of this.factorRows) row.chosen.checked = false;
    for (const f of choice.factors) {
      const row = this.factorRows[f.index];
      if (!row) continue;
      row.chosen.checked = true;
      const d = this.definitions[f.index];
      for (const [control, units] of [[row.low, f.low], [row.high, f.high]] as const) {
        control.value = String(control instanceof HTMLSelectElement ? units : units / d.scale);
      }
    }
    this.centreRuns.value = String(choice.centreRuns);
    this.scatter.checked = choice.sigmaPercent > 0;
    if (this.scatter.checked) this.sigma.value = String(choice.sigmaPercent);
    this.seed.value = String(Math.min(choice.seed, maxSeed));
    this.applyScatterControls();
    this.rebuild();
  }

  private applyScatterControls(): void {
    const on = this.scatter.checked;
    this.sigma.disabled = !on;
    this.seed.disabled = !on;
    this.newSeed.disabled = !on;
  }
}

// Adds the plan to a program's page: the button in the header, the panel below the process.
export function attachPlan(page: ProgramPage, core: any): PlanPanel {
  const panel = new PlanPanel(page, core);
  const header = document.querySelector('header')!;
  header.insertBefore(panel.opener(), header.querySelector('.language'));
  document.querySelector('main.program')!.append(panel.section);
  return panel;
}

// A program's page: the controls of its desktop window, each calling the one model operation
// of the session in the web core; the process view, the oscilloscope and the readouts, all
// drawn from what the core gives; the model's alerts in a dialog. The run's clock is the
// window's 50 ms timer, kept by the display's frames. Below the oscilloscope, the commands of
// the desktop's menus that act on it: the run as CSV, the chart as a picture, the reference
// run; in the header, the help.
import {markerValue, Oscilloscope, tickText} from './chart';
import {TickClock} from './clock';
import {attachPlan} from './plan';
import type {Core, Session, Texts} from './core';
import {helpPageHtml, helpWindowContext} from './help';
import type {HelpFiles} from './help';
import {bindText, entries, languageMenu, retranslate, startLanguage, translate} from './texts';
import type {Language} from './texts';

const shared = 'cutsim::desktop::SimulatorForm';
const frame = 'cutsim::desktop::MainFrame';  // the main windows' menus
export const pageTexts = 'cutsim::web::Page';  // the texts only the pages show
const tickMs = 50;  // the window's timer
const catchUpTicks = 4;

export interface SpinBox {
  id: string;
  caption: string[];  // the caption's lines
  min: number;
  max: number;
  step: number;
  value: number;
  // The model operation for a new value; `value(id)` reads another box.
  apply(session: Session, value: number, read: (id: string) => number): void;
  // The read-only box beside it (the desktop's edit): its text at start, and the text the
  // model last gave it (empty while it gave none, when the box keeps what it shows).
  shows?: (session: Session) => string;
  initial?: string;
}

export interface Group {
  legend?: string;
  boxes: SpinBox[];
}

export interface Trace {
  name: string;
  values(session: Session): Float64Array;
  colour: string;
  axis: 'left' | 'right';
  run?: number;  // the trace's place among a run sample's values, when not its place here
}

export interface AxisBox {
  id: string;
  caption: string[];
  min: number;
  max: number;
  step: number;
  value: number;
  axis: 'left' | 'right';
  scale: number;  // axis units per unit of the box
}

export interface Program {
  name: 'drillsim' | 'millsim';
  context: string;  // the window's translation context
  title: string;
  session(core: Core): Session;
  // What comes between the heading and the groups (drilling's mode choice).
  extra?(page: ProgramPage): HTMLElement;
  groups: Group[];
  toolMaterials: readonly string[];
  workMaterials: readonly string[];
  axes: AxisBox[];
  leftTitle: string;
  rightTitle: string;
  traces: Trace[];
  help: HelpFiles;
  // After every operation and tick: what else the window shows of the session.
  refresh?(page: ProgramPage): void;
}

export function element<K extends keyof HTMLElementTagNameMap>(
    tag: K, className?: string, ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className) made.className = className;
  made.append(...children);
  return made;
}

export class ProgramPage {
  language: Language;
  readonly session: Session;
  private readonly texts: Texts;
  private readonly canvas = element('canvas', 'view');
  private readonly readouts = element('ul', 'readouts');
  private readonly dialog = element('dialog', 'alert');
  private readonly home = element('a', 'home');
  private readonly chartBox = element('div', 'chart');
  private readonly scope: Oscilloscope;
  private readonly removeReference: HTMLButtonElement;
  private referenceRegime = '';  // the kept run's regime as the model words it
  private readonly help = element('dialog', 'help');
  private readonly helpPage: (language: Language) => string;
  private readonly inputs = new Map<string, HTMLInputElement>();
  private readonly lastGood = new Map<string, number>();
  private readonly clock = new TickClock(tickMs, catchUpTicks);
  // Set by the tests, whose own clock (tickNow) is then the only one.
  private clockHeld = false;
  // An alert's text is the model's, or with a context one of the window's own.
  private pendingAlerts: {kind: string; text: string; context?: string}[] = [];
  // Told after every operation of the controls and every change of language (the plan).
  readonly listeners: {operated(): void; language(): void; refreshed(): void}[] = [];
  readonly separator = ',';  // the sessions' decimal separator

  constructor(readonly program: Program, core: Core) {
    this.language = startLanguage();
    this.session = program.session(core);
    this.texts = new core.Texts(program.name);
    this.helpPage = (language) =>
        helpPageHtml(core, program.help, language, (source, context) => this.tr(source, context));
    this.scope = new Oscilloscope(this.chartBox, program.traces, ',');
    this.removeReference = this.command('remove-reference', '&Ukloni referencu', () => {
      this.referenceRegime = '';
      this.scope.hideReference();
      this.removeReference.disabled = true;
    });
    this.removeReference.disabled = true;
    this.useLanguage(this.language);
  }

  tr(source: string, context = this.program.context): string {
    return translate(this.language, context, source);
  }

  text(tag: keyof HTMLElementTagNameMap, source: string, context = this.program.context,
       className?: string): HTMLElement {
    const made = element(tag, className);
    bindText(made, context, source, this.language);
    return made;
  }

  // The link back to the start page shows an arrow; its name is read out and shown on hover.
  private labelHome(): void {
    const name = this.tr('Početna strana', pageTexts);
    this.home.setAttribute('aria-label', name);
    this.home.title = name;
  }

  input(id: string): HTMLInputElement {
    const found = this.inputs.get(id);
    if (!found) throw new Error(`no box ${id}`);
    return found;
  }

  // A text of the model (a name, a unit, a note, a message) in the page's language.
  modelText(text: string): string {
    return this.texts.Translate(text);
  }

  // A message of the page's own in the alert dialog, as the model's are shown.
  showMessage(text: string, kind: string): void {
    this.pendingAlerts.push({kind, text});
    if (!this.dialog.open) this.showNextAlert();
  }

  value(id: string): number {
    return this.lastGood.get(id) ?? 0;
  }

  build(root: HTMLElement): void {
    const program = this.program;
    const home = this.home;
    home.href = 'index.html';
    home.textContent = '\u2190';
    this.labelHome();
    const header = element(
        'header', '', home, this.text('h1', program.title),
        element('div', 'help-buttons',
                this.command('instructions', 'Help', () => this.showHelp('pictures'), shared),
                this.command('exercise-help', 'Uputstvo za &vežbu', () => this.showHelp('page'))),
        languageMenu(this.language, (language) => this.switchTo(language)));

    const controls = element('section', 'controls');
    controls.append(this.text('h2', 'POLAZNI PODACI'));
    if (program.extra) controls.append(program.extra(this));
    for (const group of program.groups) {
      const holder = group.legend ? element('fieldset') : element('div', 'group');
      if (group.legend) holder.append(this.text('legend', group.legend));
      for (const box of group.boxes) holder.append(this.spinRow(box));
      controls.append(holder);
    }
    controls.append(
        this.materialSelect('tool', 'Materijal alata', program.toolMaterials, 'SelectToolMaterial'),
        this.materialSelect('work', 'Materijal obratka', program.workMaterials,
                            'SelectWorkMaterial'));
    const buttons = element('div', 'buttons');
    for (const [id, source, operation] of [['start', 'Proces', 'Start'], ['pause', 'Pauza', 'Pause'],
                                           ['reset', 'Polazno stanje', 'Reset']]) {
      const button = this.text('button', source, shared) as HTMLButtonElement;
      button.id = id;
      button.type = 'button';
      button.addEventListener('click', () => this.operate((s) => s[operation]()));
      buttons.append(button);
    }
    controls.append(buttons);
    const axes = element('fieldset', 'axes');
    for (const box of program.axes) {
      axes.append(this.spinRow({
        ...box,
        apply: (_session, value) => this.scope.setMaximum(box.axis, value * box.scale),
      }));
      this.scope.setMaximum(box.axis, box.value * box.scale);
    }
    controls.append(axes);

    this.canvas.width = this.session.ViewWidth();
    this.canvas.height = this.session.ViewHeight();
    this.canvas.id = 'view';
    this.readouts.id = 'readouts';
    this.readouts.setAttribute('aria-live', 'polite');
    this.chartBox.id = 'chart';
    const chartButtons = element(
        'div', 'buttons chart-buttons',
        this.command('keep-reference', '&Zadrži kao referencu', () => this.keepReference()),
        this.removeReference,
        this.command('undo-zoom', 'Poništi uvećanje', () => this.scope.undoZoom(), pageTexts),
        this.command('export-run', '&Izvezi tok procesa (CSV)…', () => this.exportRun()),
        this.command('save-chart', 'Sačuvaj &oscilogram kao sliku…', () => this.saveChart()));
    chartButtons.querySelector('#undo-zoom')!.setAttribute('aria-keyshortcuts', 'Escape');
    header.querySelector('#instructions')!.setAttribute('aria-keyshortcuts', 'F1');
    // Escape undoes the zoom, unless a dialog takes it; F1 shows "Instrukcije", as on the
    // desktop.
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !document.querySelector('dialog[open]')) {
        this.scope.undoZoom();
      } else if (event.key === 'F1') {
        event.preventDefault();
        this.showHelp('pictures');
      }
    });
    const process = element('section', 'process', this.canvas, this.readouts, this.chartBox,
                            chartButtons);
    // The view is shown at the largest whole scale its place and the screen's height allow,
    // its pixels kept square and sharp.
    new ResizeObserver(() => {
      const scale = Math.max(1, Math.floor(Math.min(process.clientWidth / this.canvas.width,
                                                    innerHeight * 0.6 / this.canvas.height)));
      this.canvas.style.width = `${this.canvas.width * scale}px`;
    }).observe(process);

    this.dialog.id = 'alert';
    const title = element('h2', 'alert-title');
    const message = element('p', 'alert-text');
    const close = this.text('button', 'U redu', pageTexts);
    const form = element('form', '', close);
    form.method = 'dialog';
    this.dialog.append(title, message, form);
    this.dialog.addEventListener('close', () => this.showNextAlert());

    this.help.id = 'help';
    const helpClose = this.text('button', '&Zatvori', 'cutsim::desktop::PlanWindow');
    const helpForm = element('form', '', helpClose);
    helpForm.method = 'dialog';
    this.help.append(element('h2', 'help-title'), element('div', 'help-content'), helpForm);

    root.append(header, element('main', 'program', controls, process), this.dialog, this.help);
    document.title = this.tr(program.title);
    this.makeChart();
    this.refresh();
    this.startClock();
  }

  private spinRow(box: SpinBox): HTMLElement {
    const label = element('label');
    label.htmlFor = box.id;
    box.caption.forEach((line, i) => {
      if (i) label.append(element('br'));
      label.append(this.text('span', line));
    });
    const input = element('input');
    input.type = 'number';
    input.id = box.id;
    input.min = String(box.min);
    input.max = String(box.max);
    input.step = String(box.step);
    input.value = String(box.value);
    input.inputMode = 'numeric';
    this.inputs.set(box.id, input);
    this.lastGood.set(box.id, box.value);
    input.addEventListener('change', () => {
      // A box holds a whole number of its range: what is not one goes back to the last value,
      // a number out of range to its nearest end.
      const typed = Number(input.value);
      if (input.value.trim() === '' || !Number.isFinite(typed)) {
        input.value = String(this.value(box.id));
        return;
      }
      const max = Number(input.max);
      const value = Math.min(max, Math.max(box.min, Math.round(typed)));
      input.value = String(value);
      this.lastGood.set(box.id, value);
      this.operate((session) => box.apply(session, value, (id) => this.value(id)));
    });
    const row = element('div', 'row', label);
    if (box.shows) {
      const shown = element('output', 'shown');
      shown.id = `${box.id}-shown`;
      shown.htmlFor.add(box.id);
      shown.value = box.initial ?? '';
      row.append(shown);
    }
    row.append(input);
    return row;
  }

  private materialSelect(id: string, prompt: string, names: readonly string[],
                         operation: string): HTMLElement {
    const select = element('select');
    select.id = id;
    const label = this.text('label', prompt, shared) as HTMLLabelElement;
    label.htmlFor = id;
    label.className = 'prompt';
    const none = this.text('option', prompt, shared) as HTMLOptionElement;
    none.value = '';
    none.disabled = true;
    none.selected = true;
    select.append(none);
    names.forEach((name, i) => select.add(new Option(name, String(i))));
    select.addEventListener('change', () => {
      this.operate((session) => session[operation](Number(select.value)));
    });
    return element('div', 'material', label, select);
  }

  // Runs a control's model operation, then shows what it changed.
  operate(operation: (session: Session) => void): void {
    operation(this.session);
    this.refresh();
    for (const listener of this.listeners) listener.operated();
  }

  // A button doing a command of the window's menus, with the menu's text.
  private command(id: string, source: string, action: () => void,
                  context = frame): HTMLButtonElement {
    const button = element('button');
    button.dataset.command = '';
    bindText(button, context, source, this.language);
    button.id = id;
    button.type = 'button';
    button.addEventListener('click', action);
    return button;
  }

  // Keeps the run since the start position as the reference, as "Zadrži kao referencu" does.
  private keepReference(): void {
    const session = this.session;
    const count = session.RunSampleCount();
    if (count === 0) {
      this.pendingAlerts.push({
        kind: 'warning', context: frame,
        text: 'Nema toka procesa koji bi se zadržao: pokrenite proces pa ga zadržite kao ' +
              'referencu.',
      });
      if (!this.dialog.open) this.showNextAlert();
      return;
    }
    const times = Array.from(session.RunTimes());
    const samples = session.RunValues();
    const width = samples.length / count;
    const values = this.program.traces.map((trace, index) => {
      const column = trace.run ?? index;
      return times.map((_, sample) => samples[sample * width + column]);
    });
    this.referenceRegime = session.RegimeText();
    this.scope.showReference({times, values}, this.referenceNote());
    this.removeReference.disabled = false;
  }

  private referenceNote(): string {
    return this.tr('Referenca: %1', frame).replace('%1', this.texts.Translate(this.referenceRegime));
  }

  // A file handed to the browser to keep, as the desktop's save dialogs would write it.
  private download(blob: Blob, name: string): void {
    const link = element('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The run since the start position as CSV, named as the desktop suggests it.
  private exportRun(): void {
    const bytes = new Uint8Array(this.session.RunCsv());  // a copy: the view is the core's
    this.download(new Blob([bytes], {type: 'text/csv'}), `${this.session.RunFileStem()}.csv`);
  }

  // The oscilloscope as shown, as a PNG picture of its size.
  private saveChart(): void {
    const name = `${this.session.RunFileStem()}_oscilogram.png`;
    this.scope.picture().then((blob) => this.download(blob, name), () => {});
  }

  // The window "Instrukcije" (its pictures) or the exercise's help page, in a dialog.
  private showHelp(what: 'pictures' | 'page'): void {
    this.help.dataset.shows = what;
    this.showHelpTexts();
    if (!this.help.open) this.help.showModal();
    this.help.querySelector('.help-content')!.scrollTop = 0;
  }

  private showHelpTexts(): void {
    const title = this.help.querySelector('.help-title')!;
    const content = this.help.querySelector<HTMLElement>('.help-content')!;
    if (this.help.dataset.shows === 'pictures') {
      title.textContent = this.tr('Instrukcije', this.program.help.context);
      content.className = 'help-content help-pictures';
      content.replaceChildren(...this.program.help.pictures[this.language].map((source) => {
        const picture = element('img');
        picture.src = source;
        picture.alt = '';
        return picture;
      }));
    } else {
      title.textContent = this.tr('Uputstvo za vežbu', helpWindowContext);
      content.className = 'help-content help-page';
      // The reader keeps his place in the page across a change of language.
      const place = content.scrollHeight > content.clientHeight ?
          content.scrollTop / (content.scrollHeight - content.clientHeight) : 0;
      content.innerHTML = this.helpPage(this.language);
      content.scrollTop = place * (content.scrollHeight - content.clientHeight);
    }
  }

  // One tick of the run's timer.
  private tick(): void {
    if (!this.session.IsRunning()) return;
    this.session.Tick();
  }

  // Stops the display's clock for good: the tests tick with tickNow.
  holdClock(): void {
    this.clockHeld = true;
  }

  // `count` ticks at once, then the display: the tests' clock.
  tickNow(count: number): number {
    let made = 0;
    for (; made < count && this.session.IsRunning(); ++made) this.tick();
    this.refresh();
    return made;
  }

  private startClock(): void {
    const frame = (now: number) => {
      const due = this.clockHeld ? 0 : this.clock.due(now, this.session.IsRunning());
      for (let made = 0; made < due; ++made) this.tick();
      if (due) this.refresh();
      requestAnimationFrame(frame);
    };
    // A hidden page gets no frames; on its return the clock goes on from then.
    document.addEventListener('visibilitychange', () => this.clock.interrupt());
    requestAnimationFrame(frame);
  }

  refresh(): void {
    const session = this.session;
    for (const group of this.program.groups) {
      for (const box of group.boxes) {
        const text = box.shows?.(session);
        const shown = document.getElementById(`${box.id}-shown`) as HTMLOutputElement;
        if (text && shown.value !== text) shown.value = text;
      }
    }
    this.program.refresh?.(this);
    const width = session.ViewWidth();
    const height = session.ViewHeight();
    if (this.canvas.width !== width) this.canvas.width = width;
    if (this.canvas.height !== height) this.canvas.height = height;
    const pixels = new Uint8ClampedArray(session.ViewRgba());
    this.canvas.getContext('2d')!.putImageData(new ImageData(pixels, width, height), 0, 0);
    this.showReadouts();
    this.updateChart();
    for (const alert of session.TakeAlerts()) {
      this.pendingAlerts.push({kind: alert.kind, text: alert.text});
    }
    if (!this.dialog.open) this.showNextAlert();
    for (const listener of this.listeners) listener.refreshed();
  }

  // The readouts change a few times a second at most while the run ticks twenty times: only
  // what changed is written, so that the page is not laid out again on every tick.
  private showReadouts(): void {
    const readouts = this.session.Readouts();
    const items = this.readouts.children;
    while (items.length > readouts.length) items[items.length - 1].remove();
    readouts.forEach((readout, i) => {
      const item = items[i] ?? this.readouts.appendChild(element('li'));
      const text = this.texts.Translate(readout.text);
      const className = readout.warning ? 'warning' : '';
      if (item.textContent !== text) item.textContent = text;
      if (item.className !== className) item.className = className;
    });
  }

  private showNextAlert(): void {
    const next = this.pendingAlerts.shift();
    if (!next) return;
    this.dialog.dataset.text = next.text;
    this.dialog.dataset.kind = next.kind;
    if (next.context) {
      this.dialog.dataset.context = next.context;
    } else {
      delete this.dialog.dataset.context;
    }
    this.showAlertTexts();
    this.dialog.showModal();
  }

  private showAlertTexts(): void {
    const title = this.dialog.querySelector('.alert-title')!;
    const message = this.dialog.querySelector('.alert-text')!;
    title.textContent = this.tr(this.dialog.dataset.kind === 'warning' ? 'Warning' : 'Error',
                                'cutsim::desktop::FormMessages');
    const text = this.dialog.dataset.text ?? '';
    const context = this.dialog.dataset.context;
    message.textContent = context ? this.tr(text, context) : this.texts.Translate(text);
  }

  private useLanguage(language: Language): void {
    this.language = language;
    this.texts.Clear();
    for (const [context, source, translation] of entries(language)) {
      this.texts.Add(context, source, translation);
    }
  }

  switchTo(language: Language): void {
    this.useLanguage(language);
    retranslate(language);
    document.title = this.tr(this.program.title);
    this.labelHome();
    if (this.dialog.open) this.showAlertTexts();
    if (this.help.open) this.showHelpTexts();
    this.showReadouts();
    this.makeChart();
    if (this.scope.referenceShown()) this.scope.setNote(this.referenceNote());
    for (const listener of this.listeners) listener.language();
  }

  private makeChart(): void {
    const program = this.program;
    this.scope.make({
      title: this.tr('Oscilograf', shared),
      bottom: this.tr('Vreme, s', shared),
      left: this.tr(program.leftTitle),
      right: this.tr(program.rightTitle),
    });
  }

  private updateChart(): void {
    this.scope.update(this.session.TimeAxis(),
                      this.program.traces.map((trace) => trace.values(this.session)));
  }

  // What the chart shows, for the tests.
  chartState() {
    return {
      zoomed: this.scope.zoomed(),
      ranges: this.scope.ranges(),
      offScale: this.scope.offScaleTexts(),
      reference: this.scope.referenceShown(),
      note: this.scope.referenceNote(),
    };
  }
}

// Loads the core, builds the page of `program` into the body and offers the tests' clock.
export function startProgram(program: Program): void {
  const ready = createCutsim().then((core) => {
    const page = new ProgramPage(program, core);
    page.build(document.body);
    const plan = attachPlan(page, core);
    (window as any).cutsimTest = {
      holdClock: () => page.holdClock(),
      TickClock,
      tickNow: (count: number) => page.tickNow(count),
      language: (language: Language) => page.switchTo(language),
      markerValue,
      tickText,
      page,
      plan,
    };
    return page;
  });
  (window as any).cutsimReady = ready.then(() => true);
}

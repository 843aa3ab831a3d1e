// The web core's factory, a global of the page from cutsim.js, and the parts of its sessions
// the pages use (web/core/Bindings.cpp).
export interface Readout {
  text: string;
  warning: boolean;
}

export interface Alert {
  text: string;
  kind: string;
}

export interface Session {
  Start(): void;
  Pause(): void;
  Reset(): void;
  Tick(): void;
  IsRunning(): boolean;
  TakeAlerts(): Alert[];
  Readouts(): Readout[];
  ViewWidth(): number;
  ViewHeight(): number;
  ViewRgba(): Uint8Array;
  TimeAxis(): Float64Array;
  RunCsv(): Uint8Array;
  RunFileStem(): string;
  RegimeText(): string;
  RunSampleCount(): number;
  RunTimes(): Float64Array;
  RunValues(): Float64Array;
  delete(): void;
  [operation: string]: any;
}

export interface Texts {
  Add(context: string, source: string, translation: string): void;
  Clear(): void;
  Translate(text: string): string;
}

export interface Core {
  DrillingSession: new (separator: string) => Session;
  MillingSession: new (separator: string) => Session;
  Texts: new (program: string) => Texts;
  HelpPage(shared: string, parts: string, cyrillic: boolean): {html: string; error: string};
}

declare global {
  function createCutsim(): Promise<Core>;
}

// The oscilloscope of a program's page, as the desktop window's: a title, a panel shaded from
// white to light yellow, a black plotting area, an automatic time axis and two vertical axes
// with fixed ranges; zoom by dragging a rectangle and its undoing; a marker "▲ value unit"
// where a trace leaves the range shown; a run kept as the reference, drawn dimmed under the
// live traces with its note. Everything is drawn on uPlot's one canvas, so that the chart's
// picture is the chart as shown.
import uPlot from 'uplot';

export type Side = 'left' | 'right';

export interface ChartTrace {
  colour: string;
  axis: Side;
}

// The chart's words in the language in use.
export interface ChartTitles {
  title: string;
  bottom: string;
  left: string;
  right: string;
}

// A run kept for comparison: its times and, per trace, its values.
export interface ReferenceRun {
  times: number[];
  values: number[][];
}

type Range = [number, number];

interface Zoom {
  x: Range;
  left: Range;
  right: Range;
}

// A drag of this many pixels or less, horizontally or vertically, neither zooms nor undoes.
const minimumDragPx = 16;
// Tick intervals of 1, 2 or 5 times a power of ten, as on the desktop's axes.
const intervals = Array.from({length: 13}, (_, i) => 10 ** (i - 6))
                      .flatMap((power) => [power, 2 * power, 5 * power]);
const titleRoom = 20;  // above the plotting area, for the title, CSS pixels
const fontPx = 11;
const platePaddingPx = 2;
const plateGapPx = 1;

// The colour a reference trace is drawn in: the same hue at half the brightness.
export function dimmed(colour: string): string {
  const value = parseInt(colour.slice(1), 16);
  const half = (shift: number) => ((value >> shift) & 0xff) >> 1;
  return `rgb(${half(16)}, ${half(8)}, ${half(0)})`;
}

// The unit at the end of an axis title ("Sila F1, N" gives "N"); empty without one.
export function unitOf(title: string): string {
  const comma = title.lastIndexOf(', ');
  return comma < 0 ? '' : title.slice(comma + 2).trim();
}

// The value with at most `decimals` decimals, trailing zeros dropped ("12.5", "100", never
// "-0"), in `separator`, without group separators; an exact half rounds away from zero
// ("0.13" for 0.125 to two decimals), as the desktop chart's numbers do.
export function trimmedNumber(value: number, decimals: number, separator: string): string {
  if (!Number.isFinite(value)) return '';
  // toFixed rounds the exact stored value, an exact half up: away from zero for a magnitude.
  let text = Math.abs(value).toFixed(decimals);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  const negative = value < 0 && /[1-9]/.test(text);
  return (negative ? '-' : '') + text.replace('.', separator);
}

// The label of a tick at `value` on an axis whose ticks lie `interval` apart: as many decimals
// as the interval needs (none for a whole one, one for tenths ...), trailing zeros dropped.
export function tickText(value: number, interval: number, separator: string): string {
  const decimals = interval > 0 && Number.isFinite(interval) ?
      Math.max(0, -Math.floor(Math.log10(interval) + 1e-9)) : 0;
  return trimmedNumber(value, decimals, separator);
}

// A value above the scale for its marker, as the desktop writes it: whole from 100 on, else
// with one or two decimals, thousands set apart by a space from five digits on ("11 250").
export function markerValue(value: number, separator: string): string {
  if (!Number.isFinite(value)) return '\u2013';
  const magnitude = Math.abs(value);
  const text = trimmedNumber(value, magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2, '.');
  const point = text.indexOf('.');
  let whole = point < 0 ? text : text.slice(0, point);
  const fraction = point < 0 ? '' : text.slice(point + 1);
  const negative = whole.startsWith('-');
  if (negative) whole = whole.slice(1);
  // Four digits stay together ("7500"); from five on, groups of three ("11 250").
  if (whole.length > 4) whole = whole.replace(/\B(?=(\d{3})+$)/g, ' ');
  return (negative ? '-' : '') + whole + (fraction ? separator + fraction : '');
}

// The index of the first of the ascending `times` at or after `time`, or only after it when
// `after`; their length when there is none.
function firstFrom(times: number[], time: number, after = false): number {
  let low = 0;
  let high = times.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (times[middle] < time || (after && times[middle] === time)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// The live traces' values and the reference's, on one time axis as uPlot needs them: both
// runs' times merged in order, each series empty (null) at the other run's times.
function merged(times: number[], live: number[][], reference: ReferenceRun | null,
                shown: Range): uPlot.AlignedData {
  if (!reference) return [times, ...live.map(() => times.map(() => null)), ...live];
  // Only the reference's points within the range shown, and one beyond each end, are drawn:
  // a long run costs a drawing no more than the live traces do.
  const first = Math.max(0, firstFrom(reference.times, shown[0]) - 1);
  const last = Math.max(first, Math.min(reference.times.length - 1,
                                        firstFrom(reference.times, shown[1], true)));
  const x: number[] = [];
  const referenceColumns = reference.values.map(() => [] as (number | null)[]);
  const liveColumns = live.map(() => [] as (number | null)[]);
  let i = 0;
  let j = reference.times.length ? first : 1;
  const end = reference.times.length ? last : 0;
  while (i < times.length || j <= end) {
    if (j > end || (i < times.length && times[i] <= reference.times[j])) {
      x.push(times[i]);
      referenceColumns.forEach((column) => column.push(null));
      liveColumns.forEach((column, trace) => column.push(live[trace][i]));
      ++i;
    } else {
      x.push(reference.times[j]);
      referenceColumns.forEach((column, trace) => column.push(reference.values[trace][j]));
      liveColumns.forEach((column) => column.push(null));
      ++j;
    }
  }
  return [x, ...referenceColumns, ...liveColumns];
}

export class Oscilloscope {
  private chart: uPlot | undefined;
  private resizing: ResizeObserver | undefined;
  private readonly maximum: Record<Side, number> = {left: 1, right: 1};
  private zoom: Zoom | null = null;
  private times: number[] = [];
  private live: number[][];
  private reference: ReferenceRun | null = null;
  private note = '';
  private titles: ChartTitles = {title: '', bottom: '', left: '', right: ''};
  // The markers' texts, one per trace (empty while none shows), as last worked out.
  private markers: string[];
  private drag: {x: number; y: number} | null = null;
  private pan: {x: number; y: number} | null = null;
  private readonly band = document.createElement('div');

  constructor(private readonly box: HTMLElement, private readonly traces: ChartTrace[],
              private readonly separator: string) {
    this.live = traces.map(() => []);
    this.markers = traces.map(() => '');
    this.band.className = 'zoom-band';
    this.band.hidden = true;
  }

  setMaximum(side: Side, maximum: number): void {
    this.maximum[side] = maximum;
    this.changed();
  }

  // Builds the chart anew with `titles` (at the start and on a change of language).
  make(titles: ChartTitles): void {
    this.titles = titles;
    this.updateMarkers();  // their units come from the axis titles
    this.chart?.destroy();
    const width = Math.max(200, this.box.clientWidth || 369);
    const axisFont = `${fontPx}px sans-serif`;
    const traceSeries = (colour: string, axis: Side): uPlot.Series => ({
      scale: axis, stroke: colour, width: 1, points: {show: false}, spanGaps: true,
    });
    const values = (_u: uPlot, splits: number[], _axis: number, _space: number,
                    interval: number) => splits.map((v) => tickText(v, interval, this.separator));
    const options: uPlot.Options = {
      width,
      height: Oscilloscope.heightFor(width),
      padding: [titleRoom, null, null, null],
      legend: {show: false},
      cursor: {show: false, drag: {x: false, y: false, setScale: false}},
      select: {show: false, left: 0, top: 0, width: 0, height: 0},
      scales: {
        x: {time: false, range: () => this.timeRange()},
        left: {range: () => this.verticalRange('left')},
        right: {range: () => this.verticalRange('right')},
      },
      // Tick labels in the session's decimal separator, without group separators.
      axes: [
        {label: titles.bottom, font: axisFont, labelFont: axisFont, stroke: '#000', values,
         incrs: intervals},
        {scale: 'left', label: titles.left, font: axisFont, labelFont: axisFont, stroke: '#f00',
         grid: {stroke: '#333'}, values, incrs: intervals},
        {scale: 'right', side: 1, label: titles.right, font: axisFont, labelFont: axisFont,
         stroke: '#00f', grid: {show: false}, values, incrs: intervals},
      ],
      series: [
        {},
        // The reference first: it lies under the live traces.
        ...this.traces.map((trace) => traceSeries(dimmed(trace.colour), trace.axis)),
        ...this.traces.map((trace) => traceSeries(trace.colour, trace.axis)),
      ],
      hooks: {
        drawClear: [(u: uPlot) => this.drawPanel(u)],
        draw: [(u: uPlot) => this.drawOverlays(u)],
      },
    };
    this.box.replaceChildren();
    this.chart = new uPlot(options, this.data(), this.box);
    this.chart.over.append(this.band);
    this.listen(this.chart.over);
    if (!this.resizing) {
      this.resizing = new ResizeObserver(() => {
        const now = Math.max(200, this.box.clientWidth);
        if (this.chart && Math.abs(now - this.chart.width) > 1) {
          this.chart.setSize({width: now, height: Oscilloscope.heightFor(now)});
        }
      });
      this.resizing.observe(this.box);
    }
  }

  private static heightFor(width: number): number {
    return Math.round(Math.min(280, Math.max(180, width * 0.45)));
  }

  // The live traces anew: their time axis and one list of values per trace.
  update(times: ArrayLike<number>, values: ArrayLike<number>[]): void {
    this.times = Array.from(times);
    this.live = values.map((trace) => Array.from(trace));
    this.changed();
  }

  showReference(run: ReferenceRun, note: string): void {
    this.reference = run;
    this.note = note;
    this.changed();
  }

  // The note in another language, the reference staying.
  setNote(note: string): void {
    this.note = note;
    this.chart?.redraw(false);
  }

  hideReference(): void {
    this.reference = null;
    this.note = '';
    this.changed();
  }

  referenceShown(): boolean {
    return this.reference !== null;
  }

  referenceNote(): string {
    return this.reference ? this.note : '';
  }

  zoomed(): boolean {
    return this.zoom !== null;
  }

  // The ranges shown: time, left and right.
  ranges(): Zoom {
    return {x: this.timeRange(), left: this.verticalRange('left'),
            right: this.verticalRange('right')};
  }

  offScaleTexts(): string[] {
    return [...this.markers];
  }

  // Zooms to the rectangle between two points of the plotting area (CSS pixels from its
  // top-left corner): all three axes take its ranges.
  zoomTo(from: {x: number; y: number}, to: {x: number; y: number}): void {
    const u = this.chart;
    if (!u) return;
    const width = u.over.clientWidth;
    const height = u.over.clientHeight;
    const clampX = (x: number) => Math.min(width, Math.max(0, x));
    const clampY = (y: number) => Math.min(height, Math.max(0, y));
    const shown = this.ranges();
    // A rectangle reaching an edge of the area takes the edge's value itself, not one a
    // rounding below it: a zoom to the whole width keeps the newest point.
    const valueAt = (key: 'x' | Side, pos: number, size: number) => {
      const [low, high] = shown[key];
      if (pos <= 0) return key === 'x' ? low : high;
      if (pos >= size) return key === 'x' ? high : low;
      return u.posToVal(pos, key);
    };
    const across = (key: 'x' | Side, first: number, second: number): Range => {
      const size = key === 'x' ? width : height;
      const a = valueAt(key, first, size);
      const b = valueAt(key, second, size);
      return [Math.min(a, b), Math.max(a, b)];
    };
    const left = clampX(from.x);
    const right = clampX(to.x);
    const top = clampY(from.y);
    const bottom = clampY(to.y);
    this.zoom = {x: across('x', left, right), left: across('left', bottom, top),
                 right: across('right', bottom, top)};
    this.changed();
  }

  // Moves all three ranges by a mouse's move of `dx`, `dy` CSS pixels: the traces follow the
  // mouse. Panning counts as a zoom, undone the same way.
  panBy(dx: number, dy: number): void {
    const over = this.chart?.over;
    if (!over || (dx === 0 && dy === 0)) return;
    const shown = this.ranges();
    const shift = ([low, high]: Range, fraction: number): Range => {
      const offset = fraction * (high - low);
      return [low + offset, high + offset];
    };
    const width = Math.max(1, over.clientWidth);
    const height = Math.max(1, over.clientHeight);
    this.zoom = {x: shift(shown.x, -dx / width), left: shift(shown.left, dy / height),
                 right: shift(shown.right, dy / height)};
    this.changed();
  }

  // Leaves the zoom: the fixed vertical ranges, the automatic time range.
  undoZoom(): void {
    this.zoom = null;
    this.changed();
  }

  // The chart as shown, as a PNG picture of its size.
  picture(): Promise<Blob> {
    const canvas = this.chart?.ctx.canvas;
    return new Promise((resolve, reject) => {
      if (!canvas) {
        reject(new Error('no chart'));
        return;
      }
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))),
                    'image/png');
    });
  }

  private timeRange(): Range {
    if (this.zoom) return this.zoom.x;
    // The live traces alone set the automatic range; the reference does not count in it.
    const times = this.times;
    if (!times.length) return [0, 1];
    const first = times[0];
    const last = times[times.length - 1];
    return last > first ? [first, last] : [first, first + 1];
  }

  private verticalRange(side: Side): Range {
    if (this.zoom) return this.zoom[side];
    // A maximum at the minimum shows one unit, so that nothing divides by a zero span.
    return [0, this.maximum[side] > 0 ? this.maximum[side] : 1];
  }

  private data(): uPlot.AlignedData {
    return merged(this.times, this.live, this.reference, this.timeRange());
  }

  private changed(): void {
    this.updateMarkers();
    this.chart?.setData(this.data());
  }

  // While a trace's point within the time range shown lies above the top of its axis, its
  // marker reads "▲ <the highest such value> <the unit of the axis title>".
  private updateMarkers(): void {
    const [from, to] = this.timeRange();
    this.markers = this.traces.map((trace, index) => {
      const top = this.verticalRange(trace.axis)[1];
      let highest = -Infinity;
      this.live[index].forEach((value, i) => {
        const time = this.times[i];
        if (time >= from && time <= to && value > top && value > highest) highest = value;
      });
      if (highest === -Infinity) return '';
      const unit = unitOf(trace.axis === 'left' ? this.titles.left : this.titles.right);
      return `\u25b2 ${markerValue(highest, this.separator)}${unit ? ` ${unit}` : ''}`;
    });
  }

  // The whole canvas shaded as the desktop's panel, the plotting area black as on an
  // oscilloscope's screen, the title above it.
  private drawPanel(u: uPlot): void {
    const ctx = u.ctx;
    const {width, height} = ctx.canvas;
    const shade = ctx.createLinearGradient(0, 0, 0, height);
    shade.addColorStop(0, '#fff');
    shade.addColorStop(1, '#ffffc0');
    ctx.save();
    ctx.fillStyle = shade;
    ctx.fillRect(0, 0, width, height);
    ctx.fillStyle = '#000';
    ctx.fillRect(u.bbox.left, u.bbox.top, u.bbox.width, u.bbox.height);
    const ratio = uPlot.pxRatio;
    ctx.font = `bold ${Math.round(12 * ratio)}px sans-serif`;
    ctx.fillStyle = '#00f';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(this.titles.title, width / 2, (titleRoom / 2) * ratio);
    ctx.restore();
  }

  // The note of the reference in the bottom-left corner of the plotting area, the off-scale
  // markers at its top against their axis, each on a plate where none covers another.
  private drawOverlays(u: uPlot): void {
    const ctx = u.ctx;
    const ratio = uPlot.pxRatio;
    const padding = platePaddingPx * ratio;
    const gap = plateGapPx * ratio;
    const area = {left: u.bbox.left + gap, top: u.bbox.top + gap,
                  right: u.bbox.left + u.bbox.width - gap,
                  bottom: u.bbox.top + u.bbox.height - gap};
    const lineHeight = Math.ceil((fontPx + 4) * ratio);
    ctx.save();
    ctx.font = `${Math.round(fontPx * ratio)}px sans-serif`;
    ctx.textBaseline = 'middle';
    const placed: {left: number; top: number; width: number; height: number}[] = [];
    const plate = (text: string, left: number, top: number, width: number, ink: string,
                   frame: string) => {
      const shade = ctx.createLinearGradient(0, 0, 0, ctx.canvas.height);
      shade.addColorStop(0, '#fff');
      shade.addColorStop(1, '#ffffc0');
      ctx.fillStyle = shade;
      ctx.fillRect(left, top, width, lineHeight);
      ctx.strokeStyle = frame;
      ctx.lineWidth = ratio;
      ctx.strokeRect(left + ratio / 2, top + ratio / 2, width - ratio, lineHeight - ratio);
      ctx.fillStyle = ink;
      ctx.fillText(text, left + padding, top + lineHeight / 2);
      placed.push({left, top, width, height: lineHeight});
    };
    if (this.reference && this.note) {
      // Shortened with "…" when wider than the area.
      const room = Math.max(0, area.right - area.left - 2 * padding);
      let text = this.note;
      while (text.length > 1 && ctx.measureText(text).width > room) {
        text = `${text.slice(0, -2)}\u2026`;
      }
      const width = Math.ceil(ctx.measureText(text).width) + 2 * padding;
      plate(text, area.left, area.bottom - lineHeight, width, '#000', '#808080');
    }
    this.traces.forEach((trace, index) => {
      const text = this.markers[index];
      if (!text) return;
      const width = Math.ceil(ctx.measureText(text).width) + 2 * padding;
      const left = trace.axis === 'left' ? area.left : area.right - width;
      let top = area.top;
      // Below every plate it would cover.
      for (let moved = true; moved;) {
        moved = false;
        for (const other of placed) {
          if (left < other.left + other.width + gap && other.left < left + width + gap &&
              top < other.top + other.height + gap && other.top < top + lineHeight + gap) {
            top = other.top + other.height + gap;
            moved = true;
          }
        }
      }
      plate(text, left, top, width, dimmed(trace.colour), trace.colour);
    });
    ctx.restore();
  }

  // Left drag in the plotting area, as on the desktop: to the right and downward zooms to the
  // marked rectangle, to the left or upward undoes the zoom; a drag of minimumDragPx pixels or
  // less either way does neither. Right drag pans.
  private listen(over: HTMLElement): void {
    const at = (event: PointerEvent) => {
      const box = over.getBoundingClientRect();
      return {x: event.clientX - box.left, y: event.clientY - box.top};
    };
    over.addEventListener('contextmenu', (event) => event.preventDefault());
    over.addEventListener('pointerdown', (event) => {
      if (event.button === 2 && !this.drag) {
        this.pan = at(event);
        over.setPointerCapture?.(event.pointerId);
        event.preventDefault();
        return;
      }
      if (event.button !== 0 || this.pan) return;
      this.drag = at(event);
      over.setPointerCapture?.(event.pointerId);
      Object.assign(this.band.style, {left: `${this.drag.x}px`, top: `${this.drag.y}px`,
                                      width: '0', height: '0'});
      this.band.hidden = false;
      event.preventDefault();
    });
    over.addEventListener('pointermove', (event) => {
      if (this.pan) {
        const now = at(event);
        this.panBy(now.x - this.pan.x, now.y - this.pan.y);
        this.pan = now;
      }
      if (!this.drag) return;
      const now = at(event);
      Object.assign(this.band.style, {
        left: `${Math.min(now.x, this.drag.x)}px`, top: `${Math.min(now.y, this.drag.y)}px`,
        width: `${Math.abs(now.x - this.drag.x)}px`, height: `${Math.abs(now.y - this.drag.y)}px`,
      });
    });
    const end = (event: PointerEvent) => {
      if (this.pan) {
        const now = at(event);
        if (event.type !== 'pointercancel') this.panBy(now.x - this.pan.x, now.y - this.pan.y);
        this.pan = null;
        return;
      }
      const start = this.drag;
      this.drag = null;
      this.band.hidden = true;
      if (!start || event.type === 'pointercancel') return;
      const now = at(event);
      const dx = now.x - start.x;
      const dy = now.y - start.y;
      if (Math.abs(dx) <= minimumDragPx || Math.abs(dy) <= minimumDragPx) return;
      if (dx > 0 && dy > 0) {
        this.zoomTo(start, now);
      } else {
        this.undoZoom();
      }
    };
    over.addEventListener('pointerup', end);
    over.addEventListener('pointercancel', end);
  }
}

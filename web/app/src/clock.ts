// The run's timer in a page: ticks of a fixed period counted from the display's frames. The
// time between frames is carried over, so the ticks keep the wall clock's pace however the
// frames fall; a long gap (a stalled page) makes up at most a few ticks and drops the rest, as
// the desktop's timer drops what it missed, rather than run in a burst.
export class TickClock {
  private last: number | undefined;
  private owed = 0;

  constructor(readonly periodMs = 50, readonly catchUpTicks = 4) {}

  // The ticks due at a frame at `now` (ms), while the run is on; none at the first frame.
  due(now: number, running: boolean): number {
    if (!running || this.last === undefined) {
      this.owed = 0;
      this.last = now;
      return 0;
    }
    this.owed += Math.max(0, now - this.last);
    this.last = now;
    const ticks = Math.min(this.catchUpTicks, Math.floor(this.owed / this.periodMs));
    this.owed -= ticks * this.periodMs;
    if (this.owed >= this.periodMs) this.owed = 0;
    return ticks;
  }

  // The page was hidden: the time away is not made up.
  interrupt(): void {
    this.last = undefined;
    this.owed = 0;
  }
}

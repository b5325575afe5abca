// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a sweep where the model's scale puts it, as the desktop draws it: for each value and
// species the range of the last half of its run as a short segment and its final population as a
// dot, the scales with their round ticks, the current value's marker under the axis and, where the
// chain's fate turns inside the range, the line a·g = b·f with who survives on which side.
import { svg, SpeciesColours } from './graph';
import { tr } from './texts';

export interface TSweepPictureResult {
    rect: { left: number; right: number; top: number; bottom: number };
    runs: ({ x: number; top: number; bottom: number; final: number | null } | null)[][];
    dotSize: number;
    xTicks: { at: number; text: string }[];
    yTicks: { at: number; text: string }[];
    inputName: string;
    current: number | null;
    threshold: { x: number; valueText: string; who: string; survivesAbove: boolean } | null;
    names: (string | null)[];
}

// The desktop sweep window's picture size, and its margin right of the plot.
export const SweepPictureWidth = 900;
export const SweepPictureHeight = 520;
const MarginRight = 30;
// Green, as the desktop draws the threshold.
const ThresholdColour = '#008000';

export function drawSweepPicture(Picture: SVGSVGElement, Result: TSweepPictureResult, LogarithmicValues: boolean,
    LogarithmicPopulations: boolean): void {
    Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: SweepPictureWidth, height: SweepPictureHeight, fill: '#ffffff' }));
    Picture.setAttribute('viewBox', `0 0 ${SweepPictureWidth} ${SweepPictureHeight}`);
    const R = Result.rect;
    const text = (x: number, y: number, Text: string, Attributes: Record<string, string | number> = {}) =>
        svg('text', { x, y, 'dominant-baseline': 'hanging', 'font-size': 13, fill: '#000000', ...Attributes }, Text);
    Picture.append(svg('line', { x1: R.left, x2: R.right, y1: R.bottom, y2: R.bottom, stroke: '#000000' }),
        svg('line', { x1: R.left, x2: R.left, y1: R.top, y2: R.bottom, stroke: '#000000' }));
    for (const Tick of Result.xTicks) {
        Picture.append(svg('line', { x1: Tick.at, x2: Tick.at, y1: R.bottom, y2: R.bottom + 10, stroke: '#000000' }),
            text(Tick.at, R.bottom + 12, Tick.text, { 'text-anchor': 'middle', class: 'sweep-tick' }));
    }
    for (const Tick of Result.yTicks) {
        Picture.append(svg('line', { x1: R.left - 5, x2: R.left, y1: Tick.at, y2: Tick.at, stroke: '#000000' }),
            text(R.left - 8, Tick.at, Tick.text, { 'text-anchor': 'end', 'dominant-baseline': 'middle', class: 'sweep-tick' }));
    }
    const Caption = LogarithmicValues ? tr('Plot', '%1 (logarithmic)').replace('%1', Result.inputName) : Result.inputName;
    Picture.append(text((R.left + R.right) / 2, R.bottom + 31, Caption, { 'text-anchor': 'middle' }),
        text(8, R.top - 56, tr('Plot', LogarithmicPopulations ? 'population (logarithmic)' : 'population')));
    const Half = Math.floor(Result.dotSize / 2);
    Result.runs.forEach((Species, i) => Species.forEach((Run, k) => {
        if (!Run) return;
        Picture.append(svg('line', { x1: Run.x, x2: Run.x, y1: Run.top, y2: Run.bottom, stroke: SpeciesColours[k],
            class: 'sweep-run', 'data-value': i, 'data-species': k }));
        if (Run.final !== null) {
            Picture.append(svg('rect', { x: Run.x - Half, y: Run.final - Half, width: Result.dotSize, height: Result.dotSize,
                fill: SpeciesColours[k], class: 'sweep-final' }));
        }
    }));
    if (Result.threshold) {
        const { x: X, valueText, who, survivesAbove } = Result.threshold;
        Picture.append(svg('line', { x1: X, x2: X, y1: R.top - 38, y2: R.bottom, stroke: ThresholdColour, 'stroke-width': 2,
            class: 'sweep-threshold' }));
        const Label = text(0, R.top - 38, `a\u00b7g = b\u00b7f = ${valueText}`, { fill: ThresholdColour });
        const Side = text(0, R.top - 20, (survivesAbove ? tr('Plot', '%1 survives →') : tr('Plot', '← %1 survives'))
            .replace('%1', who), { fill: ThresholdColour });
        Picture.append(Label, Side);
        // Both lines on the side the arrow points to, unless the picture ends there.
        const Widest = Math.max(Label.getComputedTextLength(), Side.getComputedTextLength());
        const Right = survivesAbove ? X + 6 + Widest <= R.right + MarginRight : X - 6 - Widest < 0;
        for (const Line of [Label, Side]) {
            Line.setAttribute('x', String(Right ? X + 6 : X - 6));
            if (!Right) Line.setAttribute('text-anchor', 'end');
        }
    }
    if (Result.current !== null) {
        // A small upward triangle under the axis: the value the main window holds now.
        const X = Result.current, Y = R.bottom;
        Picture.append(svg('path', { d: `M${X} ${Y + 2}L${X + 3.5} ${Y + 9}L${X - 3.5} ${Y + 9}Z`, fill: '#000000',
            class: 'sweep-current' }));
    }
    // The names in one row above the plot's right end, clear of the runs.
    let LegendX = R.right;
    for (let k = Result.names.length - 1; k >= 0; --k) {
        const Name = Result.names[k];
        if (Name === null) continue;
        const Legend = text(LegendX, R.top - 56, Name, { 'text-anchor': 'end', fill: ['#0000ff', '#a000a0', '#c00000'][k] });
        Picture.append(Legend);
        LegendX -= Legend.getComputedTextLength() + 12;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The phase plane of a run, as the desktop draws it: species 2 against species 1 and, with three
// species, species 3 against species 2 beside it; the start of the run and the equilibrium marked,
// dashed lines where each population stops changing with their labels where no orbit passes,
// arrows along the orbits. Its words (what the equations predict, the period, the drift) are the
// model's; each panel zooms on its own.
import type { TParameters, TTrajectory } from './model';
import { rangeTicks } from './graph_geometry';
import { keptDashes, KeptTints, SpeciesColours, svg } from './graph';
import { isWhole, WholeView, type TComparison, type TPhaseReading, type TView } from './pictures_model';
import type { TArea } from './picture_zoom';

// The desktop's picture: 1140 × 560 pixels, two panels of half its width with these margins.
export const PhaseWidth = 1140;
export const PhaseHeight = 560;
const Margin = { Left: 80, Right: 30, Top: 30, Bottom: 60 };
const FontSize = 15;
const MarkerRadius = 6;
// As far out as the desktop's phase plane zooms: four times its whole ranges.
export const PhaseZoomReach = 4;
const NullclineColour = '#606060';
const ArrowCount = 6;
const ArrowReach = 240 / 8;

export interface TPhasePanel {
    Plot: TArea;
    XMinimum: number; XMaximum: number; YMinimum: number; YMaximum: number;
    XSpecies: number; YSpecies: number;
}

// A round step that divides Maximum into at most about six parts, as the desktop's axes take it.
function tickStep(Maximum: number): number {
    const Rough = Maximum / 6;
    const Decade = Math.pow(10, Math.floor(Math.log10(Rough)));
    return [1, 2, 5].map((Factor) => Factor * Decade).find((Step) => Step >= Rough) ?? 10 * Decade;
}

function axisMaximum(Largest: number): number {
    if (!(Largest > 0)) return 1;
    const Step = tickStep(Largest);
    return Math.ceil(Largest / Step) * Step;
}

function largest(Values: Float64Array): number {
    let Most = 0;
    for (const Value of Values) if (Value > Most) Most = Value;
    return Most;
}

const seriesOf = (Run: TTrajectory, Species: number): Float64Array => [Run.N, Run.P, Run.Q][Species];

// The largest of the first End values.
function largestUpTo(Values: Float64Array, End: number): number {
    return largest(Values.subarray(0, End));
}

// The panels of the run, whole, left to right; the axes reach over the kept runs as far as the run's
// period shows them.
export function phasePanels(Reading: TPhaseReading, Run: TTrajectory, Kept?: TComparison): TPhasePanel[] {
    const Beside = Reading.present[2];
    const PanelWidth = PhaseWidth / 2;
    const Plot = (Left: number): TArea => ({ x: Left + Margin.Left, y: Margin.Top,
        width: PanelWidth - Margin.Right - Margin.Left, height: PhaseHeight - Margin.Bottom - Margin.Top });
    const Axis = (Species: number): number => axisMaximum(Math.max(largest(seriesOf(Run, Species)),
        ...(Kept?.runs ?? []).map((Other) => largestUpTo(seriesOf(Other.run, Species), Other.last + 1))));
    const Panels: TPhasePanel[] = [{ Plot: Plot(Beside ? 0 : PanelWidth / 2), XMinimum: 0, XMaximum: Axis(0), YMinimum: 0,
        YMaximum: Axis(1), XSpecies: 0, YSpecies: 1 }];
    if (Beside) Panels.push({ Plot: Plot(PanelWidth), XMinimum: 0, XMaximum: Axis(1), YMinimum: 0, YMaximum: Axis(2), XSpecies: 1, YSpecies: 2 });
    return Panels;
}

// Each panel limited to the part of its whole ranges its view gives.
export function panelsInView(Panels: TPhasePanel[], Views: TView[]): TPhasePanel[] {
    return Panels.map((Panel, i) => {
        const View = Views[i] ?? WholeView;
        if (isWhole(View)) return Panel;
        const XSpan = Panel.XMaximum - Panel.XMinimum, YSpan = Panel.YMaximum - Panel.YMinimum;
        return { ...Panel, XMinimum: Panel.XMinimum + View.Left * XSpan, XMaximum: Panel.XMinimum + View.Right * XSpan,
            YMinimum: Panel.YMinimum + View.Bottom * YSpan, YMaximum: Panel.YMinimum + View.Top * YSpan };
    });
}

// The place of a value pair in a panel, kept far from the ends of the numbers as the desktop keeps it.
export function phasePoint(Panel: TPhasePanel, X: number, Y: number): { x: number; y: number } {
    const R = Panel.Plot;
    const Bounded = (Pixel: number): number => Math.min(1 << 24, Math.max(-(1 << 24), Pixel));
    return { x: Bounded(R.x + ((X - Panel.XMinimum) / (Panel.XMaximum - Panel.XMinimum)) * R.width),
        y: Bounded(R.y + R.height - ((Y - Panel.YMinimum) / (Panel.YMaximum - Panel.YMinimum)) * R.height) };
}

// The value pair at a place, and the pixels a unit of each spans.
export function phaseValueAt(Panel: TPhasePanel, x: number, y: number): { X: number; Y: number; XUnit: number; YUnit: number } {
    const R = Panel.Plot;
    const XUnit = R.width / (Panel.XMaximum - Panel.XMinimum), YUnit = R.height / (Panel.YMaximum - Panel.YMinimum);
    return { X: Panel.XMinimum + (x - R.x) / XUnit, Y: Panel.YMinimum + (R.y + R.height - y) / YUnit, XUnit, YUnit };
}

const tickText = (Value: number, Separator: string): string =>
    Value.toLocaleString('en', { useGrouping: false, maximumSignificantDigits: 6 }).replace('.', Separator);

// An orbit's places, each pixel once where neighbours share it.
function orbitPixels(Panel: TPhasePanel, X: Float64Array, Y: Float64Array): { x: number; y: number }[] {
    const Pixels: { x: number; y: number }[] = [];
    for (let k = 0; k < X.length && k < Y.length; ++k) {
        const P = phasePoint(Panel, X[k], Y[k]);
        const Last = Pixels[Pixels.length - 1];
        if (!Last || Math.round(Last.x) !== Math.round(P.x) || Math.round(Last.y) !== Math.round(P.y)) Pixels.push(P);
    }
    return Pixels;
}

interface TBox { x: number; y: number; width: number; height: number }
const meets = (A: TBox, B: TBox): boolean => A.x < B.x + B.width && B.x < A.x + A.width && A.y < B.y + B.height && B.y < A.y + A.height;

// Whether the segment from A to B passes through Box.
function segmentMeets(A: { x: number; y: number }, B: { x: number; y: number }, Box: TBox): boolean {
    if (Math.max(A.x, B.x) < Box.x || Math.min(A.x, B.x) > Box.x + Box.width
        || Math.max(A.y, B.y) < Box.y || Math.min(A.y, B.y) > Box.y + Box.height) return false;
    const Side = (x: number, y: number): number => (B.x - A.x) * (y - A.y) - (B.y - A.y) * (x - A.x);
    const Corners = [Side(Box.x, Box.y), Side(Box.x + Box.width, Box.y), Side(Box.x, Box.y + Box.height),
        Side(Box.x + Box.width, Box.y + Box.height)];
    return !Corners.every((v) => v > 0) && !Corners.every((v) => v < 0);
}

interface TLineLabel { Text: string; Horizontal: boolean; Level: number; FromStart: boolean; Colour: string }

// A place beside the line for its label that meets no orbit, mark or other text; else the first
// inside the plot, on a white backing.
function labelBox(Plot: TArea, Label: TLineLabel, Width: number, Orbits: { x: number; y: number }[][],
    Boxes: TBox[]): { Box: TBox; Backing: boolean } {
    const Height = FontSize + 3;
    const Inside = { x: Plot.x + 2, y: Plot.y + 2, width: Plot.width - 4, height: Plot.height - 4 };
    const Places: TBox[] = [];
    if (Label.Horizontal) {
        const First = Inside.x + 6, Last = Inside.x + Inside.width - Width;
        for (let Step = 0; First + Step <= Last; Step += 4) {
            const x = Label.FromStart ? First + Step : Last - Step;
            for (const Gap of [3, 9]) Places.push({ x, y: Label.Level - Gap - Height, width: Width, height: Height },
                { x, y: Label.Level + Gap, width: Width, height: Height });
        }
    } else {
        const First = Inside.y + 2 * Height, Last = Inside.y + Inside.height - Height;
        for (let Step = 0; First + Step <= Last; Step += 4) {
            const y = Label.FromStart ? First + Step : Last - Step;
            for (const Gap of [4, 10]) Places.push({ x: Label.Level + Gap, y, width: Width, height: Height },
                { x: Label.Level - Gap - Width, y, width: Width, height: Height });
        }
    }
    const within = (B: TBox): boolean => B.x >= Inside.x && B.y >= Inside.y && B.x + B.width <= Inside.x + Inside.width
        && B.y + B.height <= Inside.y + Inside.height;
    const clear = (B: TBox): boolean => {
        const Wide = { x: B.x - 6, y: B.y - 6, width: B.width + 12, height: B.height + 12 };
        return !Boxes.some((Other) => meets(Other, B))
            && !Orbits.some((Orbit) => Orbit.some((P, i) => i > 0 && segmentMeets(Orbit[i - 1], P, Wide)));
    };
    const Clear = Places.find((B) => within(B) && clear(B));
    if (Clear) return { Box: Clear, Backing: false };
    return { Box: Places.find(within) ?? { x: Inside.x, y: Inside.y, width: Width, height: Height }, Backing: true };
}

export interface TPhaseWords { names: string[]; start: string; equilibrium: string; separator: string; run: string }

// The phase plane on Picture, each panel in its view; the panels drawn, for the zoom and the read-out.
export function drawPhasePlane(Picture: SVGSVGElement, Parameters: TParameters, Run: TTrajectory, Reading: TPhaseReading,
    Views: TView[], Words: TPhaseWords, Kept?: TComparison): TPhasePanel[] {
    Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: PhaseWidth, height: PhaseHeight, fill: '#ffffff' }));
    const Panels = panelsInView(phasePanels(Reading, Run, Kept), Views);
    const Measure = svg('text', { 'font-size': FontSize, visibility: 'hidden' });
    Picture.append(Measure);
    const widthOf = (Text: string): number => {
        Measure.textContent = Text;
        return Measure.getComputedTextLength();
    };
    Panels.forEach((Panel, i) => {
        const R = Panel.Plot;
        const Layer = svg('g', { class: 'phase-panel', 'data-panel': i });
        Picture.append(Layer);
        const X = seriesOf(Run, Panel.XSpecies), Y = seriesOf(Run, Panel.YSpecies);
        // The axes with round ticks and the species' names.
        Layer.append(svg('path', { d: `M${R.x} ${R.y}V${R.y + R.height}H${R.x + R.width}`, fill: 'none', stroke: '#000' }));
        for (const Tick of rangeTicks(Panel.XMinimum, Panel.XMaximum, 6)) {
            const x = phasePoint(Panel, Tick, Panel.YMinimum).x;
            Layer.append(svg('line', { x1: x, x2: x, y1: R.y + R.height, y2: R.y + R.height + 5, stroke: '#000' }),
                svg('text', { x, y: R.y + R.height + 22, 'text-anchor': 'middle', 'font-size': FontSize, class: 'tick' },
                    tickText(Tick, Words.separator)));
        }
        for (const Tick of rangeTicks(Panel.YMinimum, Panel.YMaximum, 6)) {
            const y = phasePoint(Panel, Panel.XMinimum, Tick).y;
            Layer.append(svg('line', { x1: R.x - 5, x2: R.x, y1: y, y2: y, stroke: '#000' }),
                svg('text', { x: R.x - 8, y: y + 5, 'text-anchor': 'end', 'font-size': FontSize, class: 'tick' },
                    tickText(Tick, Words.separator)));
        }
        Layer.append(svg('text', { x: R.x + R.width / 2, y: R.y + R.height + 44, 'text-anchor': 'middle', 'font-size': FontSize,
            fill: SpeciesColours[Panel.XSpecies], class: 'axis-name' }, Words.names[Panel.XSpecies]),
        svg('text', { x: R.x + 8, y: R.y + FontSize, 'font-size': FontSize, fill: SpeciesColours[Panel.YSpecies], class: 'axis-name' },
            Words.names[Panel.YSpecies]));
        const Boxes: TBox[] = [{ x: R.x + 8, y: R.y, width: widthOf(Words.names[Panel.YSpecies]), height: FontSize + 3 }];
        // Everything inside the plot is cut at its edges.
        const Clip = svg('clipPath', { id: `phaseClip${i}` });
        Clip.append(svg('rect', { x: R.x, y: R.y, width: R.width + 1, height: R.height + 1 }));
        const Inside = svg('g', { 'clip-path': `url(#phaseClip${i})` });
        Layer.append(Clip, Inside);
        // The kept runs' orbits under the run's, cut at its period, where both species take part in them.
        const KeptOrbits: { x: number; y: number }[][] = [];
        for (const Other of Kept?.runs ?? []) {
            if (!Other.present[Panel.XSpecies] || !Other.present[Panel.YSpecies]) continue;
            const End = Other.last + 1;
            const Orbit = orbitPixels(Panel, seriesOf(Other.run, Panel.XSpecies).subarray(0, End), seriesOf(Other.run, Panel.YSpecies).subarray(0, End));
            if (Orbit.length < 2) continue;
            Inside.append(svg('polyline', { points: Orbit.map((P) => `${P.x.toFixed(1)},${P.y.toFixed(1)}`).join(' '), fill: 'none',
                stroke: KeptTints[Panel.YSpecies], 'stroke-width': 1, 'stroke-dasharray': keptDashes(Other.number), class: 'kept-orbit',
                'data-run': Other.number }));
            KeptOrbits.push(Orbit);
        }
        const Labels: TLineLabel[] = [];
        const LineOfEquilibria = Reading.pStar !== null && Reading.nStar === null;
        if (i === 0 && Reading.present[0] && Reading.present[1] && !LineOfEquilibria) {
            if (Parameters.B > 0) {
                const y = phasePoint(Panel, 0, Parameters.A / Parameters.B).y;
                Inside.append(svg('line', { x1: R.x + 1, x2: R.x + R.width, y1: y, y2: y, stroke: NullclineColour, 'stroke-dasharray': '4 2', class: 'nullcline' }));
                Labels.push({ Text: 'P = a/b', Horizontal: true, Level: y, FromStart: true, Colour: NullclineColour });
            }
            if (!Reading.present[2] && Parameters.D > 0) {
                const x = phasePoint(Panel, Parameters.C / Parameters.D, 0).x;
                Inside.append(svg('line', { x1: x, x2: x, y1: R.y, y2: R.y + R.height - 1, stroke: NullclineColour, 'stroke-dasharray': '4 2', class: 'nullcline' }));
                Labels.push({ Text: 'N = c/d', Horizontal: false, Level: x, FromStart: false, Colour: NullclineColour });
            }
        }
        const Orbit = orbitPixels(Panel, X, Y);
        const Colour = SpeciesColours[Panel.YSpecies];
        if (Orbit.length > 0) {
            Inside.append(svg('polyline', { points: Orbit.map((P) => `${P.x.toFixed(1)},${P.y.toFixed(1)}`).join(' '),
                fill: 'none', stroke: Colour, 'stroke-width': 1, class: 'orbit' }),
            svg('circle', { cx: Orbit[0].x, cy: Orbit[0].y, r: 3, fill: '#000', class: 'start' }));
        }
        // Arrowheads spread over the samples show which way the orbit runs.
        const Count = Math.min(X.length, Y.length);
        for (let a = 1; Count > ArrowReach && a <= ArrowCount; ++a) {
            const k = Math.floor(((Count - ArrowReach - 1) * a) / (ArrowCount + 1));
            const From = phasePoint(Panel, X[k], Y[k]), To = phasePoint(Panel, X[k + ArrowReach], Y[k + ArrowReach]);
            const Length = Math.hypot(To.x - From.x, To.y - From.y);
            if (!(Length >= 2)) continue;
            const Ux = (To.x - From.x) / Length, Uy = (To.y - From.y) / Length;
            const Tip = [From.x + Ux * 5, From.y + Uy * 5], Base = [From.x - Ux * 4, From.y - Uy * 4];
            Inside.append(svg('path', { d: `M${Tip[0]} ${Tip[1]}L${Base[0] - Uy * 4} ${Base[1] + Ux * 4}L${Base[0] + Uy * 4} ${Base[1] - Ux * 4}Z`,
                fill: Colour, class: 'arrow' }));
        }
        // The markers' key at the panel's top right.
        const Equilibrium = i === 0 && Reading.nStar !== null && Reading.pStar !== null;
        const TextLeft = R.x + R.width - Math.max(widthOf(Words.start), Equilibrium ? widthOf(Words.equilibrium) : 0);
        const MarkerX = TextLeft - 2 * MarkerRadius;
        Layer.append(svg('circle', { cx: MarkerX, cy: R.y + FontSize / 2, r: 3, fill: '#000' }),
            svg('text', { x: TextLeft, y: R.y + FontSize, 'font-size': FontSize }, Words.start));
        if (Equilibrium) {
            const Cy = R.y + FontSize + FontSize / 2 + 3;
            Layer.append(svg('path', { d: `M${MarkerX - MarkerRadius} ${Cy}h${2 * MarkerRadius}M${MarkerX} ${Cy - MarkerRadius}v${2 * MarkerRadius}`,
                stroke: '#000', 'stroke-width': 2 }),
            svg('text', { x: TextLeft, y: R.y + 2 * FontSize + 3, 'font-size': FontSize }, Words.equilibrium));
        }
        Boxes.push({ x: MarkerX - MarkerRadius, y: R.y, width: R.x + R.width - MarkerX + MarkerRadius, height: 2 * FontSize + 8 });
        if (Equilibrium) {
            const C = phasePoint(Panel, Reading.nStar!, Reading.pStar!);
            Inside.append(svg('path', { d: `M${C.x - MarkerRadius} ${C.y}h${2 * MarkerRadius}M${C.x} ${C.y - MarkerRadius}v${2 * MarkerRadius}`,
                stroke: '#000', 'stroke-width': 2, class: 'equilibrium' }));
            Boxes.push({ x: C.x - MarkerRadius, y: C.y - MarkerRadius, width: 2 * MarkerRadius + 1, height: 2 * MarkerRadius + 1 });
        } else if (Reading.pStar !== null) {
            // A balanced chain's line of equilibria P* = a/b: across the left panel, up the right one.
            const Horizontal = i === 0;
            const At = Horizontal ? phasePoint(Panel, 0, Reading.pStar) : phasePoint(Panel, Reading.pStar, 0);
            Inside.append(Horizontal
                ? svg('line', { x1: R.x, x2: R.x + R.width, y1: At.y, y2: At.y, stroke: '#000', 'stroke-dasharray': '4 2', class: 'equilibria' })
                : svg('line', { x1: At.x, x2: At.x, y1: R.y, y2: R.y + R.height, stroke: '#000', 'stroke-dasharray': '4 2', class: 'equilibria' }));
            Labels.push({ Text: 'P* = a/b', Horizontal, Level: Horizontal ? At.y : At.x, FromStart: !Horizontal, Colour: '#000' });
        }
        for (const Label of Labels) {
            if (Label.Horizontal ? Label.Level < R.y || Label.Level > R.y + R.height : Label.Level < R.x || Label.Level > R.x + R.width) continue;
            const { Box, Backing } = labelBox(R, Label, widthOf(Label.Text), [Orbit, ...KeptOrbits], Boxes);
            if (Backing) Inside.append(svg('rect', { x: Box.x - 2, y: Box.y - 1, width: Box.width + 5, height: Box.height + 3, fill: '#fff' }));
            Inside.append(svg('text', { x: Box.x, y: Box.y + FontSize, 'font-size': FontSize, fill: Label.Colour, class: 'line-label',
                'data-backing': String(Backing) }, Label.Text));
            Boxes.push(Box);
        }
    });
    // Above the panels, each kept run's line style and the first input it differs in.
    let KeyLeft = Panels[0].Plot.x;
    for (const Other of Kept?.runs ?? []) {
        const First = Other.differences[0];
        const Text = Words.run.replace('%1', String(Other.number))
            + (First ? `: ${First.input} = ${First.kept}${Other.differences.length > 1 ? ', \u2026' : ''}` : '');
        Picture.append(svg('line', { x1: KeyLeft, x2: KeyLeft + 30, y1: 13, y2: 13, stroke: '#808080', 'stroke-dasharray': keptDashes(Other.number) }),
            svg('text', { x: KeyLeft + 36, y: 18, 'font-size': FontSize, class: 'kept-key' }, Text));
        KeyLeft += 36 + widthOf(Text) + 24;
    }
    Measure.remove();
    return Panels;
}

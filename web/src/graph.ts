// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of a run: the model's title and rates line above, the three curves in the desktop's
// colours on round ticks, and a legend whose marks tell the species apart without their colours.
import type { TParameters, TTrajectory } from './model';
import { columnSamples, rangeTicks, roundTicks, seriesMaximum } from './graph_geometry';
import { isWhole, WholeView, type TComparison, type TView } from './pictures_model';

const SvgNs = 'http://www.w3.org/2000/svg';
const Width = 1000;
const Height = 580;
// The legend stands above the plot's top left corner, as on the desktop, clear of the curves.
const Plot = { Left: 80, Right: 970, Top: 84, Bottom: 530 };
// Blue, fuchsia and red as on the desktop; each also has its own dash and mark.
export const SpeciesColours = ['#0000ff', '#ff00ff', '#ff0000'];
const Dashes = ['', '14 6', '4 4'];
// A kept run's tint of each colour, half way to white, and its line style by its number, as on the desktop.
export const KeptTints = ['#7f7fff', '#ff7fff', '#ff7f7f'];
const KeptPatterns = ['6 3', '1 2', '8 3 1 3', '8 3 1 3 1 3', '14 4'];
export const keptDashes = (Number_: number): string => KeptPatterns[(((Number_ - 1) % 5) + 5) % 5];

export function svg<K extends keyof SVGElementTagNameMap>(Tag: K, Attributes: Record<string, string | number>,
    Text = ''): SVGElementTagNameMap[K] {
    const Element = document.createElementNS(SvgNs, Tag);
    for (const [Name, Value] of Object.entries(Attributes)) Element.setAttribute(Name, String(Value));
    if (Text) Element.textContent = Text;
    return Element;
}

function mark(Species: number, X: number, Y: number, Colour: string): SVGElement {
    if (Species === 0) return svg('circle', { cx: X, cy: Y, r: 5, fill: Colour });
    if (Species === 1) return svg('rect', { x: X - 5, y: Y - 5, width: 10, height: 10, fill: Colour });
    return svg('path', { d: `M${X} ${Y - 6}L${X + 6} ${Y + 5}L${X - 6} ${Y + 5}Z`, fill: Colour });
}

export interface TGraphWords { heading: string; close: string; years: string }
type TGraphRun = TTrajectory & { title: string; rates: string; summary: string; description: string };

// The whole plot rectangle, the zoom's area.
export const GraphPlot = { x: Plot.Left, y: Plot.Top, width: Plot.Right - Plot.Left, height: Plot.Bottom - Plot.Top };

// What the graph shows of the run: the times T0 .. T1 and the values V0 .. V1.
export interface TGraphMapping { T0: number; T1: number; V0: number; V1: number }

// Observed counts to draw over the run: the scale they need and their markers (species, time and
// count in turn), both from the model.
export interface TObservedCounts { maximum(Years: number): number; markers(Years: number): Float64Array }

export function graphMapping(Parameters: TParameters, Run: TTrajectory, View: TView = WholeView,
    Kept?: TComparison, Observed?: TObservedCounts | null): TGraphMapping {
    const Years = Parameters.Years;
    // One scale over the run, the kept runs and the counts observed within the run's years.
    const Maximum = Math.max(Kept && Kept.runs.length > 0 ? Kept.scaleMaximum : seriesMaximum(Run.N, Run.P, Run.Q),
        Observed ? Observed.maximum(Years) : 0);
    const Scale = Maximum > 0 ? Maximum : 1;
    return { T0: View.Left * Years, T1: View.Right * Years, V0: View.Bottom * Scale, V1: View.Top * Scale };
}

// The column of a time and the row of a value in the graph's viewBox.
export const graphX = (M: TGraphMapping, Time: number): number => Plot.Left + ((Plot.Right - Plot.Left) * (Time - M.T0)) / (M.T1 - M.T0);
export const graphY = (M: TGraphMapping, Value: number): number => Plot.Bottom - ((Plot.Bottom - Plot.Top) * (Value - M.V0)) / (M.V1 - M.V0);
export const graphTimeAt = (M: TGraphMapping, X: number): number => M.T0 + ((X - Plot.Left) / (Plot.Right - Plot.Left)) * (M.T1 - M.T0);

const tickText = (Tick: number): string => Tick.toLocaleString('en', { useGrouping: false, maximumSignificantDigits: 6 });

// The curves, axes and legend of the run on Picture, in View (whole: the graph as it always was).
export function drawGraphPicture(Picture: SVGSVGElement, Parameters: TParameters, Run: TTrajectory, Years_: string,
    View: TView = WholeView, Kept?: TComparison, Observed?: TObservedCounts | null): void {
    Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: Width, height: Height, fill: '#ffffff' }));
    const Whole = isWhole(View);
    const Series = [Run.N, Run.P, Run.Q];
    const M = graphMapping(Parameters, Run, View, Kept, Observed);
    const X = (Time: number): number => graphX(M, Time);
    const Y = (Value: number): number => graphY(M, Value);
    const TimeTicks = Whole ? roundTicks(Parameters.Years, 10) : rangeTicks(M.T0, M.T1, 10);
    const ValueTicks = Whole ? roundTicks(M.V1, 6) : rangeTicks(M.V0, M.V1, 6);
    for (const Tick of TimeTicks) {
        Picture.append(svg('line', { x1: X(Tick), x2: X(Tick), y1: Plot.Bottom, y2: Plot.Bottom + 6, stroke: '#000' }),
            svg('text', { x: X(Tick), y: Plot.Bottom + 22, 'text-anchor': 'middle', 'font-size': 14 }, Whole ? String(Tick) : tickText(Tick)));
    }
    for (const Tick of ValueTicks) {
        Picture.append(svg('line', { x1: Plot.Left - 6, x2: Plot.Left, y1: Y(Tick), y2: Y(Tick), stroke: '#000' }),
            svg('text', { x: Plot.Left - 10, y: Y(Tick) + 5, 'text-anchor': 'end', 'font-size': 14 }, tickText(Tick)));
    }
    Picture.append(svg('path', { d: `M${Plot.Left} ${Plot.Top}V${Plot.Bottom}H${Plot.Right}`, fill: 'none', stroke: '#000' }),
        svg('text', { x: Plot.Right, y: Plot.Bottom + 42, 'text-anchor': 'end', 'font-size': 14 }, Years_));
    // A zoomed graph shows its curves inside the plot only.
    const Clip = svg('clipPath', { id: 'graphClip' });
    Clip.append(svg('rect', GraphPlot));
    Picture.append(Clip);
    // The kept runs under the current one, each species in a lighter shade of its colour and each run
    // in a line style of its own, cut at the current run's period; a line per run says how it differs.
    (Kept?.runs ?? []).forEach((Other, k) => {
        const [From, To] = shownSamples(Other.run.T.subarray(0, Other.last + 1), M.T0, M.T1);
        [Other.run.N, Other.run.P, Other.run.Q].forEach((Values, Species) => {
            if (!Other.present[Species] || Values.length === 0) return;
            const Shown = Values.subarray(From, To + 1);
            const Points = columnSamples(Shown, Plot.Right - Plot.Left).map((i) => i + From)
                .map((i) => `${X(Other.run.T[i]).toFixed(1)},${Y(Values[i]).toFixed(1)}`).join(' ');
            Picture.append(svg('polyline', { points: Points, fill: 'none', stroke: KeptTints[Species], 'stroke-width': 1,
                'stroke-dasharray': keptDashes(Other.number), class: 'kept-curve', 'data-run': Other.number, 'clip-path': 'url(#graphClip)' }));
        });
        const Top = 12 + 16 * k;
        Picture.append(svg('line', { x1: 420, x2: 450, y1: Top - 4, y2: Top - 4, stroke: '#808080', 'stroke-dasharray': keptDashes(Other.number) }),
            svg('text', { x: 456, y: Top, 'font-size': 13, class: 'kept-legend' }, Other.text));
    });
    const [First, Last] = Whole ? [0, Run.T.length - 1] : shownSamples(Run.T, M.T0, M.T1);
    const Names = [Parameters.Name1, Parameters.Name2, Parameters.Name3];
    let LegendRow = 0;
    Series.forEach((Values, Species) => {
        // An absent species has no curve, not even one along the bottom edge.
        if (Values.length === 0 || Values[0] === 0) return;
        const Shown = Values.subarray(First, Last + 1);
        const Kept = columnSamples(Shown, Plot.Right - Plot.Left).map((i) => i + First);
        const Points = Kept.map((i) => `${X(Run.T[i]).toFixed(1)},${Y(Values[i]).toFixed(1)}`).join(' ');
        const Curve = svg('polyline', { points: Points, fill: 'none', stroke: SpeciesColours[Species], 'stroke-width': 2,
            'stroke-dasharray': Dashes[Species], class: 'curve', 'data-species': Species });
        if (!Whole) Curve.setAttribute('clip-path', 'url(#graphClip)');
        Picture.append(Curve);
        for (let k = 1; k <= 8; ++k) {
            const i = Math.round(((Values.length - 1) * (k - 0.5 + Species / 3)) / 8);
            if (i < Values.length && (Whole || (Run.T[i] >= M.T0 && Run.T[i] <= M.T1 && Values[i] >= M.V0 && Values[i] <= M.V1))) {
                Picture.append(mark(Species, X(Run.T[i]), Y(Values[i]), SpeciesColours[Species]));
            }
        }
        if (Names[Species]) {
            const Top = 14 + 22 * LegendRow++;
            Picture.append(svg('line', { x1: 10, x2: 50, y1: Top, y2: Top, stroke: SpeciesColours[Species],
                'stroke-width': 2, 'stroke-dasharray': Dashes[Species] }), mark(Species, 30, Top, SpeciesColours[Species]),
            svg('text', { x: 60, y: Top + 5, 'font-size': 15, fill: SpeciesColours[Species], class: 'legend' }, Names[Species]));
        }
    });
    if (Observed) {
        const Markers = Observed.markers(Parameters.Years);
        for (let i = 0; i < Markers.length; i += 3) {
            Picture.append(svg('rect', { x: X(Markers[i + 1]) - 3.5, y: Y(Markers[i + 2]) - 3.5, width: 7, height: 7,
                fill: SpeciesColours[Markers[i]], class: 'observation', 'data-species': Markers[i], 'clip-path': 'url(#graphClip)' }));
        }
    }
}

// The samples from the last before T0 to the first after T1, so that the curves reach the edges.
function shownSamples(T: Float64Array, T0: number, T1: number): [number, number] {
    let First = 0;
    while (First + 1 < T.length && T[First + 1] <= T0) ++First;
    let Last = T.length - 1;
    while (Last > First && T[Last - 1] >= T1) --Last;
    return [First, Last];
}

export function drawGraph(Panel: HTMLElement, Parameters: TParameters, Run: TGraphRun, Words: TGraphWords,
    View: TView = WholeView, Kept?: TComparison, Observed?: TObservedCounts | null): SVGSVGElement {
    Panel.replaceChildren();
    const Heading = document.createElement('h2');
    Heading.id = 'graphHeading';
    Heading.tabIndex = -1;
    Heading.textContent = Words.heading;
    const Title = document.createElement('p');
    Title.id = 'stTitle';
    Title.textContent = Run.title;
    const Rates = document.createElement('p');
    Rates.id = 'stLV';
    Rates.textContent = Run.rates;
    const Picture = svg('svg', { id: 'imGraph', viewBox: `0 0 ${Width} ${Height}`, role: 'img', 'aria-labelledby': 'stTitle graphSummary',
        'aria-describedby': 'graphDescription', 'font-family': 'Arial, "Liberation Sans", sans-serif' });
    const Summary = document.createElement('p');
    Summary.id = 'graphSummary';
    Summary.className = 'visually-hidden';
    Summary.textContent = Run.summary;
    // The run in the desktop's words: each species' extremes and when, its dying out, the period.
    const Description = document.createElement('p');
    Description.id = 'graphDescription';
    Description.className = 'visually-hidden';
    Description.textContent = Run.description;
    drawGraphPicture(Picture, Parameters, Run, Words.years, View, Kept, Observed);
    const Close = document.createElement('button');
    Close.type = 'button';
    Close.id = 'graphClose';
    Close.textContent = Words.close;
    Panel.append(Heading, Title, Rates, Picture, Summary, Description, Close);
    return Picture;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of a run: the model's title and rates line above, the three curves in the desktop's
// colours on round ticks, and a legend whose marks tell the species apart without their colours.
import type { TParameters, TTrajectory } from './model';
import { columnSamples, roundTicks, seriesMaximum } from './graph_geometry';

const SvgNs = 'http://www.w3.org/2000/svg';
const Width = 1000;
const Height = 580;
// The legend stands above the plot's top left corner, as on the desktop, clear of the curves.
const Plot = { Left: 80, Right: 970, Top: 84, Bottom: 530 };
// Blue, fuchsia and red as on the desktop; each also has its own dash and mark.
export const SpeciesColours = ['#0000ff', '#ff00ff', '#ff0000'];
const Dashes = ['', '14 6', '4 4'];

function svg<K extends keyof SVGElementTagNameMap>(Tag: K, Attributes: Record<string, string | number>,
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

// Observed counts to draw over the run: the scale they need and their markers (species, time and
// count in turn), both from the model.
export interface TObservedCounts { maximum(Years: number): number; markers(Years: number): Float64Array }

export function drawGraph(Panel: HTMLElement, Parameters: TParameters,
    Run: TTrajectory & { title: string; rates: string; summary: string }, Words: TGraphWords,
    Observed: TObservedCounts | null = null): void {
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
    const Picture = svg('svg', { id: 'imGraph', viewBox: `0 0 ${Width} ${Height}`, role: 'img', 'aria-labelledby': 'stTitle graphSummary' });
    const Summary = document.createElement('p');
    Summary.id = 'graphSummary';
    Summary.className = 'visually-hidden';
    Summary.textContent = Run.summary;

    Picture.append(svg('rect', { x: 0, y: 0, width: Width, height: Height, fill: '#ffffff' }));
    const Years = Parameters.Years;
    const Series = [Run.N, Run.P, Run.Q];
    // One scale for the curves and the counts observed within the run's years.
    const Maximum = Math.max(seriesMaximum(...Series), Observed ? Observed.maximum(Years) : 0);
    const X = (Time: number): number => Plot.Left + ((Plot.Right - Plot.Left) * Time) / Years;
    const Y = (Value: number): number => Plot.Bottom - ((Plot.Bottom - Plot.Top) * Value) / (Maximum > 0 ? Maximum : 1);
    for (const Tick of roundTicks(Years, 10)) {
        Picture.append(svg('line', { x1: X(Tick), x2: X(Tick), y1: Plot.Bottom, y2: Plot.Bottom + 6, stroke: '#000' }),
            svg('text', { x: X(Tick), y: Plot.Bottom + 22, 'text-anchor': 'middle', 'font-size': 14 }, String(Tick)));
    }
    for (const Tick of roundTicks(Maximum, 6)) {
        Picture.append(svg('line', { x1: Plot.Left - 6, x2: Plot.Left, y1: Y(Tick), y2: Y(Tick), stroke: '#000' }),
            svg('text', { x: Plot.Left - 10, y: Y(Tick) + 5, 'text-anchor': 'end', 'font-size': 14 }, Tick.toLocaleString('en', { useGrouping: false, maximumSignificantDigits: 6 })));
    }
    Picture.append(svg('path', { d: `M${Plot.Left} ${Plot.Top}V${Plot.Bottom}H${Plot.Right}`, fill: 'none', stroke: '#000' }),
        svg('text', { x: Plot.Right, y: Plot.Bottom + 42, 'text-anchor': 'end', 'font-size': 14 }, Words.years));
    const Names = [Parameters.Name1, Parameters.Name2, Parameters.Name3];
    let LegendRow = 0;
    Series.forEach((Values, Species) => {
        // An absent species has no curve, not even one along the bottom edge.
        if (Values.length === 0 || Values[0] === 0) return;
        const Kept = columnSamples(Values, Plot.Right - Plot.Left);
        const Points = Kept.map((i) => `${X(Run.T[i]).toFixed(1)},${Y(Values[i]).toFixed(1)}`).join(' ');
        Picture.append(svg('polyline', { points: Points, fill: 'none', stroke: SpeciesColours[Species], 'stroke-width': 2,
            'stroke-dasharray': Dashes[Species], class: 'curve', 'data-species': Species }));
        for (let k = 1; k <= 8; ++k) {
            const i = Math.round(((Values.length - 1) * (k - 0.5 + Species / 3)) / 8);
            if (i < Values.length) Picture.append(mark(Species, X(Run.T[i]), Y(Values[i]), SpeciesColours[Species]));
        }
        if (Names[Species]) {
            const Top = 14 + 22 * LegendRow++;
            Picture.append(svg('line', { x1: 10, x2: 50, y1: Top, y2: Top, stroke: SpeciesColours[Species],
                'stroke-width': 2, 'stroke-dasharray': Dashes[Species] }), mark(Species, 30, Top, SpeciesColours[Species]),
            svg('text', { x: 60, y: Top + 5, 'font-size': 15, fill: SpeciesColours[Species], class: 'legend' }, Names[Species]));
        }
    });
    if (Observed) {
        const Markers = Observed.markers(Years);
        for (let i = 0; i < Markers.length; i += 3) {
            Picture.append(svg('rect', { x: X(Markers[i + 1]) - 3.5, y: Y(Markers[i + 2]) - 3.5, width: 7, height: 7,
                fill: SpeciesColours[Markers[i]], class: 'observation', 'data-species': Markers[i] }));
        }
    }
    const Close = document.createElement('button');
    Close.type = 'button';
    Close.id = 'graphClose';
    Close.textContent = Words.close;
    Panel.append(Heading, Title, Rates, Picture, Summary, Close);
}

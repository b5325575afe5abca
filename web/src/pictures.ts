// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a run beyond the graph's drawing: zoom, pan and the values under the pointer on
// the graph and the phase plane, the phase plane itself, the table of the run, and the picture
// commands a browser has (PNG, SVG and CSV as downloads, written whole, and print).
import type { TModel, TParameters, TTrajectory } from './model';
import { drawGraphPicture, GraphPlot, graphMapping, graphTimeAt, graphX, svg, type TObservedCounts } from './graph';
import { drawPhasePlane, PhaseHeight, PhaseWidth, PhaseZoomReach, phaseValueAt, phasePoint, type TPhasePanel } from './phase_plane';
import { TPictureZoom } from './picture_zoom';
import { describeCommand, describeGraph, describePhasePlane, descriptionElement, listenCommand } from './accessibility';
import { isWhole, picturesOf, type TComparison, type TPicturesModel } from './pictures_model';
import { computeRunCsv } from './run_computer';
import { currentLanguage, tr } from './texts';
import { compute, TCancelled, type TComputation } from './worker_pool';

// The species' colours for text on white: the pictures' own, darkened where they would not stand out
// enough from the background to be read (the fuchsia and the red).
const TextColours = ['#0000ff', '#a000a0', '#c00000'];

export interface TShownRun {
    Parameters: TParameters; Run: TTrajectory; Title: string; Rates: string;
    // The observations open, drawn over the graph.
    Observed?: TObservedCounts | null;
}

const command = (Id: string, Text: string, Run: () => unknown): HTMLButtonElement => {
    const Button = document.createElement('button');
    Button.type = 'button';
    Button.id = Id;
    Button.textContent = Text.replace(/&(&?)/g, '$1');
    Button.addEventListener('click', () => void Run());
    return Button;
};

// A file the user asked for, handed to the browser as a download in one piece.
function download(Name: string, Content: Blob): void {
    const Address = URL.createObjectURL(Content);
    const Link = document.createElement('a');
    Link.href = Address;
    Link.download = Name;
    document.body.append(Link);
    Link.click();
    Link.remove();
    window.setTimeout(() => URL.revokeObjectURL(Address), 1000);
}

// The picture as a standalone SVG file, without the marks that only follow the pointer.
function svgText(Picture: SVGSVGElement, Width: number, Height: number): string {
    const Copy = Picture.cloneNode(true) as SVGSVGElement;
    for (const Mark of Copy.querySelectorAll('.pointer-mark, .zoom-band')) Mark.remove();
    Copy.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
    Copy.setAttribute('width', String(Width));
    Copy.setAttribute('height', String(Height));
    Copy.removeAttribute('tabindex');
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(Copy) + '\n';
}

async function pngOf(Picture: SVGSVGElement, Width: number, Height: number): Promise<Blob> {
    const Address = URL.createObjectURL(new Blob([svgText(Picture, Width, Height)], { type: 'image/svg+xml' }));
    try {
        const Image_ = new Image();
        Image_.src = Address;
        await Image_.decode();
        const Canvas = document.createElement('canvas');
        Canvas.width = Width;
        Canvas.height = Height;
        Canvas.getContext('2d')!.drawImage(Image_, 0, 0, Width, Height);
        return await new Promise<Blob>((Resolve, Reject) => Canvas.toBlob((Blob_) => (Blob_ ? Resolve(Blob_) : Reject(new Error('PNG'))), 'image/png'));
    } finally {
        URL.revokeObjectURL(Address);
    }
}

// Prints the one section, with its title and rates lines above the picture, as the desktop prints.
function printSection(Section: string, Title: string, Model: TPicturesModel): void {
    const Before = document.title;
    document.body.dataset.print = Section;
    // The browser proposes the document's title as the name of a file printed to.
    document.title = Model.pictureFileName(Title);
    try {
        window.print();
    } finally {
        document.title = Before;
        delete document.body.dataset.print;
    }
}

// The line of values under the pointer: the time, then each species with its value in its colour.
function showReading(Line: HTMLElement, Model: TPicturesModel, Shown: TShownRun, Sample: number, Separator: string): void {
    const Reading = Model.cursorReading(Shown.Parameters, Shown.Run, Sample, Separator, (E) => tr('Model', E));
    Line.replaceChildren(Reading.time + ':');
    Line.dataset.sample = String(Sample);
    Reading.species.forEach((Text, s) => {
        const Span = document.createElement('span');
        Span.style.color = TextColours[s];
        Span.textContent = Text;
        Line.append(s === 0 ? ' ' : ', ', Span);
    });
}

function pointerLine(Id: string): HTMLElement {
    const Line = document.createElement('p');
    Line.id = Id;
    Line.className = 'pointer-line';
    Line.title = tr('TPhaseWindow', 'Values under the cursor');
    return Line;
}

// ---- the graph: zoom, the values under the pointer and its commands ---------------------------

export interface TGraphHooks { phasePlane: () => void; table: () => void; keep: () => void; clear: () => void; years: string }

// The kept runs drawn with the run shown.
export const keptWith = (Model: TModel, Shown: TShownRun, Separator: string): TComparison =>
    picturesOf(Model).keptRuns(Shown.Parameters, Shown.Run, Separator, (E) => tr('Model', E));

export function attachGraph(Model_: TModel, Panel: HTMLElement, Picture: SVGSVGElement, Shown: TShownRun, Separator: string,
    Hooks: TGraphHooks): void {
    const Model = picturesOf(Model_);
    const Kept = keptWith(Model_, Shown, Separator);
    const Line = pointerLine('graphCursor');
    const Mark = svg('line', { class: 'pointer-mark', stroke: '#808080', y1: GraphPlot.y, y2: GraphPlot.y + GraphPlot.height, visibility: 'hidden' });
    Picture.setAttribute('tabindex', '0');
    Picture.append(Mark);
    const clear = (): void => {
        Mark.setAttribute('visibility', 'hidden');
        Line.replaceChildren();
        delete Line.dataset.sample;
    };
    const Zoom: TPictureZoom = new TPictureZoom(Picture, Model, 1, () => {
        drawGraphPicture(Picture, Shown.Parameters, Shown.Run, Hooks.years, Zoom.Views[0], Kept, Shown.Observed);
        Picture.append(Mark);
        Picture.dataset.view = JSON.stringify(Zoom.Views[0]);
        descriptionElement(Picture, 'graphDescription').textContent =
            describeGraph(Model_, Shown.Parameters, Shown.Run, Zoom.Views[0], Separator);
        clear();
    }, (x, y) => {
        if (x < GraphPlot.x || x > GraphPlot.x + GraphPlot.width || y < GraphPlot.y || y > GraphPlot.y + GraphPlot.height) {
            clear();
            return;
        }
        const Mapping = graphMapping(Shown.Parameters, Shown.Run, Zoom.Views[0], Kept, Shown.Observed);
        const Sample = Model.sampleNear(Shown.Run.T, graphTimeAt(Mapping, x));
        if (Sample < 0) return;
        const Column = graphX(Mapping, Shown.Run.T[Sample]);
        Mark.setAttribute('x1', String(Column));
        Mark.setAttribute('x2', String(Column));
        Mark.setAttribute('visibility', 'visible');
        showReading(Line, Model, Shown, Sample, Separator);
    }, clear);
    Zoom.setAreas([GraphPlot]);
    const Commands = document.createElement('div');
    Commands.className = 'picture-commands';
    Commands.append(
        command('graphPhase', tr('PictureCommands', 'Phase plane...'), Hooks.phasePlane),
        command('graphTable', tr('PictureCommands', 'Table of the run'), Hooks.table),
        command('graphPng', tr('PictureCommands', 'Save picture as PNG...'), async () => download('graph.png', await pngOf(Picture, 1000, 580))),
        command('graphSvg', tr('PictureCommands', 'Save picture as SVG...'),
            () => download('graph.svg', new Blob([svgText(Picture, 1000, 580)], { type: 'image/svg+xml' }))),
        command('graphCsv', tr('PictureCommands', 'Export data as CSV...'), async () => {
            const View = Zoom.Views[0];
            const Years = Shown.Parameters.Years;
            const Button = Commands.querySelector('#graphCsv') as HTMLButtonElement;
            // Written in the run worker: a long run's text takes seconds. Zoomed, the samples of the years shown.
            Button.disabled = true;
            Button.setAttribute('aria-busy', 'true');
            try {
                const Csv = await computeRunCsv(Model_, { Parameters: Shown.Parameters,
                    Kept: picturesOf(Model_).keptForExport(), From: isWhole(View) ? null : View.Left * Years,
                    To: isWhole(View) ? null : View.Right * Years });
                download('run.csv', Csv);
            } finally {
                Button.disabled = false;
                Button.removeAttribute('aria-busy');
            }
        }),
        command('graphPrint', tr('PictureCommands', 'Print...'), () => printSection('graph', Shown.Title, Model)),
        command('graphKeep', tr('PictureCommands', 'Keep for comparison'), Hooks.keep),
        command('graphClearComparison', tr('PictureCommands', 'Clear comparison'), Hooks.clear),
        command('graphResetZoom', tr('PictureCommands', 'Reset zoom'), () => Zoom.reset()),
        describeCommand('graphDescribe', 'PictureCommands', () => Shown.Title, () => descriptionElement(Picture, 'graphDescription').textContent ?? ''),
        listenCommand(Model_, Shown.Parameters, Shown.Run));
    (Commands.querySelector('#graphKeep') as HTMLElement).setAttribute('aria-keyshortcuts', 'Control+K');
    (Commands.querySelector('#graphClearComparison') as HTMLElement).setAttribute('aria-keyshortcuts', 'Control+Shift+K');
    Picture.after(Line, Commands);
}

// ---- the phase plane --------------------------------------------------------------------------

export interface TPhaseWords { close: string }

export function showPhasePlane(Model_: TModel, Section: HTMLElement, Shown: TShownRun, Separator: string, Close: () => void): void {
    const Model = picturesOf(Model_);
    const Translate = (English: string): string => tr('Model', English);
    const Reading = Model.phaseReading(Shown.Parameters, Shown.Run, Separator, Translate);
    const Heading = document.createElement('h2');
    Heading.id = 'phaseHeading';
    Heading.tabIndex = -1;
    Heading.textContent = tr('TPhaseWindow', 'Phase plane: 3-species predator–prey model');
    const Readout = document.createElement('p');
    Readout.id = 'stReadout';
    Readout.textContent = Reading.readout;
    const Drift = document.createElement('p');
    Drift.id = 'stDrift';
    Drift.textContent = driftText(Reading, Separator);
    const Accuracy = document.createElement('p');
    Accuracy.id = 'stAccuracy';
    const Picture = svg('svg', { id: 'imPhase', viewBox: `0 0 ${PhaseWidth} ${PhaseHeight}`, role: 'img', tabindex: 0,
        'aria-label': tr('TPhaseWindow', 'Phase plane of the run'), 'aria-describedby': 'stReadout stDrift stAccuracy',
        'font-family': 'Arial, "Liberation Sans", sans-serif' });
    const Line = pointerLine('phaseCursor');
    const Ring = svg('circle', { class: 'pointer-mark', r: 5, fill: 'none', stroke: '#000', 'stroke-width': 1.5, visibility: 'hidden' });
    const Words = { names: Reading.names, start: tr('Plot', 'start of the run'), equilibrium: tr('Plot', 'equilibrium'), separator: Separator,
        run: tr('Plot', 'run %1') };
    const Kept = keptWith(Model_, Shown, Separator);
    let Panels: TPhasePanel[] = [];
    const clear = (): void => {
        Ring.setAttribute('visibility', 'hidden');
        Line.replaceChildren();
        delete Line.dataset.sample;
    };
    const draw = (): void => {
        Panels = drawPhasePlane(Picture, Shown.Parameters, Shown.Run, Reading, Zoom.Views, Words, Kept);
        Picture.append(Ring);
        Picture.dataset.views = JSON.stringify(Zoom.Views);
        Picture.dataset.panels = JSON.stringify(Panels.map((P) => [P.XMinimum, P.XMaximum, P.YMinimum, P.YMaximum]));
        descriptionElement(Picture, 'phaseDescription').textContent = describePhasePlane(Model_, Shown.Parameters, Shown.Run,
            Panels, Zoom.Views, Reading.present, Reading.readout, Separator);
        clear();
    };
    const Zoom: TPictureZoom = new TPictureZoom(Picture, Model, PhaseZoomReach, draw, (x, y) => {
        const Series = [Shown.Run.N, Shown.Run.P, Shown.Run.Q];
        for (let i = 0; i < Panels.length; ++i) {
            const P = Panels[i];
            const R = P.Plot;
            if (x < R.x || x > R.x + R.width || y < R.y || y > R.y + R.height) continue;
            const X = Series[P.XSpecies], Y = Series[P.YSpecies];
            const At = phaseValueAt(P, x, y);
            // Zoomed, only the points the panel shows can be pointed at.
            const Sample = Model.orbitPointNear(X, Y, At.X, At.Y, At.XUnit, At.YUnit,
                isWhole(Zoom.Views[i]) ? null : { XLow: P.XMinimum, XHigh: P.XMaximum, YLow: P.YMinimum, YHigh: P.YMaximum });
            if (Sample < 0) break;
            const Centre = phasePoint(P, X[Sample], Y[Sample]);
            Ring.setAttribute('cx', String(Centre.x));
            Ring.setAttribute('cy', String(Centre.y));
            Ring.setAttribute('visibility', 'visible');
            showReading(Line, Model, Shown, Sample, Separator);
            return;
        }
        clear();
    }, clear);
    // The picture is drawn where it is shown: its texts' widths place the key and the labels.
    Section.replaceChildren(Heading, Readout, Drift, Accuracy, Picture, Line);
    compareWithAccurate(Accuracy, Shown, Drift.textContent !== '', Separator);
    Section.hidden = false;
    Panels = drawPhasePlane(Picture, Shown.Parameters, Shown.Run, Reading, [], Words, Kept);
    Zoom.setAreas(Panels.map((P) => P.Plot));
    draw();
    const Commands = document.createElement('div');
    Commands.className = 'picture-commands';
    Commands.append(
        command('phasePng', tr('PictureCommands', 'Save picture as PNG...'),
            async () => download('phase-plane.png', await pngOf(Picture, PhaseWidth, PhaseHeight))),
        command('phaseSvg', tr('PictureCommands', 'Save picture as SVG...'),
            () => download('phase-plane.svg', new Blob([svgText(Picture, PhaseWidth, PhaseHeight)], { type: 'image/svg+xml' }))),
        command('phasePrint', tr('PictureCommands', 'Print...'), () => printSection('phase', Reading.readout, Model)),
        command('phaseResetZoom', tr('PictureCommands', 'Reset zoom'), () => Zoom.reset()),
        describeCommand('phaseDescribe', 'PictureCommands', () => tr('TPhaseWindow', 'Phase plane of the run'),
            () => descriptionElement(Picture, 'phaseDescription').textContent ?? ''),
        command('phaseClose', tr('TPhaseWindow', 'Close'), () => {
            // A closed phase plane compares nothing.
            Comparing?.cancel();
            Close();
        }));
    Section.append(Commands);
}

// The phase plane's comparison in progress, ended when the phase plane shows another run or closes.
let Comparing: TComputation | null = null;

// The line on how far the run is from an accurate solution, as the desktop's phase window writes it,
// for a run whose drift line is shown; computed on the pool of workers.
function compareWithAccurate(Line: HTMLElement, Shown: TShownRun, WithDrift: boolean, Separator: string): void {
    Comparing?.cancel();
    Comparing = null;
    if (!WithDrift || Shown.Run.T.length === 0) return;
    Line.textContent = tr('TPhaseWindow', 'Comparing the run with an accurate solution...');
    const Computing = compute([{ Kind: 'phaseAccuracy', Args: [Shown.Parameters] }], () => {});
    Comparing = Computing;
    Computing.done.then(([Result]) => {
        if (Comparing !== Computing || !Line.isConnected) return;
        Comparing = null;
        const Found = Result as { species: number; name: string; level: string; percent: number; time: number; outcome: string };
        Line.dataset.percent = String(Found.percent);
        Line.dataset.time = String(Found.time);
        Line.dataset.species = String(Found.species);
        if (Found.species < 0) {
            Line.textContent = '';
            return;
        }
        const English = Found.outcome === 'outOfRange'
            ? "Beside an accurate solution the run differs by at most %1 % of a species' largest population (%2, at year %3), " +
              "as far as the accurate solution stays within the computer's numbers."
            : "Beside an accurate solution the run differs by at most %1 % of a species' largest population (%2, at year %3).";
        const Year = Found.time.toLocaleString(currentLanguage(), { minimumFractionDigits: 2, maximumFractionDigits: 2 });
        Line.textContent = tr('TPhaseWindow', English).replace('%1', threeDigits(Found.percent, Separator))
            .replace('%2', Found.name || tr('Model', Found.level)).replace('%3', Year);
    }, (Failure: unknown) => {
        if (Comparing !== Computing) return;
        Comparing = null;
        Line.textContent = '';
        if (!(Failure instanceof TCancelled)) console.error(Failure);
    });
}

// A number as the desktop's line writes it: three significant digits, an exponent of two digits
// at least beyond the plain range.
function threeDigits(Value: number, Separator: string): string {
    if (Value === 0 || !Number.isFinite(Value)) return String(Value);
    const Exponent = Math.floor(Math.log10(Math.abs(Number(Value.toPrecision(3)))));
    let Text: string;
    if (Exponent < -4 || Exponent >= 3) {
        const [Mantissa, Power] = Value.toExponential(2).split('e');
        const Digits = Mantissa.replace(/\.?0+$/, '');
        const Sign = Power.startsWith('-') ? '-' : '+';
        Text = Digits + 'e' + Sign + Power.replace(/^[-+]/, '').padStart(2, '0');
    } else {
        Text = String(Number(Value.toPrecision(3)));
    }
    return Text.replace('.', Separator);
}

function driftText(Reading: ReturnType<TPicturesModel['phaseReading']>, Separator: string): string {
    switch (Reading.driftKind) {
    case 'ChainRate':
        return tr('TPhaseWindow', 'In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.')
            .replace('%1', Reading.driftNumber);
    case 'CycleUndefined':
        return tr('TPhaseWindow', 'A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.');
    case 'CycleDrift':
        return tr('TPhaseWindow', 'The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.')
            .replace('%1', (Reading.driftValue > 0 ? '+' : '') + threeDigits(Reading.driftValue, Separator));
    default:
        return '';
    }
}

// ---- the table of the run ---------------------------------------------------------------------

export function showTable(Model_: TModel, Section: HTMLElement, Shown: TShownRun, Separator: string, Close: () => void): void {
    const Model = picturesOf(Model_);
    const Translate = (English: string): string => tr('Model', English);
    const Table = Model.runTable(Shown.Parameters, Shown.Run, Separator, Translate);
    const Heading = document.createElement('h2');
    Heading.id = 'tableHeading';
    Heading.tabIndex = -1;
    Heading.textContent = tr('TTableWindow', 'Table of the run: %1').replace('%1', Shown.Title);
    const Frame = document.createElement('div');
    Frame.className = 'table-frame';
    Frame.tabIndex = 0;
    Frame.setAttribute('role', 'region');
    Frame.setAttribute('aria-labelledby', 'tableHeading');
    const Grid = document.createElement('table');
    Grid.id = 'tbRun';
    const Caption = document.createElement('caption');
    Caption.textContent = tr('TTableWindow', 'Populations year by year');
    const Head = Grid.createTHead().insertRow();
    for (const Cell of Table.header) {
        const Th = document.createElement('th');
        Th.scope = 'col';
        Th.textContent = Cell;
        Head.append(Th);
    }
    const Body = Grid.createTBody();
    for (const Row of Table.rows) {
        const Tr = Body.insertRow();
        Row.forEach((Cell, c) => {
            const Td = Tr.insertCell();
            Td.textContent = Cell;
            if (c > 0) Td.className = 'number';
        });
    }
    Grid.prepend(Caption);
    Frame.append(Grid);
    // A rectangle of cells chosen with a click and a Shift-click; all of them when none is chosen.
    let Anchor: [number, number] | null = null;
    let Selection: [number, number, number, number] | null = null;
    const mark = (): void => {
        for (const [r, Tr] of [...Body.rows].entries()) {
            for (const [c, Td] of [...Tr.cells].entries()) {
                const In = Selection !== null && r >= Selection[0] && r <= Selection[1] && c >= Selection[2] && c <= Selection[3];
                Td.classList.toggle('selected', In);
            }
        }
    };
    Body.addEventListener('click', (Event) => {
        const Td = (Event.target as HTMLElement).closest('td');
        if (!Td) return;
        const At: [number, number] = [(Td.parentElement as HTMLTableRowElement).sectionRowIndex, Td.cellIndex];
        if (!Event.shiftKey || !Anchor) Anchor = At;
        Selection = [Math.min(Anchor[0], At[0]), Math.max(Anchor[0], At[0]), Math.min(Anchor[1], At[1]), Math.max(Anchor[1], At[1])];
        mark();
    });
    const copy = async (): Promise<void> => {
        const [First, Last, Left, Right] = Selection ?? [0, Table.rows.length - 1, 0, Table.header.length - 1];
        const Text = Model.tableCells(Shown.Parameters, Shown.Run, Separator, Translate, First, Last, Left, Right);
        await navigator.clipboard.writeText(Text);
    };
    Frame.addEventListener('keydown', (Event) => {
        if ((Event.ctrlKey || Event.metaKey) && Event.key.toLowerCase() === 'c') {
            Event.preventDefault();
            void copy();
        }
    });
    const Commands = document.createElement('div');
    Commands.className = 'picture-commands';
    Commands.append(
        command('tableCopy', tr('TTableWindow', '&Copy'), copy),
        command('tableCsv', tr('TTableWindow', '&Export as CSV...'),
            () => download('table.csv', new Blob([Model.tableCsv(Shown.Parameters, Shown.Run)], { type: 'text/csv' }))),
        command('tableClose', tr('TTableWindow', 'Close'), Close));
    (Commands.firstElementChild as HTMLElement).title = tr('TTableWindow', 'Copies the selected cells as tab-separated text (Ctrl+C)');
    Section.replaceChildren(Heading, Frame, Commands);
}

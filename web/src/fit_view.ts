// SPDX-License-Identifier: GPL-3.0-or-later
// The fit view, as the desktop's fit window: which inputs to fit to the open observations and by
// which misfit, the fit in a worker with its progress and Cancel, then the fitted values rounded to
// their standard errors, the misfit before and after, the equilibrium and notes, the fitted run over
// the counts and the residuals, and "Use these values". The model fits, checks, rounds and words;
// this view only shows.
import { describeFit } from './accessibility';
import FitWorker from './fit_worker.ts?worker&inline';
import type { TParameters } from './model';
import type { TFitModel, TFitResult, TMisfitMeasure, TObservations } from './fit_model';
import { modelTr, tr, withoutMnemonic } from './texts';
import { showMessage } from './dialogs';
import { SpeciesColours } from './graph';
import { columnSamples, roundTicks } from './graph_geometry';

export interface TFitHost {
    separator: string;
    // The main view's inputs as Graph reads them, or null once their refusal has been shown.
    readInputs(): Promise<TParameters | null>;
    // Writes the texts into the main view's input fields (by field number).
    useValues(Texts: { field: number; text: string }[]): void;
}

type TFitState = 'idle' | 'running' | 'done' | 'cancelled';

const SvgNs = 'http://www.w3.org/2000/svg';
const PictureWidth = 620;
const PictureHeight = 300;
const ResidualHeight = 200;
const FitRect = { Left: 70, Right: PictureWidth - 30, Top: 60, Bottom: PictureHeight - 40 };
const ResidualRect = { Left: 70, Right: PictureWidth - 30, Top: 30, Bottom: ResidualHeight - 30 };

const t = (English: string): string => tr('TFitWindow', English);

// Qt's arg(): %1, %2 … each replaced by its value.
function fill(Text: string, ...Values: (string | number)[]): string {
    return Text.replace(/%(\d)/g, (Whole, Digit: string) => {
        const Value = Values[Number(Digit) - 1];
        return Value === undefined ? Whole : String(Value);
    });
}

function make<K extends keyof HTMLElementTagNameMap>(Tag: K, Attributes: Record<string, string> = {},
    Text = ''): HTMLElementTagNameMap[K] {
    const Element = document.createElement(Tag);
    for (const [Name, Value] of Object.entries(Attributes)) Element.setAttribute(Name, Value);
    if (Text) Element.textContent = Text;
    return Element;
}

function svg<K extends keyof SVGElementTagNameMap>(Tag: K, Attributes: Record<string, string | number>,
    Text = ''): SVGElementTagNameMap[K] {
    const Element = document.createElementNS(SvgNs, Tag);
    for (const [Name, Value] of Object.entries(Attributes)) Element.setAttribute(Name, String(Value));
    if (Text) Element.textContent = Text;
    return Element;
}

// A fit computed in a worker of its own, for the tests and the benchmark: its result, or its
// progress as it goes to Progress.
export function fitInWorker(Observations: TObservations, Start: TParameters, Fields: number[], Measure: TMisfitMeasure,
    Progress?: (Done: number, Total: number) => void): Promise<TFitResult> {
    const Computer = new FitWorker();
    return new Promise((Resolve) => {
        Computer.onmessage = (Event: MessageEvent) => {
            if (Event.data.Progress) {
                Progress?.(...(Event.data.Progress as [number, number]));
                return;
            }
            Computer.terminate();
            Resolve(Event.data.Result as TFitResult);
        };
        Computer.postMessage({ Observations, Start, Fields, Measure });
    });
}

export class TFitView {
    private readonly Panel: HTMLElement;
    private readonly Inputs: { field: number; name: string; box: HTMLInputElement }[] = [];
    private Observations: TObservations | null = null;
    private ObservationsFile = '';
    private Worker: Worker | null = null;
    // The inputs, the measure and the observations of the fit computing; they become those shown
    // with its result only, so that a fit cancelled leaves the one shown as it was.
    private Running: { Start: TParameters; Measure: TMisfitMeasure; Observations: TObservations } | null = null;
    private Shown: { Start: TParameters; Measure: TMisfitMeasure; Observations: TObservations; Result: TFitResult;
        Texts: Map<number, string> } | null = null;

    constructor(private readonly Model: TFitModel, private readonly Host: TFitHost, Parent: HTMLElement) {
        this.Panel = make('section', { id: 'fit', class: 'fit', 'aria-labelledby': 'fitHeading' });
        this.Panel.hidden = true;
        const Heading = make('h2', { id: 'fitHeading', tabindex: '-1' });
        const Observed = make('p', { id: 'stObservations' });
        const InputsBox = make('fieldset', { id: 'gbInputs' });
        InputsBox.append(make('legend', { id: 'gbInputsLegend' }));
        for (const Input of Model.numericInputs()) {
            const Box = make('input', { type: 'checkbox', id: 'cbFit' + Input.name });
            const Label = make('label', { for: Box.id }, Input.name);
            InputsBox.append(make('span', { class: 'fit-input' }));
            (InputsBox.lastElementChild as HTMLElement).append(Box, Label);
            this.Inputs.push({ ...Input, box: Box });
        }
        const MeasureBox = make('fieldset', { id: 'gbMeasure' });
        MeasureBox.append(make('legend', { id: 'gbMeasureLegend' }));
        for (const [Id, Value] of [['rbLogCounts', 'LogCounts'], ['rbCounts', 'Counts']]) {
            const Radio = make('input', { type: 'radio', name: 'fitMeasure', id: Id, value: Value });
            const Row = make('div');
            Row.append(Radio, make('label', { for: Id, id: Id + 'Label' }));
            MeasureBox.append(Row);
        }
        (MeasureBox.querySelector('#rbLogCounts') as HTMLInputElement).checked = true;
        const Commands = make('div', { class: 'fit-commands' });
        Commands.append(make('button', { type: 'button', id: 'btFitRun' }), make('button', { type: 'button', id: 'btFitCancel' }),
            make('progress', { id: 'pbFit', max: '1000', value: '0' }));
        const Table = make('table', { id: 'tbFitResult' });
        Table.append(make('thead'), make('tbody'));
        const Notes = make('textarea', { id: 'meFitNotes', readonly: '', rows: '7' });
        const Pictures = make('div', { class: 'fit-pictures' });
        Pictures.append(svg('svg', { id: 'imFit', role: 'img', viewBox: `0 0 ${PictureWidth} ${PictureHeight}` }),
            svg('svg', { id: 'imResiduals', role: 'img', viewBox: `0 0 ${PictureWidth} ${ResidualHeight}` }));
        const Bottom = make('div', { class: 'fit-commands' });
        Bottom.append(make('button', { type: 'button', id: 'btFitUse' }), make('button', { type: 'button', id: 'btFitClose' }));
        const Left = make('div', { class: 'fit-controls' });
        Left.append(Observed, InputsBox, MeasureBox, Commands, Table, Notes, Bottom);
        const Body = make('div', { class: 'fit-body' });
        Body.append(Left, Pictures);
        this.Panel.append(Heading, Body);
        Parent.append(this.Panel);
        this.element('btFitRun').addEventListener('click', () => void this.run());
        this.element('btFitCancel').addEventListener('click', () => this.cancel());
        this.element('btFitUse').addEventListener('click', () => this.use());
        this.element('btFitClose').addEventListener('click', () => this.close());
        this.Panel.addEventListener('keydown', (Event) => {
            if (Event.key === 'Escape') this.close();
        });
        this.applyTexts();
        this.applyRunning(false);
        this.setState('idle');
    }

    private element<T extends Element = HTMLButtonElement>(Id: string): T {
        return this.Panel.querySelector('#' + Id) as T;
    }

    applyTexts(): void {
        this.element('fitHeading').textContent = t('Fit to observations');
        this.element('stObservations').textContent = this.observationsText();
        this.element('gbInputsLegend').textContent = t('Inputs to fit');
        for (const Input of this.Inputs) Input.box.setAttribute('aria-label', fill(t('Fit %1'), Input.name));
        this.element('gbMeasureLegend').textContent = t('Misfit');
        this.element('rbLogCountsLabel').textContent = t('Squared differences of the logarithms of the counts');
        this.element('rbCountsLabel').textContent = t('Squared differences of the counts');
        this.element('btFitRun').textContent = withoutMnemonic(t('&Run'));
        this.element('btFitCancel').textContent = t('Cancel');
        const Use = this.element('btFitUse');
        Use.textContent = t('Use these values');
        Use.title = t('Writes the fitted values, as the table shows them, into the main window\'s inputs');
        this.element('btFitClose').textContent = t('Close');
        this.element('pbFit').setAttribute('aria-label', t('Progress of the fit'));
        const Head = this.element<HTMLTableElement>('tbFitResult').tHead as HTMLTableSectionElement;
        Head.replaceChildren(make('tr'));
        for (const Caption of ['Input', 'Start', 'Fitted', 'Standard error']) {
            Head.rows[0].append(make('th', { scope: 'col' }, t(Caption)));
        }
        this.element('tbFitResult').setAttribute('aria-label', t('Fitted values'));
        this.element('meFitNotes').setAttribute('aria-label', t('What the fit shows'));
        this.element('imFit').setAttribute('aria-label', t('The fitted run with the observations'));
        this.element('imResiduals').setAttribute('aria-label', t('The residuals over time'));
        if (this.Shown) this.showResult();
    }

    // The observations open, by the name of their file; null when closed. A fit of observations that
    // are gone shows nothing of them any more.
    setObservations(Observations: TObservations | null, Name: string): void {
        this.cancel();
        this.Observations = Observations;
        this.ObservationsFile = Name;
        this.element('stObservations').textContent = this.observationsText();
        if (!Observations) return;
        const Chosen = this.Model.defaultFitChoice(Observations);
        for (const Input of this.Inputs) Input.box.checked = Chosen.includes(Input.field);
    }

    async show(): Promise<void> {
        if (!this.Observations) {
            await showMessage(t('Fit to observations'),
                t('Open observations first: the graph window\'s context menu or Analysis > "Open observations...".'),
                'information');
            return;
        }
        this.Panel.hidden = false;
        this.element<HTMLElement>('fitHeading').focus();
    }

    close(): void {
        // A closed view computes nothing: its fit ends with it.
        this.cancel();
        this.Panel.hidden = true;
    }

    private setState(State: TFitState): void {
        this.Panel.dataset.state = State;
    }

    private number(Value: number): string {
        if (Value === Infinity || Value === -Infinity) return t('not determined');
        return Number.isFinite(Value) ? this.Model.shortNumber(Value, this.Host.separator) : '-';
    }

    private observationsText(): string {
        const o = this.Observations;
        if (!o) return t('No observations are open.');
        const Species = o.ColumnNames.filter((_Name, s) => o.HasCounts[s]);
        return fill(t('%1: %2 rows from %3 to %4, counts of %5'), this.ObservationsFile, o.Times.length,
            this.number(o.FirstTime), this.number(o.FirstTime + o.Times[o.Times.length - 1]), Species.join(', '));
    }

    private applyRunning(Running: boolean): void {
        this.element('btFitRun').disabled = Running;
        this.element('btFitCancel').disabled = !Running;
        this.element('btFitUse').disabled = Running || !this.Shown;
        for (const Input of this.Inputs) Input.box.disabled = Running;
        for (const Id of ['rbLogCounts', 'rbCounts']) this.element<HTMLInputElement>(Id).disabled = Running;
    }

    private async run(): Promise<void> {
        const Observations = this.Observations;
        if (!Observations) return;
        const Start = await this.Host.readInputs();
        if (!Start) return;
        const Fields = this.Inputs.filter((Input) => Input.box.checked).map((Input) => Input.field);
        const Measure: TMisfitMeasure = this.element<HTMLInputElement>('rbCounts').checked ? 'Counts' : 'LogCounts';
        const Refusal = this.Model.checkFit(Observations, Start, Fields, Measure, modelTr);
        if (Refusal) {
            await showMessage(t('Fit to observations'), Refusal, 'warning');
            return;
        }
        this.cancel();
        const Computer = new FitWorker();
        this.Worker = Computer;
        this.Running = { Start, Measure, Observations };
        this.element<HTMLProgressElement>('pbFit').value = 0;
        Computer.onmessage = (Event: MessageEvent) => {
            if (this.Worker !== Computer) return;
            if (Event.data.Progress) {
                const [Done, Total] = Event.data.Progress as [number, number];
                if (Total > 0) this.element<HTMLProgressElement>('pbFit').value = Math.floor((1000 * Done) / Total);
                return;
            }
            this.finish(Event.data.Result as TFitResult);
        };
        Computer.postMessage({ Observations, Start, Fields, Measure });
        this.applyRunning(true);
        this.setState('running');
    }

    // Ends the fit computing, if any: its worker goes with it.
    cancel(): void {
        if (!this.Worker) return;
        this.Worker.terminate();
        this.Worker = null;
        this.Running = null;
        this.applyRunning(false);
        this.setState('cancelled');
    }

    private finish(Result: TFitResult): void {
        const Running = this.Running as NonNullable<TFitView['Running']>;
        this.Worker?.terminate();
        this.Worker = null;
        this.Running = null;
        this.Shown = { ...Running, Result, Texts: new Map() };
        this.element<HTMLProgressElement>('pbFit').value = 1000;
        this.showResult();
        this.applyRunning(false);
        this.setState('done');
    }

    // The fitted run's inputs with the values as the table shows them, over the observations' years.
    private shownInputs(): TParameters {
        const Shown = this.Shown as NonNullable<TFitView['Shown']>;
        const Parameters = { ...Shown.Result.fitted, Years: this.Model.fitYears(Shown.Observations) };
        for (const Input of this.Inputs) {
            const Key = Input.name.toUpperCase() as keyof TParameters;
            (Parameters[Key] as number) = this.Model.parseReal(Shown.Texts.get(Input.field) ?? '', this.Host.separator);
        }
        return Parameters;
    }

    private showResult(): void {
        const Shown = this.Shown as NonNullable<TFitView['Shown']>;
        const r = Shown.Result;
        const Separator = this.Host.separator;
        const Body = (this.element<HTMLTableElement>('tbFitResult').tBodies[0]);
        Body.replaceChildren();
        const Notes: string[] = [];
        for (const Input of this.Inputs) {
            const Key = Input.name.toUpperCase() as keyof TParameters;
            const Start = Shown.Start[Key] as number;
            const Fit = r.inputs.find((One) => One.field === Input.field);
            if (!Fit) {
                Shown.Texts.set(Input.field, this.Model.exactNumberText(Start).replace('.', Separator));
                continue;
            }
            const Rounded = this.Model.roundToError(r.fitted[Key] as number, Fit.standardError, Separator);
            Shown.Texts.set(Input.field, Rounded.value);
            const Row = make('tr');
            for (const Cell of [Input.name, this.Model.shortNumber(Start, Separator), Rounded.value,
                Rounded.error === '' ? this.number(Fit.standardError) : Rounded.error]) {
                Row.append(make('td', {}, Cell));
            }
            Body.append(Row);
            if (Fit.poorlyDetermined) Notes.push(fill(t('%1 is poorly determined: its standard error is larger than its value.'), Input.name));
        }
        const MeasureName = Shown.Measure === 'LogCounts' ? t('squared differences of the logarithms')
            : t('squared differences of the counts');
        const Lines = [fill(t('Misfit (%1, %2 counts): %3 before, %4 after.'), MeasureName, r.residualCount,
            this.number(r.misfitBefore), this.number(r.misfitAfter))];
        // What the phase plane says of the values as shown, which "Use these values" writes.
        Lines.push(this.Model.phaseReadoutLine(this.shownInputs(), Separator, modelTr));
        if (!r.converged) Notes.push(t('The fit did not converge: the values are the best it found.'));
        Lines.push(fill(t('%1 starting points tried, %2 local fits, %3 runs of the model.'), r.startingPoints,
            r.localFitsRun, r.modelRuns));
        this.element<HTMLTextAreaElement>('meFitNotes').value = [...Lines, ...Notes].join('\n');
        this.drawFit();
        this.drawResiduals();
        describeFit(this.Model, this.element('imFit'), r.fitted, r.inputs, r.misfitBefore, r.misfitAfter, Lines[1], Separator);
    }

    private use(): void {
        if (!this.Shown) return;
        const Texts = this.Shown.Texts;
        this.Host.useValues(this.Inputs.map((Input) => ({ field: Input.field, text: Texts.get(Input.field) ?? '' })));
    }

    // The fitted run as Graph computes it, with the counts as squares in the species' colours.
    private drawFit(): void {
        const Shown = this.Shown as NonNullable<TFitView['Shown']>;
        const Picture = this.element<SVGSVGElement>('imFit');
        Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: PictureWidth, height: PictureHeight, fill: '#ffffff' }));
        const Fitted = { ...Shown.Result.fitted, Years: this.Model.fitYears(Shown.Observations) };
        // Twenty years of a fit take a few milliseconds; the run drawn is the one Graph draws.
        const Run = this.Model.computeRun(Fitted);
        const Series = [Run.N, Run.P, Run.Q];
        const o = Shown.Observations;
        let Maximum = 0;
        Series.forEach((Values) => { for (const v of Values) if (v > Maximum) Maximum = v; });
        o.Counts.forEach((Counts, s) => { if (o.HasCounts[s]) for (const c of Counts) if (c > Maximum) Maximum = c; });
        const R = FitRect;
        const X = (Time: number): number => R.Left + ((R.Right - R.Left) * Time) / Fitted.Years;
        const Y = (Value: number): number => R.Bottom - ((R.Bottom - R.Top) * Value) / (Maximum > 0 ? Maximum : 1);
        this.axes(Picture, R, Fitted.Years, roundTicks(Maximum, 5), Y);
        Series.forEach((Values, Species) => {
            if (Values.length === 0 || Values[0] === 0) return;
            const Points = columnSamples(Values, R.Right - R.Left).map((i) => `${X(Run.T[i]).toFixed(1)},${Y(Values[i]).toFixed(1)}`);
            Picture.append(svg('polyline', { points: Points.join(' '), fill: 'none', stroke: SpeciesColours[Species], 'stroke-width': 2 }));
        });
        o.Counts.forEach((Counts, Species) => {
            if (!o.HasCounts[Species]) return;
            Counts.forEach((Count, Row) => {
                if (!Number.isFinite(Count)) return;
                Picture.append(svg('rect', { x: X(o.Times[Row]) - 3.5, y: Y(Count) - 3.5, width: 7, height: 7,
                    fill: 'none', stroke: SpeciesColours[Species], class: 'observation' }));
            });
        });
        Picture.append(svg('text', { x: R.Left, y: 24, 'font-size': 14 }, t('Fitted run and observations')));
    }

    // The residuals over time, a mark for each count in its species' colour about the line at 0.
    private drawResiduals(): void {
        const Shown = this.Shown as NonNullable<TFitView['Shown']>;
        const Picture = this.element<SVGSVGElement>('imResiduals');
        Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: PictureWidth, height: ResidualHeight, fill: '#ffffff' }));
        const Years = this.Model.fitYears(Shown.Observations);
        const Residuals = Shown.Result.residuals;
        const Largest = Math.max(0, ...Residuals.map((One) => Math.abs(One.value)).filter(Number.isFinite));
        const R = ResidualRect;
        const Middle = (R.Top + R.Bottom) / 2;
        const X = (Time: number): number => R.Left + ((R.Right - R.Left) * Time) / Years;
        const Y = (Value: number): number => Middle - ((R.Bottom - R.Top) / 2) * (Largest > 0 ? Value / Largest : 0);
        const Ticks = roundTicks(Largest, 2);
        this.axes(Picture, R, Years, [...Ticks.slice(1).map((v) => -v).reverse(), ...Ticks], Y);
        Picture.append(svg('line', { x1: R.Left, x2: R.Right, y1: Middle, y2: Middle, stroke: '#808080' }));
        for (const One of Residuals) {
            if (!Number.isFinite(One.value)) continue;
            Picture.append(svg('circle', { cx: X(One.time), cy: Y(One.value), r: 3.5, fill: SpeciesColours[One.species], class: 'residual' }));
        }
        Picture.append(svg('text', { x: R.Left, y: 20, 'font-size': 14 }, Shown.Measure === 'LogCounts'
            ? t('Residuals: ln(model) - ln(count)') : t('Residuals: model - count')));
    }

    private axes(Picture: SVGSVGElement, R: typeof FitRect, Years: number, Values: number[], Y: (Value: number) => number): void {
        const X = (Time: number): number => R.Left + ((R.Right - R.Left) * Time) / Years;
        for (const Tick of roundTicks(Years, 10)) {
            Picture.append(svg('line', { x1: X(Tick), x2: X(Tick), y1: R.Bottom, y2: R.Bottom + 5, stroke: '#000' }),
                svg('text', { x: X(Tick), y: R.Bottom + 19, 'text-anchor': 'middle', 'font-size': 12 }, String(Tick)));
        }
        for (const Value of Values) {
            Picture.append(svg('line', { x1: R.Left - 5, x2: R.Left, y1: Y(Value), y2: Y(Value), stroke: '#000' }),
                svg('text', { x: R.Left - 8, y: Y(Value) + 4, 'text-anchor': 'end', 'font-size': 12 },
                    this.Model.shortNumber(Value, this.Host.separator)));
        }
        Picture.append(svg('path', { d: `M${R.Left} ${R.Top}V${R.Bottom}H${R.Right}`, fill: 'none', stroke: '#000' }));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of one input: its range read and checked by the model as the desktop's sweep window
// reads it, the runs computed by the pool of workers, the model's status line and CSV of the result.
import type { TModel, TParameters } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { modelTr, tr } from './texts';
import { TAnalysisView } from './analysis_view';
import { joined, partsOf, poolSize } from './worker_pool';
import { KeptTints, SpeciesColours, svg } from './graph';
import { drawSweepPicture, SweepPictureHeight, SweepPictureWidth, type TSweepPictureResult } from './sweep_picture';

export interface TSensitivityResult {
    species: { present: boolean; name: string; baseMean: number; meanText: string;
        rect: { left: number; right: number; top: number; bottom: number }; zero: number;
        bars: { rate: string; lowered: number; raised: number; top: number; loweredX: number | null; raisedX: number | null }[] }[];
    percentText: string;
    barHeight: number;
    status: string;
}

// The species' colours for text on white, darkened where they would not stand out enough to be read,
// as the graph's pictures have them.
const TextColours = ['#0000ff', '#a000a0', '#c00000'];

// The picture's size: the desktop sweep window's.
const TornadoWidth = 900;
const TornadoHeight = 520;

export interface TSweepModel {
    readSensitivity(Text: string, Separator: string, Translate: (English: string) => string): { percent?: number; fault?: string };
    sensitivityMemberCount(Parameters: TParameters, Percent: number): number;
    sensitivityResult(Parameters: TParameters, Percent: number, Summaries: Float64Array, Width: number, Height: number,
        Separator: string, Translate: (English: string) => string): TSensitivityResult;
    sweepInputs(): { field: number; name: string }[];
    ensembleRunsPerBatch(): number;
    readSweep(Parameters: TParameters, Field: number, From: string, To: string, Count: string, Logarithmic: boolean,
        Separator: string, Translate: (English: string) => string):
        { values?: Float64Array; fault?: { message: string; box: 'From' | 'To' | 'Count' } };
    sweepComputingText(Runs: number, Translate: (English: string) => string): string;
    sweepResult(Parameters: TParameters, Field: number, Values: Float64Array, Summaries: Float64Array, Separator: string,
        Translate: (English: string) => string): { status: string; csv: string };
    sweepPicture(Parameters: TParameters, Field: number, Values: Float64Array, Summaries: Float64Array, LogarithmicValues: boolean,
        LogarithmicPopulations: boolean, Width: number, Height: number, Separator: string,
        Translate: (English: string) => string): TSweepPictureResult;
}

export class TSweepView extends TAnalysisView {
    private readonly Input = make('select', { id: 'swInput' });
    private readonly From = make('input', { id: 'swFrom', type: 'text' });
    private readonly To = make('input', { id: 'swTo', type: 'text' });
    private readonly Count = make('input', { id: 'swCount', type: 'text' });
    private readonly Percent = make('input', { id: 'swPercent', type: 'text' });
    private readonly Sensitivity = make('button', { type: 'button', id: 'swSensitivity' });
    // The picture of the last sweep, or the tornado chart of the last sensitivity.
    private readonly Tornado = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    // The last sensitivity's numbers, for the tests and the picture.
    Shown: TSensitivityResult | null = null;
    // The last sweep's picture as the model placed it, for the tests.
    ShownSweep: TSweepPictureResult | null = null;
    private readonly Logarithmic = make('input', { id: 'swLogarithmic', type: 'checkbox' });
    private readonly LogarithmicPopulations = make('input', { id: 'swLogPopulations', type: 'checkbox' });
    // The sweep the picture shows, redrawn on the other scale when the box is ticked; none while the
    // tornado chart is shown.
    private LastSweep: { Parameters: TParameters; Field: number; Values: Float64Array; Summaries: Float64Array;
        Logarithmic: boolean } | null = null;

    constructor(private readonly Model: TModel & TSweepModel, private readonly Separator: () => string,
        private readonly ReadParameters: () => Promise<TParameters | null>) {
        super('sweep', 'sw', 'TSweepWindow');
        for (const { field, name } of Model.sweepInputs()) this.Input.append(make('option', { value: String(field) }, name));
        this.From.value = `0${Separator()}01`;
        this.To.value = `0${Separator()}03`;
        this.Count.value = '101';
        this.Percent.value = '10';
        this.Tornado.setAttribute('id', 'imSweep');
        this.Tornado.setAttribute('role', 'img');
        this.Tornado.setAttribute('hidden', '');
        this.Sensitivity.addEventListener('click', () => void this.run(() => this.prepareSensitivity()));
        this.LogarithmicPopulations.addEventListener('change', () => { if (this.LastSweep) this.drawSweep(); });
        const PercentRow = this.row(this.Percent);
        PercentRow.append(this.Sensitivity);
        this.build([...[this.Input, this.From, this.To, this.Count, this.Logarithmic, this.LogarithmicPopulations].map((Box) => this.row(Box)),
            PercentRow,
            this.Tornado as unknown as HTMLElement]);
        this.applyTexts();
        this.Status.textContent = this.t('Choose an input and a range, then press Run.');
    }

    override applyTexts(): void {
        super.applyTexts('Sweep a parameter', 'Progress of the sweep');
        const Labels: [HTMLElement, string][] = [[this.Input, '&Input'], [this.From, '&From'], [this.To, '&To'],
            [this.Count, '&Values'], [this.Logarithmic, 'Logarithmic steps'],
            [this.LogarithmicPopulations, 'Lo&garithmic populations'], [this.Percent, 'Change of the rates in percent']];
        for (const [Box, English] of Labels) this.label(Box, English);
        this.Percent.setAttribute('aria-description', this.t('Sensitivity runs each rate this many percent lower and higher'));
        this.Sensitivity.textContent = this.t('Sensitivity');
        this.Tornado.setAttribute('aria-label', this.t('Picture of the sweep'));
    }

    protected async prepare() {
        const Parameters = await this.ReadParameters();
        if (!Parameters) return null;
        const Field = Number(this.Input.value);
        const Read = this.Model.readSweep(Parameters, Field, this.From.value, this.To.value, this.Count.value,
            this.Logarithmic.checked, this.Separator(), modelTr);
        if (Read.fault) {
            const Box = { From: this.From, To: this.To, Count: this.Count }[Read.fault.box];
            Box.focus();
            await showMessage(this.t('Invalid sweep'), Read.fault.message, 'error');
            Box.focus();
            return null;
        }
        const Values = Read.values!;
        const Name = this.Input.selectedOptions[0].textContent ?? '';
        const Logarithmic = this.Logarithmic.checked;
        return {
            parts: partsOf(Values, this.Model.ensembleRunsPerBatch()).map((Part) => ({ Kind: 'sweepPart', Args: [Parameters, Field, Part] })),
            computing: this.Model.sweepComputingText(Values.length, modelTr),
            finish: async (Results: unknown[]) => {
                const Summaries = joined(Results);
                this.LastSweep = { Parameters, Field, Values, Summaries, Logarithmic };
                this.drawSweep();
                return {
                    ...this.Model.sweepResult(Parameters, Field, Values, Summaries, this.Separator(), modelTr),
                    fileName: `sweep ${Name}.csv`,
                };
            },
        };
    }

    // The last sweep's picture on the population scale the box chooses, placed by the model.
    private drawSweep(): void {
        const { Parameters, Field, Values, Summaries, Logarithmic } = this.LastSweep!;
        const LogarithmicPopulations = this.LogarithmicPopulations.checked;
        const Shown = this.Model.sweepPicture(Parameters, Field, Values, Summaries, Logarithmic, LogarithmicPopulations,
            SweepPictureWidth, SweepPictureHeight, this.Separator(), modelTr);
        this.ShownSweep = Shown;
        this.Tornado.removeAttribute('hidden');
        drawSweepPicture(this.Tornado, Shown, Logarithmic, LogarithmicPopulations);
    }

    // Each rate once lowered and once raised by the percent, the runs on the pool as a sweep's, and
    // the model's bars of the tornado chart drawn from them.
    private async prepareSensitivity() {
        const Parameters = await this.ReadParameters();
        if (!Parameters) return null;
        const Read = this.Model.readSensitivity(this.Percent.value, this.Separator(), modelTr);
        if (Read.fault !== undefined) {
            this.Percent.focus();
            await showMessage(this.t('Invalid sweep'), Read.fault, 'error');
            this.Percent.focus();
            return null;
        }
        const Percent = Read.percent!;
        const Members = this.Model.sensitivityMemberCount(Parameters, Percent);
        const Shares = Math.min(Members, poolSize());
        const Parts = Array.from({ length: Shares }, (_V, i) => {
            const First = Math.floor((i * Members) / Shares);
            return { Kind: 'sensitivityPart', Args: [Parameters, Percent, First, Math.floor(((i + 1) * Members) / Shares) - First] };
        });
        return {
            parts: Parts,
            computing: this.Model.sweepComputingText(Members, modelTr),
            finish: async (Results: unknown[]) => {
                const Result = this.Model.sensitivityResult(Parameters, Percent, joined(Results), TornadoWidth, TornadoHeight,
                    this.Separator(), modelTr);
                this.Shown = Result;
                this.LastSweep = null;
                drawTornado(this.Tornado, Result);
                this.Tornado.removeAttribute('hidden');
                return { status: Result.status, csv: '', fileName: '' };
            },
        };
    }
}

// The tornado chart where the model's layout puts it, as the desktop draws it: the line on what the
// bars show, and per species that takes part its name and mean over its panel, the zero line, and a
// row per rate with the bar to the change at the lowered rate (lighter) over that at the raised one.
function drawTornado(Picture: SVGSVGElement, Result: TSensitivityResult): void {
    Picture.replaceChildren(svg('rect', { x: 0, y: 0, width: TornadoWidth, height: TornadoHeight, fill: '#ffffff' }));
    Picture.setAttribute('viewBox', `0 0 ${TornadoWidth} ${TornadoHeight}`);
    const text = (x: number, y: number, Text: string, Colour = '#000000', Class = '') =>
        svg('text', { x, y, 'dominant-baseline': 'hanging', 'font-size': 13, fill: Colour, ...(Class ? { class: Class } : {}) }, Text);
    Picture.append(text(10, 8, tr('Plot', 'Change of the mean population when a rate is %1 % lower (light) or higher (full)')
        .replace('%1', Result.percentText)));
    Result.species.forEach((Species, k) => {
        if (!Species.present) return;
        const { rect: Rect, zero: Zero } = Species;
        Picture.append(text(Rect.left, 32, tr('Plot', '%1 (mean %2)').replace('%1', Species.name).replace('%2', Species.meanText),
            TextColours[k], 'tornado-title'));
        if (Zero >= Rect.left && Zero <= Rect.right) {
            Picture.append(svg('line', { x1: Zero, x2: Zero, y1: Rect.top - 6, y2: Rect.bottom, stroke: '#000000' }));
        }
        for (const Bar of Species.bars) {
            Picture.append(text(Rect.left - 24, Bar.top + 4, Bar.rate));
            for (const [X, Colour, Offset] of [[Bar.loweredX, KeptTints[k], 0], [Bar.raisedX, SpeciesColours[k], Result.barHeight + 2]] as const) {
                if (X === null) continue;
                Picture.append(svg('rect', { x: Math.min(X, Zero), y: Bar.top + Offset, width: Math.max(X, Zero) + 1 - Math.min(X, Zero),
                    height: Result.barHeight, fill: Colour, class: 'tornado-bar', 'data-rate': Bar.rate }));
            }
        }
    });
}

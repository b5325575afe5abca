// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of one input: its range read and checked by the model as the desktop's sweep window
// reads it, the runs computed by the pool of workers, the model's status line and CSV of the result.
import type { TModel, TParameters } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { modelTr } from './texts';
import { TAnalysisView } from './analysis_view';
import { joined, partsOf, poolSize } from './worker_pool';
import { KeptTints, SpeciesColours, svg } from './graph';

export interface TSensitivityResult {
    species: { present: boolean; name: string; baseMean: number; bars: { rate: string; lowered: number; raised: number }[] }[];
    status: string;
}

// The species' colours for text on white, and their lighter tints (as the graph's).
const TextColours = ['#0000ff', '#a000a0', '#c00000'];

export interface TSweepModel {
    readSensitivity(Text: string, Separator: string, Translate: (English: string) => string): { percent?: number; fault?: string };
    sensitivityMemberCount(Parameters: TParameters, Percent: number): number;
    sensitivityResult(Parameters: TParameters, Percent: number, Summaries: Float64Array, Separator: string,
        Translate: (English: string) => string): TSensitivityResult;
    sweepInputs(): { field: number; name: string }[];
    ensembleRunsPerBatch(): number;
    readSweep(Parameters: TParameters, Field: number, From: string, To: string, Count: string, Logarithmic: boolean,
        Separator: string, Translate: (English: string) => string):
        { values?: Float64Array; fault?: { message: string; box: 'From' | 'To' | 'Count' } };
    sweepComputingText(Runs: number, Translate: (English: string) => string): string;
    sweepResult(Parameters: TParameters, Field: number, Values: Float64Array, Summaries: Float64Array, Separator: string,
        Translate: (English: string) => string): { status: string; csv: string };
}

export class TSweepView extends TAnalysisView {
    private readonly Input = make('select', { id: 'swInput' });
    private readonly From = make('input', { id: 'swFrom', type: 'text' });
    private readonly To = make('input', { id: 'swTo', type: 'text' });
    private readonly Count = make('input', { id: 'swCount', type: 'text' });
    private readonly Percent = make('input', { id: 'swPercent', type: 'text' });
    private readonly Sensitivity = make('button', { type: 'button', id: 'swSensitivity' });
    // The tornado chart of the last sensitivity, hidden while a sweep is shown.
    private readonly Tornado = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    // The last sensitivity's numbers, for the tests and the picture.
    Shown: TSensitivityResult | null = null;
    private readonly Logarithmic = make('input', { id: 'swLogarithmic', type: 'checkbox' });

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
        const PercentRow = this.row(this.Percent);
        PercentRow.append(this.Sensitivity);
        this.build([...[this.Input, this.From, this.To, this.Count, this.Logarithmic].map((Box) => this.row(Box)), PercentRow,
            this.Tornado as unknown as HTMLElement]);
        this.applyTexts();
        this.Status.textContent = this.t('Choose an input and a range, then press Run.');
    }

    override applyTexts(): void {
        super.applyTexts('Sweep a parameter', 'Progress of the sweep');
        const Labels: [HTMLElement, string][] = [[this.Input, '&Input'], [this.From, '&From'], [this.To, '&To'],
            [this.Count, '&Values'], [this.Logarithmic, 'Logarithmic steps'], [this.Percent, 'Change of the rates in percent']];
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
        return {
            parts: partsOf(Values, this.Model.ensembleRunsPerBatch()).map((Part) => ({ Kind: 'sweepPart', Args: [Parameters, Field, Part] })),
            computing: this.Model.sweepComputingText(Values.length, modelTr),
            finish: async (Results: unknown[]) => {
                this.Tornado.setAttribute('hidden', '');
                return {
                    ...this.Model.sweepResult(Parameters, Field, Values, joined(Results), this.Separator(), modelTr),
                    fileName: `sweep ${Name}.csv`,
                };
            },
        };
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
                const Result = this.Model.sensitivityResult(Parameters, Percent, joined(Results), this.Separator(), modelTr);
                this.Shown = Result;
                drawTornado(this.Tornado, Result, this.Separator());
                this.Tornado.removeAttribute('hidden');
                return { status: Result.status, csv: '', fileName: '' };
            },
        };
    }
}

// The tornado chart: a panel per species that takes part, a bar per rate, the largest change at the
// top, from the species' mean with the rates as they are to its mean with the rate lowered (light)
// and raised (dark).
function drawTornado(Picture: SVGSVGElement, Result: TSensitivityResult, Separator: string): void {
    const Width = 620;
    const Row = 18;
    const Centre = 330;
    const Reach = 250;
    Picture.replaceChildren();
    let Top = 0;
    Result.species.forEach((Species, k) => {
        if (!Species.present) return;
        const Largest = Math.max(...Species.bars.map((Bar) => Math.max(Math.abs(Bar.lowered), Math.abs(Bar.raised))), 0);
        const Scale = Largest > 0 ? Reach / Largest : 0;
        const Mean = Species.baseMean.toLocaleString('en', { maximumSignificantDigits: 4, useGrouping: false }).replace('.', Separator);
        Picture.append(svg('text', { x: 10, y: Top + 16, 'font-size': 14, 'font-weight': 'bold', fill: TextColours[k], class: 'tornado-title' },
            `${Species.name || String(k + 1)}: ${Mean}`));
        Top += 24;
        Picture.append(svg('line', { x1: Centre, x2: Centre, y1: Top - 2, y2: Top + Row * Species.bars.length + 2, stroke: '#000' }));
        for (const Bar of Species.bars) {
            for (const [Change, Colour] of [[Bar.lowered, KeptTints[k]], [Bar.raised, SpeciesColours[k]]] as const) {
                const Length = Change * Scale;
                Picture.append(svg('rect', { x: Centre + Math.min(0, Length), y: Top + 2, width: Math.abs(Length), height: Row - 4,
                    fill: Colour, class: 'tornado-bar', 'data-rate': Bar.rate }));
            }
            Picture.append(svg('text', { x: 40, y: Top + Row - 5, 'font-size': 13 }, Bar.rate));
            Top += Row;
        }
        Top += 10;
    });
    Picture.setAttribute('viewBox', `0 0 ${Width} ${Math.max(Top, 1)}`);
    Picture.setAttribute('width', String(Width));
}

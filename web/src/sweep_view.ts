// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of one input: its range read and checked by the model as the desktop's sweep window
// reads it, the runs computed by the pool of workers, the model's status line and CSV of the result.
import type { TModel, TParameters } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { modelTr } from './texts';
import { TAnalysisView } from './analysis_view';
import { joined, partsOf } from './worker_pool';

export interface TSweepModel {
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
    private readonly Logarithmic = make('input', { id: 'swLogarithmic', type: 'checkbox' });

    constructor(private readonly Model: TModel & TSweepModel, private readonly Separator: () => string,
        private readonly ReadParameters: () => Promise<TParameters | null>) {
        super('sweep', 'sw', 'TSweepWindow');
        for (const { field, name } of Model.sweepInputs()) this.Input.append(make('option', { value: String(field) }, name));
        this.From.value = `0${Separator()}01`;
        this.To.value = `0${Separator()}03`;
        this.Count.value = '101';
        this.build([this.Input, this.From, this.To, this.Count, this.Logarithmic].map((Box) => this.row(Box)));
        this.applyTexts();
        this.Status.textContent = this.t('Choose an input and a range, then press Run.');
    }

    override applyTexts(): void {
        super.applyTexts('Sweep a parameter', 'Progress of the sweep');
        const Labels: [HTMLElement, string][] = [[this.Input, '&Input'], [this.From, '&From'], [this.To, '&To'],
            [this.Count, '&Values'], [this.Logarithmic, 'Logarithmic steps']];
        for (const [Box, English] of Labels) this.label(Box, English);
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
            finish: async (Results: unknown[]) => ({
                ...this.Model.sweepResult(Parameters, Field, Values, joined(Results), this.Separator(), modelTr),
                fileName: `sweep ${Name}.csv`,
            }),
        };
    }
}

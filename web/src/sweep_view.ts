// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of one input: its range read and checked by the model as the desktop's sweep window
// reads it, the runs computed by the pool of workers, the model's status line and CSV of the result.
import type { TModel, TParameters } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { modelTr, tr, withoutMnemonic } from './texts';
import { compute, joined, partsOf, TCancelled, type TComputation } from './worker_pool';

export interface TSweepModel {
    sweepInputs(): { field: number; name: string }[];
    readSweep(Parameters: TParameters, Field: number, From: string, To: string, Count: string, Logarithmic: boolean,
        Separator: string, Translate: (English: string) => string):
        { values?: Float64Array; fault?: { message: string; box: 'From' | 'To' | 'Count' } };
    sweepComputingText(Runs: number, Translate: (English: string) => string): string;
    sweepResult(Parameters: TParameters, Field: number, Values: Float64Array, Summaries: Float64Array, Separator: string,
        Translate: (English: string) => string): { status: string; csv: string };
}

const Context = 'TfZRVSW';
const t = (English: string) => withoutMnemonic(tr(Context, English));

export class TSweepView {
    private readonly Dialog = make('dialog', { id: 'sweep', 'aria-labelledby': 'sweepCaption' }) as HTMLDialogElement;
    private readonly Input = make('select', { id: 'swInput' }) as HTMLSelectElement;
    private readonly From = make('input', { id: 'swFrom', type: 'text' }) as HTMLInputElement;
    private readonly To = make('input', { id: 'swTo', type: 'text' }) as HTMLInputElement;
    private readonly Count = make('input', { id: 'swCount', type: 'text' }) as HTMLInputElement;
    private readonly Logarithmic = make('input', { id: 'swLogarithmic', type: 'checkbox' }) as HTMLInputElement;
    private readonly Progress = make('progress', { id: 'swProgress', max: '1000', value: '0' }) as HTMLProgressElement;
    private readonly Status = make('p', { id: 'swStatus', role: 'status' });
    private readonly Run = make('button', { type: 'button', id: 'swRun' });
    private readonly Cancel = make('button', { type: 'button', id: 'swCancel' });
    private readonly Csv = make('button', { type: 'button', id: 'swCsv' });
    private readonly Close = make('button', { type: 'button', id: 'swClose' });
    private Computing: TComputation | null = null;
    private Shown: { csv: string; name: string } | null = null;

    constructor(private readonly Model: TModel & TSweepModel, private readonly Separator: () => string,
        private readonly ReadParameters: () => Promise<TParameters | null>) {
        const Row = (Id: string, Control: HTMLElement) => {
            const Label = make('label', { id: Id + 'Label', for: Control.id });
            const Shown = make('div', { class: 'sweep-row' });
            Shown.append(Label, Control);
            return Shown;
        };
        for (const { field, name } of Model.sweepInputs()) this.Input.append(make('option', { value: String(field) }, name));
        this.From.value = `0${Separator()}01`;
        this.To.value = `0${Separator()}03`;
        this.Count.value = '101';
        this.Cancel.disabled = true;
        this.Csv.disabled = true;
        const Buttons = make('div', { class: 'dialog-buttons' });
        Buttons.append(this.Run, this.Cancel, this.Csv, this.Close);
        this.Dialog.append(make('h2', { id: 'sweepCaption' }),
            Row('swInput', this.Input), Row('swFrom', this.From), Row('swTo', this.To), Row('swCount', this.Count),
            Row('swLogarithmic', this.Logarithmic), this.Progress, this.Status, Buttons);
        document.body.append(this.Dialog);
        this.Run.addEventListener('click', () => void this.run());
        this.Cancel.addEventListener('click', () => this.cancel());
        this.Csv.addEventListener('click', () => this.saveCsv());
        this.Close.addEventListener('click', () => this.close());
        this.Dialog.addEventListener('cancel', (Event) => { Event.preventDefault(); this.close(); });
        this.applyTexts();
        this.Status.textContent = t('Choose an input and a range, then press Run.');
    }

    applyTexts(): void {
        this.Dialog.querySelector('#sweepCaption')!.textContent = t('Sweep a parameter');
        const Labels: [string, string][] = [['swInput', '&Input'], ['swFrom', '&From'], ['swTo', '&To'],
            ['swCount', '&Values'], ['swLogarithmic', 'Logarithmic steps']];
        for (const [Id, English] of Labels) this.Dialog.querySelector(`#${Id}Label`)!.textContent = t(English);
        this.Progress.setAttribute('aria-label', t('Progress of the sweep'));
        this.Run.textContent = t('Run');
        this.Cancel.textContent = t('Cancel');
        this.Close.textContent = t('Close');
        this.Csv.textContent = withoutMnemonic(tr('PictureCommands', 'Export data as CSV...'));
    }

    open(): void {
        if (!this.Dialog.open) this.Dialog.show();
        this.Input.focus();
    }

    private close(): void {
        this.cancel();
        this.Dialog.close();
    }

    private cancel(): void {
        if (!this.Computing) return;
        this.Computing.cancel();
    }

    private async run(): Promise<void> {
        const Parameters = await this.ReadParameters();
        if (!Parameters) return;
        const Field = Number(this.Input.value);
        const Read = this.Model.readSweep(Parameters, Field, this.From.value, this.To.value, this.Count.value,
            this.Logarithmic.checked, this.Separator(), modelTr);
        if (Read.fault) {
            const Box = { From: this.From, To: this.To, Count: this.Count }[Read.fault.box];
            Box.focus();
            await showMessage(t('Invalid sweep'), Read.fault.message, 'error');
            Box.focus();
            return;
        }
        const Values = Read.values!;
        this.cancel();
        this.Progress.value = 0;
        this.Status.textContent = this.Model.sweepComputingText(Values.length, modelTr);
        this.Cancel.disabled = false;
        const Computing = compute(partsOf(Values).map((Part) => ({ Kind: 'sweepPart', Args: [Parameters, Field, Part] })),
            (Done, Total) => { this.Progress.value = Math.round((1000 * Done) / Total); });
        this.Computing = Computing;
        try {
            const Summaries = joined(await Computing.done);
            const Result = this.Model.sweepResult(Parameters, Field, Values, Summaries, this.Separator(), modelTr);
            this.Shown = { csv: Result.csv, name: this.Input.selectedOptions[0].textContent ?? '' };
            this.Status.textContent = Result.status;
            this.Csv.disabled = false;
        } catch (Failure) {
            if (!(Failure instanceof TCancelled)) throw Failure;
            if (this.Computing === Computing) this.Status.textContent = t('Cancelled.');
        } finally {
            if (this.Computing === Computing) {
                this.Computing = null;
                this.Cancel.disabled = true;
            }
        }
    }

    // The CSV file, written whole: a download of the text the model made.
    private saveCsv(): void {
        if (!this.Shown) return;
        const Link = make('a', { href: URL.createObjectURL(new Blob([this.Shown.csv], { type: 'text/csv' })),
            download: `sweep ${this.Shown.name}.csv` }) as HTMLAnchorElement;
        Link.click();
        setTimeout(() => URL.revokeObjectURL(Link.href), 1000);
    }
}

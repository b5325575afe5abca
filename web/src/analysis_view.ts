// SPDX-License-Identifier: GPL-3.0-or-later
// What every analysis view of the page has, as the desktop's analysis windows share one shell: a
// modeless dialog with its boxes, Run, Cancel, the CSV, Close, a progress bar and a status line,
// and the computation on the pool of workers that Cancel ends at once.
import { make } from './controls';
import { showMessage } from './dialogs';
import { tr, withoutMnemonic } from './texts';
import { compute, TCancelled, type TPart } from './worker_pool';

export abstract class TAnalysisView {
    protected readonly Dialog: HTMLDialogElement;
    protected readonly Progress: HTMLProgressElement;
    protected readonly Status: HTMLElement;
    private readonly Caption: HTMLElement;
    private readonly Run: HTMLButtonElement;
    private readonly Cancel: HTMLButtonElement;
    private readonly Csv: HTMLButtonElement;
    private readonly Close: HTMLButtonElement;
    // The Run in progress: what Cancel ends, its computation on the pool and those that follow it.
    private Active: { cancels: (() => void)[] } | null = null;
    private Saved: { text: string; fileName: string } | null = null;

    // Prefix names the view's elements (`${Prefix}Run` …); Context is the desktop window's, whose
    // texts the view shows.
    constructor(Id: string, protected readonly Prefix: string, protected readonly Context: string) {
        this.Dialog = make('dialog', { id: Id, class: 'analysis-view', 'aria-labelledby': Id + 'Caption' });
        this.Caption = make('h2', { id: Id + 'Caption' });
        this.Progress = make('progress', { id: Prefix + 'Progress', max: '1000', value: '0' });
        this.Status = make('p', { id: Prefix + 'Status', role: 'status' });
        this.Run = make('button', { type: 'button', id: Prefix + 'Run' });
        this.Cancel = make('button', { type: 'button', id: Prefix + 'Cancel' });
        this.Csv = make('button', { type: 'button', id: Prefix + 'Csv' });
        this.Close = make('button', { type: 'button', id: Prefix + 'Close' });
        this.Cancel.disabled = true;
        this.Csv.disabled = true;
        this.Run.addEventListener('click', () => void this.run());
        this.Cancel.addEventListener('click', () => this.cancelRun());
        this.Csv.addEventListener('click', () => this.saveCsv());
        this.Close.addEventListener('click', () => this.close());
        this.Dialog.addEventListener('cancel', (Event) => { Event.preventDefault(); this.close(); });
    }

    // The view's words in the language in place.
    protected t(English: string): string {
        return withoutMnemonic(tr(this.Context, English));
    }

    // Builds the dialog of the caption, the view's rows and the shared parts.
    protected build(Rows: HTMLElement[]): void {
        const Buttons = make('div', { class: 'dialog-buttons' });
        Buttons.append(this.Run, this.Cancel, this.Csv, this.Close);
        this.Dialog.append(this.Caption, ...Rows, this.Progress, this.Status, Buttons);
        document.body.append(this.Dialog);
    }

    // A labelled box of the view.
    protected row(Control: HTMLElement): HTMLElement {
        const Row = make('div', { class: 'analysis-row' });
        Row.append(make('label', { id: Control.id + 'Label', for: Control.id }), Control);
        return Row;
    }

    protected label(Control: HTMLElement, English: string): void {
        this.Dialog.querySelector(`#${Control.id}Label`)!.textContent = this.t(English);
    }

    applyTexts(Caption: string, ProgressName: string): void {
        this.Caption.textContent = this.t(Caption);
        this.Progress.setAttribute('aria-label', this.t(ProgressName));
        this.Run.textContent = this.t('Run');
        this.Cancel.textContent = this.t('Cancel');
        this.Close.textContent = this.t('Close');
        this.Csv.textContent = withoutMnemonic(tr('PictureCommands', 'Export data as CSV...'));
    }

    open(): void {
        if (!this.Dialog.open) this.Dialog.show();
        (this.Dialog.querySelector('select, input') as HTMLElement | null)?.focus();
    }

    private close(): void {
        this.cancelRun();
        this.Dialog.close();
    }

    private cancelRun(): void {
        for (const Cancel of this.Active?.cancels ?? []) Cancel();
    }

    // What Run computes: the parts for the pool and what to do with their results, or null when the
    // view has refused its inputs (and said why). Finish may compute further on the pool (the texts
    // of a large result), which Cancel ends as well.
    protected abstract prepare(): Promise<{ parts: TPart[]; computing: string;
        finish: (Results: unknown[], Further: <T>(Part: TPart) => Promise<T>) =>
            Promise<{ status: string; csv: string; fileName: string } | null> } | null>;

    // A view that computes when opened and when its choice changes, as the desktop's accuracy
    // window does, has no Run; nor CSV when the desktop's window has none.
    protected withoutRunAndCsv(): void {
        this.Run.hidden = true;
        this.Csv.hidden = true;
    }

    // Run's computation, or another command's of the view (its own prepare).
    protected async run(Prepare: () => ReturnType<TAnalysisView['prepare']> = () => this.prepare()): Promise<void> {
        const Prepared = await Prepare();
        if (!Prepared) return;
        this.cancelRun();
        const Active = { cancels: [] as (() => void)[] };
        this.Active = Active;
        this.Progress.value = 0;
        this.Status.textContent = Prepared.computing;
        this.Cancel.disabled = false;
        const Computing = compute(Prepared.parts, (Done, Total) => {
            this.Progress.value = Math.round((1000 * Done) / Total);
        });
        Active.cancels.push(Computing.cancel);
        const further = async <T>(Part: TPart): Promise<T> => {
            const Further = compute([Part], () => {});
            Active.cancels.push(Further.cancel);
            return (await Further.done)[0] as T;
        };
        try {
            const Shown = await Prepared.finish(await Computing.done, further);
            if (this.Active !== Active) return;
            if (Shown) {
                this.Saved = { text: Shown.csv, fileName: Shown.fileName };
                this.Status.textContent = Shown.status;
                this.Csv.disabled = Shown.csv === '';
            } else {
                this.Status.textContent = '';
            }
        } catch (Failure) {
            if (this.Active !== Active) return;
            if (Failure instanceof TCancelled) {
                this.Status.textContent = this.t('Cancelled.');
                return;
            }
            // A worker that failed: said as the page says any failure, and not as a cancel.
            this.Status.textContent = '';
            console.error(Failure);
            void showMessage(tr('TZrvApplication', 'Error'), String((Failure as Error).message ?? Failure), 'error');
        } finally {
            if (this.Active === Active) {
                this.Active = null;
                this.Cancel.disabled = true;
            }
        }
    }

    // The CSV file, written whole: a download of the text the model made.
    private saveCsv(): void {
        if (!this.Saved) return;
        const Link = make('a', { href: URL.createObjectURL(new Blob([this.Saved.text], { type: 'text/csv' })),
            download: this.Saved.fileName });
        Link.click();
        setTimeout(() => URL.revokeObjectURL(Link.href), 1000);
    }
}

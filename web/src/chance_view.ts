// SPDX-License-Identifier: GPL-3.0-or-later
// The chance runs: whole animals whose events happen at random, many runs of one seed computed by
// the pool of workers in shares of runs (run k of a seed is the same on any worker), the model's
// line on dying out and the CSV with every run.
import type { TModel, TParameters } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { currentLanguage, modelTr, modelTranslations } from './texts';
import { TAnalysisView } from './analysis_view';
import { joined, poolSize, type TPart } from './worker_pool';

export interface TChanceModel {
    readChanceBoxes(Runs: string, Seed: string): { runs?: number; fault?: 'runsText' | 'runsRange' | 'seed'; most?: number };
    chanceCheck(Parameters: TParameters, Translate: (English: string) => string): string;
    tooManyEventsMessage(Translate: (English: string) => string): string;
    chanceResult(Parameters: TParameters, Seed: string, Runs: number, Summaries: Float64Array, Separator: string,
        Translate: (English: string) => string): { extinction: string; csv: string; events: number };
}

// The largest seed, which the desktop's message names.
const MostSeed = '18446744073709551615';

export class TChanceView extends TAnalysisView {
    private readonly Runs = make('input', { id: 'chRuns', type: 'text', value: '200' });
    private readonly Seed = make('input', { id: 'chSeed', type: 'text', value: '1' });
    private readonly Extinction = make('output', { id: 'chExtinction' });

    constructor(private readonly Model: TModel & TChanceModel, private readonly Separator: () => string,
        private readonly ReadParameters: () => Promise<TParameters | null>) {
        super('chance', 'ch', 'TChanceWindow');
        this.build([this.row(this.Runs), this.row(this.Seed), this.Extinction]);
        this.applyTexts();
        this.Status.textContent = this.t('Choose how many runs and a seed, then press Run.');
    }

    override applyTexts(): void {
        super.applyTexts('Chance', 'Progress of the chance runs');
        this.label(this.Runs, 'R&uns');
        this.label(this.Seed, '&Seed');
        this.Runs.setAttribute('aria-description', this.t('From 1 to 10000'));
        this.Seed.setAttribute('aria-description', this.t('The same seed gives the same runs; another seed other runs'));
        this.Extinction.setAttribute('aria-label', this.t('Extinctions'));
    }

    private async refuse(Box: HTMLElement, Message: string): Promise<null> {
        Box.focus();
        await showMessage(this.t('Invalid chance runs'), Message, 'error');
        Box.focus();
        return null;
    }

    protected async prepare() {
        const Boxes = this.Model.readChanceBoxes(this.Runs.value, this.Seed.value);
        if (Boxes.fault === 'runsText') return this.refuse(this.Runs, this.t('"%1" is not a valid number.').replace('%1', this.Runs.value));
        if (Boxes.fault === 'runsRange') {
            return this.refuse(this.Runs, this.t('The number of runs must be between 1 and %1.').replace('%1', String(Boxes.most)));
        }
        if (Boxes.fault === 'seed') return this.refuse(this.Seed, this.t('The seed must be a whole number from 0 to %1.').replace('%1', MostSeed));
        const Parameters = await this.ReadParameters();
        if (!Parameters) return null;
        const Refusal = this.Model.chanceCheck(Parameters, modelTr);
        if (Refusal) return this.refuse(this.Runs, Refusal);
        const Runs = Boxes.runs!;
        const Seed = this.Seed.value.trim();
        // Shares of runs: several per worker, so that the workers stay busy to the end.
        const Shares = Math.min(Runs, poolSize() * 4);
        const Parts = Array.from({ length: Shares }, (_V, i) => {
            const First = Math.floor((i * Runs) / Shares);
            return { Kind: 'chancePart', Args: [Parameters, Seed, First, Math.floor(((i + 1) * Runs) / Shares) - First] };
        });
        this.Extinction.textContent = '';
        return {
            parts: Parts,
            computing: this.t('Computing %1 chance runs...').replace('%1', String(Runs)),
            finish: async (Results: unknown[], Further: <T>(Part: TPart) => Promise<T>) => {
                if ((Results as Float64Array[]).some((Part) => Part.length === 1 && Number.isNaN(Part[0]))) {
                    void showMessage(this.t('Invalid chance runs'), this.Model.tooManyEventsMessage(modelTr), 'error');
                    return null;
                }
                // The texts of every run are too many to be written on the page's thread within 50 ms.
                const Result = await Further<{ extinction: string; csv: string; events: number }>({ Kind: 'chanceResult',
                    Args: [Parameters, Seed, Runs, joined(Results), this.Separator(), modelTranslations()] });
                this.Extinction.textContent = Result.extinction;
                const Status = this.t('%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. ' +
                    'A prey whose predators have died out grows on by chance alone.');
                return {
                    status: Status.replace('%1', String(Runs)).replace('%2', Seed).replace('%3', String(Parameters.Years))
                        .replace('%4', Result.events.toLocaleString(currentLanguage())),
                    csv: Result.csv,
                    fileName: `chance runs ${Seed}.csv`,
                };
            },
        };
    }
}

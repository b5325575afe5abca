// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy of the run: the model's accurate solution beside Euler's run at the chosen step,
// computed in a worker of the pool when the view opens and when the step changes, as the desktop's
// accuracy window computes them.
import type { TParameters, TTrajectory } from './model';
import { make } from './controls';
import { currentLanguage } from './texts';
import { TAnalysisView } from './analysis_view';

export interface TAccuracy {
    outcome: 'complete' | 'outOfRange';
    stepsPerYear: number;
    accurate: TTrajectory;
    euler: TTrajectory;
    leavesRangeAt: number | null;
}

// In the order of the model's Euler steps.
const StepCaptions = ["The program's own: 240,000 steps a year", '100 times coarser: 2,400 steps a year',
    '1,000 times coarser: 240 steps a year', '10,000 times coarser: 24 steps a year'];

export class TAccuracyView extends TAnalysisView {
    private readonly Step = make('select', { id: 'acStep' });
    // The last result, for the tests and for what draws it.
    Shown: TAccuracy | null = null;

    constructor(private readonly ReadParameters: () => Promise<TParameters | null>) {
        super('accuracy', 'ac', 'TAccuracyWindow');
        StepCaptions.forEach((_Caption, i) => this.Step.append(make('option', { value: String(i) })));
        this.Step.addEventListener('change', () => void this.run());
        this.withoutRunAndCsv();
        this.build([this.row(this.Step)]);
        this.applyTexts();
    }

    override applyTexts(): void {
        super.applyTexts('Accuracy of the run', 'Progress of the computation');
        this.label(this.Step, "Euler's &step");
        StepCaptions.forEach((Caption, i) => { this.Step.options[i].textContent = this.t(Caption); });
    }

    override open(): void {
        super.open();
        void this.run();
    }

    protected async prepare() {
        const Parameters = await this.ReadParameters();
        if (!Parameters) return null;
        const Number = (Value: number, Digits?: number) => Value.toLocaleString(currentLanguage(),
            Digits === undefined ? {} : { minimumFractionDigits: Digits, maximumFractionDigits: Digits });
        return {
            parts: [{ Kind: 'accuracy', Args: [Parameters, this.Step.selectedIndex] }],
            computing: this.t('Computing the accurate solution and Euler\'s run over %1 years...')
                .replace('%1', String(Parameters.Years)),
            finish: async (Results: unknown[]) => {
                const Result = Results[0] as TAccuracy;
                this.Shown = Result;
                let Status = this.t("Euler's method at %1 steps a year beside the accurate solution, over %2 years.")
                    .replace('%1', Number(Result.stepsPerYear)).replace('%2', String(Parameters.Years));
                if (Result.outcome === 'outOfRange' && Result.accurate.T.length > 0) {
                    Status += ' ' + this.t('The populations grow beyond what the program can compute after year %1; the ' +
                        'comparison ends there.').replace('%1', Number(Result.accurate.T[Result.accurate.T.length - 1], 2));
                }
                if (Result.leavesRangeAt !== null) {
                    Status += ' ' + this.t("At this step Euler's method leaves the range of the computer's numbers at year %1.")
                        .replace('%1', Number(Result.leavesRangeAt, 2));
                }
                return { status: Status, csv: '', fileName: '' };
            },
        };
    }
}

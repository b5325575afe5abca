// SPDX-License-Identifier: GPL-3.0-or-later
// The exploration with sliders, as the desktop's exploration window has it: a slider per rate and
// initial population, the lines above the picture and the run following the sliders. The model
// places every slider's value and its keys' moves and makes the parameter set; the run is computed
// by the page's run worker and drawn as the graph draws a run.
import { describeGraph, descriptionElement } from './accessibility';
import { WholeView } from './pictures_model';
import type { TModel, TParameters, TTrajectory } from './model';
import { make } from './controls';
import { drawGraphPicture } from './graph';
import { computeRun } from './run_computer';
import { modelTr, tr, withoutMnemonic } from './texts';

type TSliderKey = 'StepDown' | 'StepUp' | 'PageDown' | 'PageUp';
interface TSlider { field: number; name: string; population: boolean; species: number; opening: number }

export interface TExploreModel {
    exploreSliders(): TSlider[];
    exploredParameters(Opening: TParameters, Positions: number[], Years: number): TParameters;
    exploreKeyPosition(Field: number, Opening: number, Position: number, Key: TSliderKey): number;
    exploredTexts(Parameters: TParameters, Separator: string, Translate: (English: string) => string):
        { values: string[]; title: string; rates: string; outlook: string };
    exploreSliderSteps: number;
    exploreMinimumYears: number;
    exploreMaximumYears: number;
}

// The page's names of the numeric inputs, indexed by field from N0 (field 3) on.
const NumberNames = ['N0', 'P0', 'Q0', 'A', 'B', 'C', 'D', 'E', 'F', 'G'] as const;
const valueOf = (Parameters: TParameters, Field: number): number => Parameters[NumberNames[Field - 3]];
const EndTimeField = 13;

// The keys of a rate's slider that the model moves; the others are the platform's.
const RateKeys: Record<string, TSliderKey> = { ArrowLeft: 'StepDown', ArrowDown: 'StepDown', ArrowRight: 'StepUp',
    ArrowUp: 'StepUp', PageDown: 'PageDown', PageUp: 'PageUp' };

interface TRow { slider: TSlider; caption: HTMLLabelElement; range: HTMLInputElement; value: HTMLOutputElement }

export class TExploreView {
    private readonly Dialog = make('dialog', { id: 'explore', class: 'analysis-view', 'aria-labelledby': 'exploreCaption' });
    private readonly Caption = make('h2', { id: 'exploreCaption' });
    private readonly Title = make('p', { id: 'exTitle', class: 'explore-title' });
    private readonly Rates = make('p', { id: 'exRates' });
    private readonly Outlook = make('p', { id: 'exOutlook' });
    private readonly Picture = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    private readonly Years = make('input', { id: 'exYears', type: 'number', step: '1' });
    private readonly YearsCaption = make('label', { id: 'exYearsLabel', for: 'exYears' });
    private readonly Use = make('button', { type: 'button', id: 'exUse' });
    private readonly Reset = make('button', { type: 'button', id: 'exReset' });
    private readonly Close = make('button', { type: 'button', id: 'exClose' });
    private readonly Rows: TRow[] = [];
    private Opening: TParameters | null = null;
    private Current: TParameters | null = null;
    // The run on the picture and whether its populations grew beyond the computer's numbers.
    Shown: { parameters: TParameters; run: TTrajectory; nonFinite: boolean } | null = null;
    // One run at a time in the worker; moves meanwhile ask for the last of them only.
    private Computing = false;
    private Wanted: TParameters | null = null;

    constructor(private readonly Model: TModel & TExploreModel, private readonly Separator: () => string,
        private readonly UseValues: (Texts: { field: number; text: string }[]) => void) {
        this.Picture.setAttribute('id', 'imExplore');
        this.Picture.setAttribute('viewBox', '0 0 1000 580');
        this.Picture.setAttribute('role', 'img');
        const Grid = make('div', { class: 'explore-sliders' });
        for (const Slider of Model.exploreSliders()) {
            const Id = `ex${Slider.name}`;
            const Row: TRow = {
                slider: Slider,
                caption: make('label', { id: Id + 'Label', for: Id }),
                range: make('input', { id: Id, type: 'range', min: '0', max: String(Model.exploreSliderSteps), step: '1' }),
                value: make('output', { id: Id + 'Value', for: Id }),
            };
            Row.range.addEventListener('input', () => this.valuesChanged());
            Row.range.addEventListener('keydown', (Event) => this.key(Row, Event));
            Grid.append(Row.caption, Row.range, Row.value);
            this.Rows.push(Row);
        }
        this.Years.min = String(Model.exploreMinimumYears);
        this.Years.max = String(Model.exploreMaximumYears);
        // As the desktop's box: the period counts once it is typed whole, not at every digit.
        this.Years.addEventListener('change', () => {
            this.Years.value = String(this.years());
            this.valuesChanged();
        });
        Grid.append(this.YearsCaption, this.Years);
        this.Use.addEventListener('click', () => this.useValues());
        this.Reset.addEventListener('click', () => this.reset());
        this.Close.addEventListener('click', () => this.close());
        this.Dialog.addEventListener('cancel', (Event) => { Event.preventDefault(); this.close(); });
        const Buttons = make('div', { class: 'dialog-buttons' });
        Buttons.append(this.Use, this.Reset, this.Close);
        const Body = make('div', { class: 'explore-body' });
        const Left = make('div', { class: 'explore-picture' });
        Left.append(this.Title, this.Rates, this.Outlook, this.Picture);
        Body.append(Left, Grid);
        this.Dialog.append(this.Caption, Body, Buttons);
        document.body.append(this.Dialog);
        this.applyTexts();
    }

    private t(English: string): string {
        return withoutMnemonic(tr('TExploreWindow', English));
    }

    // "N0 of species 1" … "Q0 of species 3", "a" … "g".
    private sliderCaption(Slider: TSlider): string {
        return Slider.population ? this.t('%1 of species %2%3').replace('%1', Slider.name).replace('%2', '')
            .replace('%3', String(Slider.species + 1)) : Slider.name;
    }

    applyTexts(): void {
        this.Caption.textContent = this.t('Explore with sliders');
        this.Outlook.setAttribute('aria-label', this.t('What the equations predict'));
        this.Picture.setAttribute('aria-label', this.t('Graph of the explored run'));
        for (const Row of this.Rows) {
            Row.caption.textContent = this.sliderCaption(Row.slider);
            Row.range.setAttribute('aria-description', Row.slider.population ? this.t('From 0 to ten times the value at opening')
                : this.t('From a tenth to ten times the value at opening'));
            Row.value.setAttribute('aria-label', this.t('Value of %1').replace('%1', this.sliderCaption(Row.slider)));
        }
        this.YearsCaption.textContent = this.t('&Time period');
        this.Years.setAttribute('aria-label', this.t('Time period in years'));
        this.Use.textContent = this.t('Use these values');
        this.Use.title = this.t('Writes the values shown beside the sliders into the main window\'s inputs');
        this.Reset.textContent = this.t('Reset');
        this.Reset.title = this.t('Returns the sliders to the values at opening');
        this.Close.textContent = this.t('Close');
        if (this.Current) this.showTexts();
    }

    // Opens on a parameter set the input check has accepted and reduced: the sliders in their
    // middle, the period the inputs', and the run computed.
    open(Opening: TParameters): void {
        this.Opening = Opening;
        for (const Row of this.Rows) {
            Row.range.value = String(Row.slider.opening);
            // A value of 0 (an absent species, or a rate the reduction set to 0) has no range to move in.
            Row.range.disabled = valueOf(Opening, Row.slider.field) === 0;
        }
        this.Years.value = String(Opening.Years);
        this.valuesChanged();
        if (!this.Dialog.open) this.Dialog.show();
        this.Rows.find((Row) => !Row.range.disabled)?.range.focus();
    }

    private years(): number {
        const Typed = Math.round(Number(this.Years.value));
        if (!Number.isFinite(Typed)) return this.Current?.Years ?? this.Opening!.Years;
        return Math.min(this.Model.exploreMaximumYears, Math.max(this.Model.exploreMinimumYears, Typed));
    }

    private positions(): number[] {
        const Positions = new Array<number>(14).fill(0);
        for (const Row of this.Rows) Positions[Row.slider.field] = Number(Row.range.value);
        return Positions;
    }

    private valuesChanged(): void {
        const Opening = this.Opening!;
        const Current = this.Model.exploredParameters(Opening, this.positions(), this.years());
        this.Current = Current;
        // The rates of a species the reduction left out take no part: their sliders rest where they
        // are, so the species comes back with the rates it had.
        for (const Row of this.Rows) {
            if (Row.slider.population) continue;
            const TakesPart = valueOf(Opening, Row.slider.field) !== 0 && valueOf(Current, Row.slider.field) !== 0;
            Row.range.disabled = !TakesPart;
            Row.value.classList.toggle('disabled', !TakesPart);
        }
        this.showTexts();
        this.compute(Current);
    }

    private showTexts(): void {
        const Texts = this.Model.exploredTexts(this.Current!, this.Separator(), modelTr);
        for (const Row of this.Rows) Row.value.textContent = Texts.values[Row.slider.field];
        this.Title.textContent = Texts.title;
        this.Rates.textContent = Texts.rates;
        this.Outlook.textContent = this.Shown?.nonFinite && this.Shown.parameters === this.Current
            ? this.t('The populations grow beyond what the program can compute.') : Texts.outlook;
    }

    // The run on the picture when it is that of the values shown, else null.
    shownRun(): TTrajectory | null {
        return this.Shown && this.Shown.parameters === this.Current ? this.Shown.run : null;
    }

    private compute(Parameters: TParameters): void {
        this.Wanted = Parameters;
        if (this.Computing) return;
        this.Computing = true;
        this.Picture.setAttribute('aria-busy', 'true');
        void (async () => {
            while (this.Wanted) {
                const Next = this.Wanted;
                this.Wanted = null;
                const Run = await computeRun(this.Model, Next);
                if (Next === this.Current && this.Dialog.open) this.draw(Next, Run, Run.nonFinite);
            }
            this.Computing = false;
            this.Picture.removeAttribute('aria-busy');
        })();
    }

    private draw(Parameters: TParameters, Run: TTrajectory, NonFinite: boolean): void {
        this.Shown = { parameters: Parameters, run: Run, nonFinite: NonFinite };
        if (NonFinite) {
            this.Picture.replaceChildren();
        } else {
            drawGraphPicture(this.Picture, Parameters, Run, tr('Plot', '[Years]'));
        }
        // The run in words, as the graph's.
        descriptionElement(this.Picture, 'exploreDescription').textContent =
            NonFinite ? '' : describeGraph(this.Model, Parameters, Run, WholeView, this.Separator());
        this.showTexts();
    }

    // A rate's slider stops at round values and at the opening under the arrow and page keys; a
    // population's moves by a hundredth or a tenth of its range.
    private key(Row: TRow, Event: KeyboardEvent): void {
        if (Event.altKey || Event.ctrlKey || Event.metaKey || Event.shiftKey || Row.range.disabled) return;
        const Position = Number(Row.range.value);
        const Steps = this.Model.exploreSliderSteps;
        let Next: number | undefined;
        if (Event.key === 'Home') Next = 0;
        else if (Event.key === 'End') Next = Steps;
        else if (RateKeys[Event.key] && !Row.slider.population) {
            Next = this.Model.exploreKeyPosition(Row.slider.field, valueOf(this.Opening!, Row.slider.field), Position,
                RateKeys[Event.key]);
        } else if (RateKeys[Event.key]) {
            const Move = { StepDown: -Steps / 100, StepUp: Steps / 100, PageDown: -Steps / 10, PageUp: Steps / 10 }[RateKeys[Event.key]];
            Next = Math.min(Steps, Math.max(0, Position + Move));
        }
        if (Next === undefined) return;
        Event.preventDefault();
        if (Next === Position) return;
        Row.range.value = String(Next);
        this.valuesChanged();
    }

    // Each slider's value as its label shows it, and the period, into the main window's inputs.
    private useValues(): void {
        const Texts = this.Rows.map((Row) => ({ field: Row.slider.field, text: Row.value.textContent ?? '' }));
        Texts.push({ field: EndTimeField, text: String(this.Current!.Years) });
        this.UseValues(Texts);
    }

    private reset(): void {
        for (const Row of this.Rows) Row.range.value = String(Row.slider.opening);
        this.Years.value = String(this.Opening!.Years);
        this.valuesChanged();
    }

    private close(): void {
        this.Wanted = null;
        this.Dialog.close();
    }
}

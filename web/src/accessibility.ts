// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures told in words, as the desktop tells them (web/binding/access_binding.cpp): the text a
// screen reader reads as each picture's description, kept up to date with the run, the zoom and the
// language, and the "Describe..." command that shows it; what the desktop announces of a run; and
// the run to listen to.
import type { TModel, TParameters, TTrajectory, TYearDisplay } from './model';
import type { TPhasePanel } from './phase_plane';
import { isWhole, type TView } from './pictures_model';
import { showMessage } from './dialogs';
import { currentLanguage, modelTr, tr } from './texts';

type TTranslate = (English: string) => string;
interface TWholeRunReading { cycles: boolean; readoutLine: string }
interface TAccessModel {
    wholeRunReading(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate): TWholeRunReading;
    describeRun(Parameters: TParameters, Run: TTrajectory, From: number, To: number, Whole: TWholeRunReading,
        Separator: string, Translate: TTranslate): string;
    describeHabitat(Parameters: TParameters, YearText: string, Populations: number[], Pictures: number[],
        Translate: TTranslate): string;
    describePhase(Parameters: TParameters, Run: TTrajectory, X: number, Y: number, Separator: string, Translate: TTranslate,
        Shown: { XLow: number; XHigh: number; YLow: number; YHigh: number } | null): string;
    runSpeech(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate): TRunSpeech;
    runSound(Parameters: TParameters, Run: TTrajectory): TRunSound;
    describeFit(Fitted: TParameters, Inputs: { field: number; standardError: number }[], MisfitBefore: number,
        MisfitAfter: number, Separator: string, Translate: TTranslate): string;
}
const accessOf = (Model: TModel): TAccessModel => Model as unknown as TAccessModel;

// The hidden paragraph a picture names with aria-describedby, made next to it when it has none yet.
export function descriptionElement(Picture: Element, Id: string): HTMLElement {
    // Beside the picture, also where the picture is not yet in the document.
    let Line = Picture.parentNode?.querySelector<HTMLElement>('#' + Id) ?? document.getElementById(Id);
    if (!Line) {
        Line = document.createElement('p');
        Line.id = Id;
        Line.className = 'visually-hidden';
        Picture.after(Line);
    }
    const Named = (Picture.getAttribute('aria-describedby') ?? '').split(/\s+/).filter((Name) => Name !== '');
    if (!Named.includes(Id)) Picture.setAttribute('aria-describedby', [...Named, Id].join(' '));
    return Line;
}

// The "Describe..." command of a picture: its name and description shown as text.
export function describeCommand(Id: string, Context: string, Caption: () => string, Text: () => string): HTMLButtonElement {
    const Button = document.createElement('button');
    Button.type = 'button';
    Button.id = Id;
    Button.textContent = tr(Context, 'Describe...');
    Button.addEventListener('click', () => {
        void showMessage(Caption(), Text(), 'information').then(() => Button.focus());
    });
    return Button;
}

// Measuring the period may continue the orbit for hundreds of years: once per run and language.
let Whole: { Run: TTrajectory; Language: string; Separator: string; Reading: TWholeRunReading } | null = null;

// The run as the graph shows it in View: the years shown, what the whole run does.
export function describeGraph(Model: TModel, Parameters: TParameters, Run: TTrajectory, View: TView, Separator: string): string {
    const Access = accessOf(Model);
    const Language = currentLanguage();
    if (!Whole || Whole.Run !== Run || Whole.Language !== Language || Whole.Separator !== Separator) {
        Whole = { Run, Language, Separator, Reading: Access.wholeRunReading(Parameters, Run, Separator, modelTr) };
    }
    const Years = Parameters.Years;
    const From = isWhole(View) ? 0 : View.Left * Years;
    const To = isWhole(View) ? Years : View.Right * Years;
    return Access.describeRun(Parameters, Run, From, To, Whole.Reading, Separator, modelTr);
}

// Each panel's orbit as far as the panel shows it (Views[i] zoomed or whole), then the readout line.
export function describePhasePlane(Model: TModel, Parameters: TParameters, Run: TTrajectory, Panels: TPhasePanel[],
    Views: TView[], Present: boolean[], Readout: string, Separator: string): string {
    const Access = accessOf(Model);
    const Parts: string[] = [];
    for (const [i, P] of Panels.entries()) {
        if (!Present[P.XSpecies] || !Present[P.YSpecies]) continue;
        const View = Views[i];
        const Box = View && !isWhole(View) ? { XLow: P.XMinimum, XHigh: P.XMaximum, YLow: P.YMinimum, YHigh: P.YMaximum } : null;
        Parts.push(Access.describePhase(Parameters, Run, P.XSpecies, P.YSpecies, Separator, modelTr, Box));
    }
    Parts.push(Readout);
    return Parts.join(' ');
}

// A fit in words: the fitted values to their standard errors, the misfit before and after, then
// what the phase plane says of the values shown (Readout).
export function describeFit(Model: unknown, Picture: Element, Fitted: TParameters, Inputs: { field: number; standardError: number }[],
    MisfitBefore: number, MisfitAfter: number, Readout: string, Separator: string): void {
    descriptionElement(Picture, 'fitDescription').textContent = accessOf(Model as TModel)
        .describeFit(Fitted, Inputs, MisfitBefore, MisfitAfter, Separator, modelTr) + ' ' + Readout;
}

// The habitat's year in words: the year, each species' animals and the pictures that show them.
// The last year shown is kept so that a change of language tells it anew.
let Habitat: { Parameters: TParameters; Year: TYearDisplay } | null = null;

export function describeHabitat(Model: TModel, Picture: Element, Parameters: TParameters | null, Year: TYearDisplay | null): void {
    Habitat = Parameters && Year ? { Parameters, Year } : null;
    retellHabitat(Model, Picture);
}

export function retellHabitat(Model: TModel, Picture: Element): void {
    const Line = descriptionElement(Picture, 'habitatDescription');
    Line.textContent = Habitat
        ? accessOf(Model).describeHabitat(Habitat.Parameters, Habitat.Year.timeText,
            Habitat.Year.species.map((S) => S.population), Habitat.Year.species.map((S) => S.target), modelTr)
        : '';
}

// ---- the run's announcements ------------------------------------------------------------------

interface TRunSpeech {
    species: { name: string; takesPart: boolean; extinction: { sample: number; yearText: string } | null }[];
    samplesPerYear: number;
}
export type TRunStage = 'Ready' | 'Running' | 'Paused' | 'Ended';

// The year's populations are said at most this often during a run: a screen reader needs a few
// seconds to speak them, and a year may pass in a few milliseconds.
const PopulationsPace = 5000;

// What the desktop's status row announces of a run, in its words, said by the page's live region:
// started, paused, resumed, stopped, ended with the populations; each species that dies out, once,
// with the year; the year's populations now and then.
export class TRunAnnouncer {
    private Parameters: TParameters | null = null;
    private Run: TTrajectory | null = null;
    private Speech: TRunSpeech | null = null;
    private Shown: TYearDisplay | null = null;
    private Told: boolean[] = [];
    private Sample = 0;
    private SinceSaid = 0;
    private Language = '';

    constructor(private readonly Model: TModel, private readonly Line: HTMLElement, private readonly Separator: string) {}

    // A run about to start: its inputs and its samples.
    noteRun(Parameters: TParameters, Run: TTrajectory): void {
        this.Parameters = Parameters;
        this.Run = Run;
        this.Speech = accessOf(this.Model).runSpeech(Parameters, Run, this.Separator, modelTr);
        this.Language = currentLanguage();
        this.Shown = null;
        this.Told = [false, false, false];
        this.Sample = 0;
        this.SinceSaid = performance.now();
    }

    // The year the habitat shows now.
    year(Year: TYearDisplay): void {
        if (!this.Speech) return;
        this.Sample = this.Shown ? this.Sample + this.Speech.samplesPerYear : 0;
        this.Shown = Year;
        const Said: string[] = [];
        this.species().forEach((One, s) => {
            if (One.extinction && !this.Told[s] && this.Sample >= One.extinction.sample) {
                this.Told[s] = true;
                Said.push(tr('TfZRV', '%1 died out in year %2.').replace('%1', One.name).replace('%2', One.extinction.yearText));
            }
        });
        const Now = performance.now();
        if (Now - this.SinceSaid >= PopulationsPace) {
            Said.push(tr('TfZRV', 'Year %1: %2.').replace('%1', Year.timeText).replace('%2', this.populations()));
            this.SinceSaid = Now;
        }
        if (Said.length > 0) this.say(Said.join(' '));
    }

    // The run control changed from Before to After; Finished when the run reached its last year.
    control(Before: TRunStage, After: TRunStage, Finished: boolean): void {
        if (Before === After) return;
        const Year = this.Shown ? this.Shown.timeText : '0';
        if (After === 'Ready') {
            if (Before === 'Running' || Before === 'Paused') this.say(tr('TfZRV', 'Run stopped in year %1.').replace('%1', Year));
            this.Shown = null;
            return;
        }
        const Years = String(this.Parameters?.Years ?? 0);
        let Text: string;
        if (After === 'Running') {
            Text = Before === 'Paused' ? tr('TfZRV', 'Run resumed in year %1.').replace('%1', Year)
                : tr('TfZRV', 'Run started: %1 years.').replace('%1', Years);
        } else if (After === 'Paused') {
            Text = tr('TfZRV', 'Run paused in year %1: %2.').replace('%1', Year).replace('%2', this.populations());
        } else if (Finished) {
            Text = tr('TfZRV', 'Run ended after %1 years: %2.').replace('%1', Years).replace('%2', this.populations());
        } else {
            Text = tr('TfZRV', 'Run stopped in year %1.').replace('%1', Year);
        }
        this.say(Text);
    }

    // The species' names in the language in place.
    private species(): TRunSpeech['species'] {
        if (!this.Parameters || !this.Run || !this.Speech) return [];
        if (this.Language !== currentLanguage()) {
            this.Speech = accessOf(this.Model).runSpeech(this.Parameters, this.Run, this.Separator, modelTr);
            this.Language = currentLanguage();
        }
        return this.Speech.species;
    }

    private populations(): string {
        if (!this.Shown) return '';
        const Shown = this.Shown;
        return this.species().flatMap((One, s) => (One.takesPart ? [One.name + ' ' + Shown.species[s].populationText] : [])).join(', ');
    }

    private say(Text: string): void {
        this.Line.textContent = Text;
    }
}

// ---- Listen -----------------------------------------------------------------------------------

interface TRunSound { samples: Float32Array<ArrayBuffer>; sampleRate: number; seconds: number }

// The run played as the desktop's Listen plays it: the model's samples in one buffer, played from
// memory (nothing to fetch, so it works from file:// too), stopped at once.
export class TListening {
    private Context: AudioContext | null = null;
    private Source: AudioBufferSourceNode | null = null;
    private Ended: (() => void) | null = null;

    constructor(private readonly Model: TModel, private readonly Line: HTMLElement) {}

    get playing(): boolean { return this.Source !== null; }

    // Plays Run; Ended is called when it has played or is stopped.
    async play(Parameters: TParameters, Run: TTrajectory, Ended: () => void): Promise<void> {
        this.stop();
        const Sound = accessOf(this.Model).runSound(Parameters, Run);
        const Make = window.AudioContext as typeof AudioContext | undefined;
        if (!Make) {
            this.Line.textContent = tr('TRunPlayer', 'No sound device: the run cannot be heard on this computer.');
            return;
        }
        this.Context ??= new Make();
        const Buffer = this.Context.createBuffer(1, Sound.samples.length, Sound.sampleRate);
        Buffer.copyToChannel(Sound.samples, 0);
        const Source = this.Context.createBufferSource();
        Source.buffer = Buffer;
        Source.connect(this.Context.destination);
        Source.addEventListener('ended', () => {
            if (this.Source !== Source) return;
            this.finish();
        });
        this.Source = Source;
        this.Ended = Ended;
        await this.Context.resume();
        Source.start();
        this.Line.textContent = tr('TRunPlayer', "Listening: each species' pitch follows its population, the whole run in %1 seconds.")
            .replace('%1', String(Math.round(Sound.seconds)));
    }

    stop(): void {
        if (!this.Source) return;
        this.Source.stop();
        this.Source.disconnect();
        this.finish();
    }

    private finish(): void {
        const Ended = this.Ended;
        this.Source = null;
        this.Ended = null;
        Ended?.();
    }
}

let Player: TListening | null = null;

// The graph's Listen command, which becomes Stop listening while the run plays. A graph drawn anew
// (another run, another language) stops what was playing.
export function listenCommand(Model: TModel, Parameters: TParameters, Run: TTrajectory): HTMLButtonElement {
    Player ??= new TListening(Model, document.getElementById('announcer')!);
    const Playing = Player;
    Playing.stop();
    const Button = document.createElement('button');
    Button.type = 'button';
    Button.id = 'graphListen';
    const label = (): void => {
        Button.textContent = tr('PictureCommands', Playing.playing ? 'Stop listening' : 'Listen');
        Button.setAttribute('aria-pressed', String(Playing.playing));
    };
    label();
    Button.addEventListener('click', () => {
        if (Playing.playing) {
            Playing.stop();
            return;
        }
        void Playing.play(Parameters, Run, label).then(label);
    });
    return Button;
}

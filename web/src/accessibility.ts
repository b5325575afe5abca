// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures told in words, as the desktop tells them (web/binding/access_binding.cpp): the text a
// screen reader reads as each picture's description, kept up to date with the run, the zoom and the
// language, and the "Describe..." command that shows it.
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
}
const accessOf = (Model: TModel): TAccessModel => Model as unknown as TAccessModel;

// The hidden paragraph a picture names with aria-describedby, made next to it when it has none yet.
export function descriptionElement(Picture: Element, Id: string): HTMLElement {
    let Line = document.getElementById(Id);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The model compiled to WebAssembly, with the types of what crosses the binding.
import createZorvaneModel from 'zorvane-model';

export interface TParameters {
    Name1: string; Name2: string; Name3: string;
    N0: number; P0: number; Q0: number;
    A: number; B: number; C: number; D: number; E: number; F: number; G: number;
    Years: number;
}
export interface TTrajectory { T: Float64Array; N: Float64Array; P: Float64Array; Q: Float64Array }
export interface TRefusal { kind: 'NotANumber' | 'FailedCheck'; message: string; focus: number }
export interface TInputCheck {
    parameters: TParameters;
    refusal: TRefusal | null;
    reduction: { caption: string; text: string; cleared: number[] } | null;
}
export interface TSpeciesYear {
    population: number; populationText: string; changeText: string; changeColour: number;
    shownBefore: number; target: number;
}
export interface TYearDisplay { ended: boolean; firstTick: boolean; timeText: string; species: TSpeciesYear[] }
export interface THabitatRun {
    prepare(Parameters: TParameters): '' | 'initialBelowOne' | 'nonFinite' | 'tooManyAnimals';
    // The same for a run computed in the worker, of parameters drawableInitialPopulations accepted.
    prepareComputed(Parameters: TParameters, Run: TTrajectory): '' | 'nonFinite' | 'tooManyAnimals';
    pictureCounts(): number[];
    advance(): TYearDisplay;
    // Frees the run's memory in the model.
    delete(): void;
}
export interface TLessonSample { number: number; caption: string; comment: string; texts: string[] }
type TTranslate = (English: string) => string;

export interface TModel {
    checkInputs(Texts: string[], Separator: string, Translate: TTranslate): TInputCheck;
    computeRun(Parameters: TParameters): TTrajectory & { nonFinite: boolean };
    computeTrajectory(N0: number, P0: number, Q0: number, a: number, b: number, c: number, d: number, e: number,
        f: number, g: number, Points: number, Years: number): TTrajectory;
    graph(Parameters: TParameters, Separator: string, Translate: TTranslate):
        TTrajectory & { nonFinite: boolean; title: string; rates: string; summary: string; description: string };
    graphTexts(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate):
        { title: string; rates: string; summary: string; description: string };
    drawableInitialPopulations(Parameters: TParameters): boolean;
    loadSample(SampleFile: string, Names: string, Number: number, Separator: string, Translate: TTranslate):
        { texts: string[]; error?: string };
    readLesson(Text: string, FileName: string, Separator: string, Translate: TTranslate):
        { error?: string; samples: TLessonSample[] };
    lessonText(Fields: string[], Separator: string, Caption: string, Comment: string, Translate: TTranslate):
        { text?: string; failure?: { field: number; message: string } };
    intervalFromText(Text: string, Separator: string, Translate: TTranslate):
        { milliseconds?: number; refusal?: TRefusal };
    intervalText(Milliseconds: number, Separator: string): string;
    nameForPictureSet(Species: number, Name: string, Alternate: boolean, Translate: TTranslate): string;
    modelTexts(): Record<string, string>;
    helpCommand(Name: 'LV' | 'LV3' | 'Help'): { fileName: string; replacements: [string, string][] };
    random(Range: number): number;
    restartRandom(): void;
    HabitatRun: new () => THabitatRun;
}

export async function loadModel(): Promise<TModel> {
    return (await createZorvaneModel()) as TModel;
}

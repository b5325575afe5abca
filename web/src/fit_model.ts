// SPDX-License-Identifier: GPL-3.0-or-later
// What the model's fit to observations (web/binding/fit_binding.cpp) takes and gives.
import type { TModel, TParameters } from './model';

export interface TObservations {
    FirstTime: number;
    Times: number[];
    HasCounts: boolean[];
    ColumnNames: string[];
    // NaN where a cell is empty.
    Counts: number[][];
}
export type TMisfitMeasure = 'LogCounts' | 'Counts';
export interface TFittedInput { field: number; standardError: number; poorlyDetermined: boolean }
export interface TFitResult {
    fitted: TParameters;
    inputs: TFittedInput[];
    misfitBefore: number;
    misfitAfter: number;
    residualCount: number;
    converged: boolean;
    preyEquilibrium: number | null;
    predatorEquilibrium: number | null;
    modelRuns: number;
    startingPoints: number;
    localFitsRun: number;
    residuals: { time: number; species: number; value: number }[];
}
type TTranslate = ((English: string) => string) | null;

// The fit's part of the model, with the run that Graph computes for the fitted run's picture.
export interface TFitModel extends Pick<TModel, 'computeRun'> {
    readObservations(Text: string, SpeciesNames: string[], Translate: TTranslate):
        { observations?: TObservations; error?: string };
    numericInputs(): { field: number; name: string }[];
    defaultFitChoice(Observations: TObservations): number[];
    checkFit(Observations: TObservations, Start: TParameters, Fields: number[], Measure: TMisfitMeasure,
        Translate: TTranslate): string | null;
    roundToError(Value: number, Error: number, Separator: string): { value: string; error: string };
    shortNumber(Value: number, Separator: string): string;
    exactNumberText(Value: number): string;
    parseReal(Text: string, Separator: string): number;
    phaseReadoutLine(Parameters: TParameters, Separator: string, Translate: TTranslate): string;
    fitYears(Observations: TObservations): number;
}

// The fit itself, in the fit worker's module (web/binding/fit_worker_binding.cpp).
export interface TFitWorkerModel {
    fitObservations(Observations: TObservations, Start: TParameters, Fields: number[], Measure: TMisfitMeasure,
        Progress: ((Done: number, Total: number) => void) | null): TFitResult;
}

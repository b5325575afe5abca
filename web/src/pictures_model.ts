// SPDX-License-Identifier: GPL-3.0-or-later
// The model's readings of a run for the pictures (web/binding/pictures_binding.cpp), typed.
import type { TModel, TParameters, TTrajectory } from './model';

type TTranslate = (English: string) => string;

// The part of a picture's whole ranges a zoomed picture shows, as fractions of each.
export interface TView { Left: number; Right: number; Bottom: number; Top: number }
export const WholeView: TView = { Left: 0, Right: 1, Bottom: 0, Top: 1 };
export const isWhole = (View: TView): boolean => View.Left === 0 && View.Right === 1 && View.Bottom === 0 && View.Top === 1;

export interface TPhaseReading {
    readout: string;
    nStar: number | null; pStar: number | null;
    driftKind: 'None' | 'ChainRate' | 'CycleDrift' | 'CycleUndefined';
    driftValue: number; driftNumber: string;
    present: boolean[]; names: string[];
}

// A run kept for comparison as the pictures draw it under the current one.
export interface TKeptRun {
    number: number; text: string; differences: { input: string; kept: string }[]; present: boolean[];
    last: number; run: TTrajectory;
}
export interface TComparison { runs: TKeptRun[]; scaleMaximum: number }

export interface TPicturesModel {
    keepForComparison(Parameters: TParameters, Run: TTrajectory): boolean;
    clearComparison(): void;
    keptRuns(Current: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate): TComparison;
    phaseReading(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate): TPhaseReading;
    orbitPointNear(X: Float64Array, Y: Float64Array, x: number, y: number, XUnit: number, YUnit: number,
        Box: { XLow: number; XHigh: number; YLow: number; YHigh: number } | null): number;
    sampleNear(Times: Float64Array, Time: number): number;
    cursorReading(Parameters: TParameters, Run: TTrajectory, Sample: number, Separator: string, Translate: TTranslate):
        { time: string; species: string[] };
    runTable(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate):
        { header: string[]; rows: string[][] };
    tableCells(Parameters: TParameters, Run: TTrajectory, Separator: string, Translate: TTranslate,
        First: number, Last: number, Left: number, Right: number): string;
    tableCsv(Parameters: TParameters, Run: TTrajectory): string;
    runCsv(Parameters: TParameters, Run: TTrajectory, From: number | null, To: number | null): string;
    // The kept runs for the run worker's CSV export (run_computer.ts).
    keptForExport(): unknown;
    pictureFileName(Title: string): string;
    viewZoomedAbout(View: TView, Factor: number, X: number, Y: number, Reach: number): TView;
    viewPanned(View: TView, DX: number, DY: number, Reach: number): TView;
    viewZoomedTo(View: TView, X1: number, Y1: number, X2: number, Y2: number, Reach: number): TView;
}

export const picturesOf = (Model: TModel): TPicturesModel => Model as unknown as TPicturesModel;

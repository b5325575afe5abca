// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of Start and Graph, computed in a worker (src/run_worker.ts); on the page's thread where
// the browser gives no worker.
import RunWorker from './run_worker.ts?worker&inline';
import type { TModel, TParameters, TTrajectory } from './model';

export type TComputedRun = TTrajectory & { nonFinite: boolean };

let Worker_: Worker | null | undefined;
let NextId = 0;
// What each request waits for: a run, or a CSV text.
const Waiting = new Map<number, (Answer: unknown) => void>();

function worker(): Worker | null {
    if (Worker_ === undefined) {
        try {
            Worker_ = new RunWorker();
            Worker_.onmessage = (Event: MessageEvent) => {
                Waiting.get(Event.data.Id)?.(Event.data.Run ?? Event.data.Text);
                Waiting.delete(Event.data.Id);
            };
        } catch {
            Worker_ = null;
        }
    }
    return Worker_;
}

export function computeRun(Model: TModel, Parameters: TParameters): Promise<TComputedRun> {
    const Computer = worker();
    if (!Computer) return Promise.resolve(Model.computeRun(Parameters));
    const Id = ++NextId;
    return new Promise((Resolve) => {
        Waiting.set(Id, Resolve as (Answer: unknown) => void);
        Computer.postMessage({ Id, Parameters });
    });
}

// What the run's CSV export writes: the run of Parameters, the kept runs beside it (the model's
// keptForExport) and the years of a zoomed graph (null: all).
export interface TRunCsvRequest { Parameters: TParameters; Kept: unknown; From: number | null; To: number | null }

// The run's CSV export as a file, written by the worker, which computes the runs again rather than
// have their samples copied across; on the page's thread where the browser gives no worker.
export function computeRunCsv(Model: TModel, Request: TRunCsvRequest): Promise<Blob> {
    const Computer = worker();
    const Writer = Model as unknown as { runCsvWith(...Args: unknown[]): string };
    if (!Computer) {
        return Promise.resolve(new Blob([Writer.runCsvWith(Request.Parameters, Request.Kept, Request.From, Request.To)],
            { type: 'text/csv' }));
    }
    const Id = ++NextId;
    return new Promise((Resolve) => {
        Waiting.set(Id, Resolve as (Answer: unknown) => void);
        Computer.postMessage({ Id, Csv: Request });
    });
}

// Starts the worker and its model before the first command needs them: a short run, which also lets
// the browser prepare the model's optimized code.
export function warmUp(Model: TModel, Parameters: TParameters): void {
    void computeRun(Model, { ...Parameters, Years: 5 });
}

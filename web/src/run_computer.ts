// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of Start and Graph, computed in a worker (src/run_worker.ts); on the page's thread where
// the browser gives no worker.
import RunWorker from './run_worker.ts?worker&inline';
import type { TModel, TParameters, TTrajectory } from './model';

export type TComputedRun = TTrajectory & { nonFinite: boolean };

let Worker_: Worker | null | undefined;
let NextId = 0;
const Waiting = new Map<number, (Run: TComputedRun) => void>();

function worker(): Worker | null {
    if (Worker_ === undefined) {
        try {
            Worker_ = new RunWorker();
            Worker_.onmessage = (Event: MessageEvent) => {
                Waiting.get(Event.data.Id)?.(Event.data.Run);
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
        Waiting.set(Id, Resolve);
        Computer.postMessage({ Id, Parameters });
    });
}

// Starts the worker and its model before the first command needs them: a short run, which also lets
// the browser prepare the model's optimized code.
export function warmUp(Model: TModel, Parameters: TParameters): void {
    void computeRun(Model, { ...Parameters, Years: 5 });
}

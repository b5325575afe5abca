// SPDX-License-Identifier: GPL-3.0-or-later
// Fits observations off the page's thread, with an instance of its own of the model with the fit.
// The fit cannot look at a cancel flag while it computes (WebAssembly here has no threads and no
// shared memory): the page cancels by ending this worker.
import createZorvaneFitModel from 'zorvane-fit-model';
import type { TFitWorkerModel } from './fit_model';

interface TWorkerScope {
    onmessage: ((Event: MessageEvent) => void) | null;
    postMessage(Message: unknown): void;
}
const Scope = self as unknown as TWorkerScope;
const Ready = createZorvaneFitModel() as Promise<TFitWorkerModel>;

Scope.onmessage = (Event: MessageEvent) => {
    void Ready.then((Model) => {
        const { Observations, Start, Fields, Measure } = Event.data;
        // A few progress messages a second are all a progress bar shows.
        let Last = -Infinity;
        const Result = Model.fitObservations(Observations, Start, Fields, Measure, (Done, Total) => {
            const Now = performance.now();
            if (Now - Last >= 40 || Done === Total) {
                Last = Now;
                Scope.postMessage({ Progress: [Done, Total] });
            }
        });
        Scope.postMessage({ Result });
    });
};

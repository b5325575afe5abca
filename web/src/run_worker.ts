// SPDX-License-Identifier: GPL-3.0-or-later
// Computes runs off the page's thread, with an instance of the model of its own: the page stays
// responsive while a long run is computed, and the run's samples are the model's, bit for bit.
import createZorvaneModel from 'zorvane-model';

interface TWorkerScope {
    onmessage: ((Event: MessageEvent) => void) | null;
    postMessage(Message: unknown, Transfer: Transferable[]): void;
}
const Scope = self as unknown as TWorkerScope;
const Ready = createZorvaneModel();

// A run, or the text of a run's CSV export (too long to be written on the page's thread in 50 ms).
Scope.onmessage = (Event: MessageEvent) => {
    void Ready.then((Model) => {
        const { Id, Parameters, Csv } = Event.data;
        if (Csv) {
            const Text = (Model as unknown as { runCsvWith(...Args: unknown[]): string }).runCsvWith(Csv.Parameters,
                Csv.Kept, Csv.From, Csv.To);
            // As a file already: the text's encoding alone would hold the page's thread too long.
            Scope.postMessage({ Id, Text: new Blob([Text], { type: 'text/csv' }) }, []);
            return;
        }
        const Run = Model.computeRun(Parameters);
        Scope.postMessage({ Id, Run }, [Run.T.buffer, Run.N.buffer, Run.P.buffer, Run.Q.buffer]);
    });
};

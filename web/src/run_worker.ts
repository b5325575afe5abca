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

Scope.onmessage = (Event: MessageEvent) => {
    void Ready.then((Model) => {
        const { Id, Parameters } = Event.data;
        const Run = Model.computeRun(Parameters);
        Scope.postMessage({ Id, Run }, [Run.T.buffer, Run.N.buffer, Run.P.buffer, Run.Q.buffer]);
    });
};

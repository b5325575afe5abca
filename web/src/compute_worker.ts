// SPDX-License-Identifier: GPL-3.0-or-later
// One worker of the pool (src/worker_pool.ts): an instance of the model of its own, which computes
// one part of an analysis at a time and hands back its numbers.
import createZorvaneModel from 'zorvane-model';

interface TWorkerScope {
    onmessage: ((Event: MessageEvent) => void) | null;
    postMessage(Message: unknown, Transfer: Transferable[]): void;
}
const Scope = self as unknown as TWorkerScope;
const Ready = createZorvaneModel();
// Only the model's functions that compute a part of an analysis, or the texts of a large result.
const Parts = new Set(['sweepPart', 'chancePart', 'chanceResult', 'accuracy', 'phaseAccuracy',
    'sensitivityPart']);

// The arrays of a result, to be moved to the page rather than copied: the result or its members', two
// levels down.
function arraysOf(Result: unknown, Depth = 0): Float64Array[] {
    if (Result instanceof Float64Array) return [Result];
    if (Depth > 1 || Result === null || typeof Result !== 'object') return [];
    return Object.values(Result).flatMap((Member) => arraysOf(Member, Depth + 1));
}

// A part that cannot be computed (the model did not load, the part threw) is answered with the
// failure's message, so that the page ends the computation and says so instead of waiting for ever.
Scope.onmessage = (Event: MessageEvent) => {
    const { Id, Kind, Args } = Event.data as { Id: number; Kind: string; Args: unknown[] };
    Ready.then((Model) => {
        if (!Parts.has(Kind)) throw new Error(`no part ${Kind}`);
        // The model's texts in the page's language come as data (src/texts.ts, modelTranslations).
        const Translated = Args.map((Arg) => (Arg !== null && typeof Arg === 'object' && 'modelTexts' in Arg
            ? (English: string) => (Arg as { modelTexts: Record<string, string> }).modelTexts[English] ?? English : Arg));
        const Result = (Model as unknown as Record<string, (...A: unknown[]) => unknown>)[Kind](...Translated);
        Scope.postMessage({ Id, Result }, arraysOf(Result).map((Array) => Array.buffer));
    }).catch((Failure: unknown) => {
        Scope.postMessage({ Id, Failure: String((Failure as Error)?.message ?? Failure) }, []);
    });
};

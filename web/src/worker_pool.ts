// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of workers that computes the analyses off the page's thread: one Web Worker per core the
// browser reports, each with its own instance of the model, so nothing is shared between them and
// the page needs no SharedArrayBuffer (it works from file:// and any static server). An analysis is
// split into parts; each idle worker takes the next, and the results come back in the parts' order.
import ComputeWorker from './compute_worker.ts?worker&inline';

export interface TPart { Kind: string; Args: unknown[] }
export class TCancelled extends Error {}

interface TSlot { Worker: Worker }

let Size = Math.max(1, navigator.hardwareConcurrency || 1);
let Slots: (TSlot | undefined)[] = [];
// One computation at a time: the next starts when the one before has ended or been cancelled.
let Previous: Promise<unknown> = Promise.resolve();
let NextId = 0;

// For the tests and the benchmark: the number of workers (the ones beyond it are ended).
export function setPoolSize(Workers: number): void {
    Size = Math.max(1, Math.floor(Workers));
    for (const Slot of Slots.splice(Size)) Slot?.Worker.terminate();
}

export function poolSize(): number {
    return Size;
}

// What a worker that cannot go on reports, and the computation it was busy with if any: a worker
// that fails to load its model fails the first computation that gives it a part, not none.
interface TFailing { Failure: string | null; Fail: ((Message: string) => void) | null }
const Failing = new WeakMap<TSlot, TFailing>();

function slot(i: number): TSlot {
    let Slot = Slots[i];
    if (!Slot) {
        const Created: TSlot = { Worker: new ComputeWorker() };
        const State: TFailing = { Failure: null, Fail: null };
        Failing.set(Created, State);
        const fail = (Message: string) => {
            State.Failure ??= Message;
            State.Fail?.(State.Failure);
        };
        Created.Worker.addEventListener('error', (Event: ErrorEvent) => fail(Event.message || 'a worker failed'));
        Created.Worker.addEventListener('messageerror', () => fail('a worker\'s message could not be read'));
        Slot = Created;
        Slots[i] = Slot;
    }
    return Slot;
}

// A worker that has failed is ended and replaced when next needed.
function drop(Slot: TSlot): void {
    Slot.Worker.terminate();
    const At = Slots.indexOf(Slot);
    if (At >= 0) Slots[At] = undefined;
}

// Starts the workers and their models before the first analysis needs them.
export function warmUpPool(): void {
    for (let i = 0; i < Size; ++i) slot(i);
}

export interface TComputation { cancel(): void; done: Promise<unknown[]> }

// Computes the parts on the pool. Progress is called with the parts done and their number; cancel()
// ends the workers busy with this computation at once (a part in WebAssembly cannot be interrupted
// otherwise) and rejects done with TCancelled; new workers take their places when next needed. A
// worker that fails (its model does not load, a part throws) rejects done with its message, never
// with TCancelled, so that a failure is not shown as a cancel.
export function compute(Parts: TPart[], Progress: (Done: number, Total: number) => void): TComputation {
    const Results: unknown[] = new Array(Parts.length);
    let Next = 0;
    let Done = 0;
    let Ended = false;
    const Mine = new Set<TSlot>();
    let Cancel = () => {};
    const Finished = new Promise<unknown[]>((Resolve, Reject) => {
        const end = () => {
            Ended = true;
            for (const Slot of Mine) {
                Slot.Worker.onmessage = null;
                Failing.get(Slot)!.Fail = null;
            }
        };
        const stop = (Reason: Error) => {
            if (Ended) return;
            end();
            for (const Slot of Mine) drop(Slot);
            Reject(Reason);
        };
        Cancel = () => stop(new TCancelled());
        const failed = (Slot: TSlot, Message: string) => {
            Mine.add(Slot);
            stop(new Error(Message));
        };
        const give = (Slot: TSlot) => {
            if (Ended) return;
            if (Next >= Parts.length) {
                Mine.delete(Slot);
                return;
            }
            const Index = Next++;
            const Id = ++NextId;
            Mine.add(Slot);
            const State = Failing.get(Slot)!;
            State.Fail = (Message) => failed(Slot, Message);
            if (State.Failure !== null) {
                failed(Slot, State.Failure);
                return;
            }
            Slot.Worker.onmessage = (Event: MessageEvent) => {
                if (Event.data.Id !== Id) return;
                if (Event.data.Failure !== undefined) {
                    failed(Slot, String(Event.data.Failure));
                    return;
                }
                Results[Index] = Event.data.Result;
                ++Done;
                Progress(Done, Parts.length);
                if (Done === Parts.length) {
                    Mine.delete(Slot);
                    end();
                    Resolve(Results);
                    return;
                }
                give(Slot);
            };
            // The part's arrays move to the worker rather than being copied.
            const Arrays = Parts[Index].Args.filter((Arg): Arg is Float64Array => Arg instanceof Float64Array);
            Slot.Worker.postMessage({ Id, Kind: Parts[Index].Kind, Args: Parts[Index].Args }, Arrays.map((Array) => Array.buffer));
        };
        void Previous.then(() => {
            if (Ended) return;
            if (Parts.length === 0) {
                end();
                Resolve(Results);
                return;
            }
            for (let i = 0; i < Size; ++i) give(slot(i));
        });
    });
    Previous = Finished.catch(() => undefined);
    return { cancel: () => Cancel(), done: Finished };
}

// Values split into parts for the pool: several per worker, so that the workers stay busy to the end
// and the progress moves, but each a whole number of Batch values (but the last), the runs the engine
// advances side by side, so that none goes in a batch of empty lanes.
export function partsOf(Values: Float64Array, Batch: number, PerWorker = 4): Float64Array[] {
    const Batches = Math.ceil(Values.length / Batch);
    const Count = Math.min(Batches, Size * PerWorker);
    const Parts: Float64Array[] = [];
    for (let i = 0; i < Count; ++i) {
        const From = Math.floor((i * Batches) / Count) * Batch;
        const To = Math.min(Values.length, Math.floor(((i + 1) * Batches) / Count) * Batch);
        Parts.push(Values.slice(From, To));
    }
    return Parts;
}

// The parts' results one after the other.
export function joined(Results: unknown[]): Float64Array {
    const Arrays = Results as Float64Array[];
    const All = new Float64Array(Arrays.reduce((Sum, One) => Sum + One.length, 0));
    let At = 0;
    for (const One of Arrays) {
        All.set(One, At);
        At += One.length;
    }
    return All;
}

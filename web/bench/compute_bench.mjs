// SPDX-License-Identifier: GPL-3.0-or-later
// The analyses' figures in the page beside the desktop build's, printed, never asserted: a sweep of
// 101 values over 100 years and 1000 chance runs of sample 7 over 50 years, on one worker and on
// all, and the scaling from one to all beside the desktop engine's from one thread to all.
//   node bench/compute_bench.mjs NATIVE_ONE NATIVE_ALL   (web_compute_dump --time, 1 and 0 threads)
import { readFileSync } from 'node:fs';
import { launch, openPage } from '../tests/e2e/browser.mjs';

const figures = (File) => Object.fromEntries(readFileSync(File, 'utf8').trim().split('\n').map((Line) => {
    const [Name, Value] = Line.split(' ');
    return [Name, Number(Value)];
}));
const [NativeOne, NativeAll] = [figures(process.argv[2]), figures(process.argv[3])];
const Browser = await launch();
const Page = await openPage(Browser);
const Cores = await Page.evaluate(() => navigator.hardwareConcurrency);

// The page's views split their work so: four parts per worker at most.
const page = (Workers) => Page.evaluate(async (n) => {
    const { model, computeParts, setPoolSize } = window.zorvane;
    setPoolSize(n);
    const Loaded = model.loadSample(window.zorvane.sampleFile(), '', 7, '.', (Text) => Text);
    const Parameters = model.checkInputs(Loaded.texts, '.', (Text) => Text).parameters;
    const Long = { ...Parameters, Years: 100 };
    const Values = model.readSweep(Long, 6, '0.2', '2', '101', false, '.', (Text) => Text).values;
    // Parts of whole batches of the engine, as the sweep view makes them (src/worker_pool.ts).
    const Batch = model.ensembleRunsPerBatch();
    const Batches = Math.ceil(101 / Batch);
    const Parts = Math.min(Batches, n * 4);
    const Sweep = Array.from({ length: Parts }, (_V, i) => ({ Kind: 'sweepPart', Args: [Long, 6,
        Values.slice(Math.floor((i * Batches) / Parts) * Batch, Math.min(101, Math.floor(((i + 1) * Batches) / Parts) * Batch))] }));
    const Shares = n * 4;
    const Chance = Array.from({ length: Shares }, (_V, i) => {
        const First = Math.floor((i * 1000) / Shares);
        return { Kind: 'chancePart', Args: [Parameters, '1', First, Math.floor(((i + 1) * 1000) / Shares) - First] };
    });
    const best = async (Make) => {
        let Best = Infinity;
        for (let Round = 0; Round < 3; ++Round) {
            const Work = Make();
            const Start = performance.now();
            await computeParts(Work);
            Best = Math.min(Best, performance.now() - Start);
        }
        return Best;
    };
    // Every worker's model started and its code optimized before the figures.
    await computeParts(Array.from({ length: n }, () => ({ Kind: 'sweepPart', Args: [Parameters, 6, new Float64Array([0.6])] })));
    const Sweeps = () => Sweep.map((Part) => ({ ...Part, Args: [Part.Args[0], Part.Args[1], Part.Args[2].slice()] }));
    return { sweep: await best(Sweeps), chance: await best(() => Chance) };
}, Workers);
const One = await page(1);
const All = await page(Cores);
await Browser.close();

const row = (Name, P, D) => `${Name.padEnd(44)} ${P.toFixed(0).padStart(8)} ms ${D.toFixed(0).padStart(8)} ms   ${(P / D).toFixed(2)}`;
console.log(`${'on this machine (' + Cores + ' cores)'.padEnd(44)}     page  desktop   page/desktop`);
for (const [Name, Key] of [['sweep, 101 values over 100 years', 'sweep'], ['1000 chance runs of sample 7, 50 years', 'chance']]) {
    console.log(row(`${Name}, 1 worker/thread`, One[Key], NativeOne[Key]));
    console.log(row(`${Name}, ${Cores} workers/threads`, All[Key], NativeAll[Key]));
    console.log(`${'  scaling from 1 to all'.padEnd(44)} ${(One[Key] / All[Key]).toFixed(2).padStart(9)}x ${(NativeOne[Key] / NativeAll[Key]).toFixed(2).padStart(9)}x`);
}

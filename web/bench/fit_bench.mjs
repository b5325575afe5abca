// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of the pelts in the page beside the desktop build's, printed, never asserted: the page's
// fit in its worker (one thread, every run one at a time, the worker's start included) against the desktop's on every core with
// the engine's lanes and on one thread as the page fits.
//   node bench/fit_bench.mjs FIT_TIMES   (the output of web_fit_dump --time)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, openPage, ProjectDir } from '../tests/e2e/browser.mjs';

const Native = Object.fromEntries(readFileSync(process.argv[2], 'utf8').trim().split('\n').map((Line) => {
    const [Name, Value] = Line.split(' ');
    return [Name, Number(Value)];
}));
const Browser = await launch();
const Page = await openPage(Browser);
const Pelts = readFileSync(join(ProjectDir, 'data/hare_lynx.csv'), 'utf8');
// The fit as the view computes it, in a worker of its own: from the request to the result.
const Took = await Page.evaluate(async (Csv) => {
    const { model, fit } = window.zorvane;
    const Start = model.checkInputs(['Hare', 'Lynx', 'wolf', '30', '4', '0', '0.5', '0.02', '0.9', '0.03', '0', '0', '0', '20'],
        '.', (Text) => Text).parameters;
    const Observations = model.readObservations(Csv, [Start.Name1, Start.Name2, Start.Name3], null).observations;
    const Fields = model.defaultFitChoice(Observations);
    let Best = Infinity;
    for (let Round = 0; Round < 2; ++Round) {
        const Began = performance.now();
        await fit(Observations, Start, Fields, 'LogCounts');
        Best = Math.min(Best, performance.now() - Began);
    }
    return Best;
}, Pelts);
await Browser.close();
const ms = (Value) => Value.toFixed(0).padStart(7) + ' ms';
console.log('The fit of the pelts (misfit of logarithms), page beside desktop');
console.log(`  page, one thread      ${ms(Took)}`);
console.log(`  desktop, one thread   ${ms(Native.fit_one_thread)}   ratio ${(Took / Native.fit_one_thread).toFixed(2)}`);
console.log(`  desktop, every core   ${ms(Native.fit)}   ratio ${(Took / Native.fit).toFixed(2)}`);

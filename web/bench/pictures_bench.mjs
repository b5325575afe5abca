// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the page's pictures beside the desktop build's, printed, never asserted: the
// phase plane's readout, the table and the run's CSV of a 1000-year run of sample 7 computed by the
// model in the page and in the desktop build, and how long the page takes to show the phase plane
// and the table of that run.
//   node bench/pictures_bench.mjs NATIVE_TIMES   (the output of web_pictures_dump --time)
import { readFileSync } from 'node:fs';
import { launch, openPage } from '../tests/e2e/browser.mjs';

const Native = Object.fromEntries(readFileSync(process.argv[2], 'utf8').trim().split('\n').map((Line) => {
    const [Name, Value] = Line.split(' ');
    return [Name, Number(Value)];
}));
const Browser = await launch();
const Page = await openPage(Browser);
const Model = await Page.evaluate(() => {
    const { model } = window.zorvane;
    const Loaded = model.loadSample(window.zorvane.sampleFile(), '', 7, '.', (Text) => Text);
    const Parameters = { ...model.checkInputs(Loaded.texts, '.', (Text) => Text).parameters, Years: 1000 };
    const Run = model.computeRun(Parameters);
    const best = (Work) => {
        let Best = Infinity;
        for (let Round = 0; Round < 3; ++Round) {
            const Start = performance.now();
            Work();
            Best = Math.min(Best, performance.now() - Start);
        }
        return Best;
    };
    return {
        readout: best(() => model.phaseReading(Parameters, Run, '.', (Text) => Text)),
        table: best(() => model.runTable(Parameters, Run, '.', (Text) => Text)),
        csv: best(() => model.runCsv(Parameters, Run, null, null)),
    };
});
// The views of a 1000-year run as a user opens them: from the click to the picture or table shown.
await Page.fill('#edEndTime', '1000');
await Page.click('#btGraph');
await Page.locator('#graph:not([hidden])').waitFor();
const shown = async (Button, Section) => {
    const Times = [];
    for (let Round = 0; Round < 3; ++Round) {
        await Page.evaluate((Id) => { document.getElementById(Id).hidden = true; }, Section);
        const Start = await Page.evaluate(() => performance.now());
        await Page.click(Button);
        await Page.locator(`#${Section}:not([hidden])`).waitFor();
        Times.push(await Page.evaluate(() => new Promise((Resolve) => requestAnimationFrame(() => Resolve(performance.now())))) - Start);
    }
    return Math.min(...Times);
};
const Phase = await shown('#graphPhase', 'phase');
const Table = await shown('#graphTable', 'runTable');
await Browser.close();

const ms = (Value) => Value.toFixed(1).padStart(8) + ' ms';
const row = (Name, Key) => console.log(`  ${Name.padEnd(34)} page ${ms(Model[Key])}   desktop ${ms(Native[Key])}   ratio ${(Model[Key] / Native[Key]).toFixed(2)}`);
console.log('The pictures of a 1000-year run of sample 7 (240 000 samples), the model in the page beside the desktop build');
row('the phase plane\'s readout', 'readout');
row('the table of the run', 'table');
row('the run\'s CSV export', 'csv');
console.log(`  the page from the click to the phase plane shown: ${Phase.toFixed(0)} ms, to the table shown: ${Table.toFixed(0)} ms`);

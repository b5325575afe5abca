// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures beside the desktop build's, printed, never asserted: the runs of
// sample 7 and of 1000 years, the time from opening the file to the first input it takes, the
// frames the habitat drops at 0.1 s a year with the sample of the most pictures, and what takes
// the file's room.
//   node bench/page_bench.mjs NATIVE_TIMES   (the output of web_native_dump --time)
import { readFileSync, statSync } from 'node:fs';
import { launch, openPage, PagePath, PageUrl, ProjectDir } from '../tests/e2e/browser.mjs';
import { pageData } from '../tools/page_data.mjs';

const Native = Object.fromEntries(readFileSync(process.argv[2], 'utf8').trim().split('\n').map((Line) => {
    const [Name, Value] = Line.split(' ');
    return [Name, Number(Value)];
}));
const Browser = await launch();

// Opening from file://, five times in fresh pages.
const Opening = [];
for (let i = 0; i < 5; ++i) {
    const Context = await Browser.newContext();
    const Page = await Context.newPage();
    const Start = Date.now();
    await Page.goto(PageUrl);
    await Page.waitForSelector('body[data-ready="true"]');
    const Wall = Date.now() - Start;
    Opening.push([Wall, Number(await Page.getAttribute('body', 'data-ready-at'))]);
    await Context.close();
}

const Page = await openPage(Browser);
const Runs = await Page.evaluate(() => {
    const { model } = window.zorvane;
    const SampleFile = window.zorvane.sampleFile();
    const Loaded = model.loadSample(SampleFile, '', 7, '.', (Text) => Text);
    const Parameters = model.checkInputs(Loaded.texts, '.', (Text) => Text).parameters;
    const best = (P) => {
        let Best = Infinity;
        for (let Round = 0; Round < 3; ++Round) {
            const Start = performance.now();
            model.computeRun(P);
            Best = Math.min(Best, performance.now() - Start);
        }
        return Best;
    };
    // The first run goes partly in Chromium's quick baseline code, before the optimized code of the
    // WebAssembly is ready; it is given apart.
    const First = performance.now();
    model.computeRun(Parameters);
    const Figures = { first: performance.now() - First };
    Figures.sample7 = best(Parameters);
    Figures.years1000 = best({ ...Parameters, Years: 1000 });
    // The sample whose run shows the most pictures.
    let Largest = { number: 0, pictures: -1 };
    for (let n = 1; n <= 10; ++n) {
        const Check = model.checkInputs(model.loadSample(SampleFile, '', n, '.', (Text) => Text).texts, '.', (Text) => Text);
        const Run = new model.HabitatRun();
        if (Run.prepare(Check.parameters) !== '') continue;
        const Pictures = Run.pictureCounts().reduce((A, B) => A + B, 0);
        if (Pictures > Largest.pictures) Largest = { number: n, pictures: Pictures };
        Run.delete();
    }
    Figures.largest = Largest;
    return Figures;
});

// The habitat at 0.1 s a simulated year with the largest sample, to its end or for ten seconds.
await Page.click('#mSettings');
await Page.click('#mSettingsNoWarnings');
await Page.click('#mFile');
await Page.click('#mFileSample');
await Page.check('#rbSample' + Runs.largest.number);
await Page.click('#sampleSelect');
await Page.waitForFunction(() => !document.body.dataset.busy);
await Page.click('#mSettings');
await Page.click('#mSettingsTime');
await Page.fill('#inputBoxText', '0.1');
await Page.click('#inputBoxOk');
await Page.evaluate(() => {
    window.frames_ = [];
    window.longTasks = [];
    new PerformanceObserver((List) => window.longTasks.push(...List.getEntries().map((E) => E.duration)))
        .observe({ type: 'longtask', buffered: false });
    // Frames from the run's first year on; Start's own frame (the run computed, the pictures made)
    // is measured apart.
    const frame = (Time) => {
        if (document.querySelector('#edSimN').textContent !== '') window.frames_.push(Time);
        else window.startFrame = Time;
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    document.querySelector('#btStart').addEventListener('click', () => { window.clicked = performance.now(); }, { capture: true });
});
await Page.click('#btStart');
const Began = Date.now();
await Page.waitForFunction(() => document.body.dataset.run === 'Ended', null, { timeout: 10000 }).catch(() => {});
const Watched = (Date.now() - Began) / 1000;
const Animation = await Page.evaluate(() => {
    const Times = window.frames_;
    const Gaps = Times.slice(1).map((Time, i) => Time - Times[i]);
    const Sorted = [...Gaps].sort((A, B) => A - B);
    const Frame = Sorted[Math.floor(Sorted.length / 2)];
    const Dropped = Gaps.reduce((Sum, Gap) => Sum + Math.max(0, Math.round(Gap / Frame) - 1), 0);
    return { frames: Times.length, frame: Frame, dropped: Dropped, longest: Sorted.at(-1), longTasks: window.longTasks.length,
        start: Times[0] - window.clicked,
        year: document.querySelector('#edSimT').textContent };
});

// Start of a 1000-year run: the run is computed in the worker, the page's thread stays free.
const Long = await openPage(Browser);
await Long.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((List) => window.longTasks.push(...List.getEntries().map((E) => E.duration)))
        .observe({ type: 'longtask', buffered: false });
});
await Long.fill('#edEndTime', '1000');
const LongStart = Date.now();
await Long.click('#btStart');
await Long.waitForFunction(() => document.querySelector('#edSimN').textContent !== '', null, { timeout: 60000 });
const LongRun = { took: Date.now() - LongStart, tasks: await Long.evaluate(() => window.longTasks) };
await Browser.close();

// What takes the file's room.
const Html = readFileSync(PagePath, 'utf8');
const Wasm = [...Html.matchAll(/data:application\/octet-stream;base64,[A-Za-z0-9+/=]+/g)].reduce((Sum, M) => Sum + M[0].length, 0);
const Data = pageData(ProjectDir);
const Json = (Value) => JSON.stringify(Value).length;
const Parts = {
    'WebAssembly (base64, page and worker)': Wasm,
    'animal pictures (SVG)': Json(Data.pictures),
    'translations (.ts)': Json(Data.translations),
    'samples and help texts (data/)': Json(Data.data),
    'window designs (.ui)': Json(Data.designs),
};
const Known = Object.values(Parts).reduce((A, B) => A + B, 0);
const Size = statSync(PagePath).size;

const ms = (Value) => Value.toFixed(1).padStart(8) + ' ms';
console.log('Zorvane in the browser (Chromium) beside the desktop build');
console.log(`  sample 7 (50 years)    page ${ms(Runs.sample7)}   desktop ${ms(Native.sample7)}   ratio ${(Runs.sample7 / Native.sample7).toFixed(2)}`);
console.log(`  the page's first run of sample 7, before the optimized code: ${Runs.first.toFixed(1)} ms`);
console.log(`  1000 years of sample 7 page ${ms(Runs.years1000)}   desktop ${ms(Native.years1000)}   ratio ${(Runs.years1000 / Native.years1000).toFixed(2)}`);
const Best = Opening.reduce((A, B) => (A[0] < B[0] ? A : B));
console.log(`  opening zorvane.html from file:// to the first input it takes: ${Opening.map(([Wall]) => Wall + ' ms').join(', ')}`
    + ` (best ${Best[0]} ms; in the page ${Best[1]} ms after navigation began)`);
console.log(`  habitat at 0.1 s a year, sample ${Runs.largest.number} (${Runs.largest.pictures} pictures), ${Watched.toFixed(1)} s: ${Animation.frames} frames`
    + ` of ${Animation.frame.toFixed(1)} ms, ${Animation.dropped} dropped, longest gap ${Animation.longest.toFixed(1)} ms`
    + ` (Start to the first year's frame ${Animation.start.toFixed(1)} ms),`
    + ` ${Animation.longTasks} long tasks, year ${Animation.year} reached`);
console.log(`  Start of a 1000-year run to its first year: ${LongRun.took} ms; the page's thread meanwhile: `
    + `${LongRun.tasks.length} tasks over 50 ms${LongRun.tasks.length ? ', the longest ' + Math.max(...LongRun.tasks).toFixed(0) + ' ms' : ''}`);
console.log(`  file size: ${(Size / 1024).toFixed(0)} KiB`);
for (const [Name, Bytes] of Object.entries(Parts)) console.log(`    ${Name.padEnd(32)} ${(Bytes / 1024).toFixed(0).padStart(6)} KiB`);
console.log(`    ${'scripts, styles and page'.padEnd(32)} ${((Size - Known) / 1024).toFixed(0).padStart(6)} KiB`);

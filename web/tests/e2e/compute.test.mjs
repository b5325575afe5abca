// SPDX-License-Identifier: GPL-3.0-or-later
// The analyses computed by the page's pool of workers: the same numbers as the desktop build's, on
// any number of workers, with the page's thread free meanwhile; Cancel and a refused range.
//   ZRV_COMPUTE_TOOL: the desktop build's web_compute_dump.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { availableParallelism, tmpdir } from 'node:os';
import { launch, openPage, ProjectDir } from './browser.mjs';

const SampleFile = resolve(ProjectDir, 'data/samples.ini');
const Cores = availableParallelism();
const Fields = ['edName1', 'edName2', 'edName3', 'edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF',
    'edG', 'edEndTime'];
let Browser;

before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function loadSample(Page, Number) {
    const Texts = await Page.evaluate((n) => window.zorvane.model.loadSample(window.zorvane.sampleFile(), '', n, '.',
        (Text) => Text).texts, Number);
    for (let i = 0; i < Fields.length; ++i) await Page.fill('#' + Fields[i], Texts[i]);
}

async function openSweep(Page) {
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisSweep');
    await Page.waitForSelector('#sweep[open]');
}

async function fillSweep(Page, { input, from, to, count, logarithmic }) {
    await Page.selectOption('#swInput', { label: input });
    await Page.fill('#swFrom', from);
    await Page.fill('#swTo', to);
    await Page.fill('#swCount', count);
    await Page.setChecked('#swLogarithmic', logarithmic);
}

// The CSV the page's sweep saves, once Run has computed it.
async function sweptCsv(Page) {
    await Page.click('#swRun');
    await Page.waitForSelector('#swCsv:not([disabled])');
    const [Download] = await Promise.all([Page.waitForEvent('download'), Page.click('#swCsv')]);
    return readFileSync(await Download.path(), 'utf8');
}

const Sweeps = [
    { input: 'a', from: '0.2', to: '2', count: '101', logarithmic: false, workers: 1 },
    { input: 'a', from: '0.2', to: '2', count: '101', logarithmic: false, workers: 3 },
    { input: 'b', from: '0.001', to: '0.1', count: '41', logarithmic: true, workers: 4 },
    { input: 'N0', from: '10', to: '400', count: '7', logarithmic: false, workers: 16 },
];
for (const Sweep of Sweeps) {
    const Workers = Sweep.workers;
    test(`a sweep of sample 7's ${Sweep.input} (${Sweep.count} ${Sweep.logarithmic ? 'logarithmic' : 'linear'} values) on ${Sweep.workers} workers gives the desktop's CSV bit for bit, the page's thread never blocked 50 ms where the workers have cores of their own`, async () => {
        const Page = await openPage(Browser);
        await Page.evaluate((n) => window.zorvane.setPoolSize(n), Sweep.workers);
        await loadSample(Page, 7);
        await openSweep(Page);
        await fillSweep(Page, Sweep);
        await Page.evaluate(() => {
            window.longTasks = [];
            new PerformanceObserver((List) => window.longTasks.push(...List.getEntries().map((E) => E.duration)))
                .observe({ type: 'longtask' });
        });
        const Csv = await sweptCsv(Page);
        const Native = execFileSync(process.env.ZRV_COMPUTE_TOOL, ['--sweep', SampleFile, '7', Sweep.input, Sweep.from,
            Sweep.to, Sweep.count, Sweep.logarithmic ? 'logarithmic' : 'linear'], { encoding: 'utf8' });
        assert.equal(Csv, Native);
        assert.match(await Page.textContent('#swStatus'), new RegExp(`${Sweep.count}.*\\b${Sweep.input}\\b`));
        // With more workers than the machine has cores, the system may stop the page's thread in the
        // middle of a short task and the task then lasts longer by the wait: there the page's own
        // work is not what is measured.
        if (Workers < Cores) assert.deepEqual(await Page.evaluate(() => window.longTasks), []);
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

test('Cancel ends a long sweep at once, says so, and the next sweep is computed whole', async () => {
    const Page = await openPage(Browser);
    await loadSample(Page, 7);
    await Page.fill('#edEndTime', '1000');
    await openSweep(Page);
    await fillSweep(Page, { input: 'c', from: '0.1', to: '1', count: '1000', logarithmic: false });
    await Page.click('#swRun');
    await Page.waitForSelector('#swCancel:not([disabled])');
    assert.match(await Page.textContent('#swStatus'), /1000/);
    await Page.click('#swCancel');
    await Page.waitForFunction(() => document.querySelector('#swStatus').textContent === 'Cancelled.');
    assert.equal(await Page.isDisabled('#swCsv'), true);
    await Page.fill('#edEndTime', '50');
    await fillSweep(Page, { input: 'c', from: '0.1', to: '1', count: '11', logarithmic: false });
    const Csv = await sweptCsv(Page);
    assert.equal(Csv, execFileSync(process.env.ZRV_COMPUTE_TOOL, ['--sweep', SampleFile, '7', 'c', '0.1', '1', '11',
        'linear'], { encoding: 'utf8' }));
    await Page.click('#swClose');
    assert.equal(await Page.isVisible('#sweep'), false);
    await Page.context().close();
});

test('the sensitivity of sample 7 gives the desktop\'s bars of the tornado chart bit for bit and its status line, drawn a bar per rate; a percent the model refuses is refused', async () => {
    const Page = await openPage(Browser);
    await loadSample(Page, 7);
    await openSweep(Page);
    await Page.fill('#swPercent', '0');
    await Page.click('#swSensitivity');
    await Page.waitForSelector('#message[open]');
    assert.equal(await Page.textContent('#messageCaption'), 'Invalid sweep');
    await Page.click('#messageOk');
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'swPercent');
    await Page.fill('#swPercent', '10');
    await Page.click('#swSensitivity');
    const Lines = native('--sensitivity', SampleFile, '7', '10').trim().split('\n');
    const Status = Lines.pop();
    await Page.waitForFunction((Expected) => document.querySelector('#swStatus').textContent === Expected, Status);
    const Shown = await Page.evaluate(() => window.zorvane.sensitivity());
    const Page_ = [];
    Shown.species.forEach((Species, k) => {
        if (!Species.present) return;
        Page_.push(`species ${k} ${Species.baseMean}`);
        for (const Bar of Species.bars) Page_.push(`${Bar.rate} ${Bar.lowered} ${Bar.raised} ${Bar.top} ${Bar.loweredX} ${Bar.raisedX}`);
    });
    assert.deepEqual(Page_, Lines.map((Line) => Line.split(' ').map((Word, i) => (i === 0 ? Word : String(Number(Word)))).join(' ')));
    // Two bars (lowered, raised) per rate and species, each from the panel's zero line to its column
    // on the desktop picture's layout.
    const Drawn = await Page.$$eval('#imSweep:not([hidden]) rect.tornado-bar', (All) => All.map((Rect) =>
        [Rect.dataset.rate, Number(Rect.getAttribute('x')), Number(Rect.getAttribute('width')), Number(Rect.getAttribute('y'))]));
    const Expected = [];
    Shown.species.forEach((Species) => {
        if (!Species.present) return;
        for (const Bar of Species.bars) {
            for (const [X, Offset] of [[Bar.loweredX, 0], [Bar.raisedX, Shown.barHeight + 2]]) {
                Expected.push([Bar.rate, Math.min(X, Species.zero), Math.max(X, Species.zero) + 1 - Math.min(X, Species.zero), Bar.top + Offset]);
            }
        }
    });
    assert.equal(Drawn.length, 2 * (Lines.length - 3));
    assert.deepEqual(Drawn, Expected);
    assert.equal(await Page.isDisabled('#swCsv'), true);
    assert.deepEqual(await violations(Page), []);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('a range the model refuses is refused with its message, and the box at fault takes the focus', async () => {
    const Page = await openPage(Browser);
    await openSweep(Page);
    await fillSweep(Page, { input: 'a', from: '0.5', to: '0.5x', count: '11', logarithmic: false });
    await Page.click('#swRun');
    await Page.waitForSelector('#message[open]');
    assert.equal(await Page.textContent('#messageCaption'), 'Invalid sweep');
    const Expected = await Page.evaluate(() => window.zorvane.model.readSweep(
        window.zorvane.model.checkInputs(['', '', '', '100', '10', '0', '1', '0.01', '0.5', '0.005', '0', '0', '0', '50'],
            '.', (Text) => Text).parameters, 6, '0.5', '0.5x', '11', false, '.', (Text) => Text).fault);
    assert.equal(Expected.box, 'To');
    assert.equal(await Page.textContent('#messageText'), Expected.message);
    await Page.click('#messageOk');
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'swTo');
    await Page.context().close();
});

async function violations(Page) {
    return (await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze())
        .violations.map((Violation) => `${Violation.id}: ${Violation.nodes.map((Node) => Node.target.join(' ')).join(', ')}`);
}

test('axe-core finds no WCAG 2.1 AA violation in the sweep, open and computed', async () => {
    const Page = await openPage(Browser);
    await openSweep(Page);
    assert.deepEqual(await violations(Page), []);
    await fillSweep(Page, { input: 'a', from: '0.5', to: '1', count: '5', logarithmic: false });
    await Page.click('#swRun');
    await Page.waitForSelector('#swCsv:not([disabled])');
    assert.deepEqual(await violations(Page), []);
    await Page.context().close();
});

async function openChance(Page) {
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisChance');
    await Page.waitForSelector('#chance[open]');
}

function native(...Arguments) {
    return execFileSync(process.env.ZRV_COMPUTE_TOOL, Arguments, { encoding: 'utf8' });
}

// 2^40 + 1: a seed whose upper 32 bits are not all zero.
for (const [Seed, Workers] of [['1', 1], ['1', 5], ['1099511627777', 3], ['1099511627777', 16]]) {
    test(`200 chance runs of sample 7 from seed ${Seed} on ${Workers} workers are the desktop's bit for bit: every run's counts, events and times of dying out`, async () => {
        const Page = await openPage(Browser);
        await Page.evaluate((n) => window.zorvane.setPoolSize(n), Workers);
        await loadSample(Page, 7);
        await openChance(Page);
        await Page.fill('#chRuns', '200');
        await Page.fill('#chSeed', Seed);
        await Page.evaluate(() => {
            window.longTasks = [];
            new PerformanceObserver((List) => window.longTasks.push(...List.getEntries().map((E) => E.duration)))
                .observe({ type: 'longtask' });
        });
        await Page.click('#chRun');
        await Page.waitForSelector('#chCsv:not([disabled])');
        const [Download] = await Promise.all([Page.waitForEvent('download'), Page.click('#chCsv')]);
        assert.equal(readFileSync(await Download.path(), 'utf8'), native('--chance', SampleFile, '7', Seed, '200'));
        assert.match(await Page.textContent('#chStatus'), new RegExp(`^200 chance runs of seed ${Seed} over 50 years`));
        assert.match(await Page.textContent('#chExtinction'), /died out/);
        // With more workers than the machine has cores, the system may stop the page's thread in the
        // middle of a short task and the task then lasts longer by the wait: there the page's own
        // work is not what is measured.
        if (Workers < Cores) assert.deepEqual(await Page.evaluate(() => window.longTasks), []);
        // The numbers the CSV rounds away: each run's events and moments of dying out, as the
        // workers computed them in shares of 13 runs (the part's layout: events, then per species
        // whether and when it died out, the picture's length, the yearly counts and the picture).
        const Ends = await Page.evaluate(async (Text) => {
            const { model, computeParts } = window.zorvane;
            const Parameters = model.checkInputs(model.loadSample(window.zorvane.sampleFile(), '', 7, '.', (T) => T).texts,
                '.', (T) => T).parameters;
            const Parts = [];
            for (let First = 0; First < 200; First += 13) {
                Parts.push({ Kind: 'chancePart', Args: [Parameters, Text, First, Math.min(13, 200 - First)] });
            }
            const Lines = [];
            for (const Part of await computeParts(Parts)) {
                for (let At = 0; At < Part.length;) {
                    const Line = [Part[At]];
                    for (let k = 0; k < 3; ++k) Line.push(Part[At + 1 + 2 * k] ? Part[At + 2 + 2 * k] : '-');
                    Lines.push(Line);
                    At += 8 + 51 * 3 + Part[At + 7] * 3;
                }
            }
            return Lines;
        }, Seed);
        const Native = native('--chance-ends', SampleFile, '7', Seed, '200').trim().split('\n')
            .map((Line) => Line.split(' ').map((Word) => (Word === '-' ? '-' : Number(Word))));
        assert.equal(Ends.length, 200);
        assert.deepEqual(Ends, Native);
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

test('the chance runs refuse a seed that is no whole number, with the desktop message, and cancel at once', async () => {
    const Page = await openPage(Browser);
    await openChance(Page);
    await Page.fill('#chSeed', '-3');
    await Page.click('#chRun');
    await Page.waitForSelector('#message[open]');
    assert.equal(await Page.textContent('#messageCaption'), 'Invalid chance runs');
    assert.equal(await Page.textContent('#messageText'), 'The seed must be a whole number from 0 to 18446744073709551615.');
    await Page.click('#messageOk');
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'chSeed');
    await Page.fill('#chSeed', '18446744073709551615');
    await loadSample(Page, 7);
    await Page.fill('#edEndTime', '1000');
    await Page.fill('#chRuns', '10000');
    const state = () => Page.evaluate(() => ({ cancel: !document.querySelector('#chCancel').disabled,
        status: document.querySelector('#chStatus').textContent }));
    await Page.click('#chRun');
    // Run starts the computation as its click is handled, before any worker has answered: Cancel is
    // enabled and the status says what is computed. (The runs take minutes, so nothing ends before
    // the test looks.)
    assert.deepEqual(await state(), { cancel: true, status: 'Computing 10000 chance runs...' });
    await Page.click('#chCancel');
    // Cancel ends it as its click is handled, waiting for no worker.
    assert.deepEqual(await state(), { cancel: false, status: 'Cancelled.' });
    assert.equal(await Page.isDisabled('#chCsv'), true);
    assert.deepEqual(await violations(Page), []);
    await Page.context().close();
});

test('a worker that fails ends the computation with its message, not as a cancel, and the pool computes on', async () => {
    const Page = await openPage(Browser);
    await Page.evaluate((n) => window.zorvane.setPoolSize(n), 2);
    const Failed = await Page.evaluate(() => window.zorvane.computeParts([{ Kind: 'noSuchPart', Args: [] },
        { Kind: 'noSuchPart', Args: [] }, { Kind: 'noSuchPart', Args: [] }]).then(() => 'computed',
        (Failure) => `${Failure.constructor.name}: ${Failure.message}`));
    assert.equal(Failed, 'Error: no part noSuchPart');
    // The failed workers are replaced: the next computation is whole.
    const Computed = await Page.evaluate(async () => {
        const { model, computeParts } = window.zorvane;
        const Parameters = model.checkInputs(model.loadSample(window.zorvane.sampleFile(), '', 7, '.', (T) => T).texts,
            '.', (T) => T).parameters;
        return (await computeParts([1, 2, 3].map((Step) => ({ Kind: 'accuracy', Args: [Parameters, Step] }))))
            .map((Result) => Result.stepsPerYear);
    });
    assert.deepEqual(Computed, [2400, 240, 24]);
    await Page.context().close();
});

test('the accurate solution of the ten samples and Euler\'s run at 240 steps a year, computed in the pool, are the desktop\'s bit for bit', async () => {
    const Page = await openPage(Browser);
    const Native = native('--accurate', SampleFile).trim().split('\n').map((Line) => Line.split(' ').slice(1));
    const Computed = await Page.evaluate(async () => {
        const { model, computeParts, runDigest } = window.zorvane;
        const Parts = [];
        for (let n = 1; n <= 10; ++n) {
            const Texts = model.loadSample(window.zorvane.sampleFile(), '', n, '.', (T) => T).texts;
            Parts.push({ Kind: 'accuracy', Args: [model.checkInputs(Texts, '.', (T) => T).parameters, 2] });
        }
        const digest = (Run) => runDigest([Run.T, Run.N, Run.P, Run.Q]);
        return (await computeParts(Parts)).map((Result) => [digest(Result.accurate), digest(Result.euler), Result.outcome]);
    });
    assert.deepEqual(Computed, Native);
    await Page.context().close();
});

test('the accuracy view computes on opening and on a new step, says what it shows, cancels, and axe-core finds no violation', async () => {
    const Page = await openPage(Browser);
    await loadSample(Page, 7);
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisAccuracy');
    await Page.waitForFunction(() => /^Euler's method at 240,000 steps a year beside the accurate solution, over 50 years\.$/
        .test(document.querySelector('#acStatus').textContent));
    assert.equal(await Page.getAttribute('#acProgress', 'value'), '1000');
    await Page.selectOption('#acStep', { index: 3 });
    await Page.waitForFunction(() => document.querySelector('#acStatus').textContent.startsWith("Euler's method at 24 steps a year"));
    assert.deepEqual(await violations(Page), []);
    await Page.fill('#edEndTime', '1000');
    await Page.selectOption('#acStep', { index: 0 });
    await Page.waitForSelector('#acCancel:not([disabled])');
    await Page.click('#acCancel');
    await Page.waitForFunction(() => document.querySelector('#acStatus').textContent === 'Cancelled.');
    await Page.click('#acClose');
    assert.equal(await Page.isVisible('#accuracy'), false);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

// Samples whose phase plane has a drift line, which the comparison follows as on the desktop.
for (const Sample of [7, 5]) {
    test(`the phase plane of sample ${Sample} says how far its run is from the accurate solution, computed in the pool, with the desktop's numbers bit for bit`, async () => {
        const Page = await openPage(Browser);
        await loadSample(Page, Sample);
        await Page.click('#btGraph');
        // A sample that leaves a species out is reduced with a warning first.
        await Page.waitForSelector('#graph:not([hidden]) #imGraph, #message[open]');
        if (await Page.isVisible('#message[open]')) await Page.click('#messageOk');
        await Page.waitForSelector('#graph:not([hidden]) #imGraph');
        // The phase plane says it compares as it opens: looked at in the click's own task, before any
        // worker can have answered.
        assert.equal(await Page.evaluate(() => {
            document.querySelector('#graphPhase').click();
            return document.querySelector('#stAccuracy')?.textContent;
        }), 'Comparing the run with an accurate solution...');
        await Page.waitForFunction(() => document.querySelector('#stAccuracy').dataset.percent !== undefined);
        const [Species, Percent, Time] = native('--phase-accuracy', SampleFile, String(Sample)).trim().split(' ');
        assert.deepEqual(await Page.evaluate(() => ({ ...document.querySelector('#stAccuracy').dataset })),
            { species: Species, percent: String(Number(Percent)), time: String(Number(Time)) });
        const Names = await Page.evaluate(() => ['edName1', 'edName2', 'edName3'].map((Id) => document.getElementById(Id).value));
        assert.match(await Page.textContent('#stAccuracy'), new RegExp(`^Beside an accurate solution the run differs by at most [0-9.e+-]+ % of a species' largest population \\(${Names[Species]}, at year ${Number(Time).toFixed(2)}\\)\\.$`));
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

async function openObservations(Page, File) {
    await Page.click('#mAnalysis');
    const [Chooser] = await Promise.all([Page.waitForEvent('filechooser'), Page.click('#mAnalysisOpenObservations')]);
    await Chooser.setFiles(File);
}

test('observations that cannot be read are refused with the reader\'s line and column; the hare and lynx pelts are drawn over the run', async () => {
    const Page = await openPage(Browser);
    const Bad = { name: 'bad.csv', mimeType: 'text/csv', buffer: Buffer.from('time,prey,predator\n0,10,3\n1,abc,4\n') };
    await openObservations(Page, Bad);
    await Page.waitForSelector('#message[open]');
    assert.equal(await Page.textContent('#messageCaption'), 'Observations');
    const BadFile = join(mkdtempSync(join(tmpdir(), 'zrv-observations-')), Bad.name);
    writeFileSync(BadFile, Bad.buffer);
    const Expected = native('--observations', BadFile, 'a', 'b', 'c').trim().replace(/^refused /, '');
    assert.match(Expected, /Line 3, column 2/);
    assert.equal(await Page.textContent('#messageText'), `bad.csv: ${Expected}`);
    await Page.click('#messageOk');

    const HareLynx = resolve(ProjectDir, 'data/hare_lynx.csv');
    await Page.click('#btGraph');
    await Page.waitForSelector('#graph:not([hidden]) #imGraph');
    assert.equal(await Page.locator('#imGraph rect.observation').count(), 0);
    await openObservations(Page, HareLynx);
    await Page.waitForFunction(() => document.querySelectorAll('#imGraph rect.observation').length > 0);
    const Counts = Number(native('--observations', HareLynx, '', '', '').trim().replace(/^counts /, ''));
    // The pelts of 1900 to 1920 lie within the run's 50 years: every count has its marker, in the
    // colours of the two species.
    assert.equal(await Page.locator('#imGraph rect.observation').count(), Counts);
    assert.deepEqual(await Page.evaluate(() => [...new Set([...document.querySelectorAll('#imGraph rect.observation')]
        .map((Marker) => Marker.getAttribute('data-species')))].sort()), ['0', '1']);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('the analysis views speak the language chosen, in the desktop windows\' own translations', async () => {
    const Page = await openPage(Browser);
    await Page.click('#mSettings');
    await Page.selectOption('#language', 'de');
    const German = readFileSync(resolve(ProjectDir, 'translations/zorvane_de.ts'), 'utf8');
    const translation = (Context, English) => {
        const Block = German.split('<context>').find((One) => One.includes(`<name>${Context}</name>`));
        return new RegExp(`<source>${English}</source>\\s*<translation>([^<]*)</translation>`).exec(Block)[1];
    };
    for (const [Item, Caption, Context, English] of [['#mAnalysisSweep', '#sweepCaption', 'TSweepWindow', 'Sweep a parameter'],
        ['#mAnalysisChance', '#chanceCaption', 'TChanceWindow', 'Chance'],
        ['#mAnalysisAccuracy', '#accuracyCaption', 'TAccuracyWindow', 'Accuracy of the run']]) {
        await Page.click('#mAnalysis');
        await Page.click(Item);
        const Expected = translation(Context, English);
        assert.notEqual(Expected, English);
        assert.equal(await Page.textContent(Caption), Expected);
    }
    await Page.context().close();
});

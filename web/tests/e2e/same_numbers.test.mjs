// SPDX-License-Identifier: GPL-3.0-or-later
// The page's runs equal the desktop build's, every bit of every sample: the native dump tool's
// digests of the ten samples and of 1000 random valid inputs against the same computed by the
// page's WebAssembly in Chromium, and the habitat's random draws against the desktop's.
//   ZRV_NATIVE_DUMP: the output of the desktop build's web_native_dump.
//   ZRV_DESKTOP_PLACEMENTS: the output of web_desktop_placements for three years.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launch, openPage } from './browser.mjs';

const Dump = readFileSync(process.env.ZRV_NATIVE_DUMP, 'utf8').trim().split('\n').map((Line) => Line.split(' '));
let Browser;
let Page;

before(async () => {
    Browser = await launch();
    Page = await openPage(Browser);
});
after(async () => Browser?.close());

test('the ten samples loaded, checked and run in the page give the desktop build samples bit for bit, in the page and in its worker', async () => {
    const Native = Dump.filter((Line) => Line[0] === 'sample');
    assert.equal(Native.length, 10);
    const [OnPage, InWorker] = await Page.evaluate(async () => {
        const { model, runDigest, computeRun } = window.zorvane;
        const SampleFile = window.zorvane.sampleFile();
        const Digests = [[], []];
        for (let n = 1; n <= 10; ++n) {
            const Loaded = model.loadSample(SampleFile, '', n, '.', (Text) => Text);
            const Check = model.checkInputs(Loaded.texts, '.', (Text) => Text);
            const Run = model.computeRun(Check.parameters);
            Digests[0].push(runDigest([Run.T, Run.N, Run.P, Run.Q]));
            const Computed = await computeRun(Check.parameters);
            Digests[1].push(runDigest([Computed.T, Computed.N, Computed.P, Computed.Q]));
        }
        return Digests;
    });
    assert.deepEqual(OnPage, Native.map((Line) => Line[2]));
    assert.deepEqual(InWorker, Native.map((Line) => Line[2]));
});

test('1000 random valid inputs give the desktop build runs bit for bit', async () => {
    const Native = Dump.filter((Line) => Line[0] === 'run');
    assert.equal(Native.length, 1000);
    const Inputs = Native.map((Line) => Line.slice(1, 12).map(Number));
    const Digests = await Page.evaluate((All) => {
        const { model, runDigest } = window.zorvane;
        const Names = ['N0', 'P0', 'Q0', 'A', 'B', 'C', 'D', 'E', 'F', 'G'];
        return All.map((Values) => {
            const Parameters = { Name1: 'prey', Name2: 'predator', Name3: 'top', Years: Values[10] };
            Names.forEach((Name, i) => { Parameters[Name] = Values[i]; });
            const Run = model.computeRun(Parameters);
            return runDigest([Run.T, Run.N, Run.P, Run.Q]);
        });
    }, Inputs);
    const Different = Digests.map((Digest, i) => (Digest === Native[i][12] ? -1 : i)).filter((i) => i >= 0);
    assert.deepEqual(Different, [], 'runs whose samples differ from the desktop build');
});

test('the habitat draws the desktop build random numbers from the same start', async () => {
    const Native = Dump.find((Line) => Line[0] === 'draws').slice(1).map(Number);
    const Draws = await Page.evaluate((Count) => {
        const { model } = window.zorvane;
        model.restartRandom();
        const Ranges = [1196, 625, 1186, 615, 1156, 620, 1206, 630, 1186, 600, 1156, 610];
        return Array.from({ length: Count }, (_V, i) => model.random(Ranges[i % 12]));
    }, Native.length);
    assert.deepEqual(Draws, Native);
});

test('the first three years of the run shown at start place the pictures where the desktop window places them', async () => {
    const Desktop = readFileSync(process.env.ZRV_DESKTOP_PLACEMENTS, 'utf8').trim().split('\n');
    const Fresh = await openPage(Browser);
    // The first year comes 10 ms after Start; an hour a year keeps the timer from showing more.
    await Fresh.click('#mSettings');
    await Fresh.click('#mSettingsTime');
    await Fresh.fill('#inputBoxText', '3600');
    await Fresh.click('#inputBoxOk');
    await Fresh.click('#btStart');
    await Fresh.waitForFunction(() => document.querySelector('#edSimN').textContent !== '');
    const Shown = await Fresh.evaluate(() => {
        window.zorvane.tick();
        window.zorvane.tick();
        return [...document.querySelectorAll('#habitat image[visibility="visible"]')]
            .map((Picture) => `${Picture.dataset.species} ${Picture.getAttribute('x')} ${Picture.getAttribute('y')}`);
    });
    assert.ok(Desktop.length > 100, `${Desktop.length} pictures on the desktop`);
    assert.deepEqual(Shown, Desktop);
    await Fresh.context().close();
});

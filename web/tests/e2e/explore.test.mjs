// SPDX-License-Identifier: GPL-3.0-or-later
// The exploration with sliders: the desktop's values for every slider moved by its keys, the run
// the desktop window computes bit for bit, "Use these values", Reset, Close and axe-core.
//   ZRV_COMPUTE_TOOL: the desktop build's web_compute_dump.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage, ProjectDir } from './browser.mjs';

const SampleFile = resolve(ProjectDir, 'data/samples.ini');
const Fields = ['edName1', 'edName2', 'edName3', 'edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF',
    'edG', 'edEndTime'];
const Sliders = ['N0', 'P0', 'Q0', 'a', 'b', 'c', 'd', 'e', 'f', 'g'];
let Browser;

before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function loadSample(Page, Number) {
    const Texts = await Page.evaluate((n) => window.zorvane.model.loadSample(window.zorvane.sampleFile(), '', n, '.',
        (Text) => Text).texts, Number);
    for (let i = 0; i < Fields.length; ++i) await Page.fill('#' + Fields[i], Texts[i]);
}

// Opens the exploration on the inputs, past the warning of a reduction where the inputs have one.
async function openExplore(Page) {
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisExplore');
    await Page.waitForSelector('#explore[open], #message[open]');
    if (await Page.isVisible('#message[open]')) await Page.click('#messageOk');
    await Page.waitForSelector('#explore[open]');
}

// Each slider's name, position and the value its label shows, as the desktop dump writes them.
function shown(Page) {
    return Page.evaluate(() => [...document.querySelectorAll('#explore input[type="range"]')].map((Range) =>
        `${Range.id.slice(2)} ${Range.value} ${document.getElementById(Range.id + 'Value').textContent}`));
}

// The desktop's window after the same keys: its lines and the digest of its run.
function desktop(Sample, Years, Moves) {
    return execFileSync(process.env.ZRV_COMPUTE_TOOL, ['--explore', SampleFile, String(Sample), String(Years),
        Moves.length ? Moves.map(([Name, Key]) => `${Name}:${Key}`).join(',') : '-'], { encoding: 'utf8' }).trim().split('\n');
}

// The run on the picture, once it is that of the values shown.
async function runDigest(Page) {
    await Page.waitForFunction(() => window.zorvane.exploredRun() !== null);
    return Page.evaluate(() => {
        const Run = window.zorvane.exploredRun();
        return window.zorvane.runDigest([Run.T, Run.N, Run.P, Run.Q]);
    });
}

const Keys = { StepDown: 'ArrowLeft', StepUp: 'ArrowRight', PageDown: 'PageDown', PageUp: 'PageUp', Home: 'Home', End: 'End' };
const Cases = [
    { sample: 7, years: 50, moves: [] },
    { sample: 7, years: 50, moves: [['a', 'StepUp'], ['a', 'StepUp'], ['c', 'PageUp'], ['N0', 'End'], ['b', 'Home']] },
    // Sample 3 has no prey: its sliders and those of its rates rest, the others move.
    { sample: 3, years: 120, moves: [['c', 'StepDown'], ['c', 'StepDown'], ['c', 'StepDown'], ['f', 'PageDown'],
        ['P0', 'StepUp'], ['P0', 'PageUp'], ['e', 'End']], resting: ['N0', 'a', 'b', 'd'] },
];
for (const Case of Cases) {
    test(`sample ${Case.sample}'s sliders moved by ${Case.moves.map(([Name, Key]) => `${Name} ${Key}`).join(', ') || 'no key'} over ${Case.years} years show the desktop window's positions and values, and its run bit for bit`, async () => {
        const Page = await openPage(Browser);
        await loadSample(Page, Case.sample);
        await openExplore(Page);
        for (const [Name, Key] of Case.moves) {
            await Page.focus(`#ex${Name}`);
            await Page.keyboard.press(Keys[Key]);
        }
        if (Case.years !== Number(await Page.inputValue('#exYears'))) {
            await Page.fill('#exYears', String(Case.years));
            await Page.press('#exYears', 'Enter');
        }
        const Desktop = desktop(Case.sample, Case.years, Case.moves);
        assert.deepEqual(await shown(Page), Desktop.slice(0, 10));
        assert.deepEqual(await Page.evaluate(() => [...document.querySelectorAll('#explore input[type="range"]:disabled')]
            .map((Range) => Range.id.slice(2))), Case.resting ?? []);
        assert.equal(`run ${await runDigest(Page)}`, Desktop[10]);
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

test('the lines above the picture follow the sliders; Use these values writes them into the inputs, Reset returns the sliders, Close closes; axe-core finds no violation', async () => {
    const Page = await openPage(Browser);
    await loadSample(Page, 7);
    await openExplore(Page);
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'exN0');
    const Rates = await Page.textContent('#exRates');
    await Page.focus('#exa');
    await Page.keyboard.press('PageUp');
    await Page.waitForFunction((Before) => document.querySelector('#exRates').textContent !== Before, Rates);
    const Desktop = desktop(7, 50, [['a', 'PageUp']]);
    assert.match(await Page.textContent('#exRates'), new RegExp(`\\ba=${Desktop[3].split(' ')[2].replace('.', '\\.')}\\s`));
    await runDigest(Page);
    assert.deepEqual((await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze())
        .violations.map((Violation) => `${Violation.id}: ${Violation.nodes.map((Node) => Node.target.join(' ')).join(', ')}`), []);
    await Page.click('#exUse');
    const Values = Object.fromEntries(Desktop.slice(0, 10).map((Line) => [Line.split(' ')[0], Line.split(' ')[2]]));
    for (const [i, Name] of Sliders.entries()) assert.equal(await Page.inputValue('#' + Fields[3 + i]), Values[Name]);
    assert.equal(await Page.inputValue('#edEndTime'), '50');
    await Page.click('#exReset');
    assert.equal(await Page.inputValue('#exa'), '500');
    await Page.click('#exClose');
    assert.equal(await Page.isVisible('#explore'), false);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('the exploration speaks the language chosen, in the desktop window\'s own translations', async () => {
    const Page = await openPage(Browser);
    await Page.click('#mSettings');
    await Page.selectOption('#language', 'de');
    const German = readFileSync(resolve(ProjectDir, 'translations/zorvane_de.ts'), 'utf8');
    const Block = German.split('<context>').find((One) => One.includes('<name>TExploreWindow</name>'));
    const translation = (English) => new RegExp(`<source>${English}</source>\\s*<translation>([^<]*)</translation>`).exec(Block)[1];
    await openExplore(Page);
    assert.notEqual(translation('Explore with sliders'), 'Explore with sliders');
    assert.equal(await Page.textContent('#exploreCaption'), translation('Explore with sliders'));
    assert.equal(await Page.textContent('#exN0Label'), translation('%1 of species %2%3').replace('%1', 'N0').replace('%2', '')
        .replace('%3', '1'));
    assert.equal(await Page.textContent('#exReset'), translation('Reset'));
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

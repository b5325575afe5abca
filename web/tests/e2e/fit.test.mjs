// SPDX-License-Identifier: GPL-3.0-or-later
// The fit to observations in the page: the pelts fitted by the page's WebAssembly against the desktop
// build's fit (web_fit_dump) on both misfits; the hare and lynx lesson of the README done step by
// step to the fitted values and "Use these values"; Cancel; a file of observations refused with its
// line and column; the view without a WCAG 2.1 AA violation.
//   ZRV_FIT_DUMP: the output of the desktop build's web_fit_dump for data/hare_lynx.csv.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage, ProjectDir } from './browser.mjs';

const PeltsPath = join(ProjectDir, 'data/hare_lynx.csv');
// The lesson's first guess as the README has it typed: Hare and Lynx, species 3 left out.
const Guess = { edName1: 'Hare', edName2: 'Lynx', edN0: '30', edP0: '4', edQ0: '0', edA: '0.5', edB: '0.02',
    edC: '0.9', edD: '0.03', edE: '0', edF: '0', edG: '0', edEndTime: '20' };

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function menu(Page, Menu, Item) {
    await Page.click('#' + Menu);
    await Page.click('#' + Item);
}
async function message(Page) {
    await Page.locator('#message[open]').waitFor();
    return Page.textContent('#messageText');
}
async function closeMessage(Page) {
    await Page.click('#messageOk');
    await Page.waitForFunction(() => !document.querySelector('#message').open);
}
async function typeGuess(Page) {
    for (const [Id, Text] of Object.entries(Guess)) await Page.fill('#' + Id, Text);
}
async function openObservations(Page, Path) {
    const Chooser = Page.waitForEvent('filechooser');
    await menu(Page, 'mAnalysis', 'mAnalysisOpenObservations');
    await (await Chooser).setFiles(Path);
}
// Run, and the reduction's warning (species 3 left out) answered, as the lesson's user answers it.
async function runFit(Page) {
    await Page.click('#btFitRun');
    await message(Page);
    await closeMessage(Page);
    await Page.waitForFunction(() => document.querySelector('#fit').dataset.state === 'running');
}
async function fittedTable(Page) {
    return Page.$$eval('#tbFitResult tbody tr', (Rows) => Object.fromEntries(Rows.map((Row) => {
        const Cells = [...Row.cells].map((Cell) => Cell.textContent);
        return [Cells[0], { start: Cells[1], fitted: Cells[2], error: Cells[3] }];
    })));
}

test('the fit of the pelts in the page gives the desktop build values and standard errors within 1e-6 on both misfits', async () => {
    const Dump = readFileSync(process.env.ZRV_FIT_DUMP, 'utf8').trim().split('\n').map((Line) => Line.split(' '));
    const Page = await openPage(Browser);
    const Pelts = readFileSync(PeltsPath, 'utf8');
    const InPage = await Page.evaluate(async (Csv) => {
        const { model, fit } = window.zorvane;
        const Names = ['N0', 'P0', 'Q0', 'a', 'b', 'c', 'd', 'e', 'f', 'g'];
        const Keys = ['N0', 'P0', 'Q0', 'A', 'B', 'C', 'D', 'E', 'F', 'G'];
        const Start = model.checkInputs(['Hare', 'Lynx', 'wolf', '30', '4', '0', '0.5', '0.02', '0.9', '0.03', '0', '0', '0',
            '20'], '.', (Text) => Text).parameters;
        const Observations = model.readObservations(Csv, [Start.Name1, Start.Name2, Start.Name3], null).observations;
        const Fields = model.defaultFitChoice(Observations);
        const Lines = [];
        for (const Measure of ['LogCounts', 'Counts']) {
            const r = await fit(Observations, Start, Fields, Measure);
            Lines.push(['misfit', Measure, r.misfitBefore, r.misfitAfter, r.converged ? 1 : 0]);
            for (const Input of r.inputs) {
                Lines.push(['input', Measure, Names[Input.field - 3], r.fitted[Keys[Input.field - 3]], Input.standardError]);
            }
        }
        return Lines;
    }, Pelts);
    await Page.context().close();
    // What each line is: the misfit and its convergence, or an input of a misfit.
    const named = (Line) => (Line[0] === 'input' ? Line.slice(0, 3) : [...Line.slice(0, 2), String(Line[4])]).join(' ');
    assert.deepEqual(InPage.map(named), Dump.map(named));
    assert.equal(Dump.filter((Line) => Line[0] === 'input').length, 12);
    const Differences = [];
    InPage.forEach((Line, i) => {
        for (const Column of Line[0] === 'input' ? [3, 4] : [2, 3]) {
            const Desktop = Number(Dump[i][Column]);
            assert.ok(Number.isFinite(Desktop), Dump[i].join(' '));
            if (!(Math.abs(Line[Column] - Desktop) <= 1e-6)) Differences.push(`${Dump[i].join(' ')}: page ${Line[Column]}`);
        }
    });
    assert.deepEqual(Differences, []);
});

// In English, and in German with its decimal comma.
for (const { Locale, Comma } of [{ Locale: 'en-GB', Comma: '.' }, { Locale: 'de-DE', Comma: ',' }]) {
test(`the hare and lynx lesson in the page (${Locale}): the pelts opened, fitted in the worker, the values as the README gives them, and "Use these values" writes them into the inputs`, async () => {
    const Page = await openPage(Browser, { locale: Locale });
    const Typed = (Number) => Number.replace('.', Comma);
    for (const [Id, Text] of Object.entries(Guess)) await Page.fill('#' + Id, Typed(Text));
    await openObservations(Page, PeltsPath);
    await menu(Page, 'mAnalysis', 'mAnalysisFit');
    await Page.locator('#fit:not([hidden])').waitFor();
    if (Comma === '.') assert.equal(await Page.textContent('#stObservations'), 'hare_lynx.csv: 21 rows from 1900 to 1920, counts of Hare, Lynx');
    else assert.equal(await Page.getAttribute('html', 'lang'), 'de');
    // At first the initial populations and rates of the counted species.
    const Ticked = await Page.$$eval('#gbInputs input:checked', (Boxes) => Boxes.map((Box) => Box.labels[0].textContent));
    assert.deepEqual(Ticked, ['N0', 'P0', 'a', 'b', 'c', 'd']);
    assert.equal(await Page.isChecked('#rbLogCounts'), true);
    await runFit(Page);
    assert.equal(await Page.isEnabled('#btFitCancel'), true);
    assert.equal(await Page.isEnabled('#btFitRun'), false);
    // The page's thread is free while the worker fits: a click on the menu still opens it.
    await Page.click('#mHelp');
    assert.equal(await Page.getAttribute('#mHelp', 'aria-expanded'), 'true');
    await Page.keyboard.press('Escape');
    const Progress = await Page.waitForFunction(() => {
        const Value = document.querySelector('#pbFit').value;
        return Value > 0 && Value < 1000 ? Value : false;
    }, null, { timeout: 60000 });
    assert.ok((await Progress.jsonValue()) > 0);
    await Page.waitForFunction(() => document.querySelector('#fit').dataset.state === 'done', null, { timeout: 120000 });
    assert.equal(await Page.evaluate(() => document.querySelector('#pbFit').value), 1000);
    const Table = await fittedTable(Page);
    const Readme = { a: ['0.540', '0.059'], b: ['0.0272', '0.0038'], c: ['0.796', '0.084'], d: ['0.0237', '0.0033'],
        N0: ['34.6', '2.9'], P0: ['5.84', '0.48'] };
    assert.deepEqual(Object.keys(Table), ['N0', 'P0', 'a', 'b', 'c', 'd']);
    for (const [Name, [Value, Error]] of Object.entries(Readme)) {
        assert.equal(Table[Name].fitted, Typed(Value), Name);
        assert.equal(Table[Name].error, Typed(Error), Name);
    }
    assert.equal(Table.a.start, Typed('0.5'));
    const Notes = await Page.inputValue('#meFitNotes');
    if (Comma === '.') {
        assert.match(Notes, /^Misfit \(squared differences of the logarithms, 42 counts\): 6\.09495 before, 2\.01867 after\.$/m);
        assert.match(Notes, /^32 starting points tried, 6 local fits, \d+ runs of the model\.$/m);
    } else {
        assert.match(Notes, /6,09495/);
        assert.match(Notes, /2,01867/);
    }
    const Line = /N\* = ([0-9.,]+), P\* = ([0-9.,]+)\)[^0-9]*([0-9.,]+)/.exec(Notes);
    assert.ok(Line, Notes);
    assert.equal(Line[1], Typed('33.6'));
    assert.equal(Line[2], Typed('19.9'));
    assert.ok(Math.abs(Number(Line[3].replace(',', '.')) - 10.3) <= 0.05, Line[3]);
    // The fitted run over every count of the pelts, and a residual for each.
    assert.equal(await Page.locator('#imFit rect.observation').count(), 42);
    assert.equal(await Page.locator('#imResiduals circle.residual').count(), 42);

    await Page.click('#btFitUse');
    const Used = {};
    for (const Id of ['edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF', 'edG']) Used[Id] = await Page.inputValue('#' + Id);
    assert.deepEqual(Used, { edN0: Typed('34.6'), edP0: Typed('5.84'), edQ0: '0', edA: Typed('0.540'), edB: Typed('0.0272'),
        edC: Typed('0.796'), edD: Typed('0.0237'), edE: '0', edF: '0', edG: '0' });
    // Graph then draws the run of the values as shown.
    await Page.click('#btGraph');
    await message(Page);
    await closeMessage(Page);
    await Page.locator('#graph:not([hidden])').waitFor();
    assert.match(await Page.textContent('#stLV'), new RegExp(Typed('0.54').replace('.', '\\.')));
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});
}

test('Cancel ends the fit in the worker and leaves the view as it was; Close ends it too', async () => {
    const Page = await openPage(Browser);
    await typeGuess(Page);
    await openObservations(Page, PeltsPath);
    await menu(Page, 'mAnalysis', 'mAnalysisFit');
    await Page.check('#rbCounts');
    await runFit(Page);
    await Page.click('#btFitCancel');
    assert.equal(await Page.getAttribute('#fit', 'data-state'), 'cancelled');
    assert.equal(await Page.isEnabled('#btFitRun'), true);
    assert.equal(await Page.isEnabled('#btFitCancel'), false);
    assert.equal(await Page.isEnabled('#btFitUse'), false);
    // Nothing of the cancelled fit arrives later.
    await Page.waitForTimeout(300);
    assert.equal(await Page.locator('#tbFitResult tbody tr').count(), 0);
    await runFit(Page);
    await Page.click('#btFitClose');
    assert.equal(await Page.isHidden('#fit'), true);
    assert.equal(await Page.getAttribute('#fit', 'data-state'), 'cancelled');
    await Page.context().close();
});

test('observations that cannot be read are refused with their line and column; a fit without observations is not started', async () => {
    const Page = await openPage(Browser);
    await menu(Page, 'mAnalysis', 'mAnalysisFit');
    assert.match(await message(Page), /^Open observations first/);
    await closeMessage(Page);
    assert.equal(await Page.isHidden('#fit'), true);
    const Folder = mkdtempSync(join(tmpdir(), 'zrv-fit-'));
    const Bad = join(Folder, 'bad.csv');
    writeFileSync(Bad, 'Year,Hare,Lynx\n1900,30,4\n1901,-5,6\n');
    await openObservations(Page, Bad);
    assert.match(await message(Page), /^bad\.csv: Line 3, column 2: /);
    await closeMessage(Page);
    // The refused file changed nothing: still no observations to fit.
    await menu(Page, 'mAnalysis', 'mAnalysisFit');
    assert.match(await message(Page), /^Open observations first/);
    await closeMessage(Page);
    await Page.context().close();
});

test('axe-core finds no WCAG 2.1 AA violation in the fit view, before and after a fit', async () => {
    const Page = await openPage(Browser);
    await typeGuess(Page);
    await openObservations(Page, PeltsPath);
    await menu(Page, 'mAnalysis', 'mAnalysisFit');
    await Page.locator('#fit:not([hidden])').waitFor();
    const violations = async () => (await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'])
        .analyze()).violations.map((Violation) => `${Violation.id}: ${Violation.nodes.map((Node) => Node.target.join(' ')).join(', ')}`);
    assert.deepEqual(await violations(), []);
    // A fit of the first two inputs only is quick.
    await Page.$$eval('#gbInputs input', (Boxes) => Boxes.forEach((Box, i) => { Box.checked = i < 2; }));
    await runFit(Page);
    await Page.waitForFunction(() => document.querySelector('#fit').dataset.state === 'done', null, { timeout: 120000 });
    assert.equal(await Page.locator('#tbFitResult tbody tr').count(), 2);
    assert.deepEqual(await violations(), []);
    await Page.context().close();
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a sweep: each run where the desktop's plot puts it, on the desktop's scale, with the
// current value's marker and the line where the chain's fate turns; a cancelled sweep leaves the last
// picture as it was.
//   ZRV_COMPUTE_TOOL: the desktop build's web_compute_dump.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage, ProjectDir } from './browser.mjs';

const SampleFile = resolve(ProjectDir, 'data/samples.ini');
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

async function sweep(Page, { input, from, to, count, logarithmic }) {
    await Page.selectOption('#swInput', { label: input });
    await Page.fill('#swFrom', from);
    await Page.fill('#swTo', to);
    await Page.fill('#swCount', count);
    await Page.setChecked('#swLogarithmic', logarithmic);
    await Page.click('#swRun');
    await Page.waitForSelector('#swCsv:not([disabled])');
}

async function violations(Page) {
    const Result = await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
    return Result.violations.map((V) => `${V.id}: ${V.nodes.map((N) => N.target.join(' ')).join(', ')}`);
}

// What the page's picture shows, in the desktop tool's lines: the plot, a line per segment drawn
// (value, species, column, top, bottom, final dot's row), the current value's and threshold's columns.
async function drawnLines(Page) {
    return Page.evaluate(() => {
        const Picture = document.querySelector('#imSweep:not([hidden])');
        const Shown = window.zorvane.sweepPicture();
        const Lines = [`rect ${Shown.rect.left} ${Shown.rect.right} ${Shown.rect.top} ${Shown.rect.bottom}`];
        const Dots = [...Picture.querySelectorAll('rect.sweep-final')];
        let Dot = 0;
        for (const Segment of Picture.querySelectorAll('line.sweep-run')) {
            const X = Number(Segment.getAttribute('x1'));
            let Final = '-';
            // The final population's dot centred on the segment's column, when there is one.
            const Next = Segment.nextElementSibling;
            if (Next && Next.classList.contains('sweep-final')) {
                Final = String(Number(Next.getAttribute('y')) + Math.floor(Shown.dotSize / 2));
                assert_(Number(Next.getAttribute('x')) + Math.floor(Shown.dotSize / 2) === X, 'dot off its column');
                ++Dot;
            }
            Lines.push(`${Segment.dataset.value} ${Segment.dataset.species} ${X} ${Segment.getAttribute('y1')} ` +
                `${Segment.getAttribute('y2')} ${Final}`);
        }
        function assert_(Condition, Message) { if (!Condition) throw new Error(Message); }
        assert_(Dot === Dots.length, 'a dot without its segment');
        const Current = Picture.querySelector('path.sweep-current');
        Lines.push(`current ${Current ? Shown.current : '-'}`);
        const Threshold = Picture.querySelector('line.sweep-threshold');
        Lines.push(`threshold ${Threshold ? Threshold.getAttribute('x1') : '-'}`);
        return Lines;
    });
}

const Cases = [
    // The marker and the line a·g = b·f inside the range, on linear and logarithmic steps.
    { sample: 7, input: 'a', from: '0.5', to: '1', count: '5', logarithmic: false },
    { sample: 7, input: 'b', from: '0.001', to: '0.1', count: '41', logarithmic: true },
    // The marker alone inside it.
    { sample: 7, input: 'N0', from: '10', to: '400', count: '7', logarithmic: false },
    { sample: 7, input: 'c', from: '0.1', to: '1', count: '25', logarithmic: false },
    // Neither.
    { sample: 7, input: 'a', from: '1', to: '2', count: '6', logarithmic: false },
    // On the logarithmic population scale, where the prey's populations span decades.
    { sample: 7, input: 'g', from: '0.001', to: '0.1', count: '21', logarithmic: true, populations: true },
    { sample: 7, input: 'a', from: '0.2', to: '2', count: '19', logarithmic: false, populations: true },
];
for (const Case of Cases) {
    test(`the picture of a sweep of sample ${Case.sample}'s ${Case.input} (${Case.count} ${Case.logarithmic ? 'logarithmic' : 'linear'} values${Case.populations ? ', logarithmic populations' : ''}) places every run as the desktop's plot does`, async () => {
        const Page = await openPage(Browser);
        await loadSample(Page, Case.sample);
        await Page.click('#mAnalysis');
        await Page.click('#mAnalysisSweep');
        await Page.waitForSelector('#sweep[open]');
        await sweep(Page, Case);
        // Ticked after the sweep: the picture is redrawn on the other scale without computing again.
        if (Case.populations) await Page.check('#swLogPopulations');
        const Native = execFileSync(process.env.ZRV_COMPUTE_TOOL, ['--sweep-picture', SampleFile, String(Case.sample),
            Case.input, Case.from, Case.to, Case.count, Case.logarithmic ? 'logarithmic' : 'linear',
            ...(Case.populations ? ['logarithmic-populations'] : [])], { encoding: 'utf8' });
        assert.deepEqual(await drawnLines(Page), Native.trim().split('\n'));
        // Round ticks along both scales, inside the plot, low to high.
        const Shown = await Page.evaluate(() => window.zorvane.sweepPicture());
        assert.ok(Shown.yTicks.length >= 2 && Shown.xTicks.length >= 2);
        for (const [Ticks, Low, High, Up] of [[Shown.xTicks, Shown.rect.left, Shown.rect.right, true],
            [Shown.yTicks, Shown.rect.top, Shown.rect.bottom, false]]) {
            for (let i = 0; i < Ticks.length; ++i) {
                assert.ok(Ticks[i].at >= Low && Ticks[i].at <= High, `tick ${Ticks[i].text} outside the plot`);
                if (i > 0) assert.ok(Up ? Ticks[i].at > Ticks[i - 1].at : Ticks[i].at < Ticks[i - 1].at);
            }
        }
        assert.deepEqual(await violations(Page), []);
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

test('a cancelled sweep leaves the last picture as it was; Close hides the view with it', async () => {
    const Page = await openPage(Browser);
    await loadSample(Page, 7);
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisSweep');
    await Page.waitForSelector('#sweep[open]');
    await sweep(Page, { input: 'a', from: '0.5', to: '1', count: '5', logarithmic: false });
    const Before = await drawnLines(Page);
    await Page.fill('#edEndTime', '1000');
    await Page.fill('#swCount', '1000');
    await Page.click('#swRun');
    await Page.waitForSelector('#swCancel:not([disabled])');
    await Page.click('#swCancel');
    await Page.waitForFunction(() => document.querySelector('#swStatus').textContent === 'Cancelled.');
    assert.deepEqual(await drawnLines(Page), Before);
    await Page.click('#swClose');
    assert.equal(await Page.isVisible('#sweep'), false);
    await Page.context().close();
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The run's CSV export of a long run with a kept run beside it, written in the run worker: the page's
// thread never blocked 50 ms meanwhile, and the file whole. (That its text is the desktop's is shown
// by the pictures' tests, through the same worker.)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launch, openPage } from './browser.mjs';

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function graph(Page) {
    await Page.click('#btGraph');
    await Page.waitForFunction(() => !document.body.dataset.busy);
    await Page.locator('#graph:not([hidden])').waitFor();
}

test('the CSV export of a 1000-year run with a kept run is written whole off the page\'s thread', async () => {
    const Page = await openPage(Browser);
    await Page.fill('#edEndTime', '1000');
    await graph(Page);
    await Page.click('#graphKeep');
    await Page.fill('#edA', '0.61');
    await graph(Page);
    const Samples = await Page.evaluate(() => document.querySelectorAll('#imGraph .kept-curve').length);
    assert.ok(Samples > 0);
    await Page.evaluate(() => {
        window.longTasks = [];
        new PerformanceObserver((List) => window.longTasks.push(...List.getEntries().map((E) => E.duration)))
            .observe({ type: 'longtask' });
    });
    const Download = Page.waitForEvent('download', { timeout: 120000 });
    await Page.click('#graphCsv');
    // Busy while the worker writes, so that a second click does not write it twice.
    assert.equal(await Page.isDisabled('#graphCsv'), true);
    const File = await Download;
    const Rows = readFileSync(await File.path(), 'utf8').split('\n').filter((Row) => Row !== '' && !Row.startsWith('#'));
    // The header, then a row per sample of the 1000 years: the last at year 1000, the kept run's
    // columns beside the current run's.
    const Points = await Page.evaluate(() => window.zorvane.computeRun(window.zorvane.model.checkInputs(
        ['edName1', 'edName2', 'edName3', 'edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF', 'edG',
            'edEndTime'].map((Id) => document.getElementById(Id).value), '.', (T) => T).parameters)
        .then((Run) => Run.T.length));
    assert.equal(Rows.length, 1 + Points);
    assert.equal(Rows[0].split(',').length, 1 + 3 + 3);
    assert.equal(Number(Rows[Rows.length - 1].split(',')[0]), 1000);
    assert.deepEqual(await Page.evaluate(() => window.longTasks), []);
    assert.equal(await Page.isDisabled('#graphCsv'), false);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

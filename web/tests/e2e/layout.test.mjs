// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a classroom's devices: a phone upright, a tablet and a Chromebook, without sideways
// scrolling, with controls of at least 44 pixels on touch screens, usable at 200 % zoom, and
// without a WCAG 2.1 AA violation (axe-core) in any of its views. With ZRV_SCREENSHOTS set to a
// folder the screenshots of the README are written there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage } from './browser.mjs';

const Devices = [
    ['phone', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }],
    ['tablet', { viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 }],
    ['chromebook', { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 }],
];

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

const sideways = (Page) => Page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

async function screenshot(Page, Name) {
    if (process.env.ZRV_SCREENSHOTS) {
        await Page.evaluate(() => window.scrollTo(0, 0));
        await Page.screenshot({ path: join(process.env.ZRV_SCREENSHOTS, Name + '.png') });
    }
}

async function running(Page) {
    await Page.click('#mSettings');
    await Page.click('#mSettingsTime');
    await Page.fill('#inputBoxText', '0.05');
    await Page.click('#inputBoxOk');
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 3);
    await Page.click('#btPause');
}

for (const [Name, Device] of Devices) {
    test(`${Name}: no sideways scrolling while a run is shown and with the graph`, async () => {
        const Page = await openPage(Browser, Device);
        assert.equal(await sideways(Page), 0);
        await running(Page);
        assert.equal(await sideways(Page), 0);
        await screenshot(Page, Name);
        await Page.click('#btGraph');
        await Page.locator('#graph:not([hidden])').waitFor();
        assert.equal(await sideways(Page), 0);
        const Graph = await Page.locator('#imGraph').boundingBox();
        assert.ok(Graph.x >= 0 && Graph.x + Graph.width <= Device.viewport.width + 0.5, 'the graph inside the width');
        if (Name === 'chromebook' && process.env.ZRV_SCREENSHOTS) {
            await Page.locator('#graph').screenshot({ path: join(process.env.ZRV_SCREENSHOTS, 'graph.png') });
        }
        await Page.context().close();
    });
}

test('on touch screens every control is at least 44 pixels tall', async () => {
    for (const [, Device] of Devices.filter(([, Options]) => Options.hasTouch)) {
        const Page = await openPage(Browser, Device);
        await Page.click('#mFile');
        const Small = await Page.$$eval('button:not([hidden]), input[type="text"], select, .status-field', (All) => All
            .filter((E) => E.offsetParent !== null)
            .map((E) => [E.id || E.textContent, E.getBoundingClientRect().height])
            .filter(([, Height]) => Height < 44));
        assert.deepEqual(Small, []);
        await Page.context().close();
    }
});

test('at 200 % zoom the page still fits the Chromebook width and every input is reachable', async () => {
    const Page = await openPage(Browser, { viewport: { width: 683, height: 384 }, deviceScaleFactor: 2 });
    assert.equal(await sideways(Page), 0);
    for (const Id of ['edName1', 'edN0', 'edG', 'edEndTime', 'btStart', 'btGraph']) {
        await Page.locator('#' + Id).scrollIntoViewIfNeeded();
        const Box = await Page.locator('#' + Id).boundingBox();
        assert.ok(Box.x >= 0 && Box.x + Box.width <= 683, Id);
    }
    await Page.context().close();
});

// What the page's main view clips at its present size: boxes that hide what overflows them while their
// content is larger, and texts beyond the width of the window. A box that scrolls shows all of its
// content, and a field's text scrolls inside it: neither clips. The texts only a screen reader reads
// are left out: they are hidden from sight on purpose.
const clipped = (Page) => Page.evaluate(() => {
    const Found = [];
    const Width = document.documentElement.clientWidth;
    const Name = (E) => E.id || E.className || E.tagName;
    for (const E of document.querySelectorAll('#page *')) {
        if (E.offsetParent === null && getComputedStyle(E).position !== 'fixed') continue;
        if (['INPUT', 'TEXTAREA', 'SELECT', 'CANVAS', 'svg', 'IMG'].includes(E.tagName)) continue;
        if (E.closest('svg') || E.closest('.visually-hidden')) continue;
        const Style = getComputedStyle(E);
        const Hides = (Overflow) => Overflow === 'hidden' || Overflow === 'clip';
        if ((Hides(Style.overflowX) && E.scrollWidth > E.clientWidth + 1)
            || (Hides(Style.overflowY) && E.scrollHeight > E.clientHeight + 1)) {
            Found.push(`${Name(E)} hides ${E.scrollWidth}x${E.scrollHeight} in ${E.clientWidth}x${E.clientHeight}`);
        }
        const OwnText = [...E.childNodes].some((N) => N.nodeType === Node.TEXT_NODE && N.textContent.trim());
        if (OwnText) {
            const Box = E.getBoundingClientRect();
            if (Box.left < -0.5 || Box.right > Width + 0.5) Found.push(`${Name(E)} at ${Box.left}..${Box.right} of ${Width}`);
        }
    }
    return Found;
});

// Browser zoom at 200 % on the Chromebook's screen: half its width in CSS pixels, each drawn with
// four device pixels, as WCAG's resize criterion means it.
test('at 200 % zoom the main view and the graph clip no text and need no sideways scrolling', async () => {
    const Page = await openPage(Browser, { viewport: { width: 683, height: 384 }, deviceScaleFactor: 2 });
    assert.deepEqual(await clipped(Page), []);
    await running(Page);
    assert.equal(await sideways(Page), 0);
    assert.deepEqual(await clipped(Page), []);
    await Page.click('#btGraph');
    await Page.locator('#graph:not([hidden])').waitFor();
    assert.equal(await sideways(Page), 0);
    assert.deepEqual(await clipped(Page), []);
    // The same check finds a text pushed beyond the window.
    await Page.evaluate(() => { document.querySelector('#btStart').style.marginLeft = '2000px'; });
    assert.notDeepEqual(await clipped(Page), []);
    await Page.context().close();
});

async function violations(Page) {
    const Result = await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
    return Result.violations.map((Violation) => `${Violation.id}: ${Violation.nodes.map((Node) => Node.target.join(' ')).join(', ')}`);
}

test('axe-core finds no WCAG 2.1 AA violation in any view', async () => {
    const Page = await openPage(Browser);
    const Views = {
        main: async () => {},
        running: () => running(Page),
        menu: () => Page.click('#mSettings'),
        graph: async () => {
            await Page.keyboard.press('Escape');
            await Page.click('#btGraph');
            await Page.locator('#graph:not([hidden])').waitFor();
        },
        samples: async () => {
            await Page.click('#mFile');
            await Page.click('#mFileSample');
            await Page.locator('#samples[open]').waitFor();
        },
        help: async () => {
            await Page.click('#sampleCancel');
            await Page.click('#mHelp');
            await Page.click('#mHelpLV3');
            await Page.locator('#help[open]').waitFor();
        },
        message: async () => {
            await Page.click('#helpClose');
            await Page.click('#mFile');
            await Page.click('#mFileNew');
            await Page.fill('#edEndTime', '1');
            await Page.click('#btStart');
            await Page.locator('#message[open]').waitFor();
        },
        input: async () => {
            await Page.click('#messageOk');
            await Page.click('#mSettings');
            await Page.click('#mSettingsTime');
            await Page.locator('#inputBox[open]').waitFor();
        },
    };
    const Found = {};
    for (const [View, Show] of Object.entries(Views)) {
        await Show();
        const List = await violations(Page);
        if (List.length) Found[View] = List;
    }
    assert.deepEqual(Found, {});
    await Page.context().close();
});

test('the year is announced politely, not at every tick', async () => {
    const Page = await openPage(Browser);
    assert.equal(await Page.getAttribute('#announcer', 'aria-live'), 'polite');
    const Heard = await Page.evaluate(() => {
        const Changes = [];
        new MutationObserver(() => Changes.push(document.querySelector('#announcer').textContent))
            .observe(document.querySelector('#announcer'), { childList: true, characterData: true, subtree: true });
        window.heard = Changes;
    });
    void Heard;
    await Page.click('#mSettings');
    await Page.click('#mSettingsTime');
    await Page.fill('#inputBoxText', '0.02');
    await Page.click('#inputBoxOk');
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 40, null, { timeout: 10000 });
    await Page.click('#btPause');
    const Changes = await Page.evaluate(() => window.heard);
    assert.ok(Changes.length >= 1 && Changes.length <= 3, `announced ${Changes.length} times in 40 years`);
    assert.match(Changes.at(-1), /\d/);
    await Page.context().close();
});

test('the keyboard reaches the inputs and the run buttons in the desktop order, each with a visible focus', async () => {
    const Page = await openPage(Browser);
    // The page opens with the focus in the first field of the desktop's cycle; one round from there.
    const Order = [await Page.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < 40; ++i) {
        await Page.keyboard.press('Tab');
        const [Id, Outline] = await Page.evaluate(() => {
            const Style = getComputedStyle(document.activeElement);
            return [document.activeElement.id, Style.outlineStyle !== 'none' ? parseFloat(Style.outlineWidth) : 0];
        });
        if (Id === 'edN0' && Order.includes('edN0')) break;
        // Past the page's last control the focus is the browser's own for a moment.
        if (Id === '') continue;
        Order.push(Id);
        assert.ok(Outline >= 2, `${Id} shows its focus`);
    }
    // The desktop's Tab cycle, in its order, among the page's stops.
    const Desktop = ['edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF', 'edG', 'edEndTime', 'btStart', 'btGraph'];
    assert.deepEqual(Order.filter((Id) => Desktop.includes(Id)), Desktop);
    await Page.context().close();
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a run in the page: the phase plane's words and marks, zoom and pan by wheel,
// drag, Shift-drag, keys and touch, the values under the pointer, the table of the run with its
// copy and CSV, the PNG, SVG and CSV downloads and print. Every text and file is compared with the
// desktop build's (ZRV_PICTURES_TOOL, the normal build's web_pictures_dump).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage, ProjectDir } from './browser.mjs';

const SampleFile = join(ProjectDir, 'data/samples.ini');
const Tool = process.env.ZRV_PICTURES_TOOL ?? join(ProjectDir, 'build/tests/web_pictures_dump');
const desktop = (Sample, ...Request) => execFileSync(Tool, [SampleFile, String(Sample), ...Request.map(String)], { encoding: 'utf8', maxBuffer: 1 << 28 });

// The graph's plot in its viewBox (web/src/graph.ts) and the phase plane's panels (as the desktop's).
const GraphPlot = { x: 80, y: 84, width: 890, height: 446 };
const GraphWidth = 1000;

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function chooseSample(Page, N) {
    await Page.click('#mFile');
    await Page.click('#mFileSample');
    await Page.locator('#samples[open]').waitFor();
    await Page.check('#rbSample' + N);
    await Page.click('#sampleSelect');
    await Page.waitForFunction(() => !document.querySelector('#samples').open && !document.body.dataset.busy);
}

// The graph of a sample chosen, or of the inputs shown (sample 7, as the page opens).
async function graph(Page, Sample = null) {
    if (Sample !== null) await chooseSample(Page, Sample);
    await Page.click('#btGraph');
    // A sample that leaves a species out is reduced with a warning first.
    await Page.waitForFunction(() => document.querySelector('#message').open || !document.body.dataset.busy);
    if (await Page.evaluate(() => document.querySelector('#message').open)) await Page.click('#messageOk');
    await Page.waitForFunction(() => !document.body.dataset.busy);
    await Page.locator('#graph:not([hidden])').waitFor();
    await Page.locator('#imGraph').scrollIntoViewIfNeeded();
}

async function phasePlane(Page, Sample = null) {
    await graph(Page, Sample);
    await Page.click('#graphPhase');
    await Page.locator('#phase:not([hidden])').waitFor();
    await Page.locator('#imPhase').scrollIntoViewIfNeeded();
}

// The place on the screen of a point of a picture given in its viewBox units.
async function screenPoint(Page, Selector, x, y) {
    return Page.$eval(Selector, (Picture, [X, Y]) => {
        const P = new DOMPoint(X, Y).matrixTransform(Picture.getScreenCTM());
        return { x: P.x, y: P.y };
    }, [x, y]);
}

const view = async (Page, Selector = '#imGraph') => JSON.parse(await Page.getAttribute(Selector, 'data-view'));
const views = async (Page) => JSON.parse(await Page.getAttribute('#imPhase', 'data-views'));

// Views set by the pointer are as exact as its place in whole screen pixels allows; by keys, exact.
const PointerTolerance = 3e-3;
function near(Actual, Expected, Label, Tolerance = 1e-9) {
    for (const Key of ['Left', 'Right', 'Bottom', 'Top']) {
        assert.ok(Math.abs(Actual[Key] - Expected[Key]) < Tolerance, `${Label}: ${Key} ${Actual[Key]}, expected ${Expected[Key]}`);
    }
}

// A point of the graph's plot at fractions of its width from the left and of its height from the bottom.
const plotPoint = (Page, X, Y) => screenPoint(Page, '#imGraph', GraphPlot.x + X * GraphPlot.width,
    GraphPlot.y + (1 - Y) * GraphPlot.height);

async function downloaded(Page, Click) {
    const Download = Page.waitForEvent('download');
    await Page.click(Click);
    const File = await Download;
    return { name: File.suggestedFilename(), bytes: readFileSync(await File.path()) };
}

test('the phase plane says what the equations predict, the period and the drift, as the desktop does', async () => {
    const Page = await openPage(Browser);
    for (const Sample of [5, 7, 9, 2]) {
        if (Sample !== 5) await Page.click('#phaseClose');
        await phasePlane(Page, Sample);
        assert.equal(await Page.textContent('#stReadout'), desktop(Sample, 'readout').trimEnd(), `sample ${Sample}`);
        const [Kind, Plain, ThreeDigits] = desktop(Sample, 'drift').trimEnd().split('\t');
        const Drift = await Page.textContent('#stDrift');
        if (Kind === 'ChainRate') assert.equal(Drift, `In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = ${Plain} per year.`);
        else if (Kind === 'CycleDrift') assert.equal(Drift, `The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by ${Number(Plain) > 0 ? '+' : ''}${ThreeDigits}% from the first sample to the last.`);
        else assert.equal(Drift, '', `sample ${Sample}`);
    }
    assert.deepEqual(Page.errors, []);
});

// For each label of a dashed line: whether it stands without a backing and no segment of an orbit
// passes within 3 pixels of its box.
const labelsClear = (Page) => Page.$eval('#imPhase', (Picture) => {
    const Orbits = [...Picture.querySelectorAll('.orbit, .kept-orbit')]
        .map((Orbit) => Orbit.getAttribute('points').split(' ').map((P) => P.split(',').map(Number)));
    const meets = ([ax, ay], [bx, by], B) => {
        if (Math.max(ax, bx) < B.x || Math.min(ax, bx) > B.x + B.width || Math.max(ay, by) < B.y || Math.min(ay, by) > B.y + B.height) return false;
        const Side = (x, y) => (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        const S = [Side(B.x, B.y), Side(B.x + B.width, B.y), Side(B.x, B.y + B.height), Side(B.x + B.width, B.y + B.height)];
        return !S.every((v) => v > 0) && !S.every((v) => v < 0);
    };
    return [...Picture.querySelectorAll('.line-label')].map((Label) => {
        const T = Label.getBBox();
        const Box = { x: T.x - 3, y: T.y - 3, width: T.width + 6, height: T.height + 6 };
        return Label.dataset.backing === 'false' && !Orbits.some((O) => O.some((P, i) => i > 0 && meets(O[i - 1], P, Box)));
    });
});

test('the phase plane draws a panel per pair of species, the start, the equilibrium, the dashed lines with labels off the orbits, and arrows', async () => {
    const Page = await openPage(Browser);
    // Two species: one panel, the equilibrium N* = c/d, P* = a/b and both lines where a population stops changing.
    await phasePlane(Page, 5);
    assert.equal(await Page.locator('#imPhase .phase-panel').count(), 1);
    assert.equal(await Page.locator('#imPhase .orbit').count(), 1);
    assert.equal(await Page.locator('#imPhase .equilibrium').count(), 1);
    assert.equal(await Page.locator('#imPhase .arrow').count(), 6);
    assert.deepEqual(await Page.$$eval('#imPhase .line-label', (All) => All.map((E) => E.textContent)), ['P = a/b', 'N = c/d']);
    // Each label stands clear of the orbit: no piece of it passes through the label's box.
    assert.deepEqual(await labelsClear(Page), [true, true]);
    // The equilibrium's mark lies where c/d and a/b are: where the two dashed lines cross.
    const Cross = await Page.$eval('#imPhase', (Picture) => {
        const [H, V] = Picture.querySelectorAll('.nullcline');
        const Mark = Picture.querySelector('.equilibrium').getAttribute('d');
        const [, x, y] = /^M([-\d.]+) ([-\d.]+)/.exec(Mark);
        return { x: Number(x) + 6, y: Number(y), vx: Number(V.getAttribute('x1')), hy: Number(H.getAttribute('y1')) };
    });
    assert.ok(Math.abs(Cross.x - Cross.vx) < 1e-6 && Math.abs(Cross.y - Cross.hy) < 1e-6, JSON.stringify(Cross));
    // Where the first place beside a line is crossed by the orbit, the label moves on along it.
    await Page.click('#phaseClose');
    // (Sample 6's N = c/d lies beyond its short run's axis: only P = a/b is labelled.)
    await phasePlane(Page, 6);
    assert.deepEqual(await labelsClear(Page), [true]);
    // Three species in balance: two panels and the line of equilibria P* = a/b in both.
    await Page.click('#phaseClose');
    await phasePlane(Page, 7);
    assert.equal(await Page.locator('#imPhase .phase-panel').count(), 2);
    assert.equal(await Page.locator('#imPhase .equilibria').count(), 2);
    assert.equal(await Page.locator('#imPhase .equilibrium').count(), 0);
    assert.equal(await Page.locator('#imPhase .start').count(), 2);
});

test('the read-out under the pointer gives the nearest sample with the desktop\'s words, on the graph and the phase plane', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    // Sample 7 runs 50 years; the pointer over year 12.5 reads the sample of that time.
    const At = await plotPoint(Page, 12.5 / 50, 0.5);
    await Page.mouse.move(At.x, At.y);
    const Sample = Number(await Page.getAttribute('#graphCursor', 'data-sample'));
    assert.ok(Math.abs(Sample - 12.5 * 240) <= 1, `sample ${Sample}`);
    const [Time, ...Species] = desktop(7, 'cursor', Sample).trimEnd().split('\t');
    assert.equal(await Page.textContent('#graphCursor'), `${Time}: ${Species.join(', ')}`);
    await Page.mouse.move(At.x, At.y - 400);
    assert.equal(await Page.textContent('#graphCursor'), '');

    await Page.click('#graphPhase');
    await Page.locator('#imPhase').scrollIntoViewIfNeeded();
    const Pointer = await screenPoint(Page, '#imPhase', 300, 250);
    await Page.mouse.move(Pointer.x, Pointer.y);
    const Nearest = Number(await Page.getAttribute('#phaseCursor', 'data-sample'));
    const [T, ...S] = desktop(7, 'cursor', Nearest).trimEnd().split('\t');
    assert.equal(await Page.textContent('#phaseCursor'), `${T}: ${S.join(', ')}`);
    // The ring marks a point of the orbit, and no point of the orbit lies nearer to the pointer.
    const Check = await Page.$eval('#imPhase', (Picture) => {
        const Ring = Picture.querySelector('circle.pointer-mark');
        const cx = Number(Ring.getAttribute('cx')), cy = Number(Ring.getAttribute('cy'));
        const Orbit = Picture.querySelector('.phase-panel[data-panel="0"] .orbit').getAttribute('points').split(' ').map((P) => P.split(',').map(Number));
        const Distance = (x, y) => Math.hypot(x - 300, y - 250);
        return { onOrbit: Orbit.some(([x, y]) => Math.hypot(x - cx, y - cy) < 1), ring: Distance(cx, cy),
            nearest: Math.min(...Orbit.map(([x, y]) => Distance(x, y))), visible: Ring.getAttribute('visibility') };
    });
    assert.equal(Check.visible, 'visible');
    assert.ok(Check.onOrbit, 'the ring on the orbit');
    assert.ok(Check.ring <= Check.nearest + 1, `ring at ${Check.ring}, nearest point at ${Check.nearest}`);
});

test('the graph zooms and pans by wheel, drag, Shift-drag, keys and Reset zoom as the desktop\'s picture frame', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    // One notch of the wheel at the plot's middle: 1.25 times as narrow about it.
    let At = await plotPoint(Page, 0.5, 0.5);
    await Page.mouse.move(At.x, At.y);
    await Page.mouse.wheel(0, -100);
    await Page.waitForFunction(() => document.querySelector('#imGraph').dataset.view);
    near(await view(Page), { Left: 0.1, Right: 0.9, Bottom: 0.1, Top: 0.9 }, 'wheel', PointerTolerance);
    // The time axis ticks what is shown: its first number at or after year 5.
    const Ticks = await Page.$$eval('#imGraph text', (All) => All.map((E) => E.textContent));
    assert.ok(Ticks.includes('10') && !Ticks.includes('0'), Ticks.join(' '));
    // A drag by a tenth of the plot's width to the right shows a tenth of the view earlier.
    const From = await plotPoint(Page, 0.5, 0.5), To = await plotPoint(Page, 0.6, 0.5);
    await Page.mouse.move(From.x, From.y);
    await Page.mouse.down();
    await Page.mouse.move(To.x, To.y, { steps: 4 });
    await Page.mouse.up();
    near(await view(Page), { Left: 0.02, Right: 0.82, Bottom: 0.1, Top: 0.9 }, 'drag', PointerTolerance);
    // Home shows the whole, then a rectangle drawn with Shift is what is shown.
    await Page.keyboard.press('Home');
    near(await view(Page), { Left: 0, Right: 1, Bottom: 0, Top: 1 }, 'Home');
    const A = await plotPoint(Page, 0.2, 0.3), B = await plotPoint(Page, 0.6, 0.9);
    await Page.keyboard.down('Shift');
    await Page.mouse.move(A.x, A.y);
    await Page.mouse.down();
    await Page.mouse.move(B.x, B.y, { steps: 4 });
    await Page.mouse.up();
    await Page.keyboard.up('Shift');
    near(await view(Page), { Left: 0.2, Right: 0.6, Bottom: 0.3, Top: 0.9 }, 'Shift-drag', PointerTolerance);
    // The keys: + zooms about the middle by 1.25, an arrow pans a tenth of the view, - zooms back.
    const about = (V, Factor) => {
        const X = (V.Left + V.Right) / 2, Y = (V.Bottom + V.Top) / 2, W = (V.Right - V.Left) / Factor / 2, H = (V.Top - V.Bottom) / Factor / 2;
        return { Left: X - W, Right: X + W, Bottom: Y - H, Top: Y + H };
    };
    const Drawn = await view(Page);
    await Page.keyboard.press('+');
    const Plus = await view(Page);
    near(Plus, about(Drawn, 1.25), '+', 1e-12);
    await Page.keyboard.press('ArrowRight');
    const Step = (Plus.Right - Plus.Left) / 10;
    near(await view(Page), { ...Plus, Left: Plus.Left + Step, Right: Plus.Right + Step }, 'ArrowRight', 1e-12);
    await Page.keyboard.press('-');
    const Moved = { ...Plus, Left: Plus.Left + Step, Right: Plus.Right + Step };
    near(await view(Page), about(Moved, 1 / 1.25), '-', 1e-12);
    // The CSV of a zoomed graph holds the samples of the years shown, as the desktop's.
    const Zoomed = await view(Page);
    const Csv = await downloaded(Page, '#graphCsv');
    assert.equal(Csv.name, 'run.csv');
    const Rows = Csv.bytes.toString('utf8');
    assert.equal(Rows, desktop(7, 'run-csv', Zoomed.Left * 50, Zoomed.Right * 50));
    const Times = Rows.split('\n').filter((Line) => /^[\d.]+,/.test(Line)).map((Line) => Number(Line.split(',')[0]));
    assert.ok(Times[0] >= Zoomed.Left * 50 && Times.at(-1) <= Zoomed.Right * 50 && Times.length > 4000, `${Times[0]} .. ${Times.at(-1)}`);
    await Page.click('#graphResetZoom');
    near(await view(Page), { Left: 0, Right: 1, Bottom: 0, Top: 1 }, 'Reset zoom');
    assert.equal((await downloaded(Page, '#graphCsv')).bytes.toString('utf8'), desktop(7, 'run-csv'));
    assert.deepEqual(Page.errors, []);
});

test('each panel of the phase plane zooms on its own, and out up to four times its ranges but never below 0', async () => {
    const Page = await openPage(Browser);
    await phasePlane(Page);
    const Right = await screenPoint(Page, '#imPhase', 570 + 80 + 230, 30 + 235);
    await Page.mouse.move(Right.x, Right.y);
    await Page.mouse.wheel(0, -100);
    await Page.waitForFunction(() => JSON.parse(document.querySelector('#imPhase').dataset.views)[1].Left > 0);
    let Shown = await views(Page);
    near(Shown[0], { Left: 0, Right: 1, Bottom: 0, Top: 1 }, 'the left panel');
    near(Shown[1], { Left: 0.1, Right: 0.9, Bottom: 0.1, Top: 0.9 }, 'the right panel', PointerTolerance);
    for (let Notch = 0; Notch < 12; ++Notch) await Page.mouse.wheel(0, 100);
    await Page.waitForTimeout(100);
    Shown = await views(Page);
    near(Shown[1], { Left: 0, Right: 4, Bottom: 0, Top: 4 }, 'zoomed out');
    // The ticks of the panel zoomed out reach four times its whole range: 320 snakes.
    const Ticks = await Page.$$eval('#imPhase .phase-panel[data-panel="1"] text.tick', (All) => All.map((E) => E.textContent));
    assert.ok(Ticks.includes('300') && !Ticks.some((T) => T.startsWith('-')), Ticks.join(' '));
    await Page.click('#imPhase', { position: { x: 5, y: 5 } });
    await Page.keyboard.press('Home');
    near((await views(Page))[1], { Left: 0, Right: 1, Bottom: 0, Top: 1 }, 'Home');
    // Zoomed into the middle of the left panel, inside the orbit's loop, the pointer there reads
    // nothing: only the points a panel shows can be pointed at.
    const Middle = await screenPoint(Page, '#imPhase', 80 + 230, 30 + 235);
    await Page.mouse.move(Middle.x, Middle.y);
    assert.notEqual(await Page.textContent('#phaseCursor'), '');
    for (let Step = 0; Step < 8; ++Step) await Page.mouse.wheel(0, -100);
    await Page.waitForFunction(() => JSON.parse(document.querySelector('#imPhase').dataset.views)[0].Right < 0.7);
    await Page.mouse.move(Middle.x + 1, Middle.y);
    assert.equal(await Page.textContent('#phaseCursor'), '');
    assert.equal(await Page.getAttribute('#imPhase circle.pointer-mark', 'visibility'), 'hidden');
    assert.deepEqual(Page.errors, []);
});

test('on a touch screen two fingers pinch and move the graph, and one finger reads the values under it', async () => {
    const Page = await openPage(Browser, { hasTouch: true, isMobile: false });
    await graph(Page);
    const Session = await Page.context().newCDPSession(Page);
    const touch = (type, Points) => Session.send('Input.dispatchTouchEvent', { type,
        touchPoints: Points.map((P, i) => ({ x: P.x, y: P.y, id: i, radiusX: 1, radiusY: 1, force: 1 })) });
    const Middle = await plotPoint(Page, 0.5, 0.5);
    const P = async (X, Y) => plotPoint(Page, X, Y);
    // Fingers at a fifth of the plot's width either side of its middle move apart to twice that.
    await touch('touchStart', [await P(0.4, 0.5), await P(0.6, 0.5)]);
    await touch('touchMove', [await P(0.35, 0.5), await P(0.65, 0.5)]);
    await touch('touchMove', [await P(0.3, 0.5), await P(0.7, 0.5)]);
    await touch('touchEnd', []);
    let Shown = await view(Page);
    near(Shown, { Left: 0.25, Right: 0.75, Bottom: 0.25, Top: 0.75 }, 'pinch', PointerTolerance);
    // Both fingers moved to the left by a tenth of the plot: a tenth of the view later.
    await touch('touchStart', [await P(0.5, 0.4), await P(0.5, 0.6)]);
    await touch('touchMove', [await P(0.45, 0.4), await P(0.45, 0.6)]);
    await touch('touchMove', [await P(0.4, 0.4), await P(0.4, 0.6)]);
    await touch('touchEnd', []);
    Shown = await view(Page);
    near(Shown, { Left: 0.3, Right: 0.8, Bottom: 0.25, Top: 0.75 }, 'two-finger drag', PointerTolerance);
    // One finger reads the values under it: the time at the middle of what is shown, year 27.5.
    await touch('touchStart', [Middle]);
    const Sample = Number(await Page.getAttribute('#graphCursor', 'data-sample'));
    assert.ok(Math.abs(Sample - 27.5 * 240) <= 1, `sample ${Sample}`);
    await touch('touchEnd', []);
    assert.equal(await Page.textContent('#graphCursor'), '');
    assert.deepEqual(Page.errors, []);
});

test('the table of the run lists every year as the desktop\'s, copies the chosen cells as tab-separated text and exports its CSV', async () => {
    const Page = await openPage(Browser);
    await Page.addInitScript(() => {
        window.copied = [];
        Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (Text) => { window.copied.push(Text); } } });
    });
    await Page.reload();
    await Page.waitForSelector('body[data-ready="true"]');
    // From the Analysis menu without a graph: the inputs' run.
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisTable');
    await Page.locator('#runTable:not([hidden])').waitFor();
    assert.equal(await Page.locator('#tbRun tbody tr').count(), 51);
    assert.deepEqual(await Page.$$eval('#tbRun th', (All) => All.map((E) => E.textContent)),
        ['Year', 'mouse (animals)', 'mouse', 'snake (animals)', 'snake', 'falcon (animals)', 'falcon']);
    await Page.click('#tableCopy');
    await Page.click('#tbRun tbody tr:nth-child(3) td:nth-child(2)');
    await Page.click('#tbRun tbody tr:nth-child(5) td:nth-child(4)', { modifiers: ['Shift'] });
    await Page.focus('.table-frame');
    await Page.keyboard.press('Control+c');
    await Page.waitForFunction(() => window.copied.length === 2);
    const Copied = await Page.evaluate(() => window.copied);
    assert.equal(Copied[0], desktop(7, 'table-cells', 0, 50, 0, 6));
    assert.equal(Copied[1], desktop(7, 'table-cells', 2, 4, 1, 3));
    const Csv = await downloaded(Page, '#tableCsv');
    assert.equal(Csv.name, 'table.csv');
    assert.equal(Csv.bytes.toString('utf8'), desktop(7, 'table-csv'));
    assert.deepEqual(Page.errors, []);
});

test('the pictures are saved as PNG and SVG files of their own size without the pointer\'s marks, and print with the title and rates alone', async () => {
    const Page = await openPage(Browser);
    await phasePlane(Page);
    for (const [Button, Name, Width, Height] of [['#graphPng', 'graph.png', 1000, 580], ['#phasePng', 'phase-plane.png', 1140, 560]]) {
        const File = await downloaded(Page, Button);
        assert.equal(File.name, Name);
        assert.equal(File.bytes.subarray(1, 4).toString('latin1'), 'PNG');
        assert.deepEqual([File.bytes.readUInt32BE(16), File.bytes.readUInt32BE(20)], [Width, Height]);
    }
    const Pointer = await screenPoint(Page, '#imPhase', 300, 250);
    await Page.mouse.move(Pointer.x, Pointer.y);
    const Svg = (await downloaded(Page, '#phaseSvg')).bytes.toString('utf8');
    assert.match(Svg, /^<\?xml[^>]*>\n<svg [^>]*width="1140" height="560"/);
    assert.equal((Svg.match(/class="orbit"/g) ?? []).length, 2);
    assert.doesNotMatch(Svg, /pointer-mark/);
    const GraphSvg = (await downloaded(Page, '#graphSvg')).bytes.toString('utf8');
    assert.equal((GraphSvg.match(/class="curve"/g) ?? []).length, 3);

    // Printing shows the graph with its title and rates lines, nothing else of the page.
    await Page.emulateMedia({ media: 'print' });
    await Page.evaluate(() => {
        window.print = () => {
            const Shown = (Selector) => [...document.querySelectorAll(Selector)].some((E) => E.getClientRects().length > 0);
            window.printed = { title: document.title, graph: Shown('#imGraph'), titleLine: Shown('#stTitle'), rates: Shown('#stLV'),
                inputs: Shown('#inputs'), habitat: Shown('#habitat'), phase: Shown('#imPhase'), commands: Shown('.picture-commands') };
        };
    });
    await Page.click('#graphPrint');
    const Printed = await Page.evaluate(() => window.printed);
    assert.deepEqual({ ...Printed, title: undefined }, { title: undefined, graph: true, titleLine: true, rates: true,
        inputs: false, habitat: false, phase: false, commands: false });
    // The browser proposes the title as the printed file's name, without its full stop.
    assert.equal(Printed.title, (await Page.textContent('#stTitle')).replace(/\.$/, ''));
    assert.equal(await Page.title(), 'Zorvane');
});

test('axe-core finds no WCAG 2.1 AA violation with the phase plane and the table shown', async () => {
    const Page = await openPage(Browser);
    await phasePlane(Page);
    const Pointer = await screenPoint(Page, '#imPhase', 300, 250);
    await Page.mouse.move(Pointer.x, Pointer.y);
    await Page.click('#graphTable');
    await Page.locator('#runTable:not([hidden])').waitFor();
    const Result = await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
    assert.deepEqual(Result.violations.map((V) => `${V.id}: ${V.nodes.map((N) => N.target.join(' ')).join(', ')}`), []);
});

test('kept runs are drawn under the run with what they differ in, in the phase plane and the CSV too; a sixth drops the oldest', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    await Page.click('#graphKeep');
    await graph(Page, 8);
    const [Line, ...Csv] = desktop(8, 'kept', 7).split('\n');
    assert.deepEqual(await Page.$$eval('#imGraph .kept-legend', (All) => All.map((E) => E.textContent)), [Line]);
    assert.deepEqual(await Page.$$eval('#imGraph .kept-curve', (All) => All.map((E) => E.getAttribute('stroke'))),
        ['#7f7fff', '#ff7fff', '#ff7f7f']);
    assert.equal((await downloaded(Page, '#graphCsv')).bytes.toString('utf8'), Csv.join('\n'));
    await Page.click('#graphPhase');
    await Page.locator('#phase:not([hidden])').waitFor();
    assert.equal(await Page.locator('#imPhase .kept-orbit').count(), 2);
    assert.match(await Page.textContent('#imPhase .kept-key'), /^run 1: N0 = 150, …$/);
    // Five more kept (Ctrl+K for the last): the first is dropped, the others keep their numbers.
    for (const Sample of [9, 10, 5, 6]) {
        await Page.click('#graphKeep');
        await graph(Page, Sample);
    }
    await Page.locator('#imGraph').focus();
    await Page.keyboard.press('Control+k');
    await graph(Page, 4);
    const Lines = desktop(4, 'kept', 7, 8, 9, 10, 5, 6).split('\n').filter((L) => L.startsWith('run '));
    assert.equal(Lines.length, 5);
    assert.deepEqual(await Page.$$eval('#imGraph .kept-legend', (All) => All.map((E) => E.textContent)), Lines);
    assert.match(Lines[0], /^run 2: /);
    // The phase plane follows the graph, and Ctrl+Shift+K clears the comparison.
    assert.equal(await Page.locator('#imPhase .kept-key').count(), 5);
    await Page.keyboard.press('Control+Shift+K');
    assert.equal(await Page.locator('#imGraph .kept-curve').count(), 0);
    assert.equal(await Page.locator('#imPhase .kept-orbit').count(), 0);
    assert.deepEqual(Page.errors, []);
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures told in words in the page: the graph's and the phase plane's descriptions, whole and
// zoomed, against the desktop build's own (ZRV_PICTURES_TOOL, the normal build's web_pictures_dump),
// the "Describe..." command that shows them, the habitat's year against what the page shows, the
// language followed, and axe-core with all of it on the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { launch, openPage, ProjectDir } from './browser.mjs';

const SampleFile = join(ProjectDir, 'data/samples.ini');
const Tool = process.env.ZRV_PICTURES_TOOL ?? join(ProjectDir, 'build/tests/web_pictures_dump');
const desktop = (Sample, ...Request) => execFileSync(Tool, [SampleFile, String(Sample), ...Request.map(String)], { encoding: 'utf8' }).trimEnd();

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function chooseLanguage(Page, Code) {
    await Page.click('#mSettings');
    await Page.selectOption('#language', Code);
    await Page.keyboard.press('Escape');
}

const settled = (Page) => Page.waitForFunction(() => !document.body.dataset.busy);

async function graph(Page) {
    await Page.click('#btGraph');
    await settled(Page);
    await Page.locator('#graph:not([hidden])').waitFor();
    await Page.locator('#imGraph').scrollIntoViewIfNeeded();
}

// The description a screen reader reads for a picture: the texts its aria-describedby names.
const describedBy = (Page, Selector) => Page.$eval(Selector, (Picture) => (Picture.getAttribute('aria-describedby') ?? '')
    .split(/\s+/).filter((Id) => Id !== '').map((Id) => document.getElementById(Id)?.textContent ?? '').join(' ').trim());

async function wheelAt(Page, Selector, FractionX, FractionY, Notches) {
    await Page.locator(Selector).scrollIntoViewIfNeeded();
    const Box = await Page.locator(Selector).boundingBox();
    await Page.mouse.move(Box.x + Box.width * FractionX, Box.y + Box.height * FractionY);
    for (let i = 0; i < Notches; ++i) await Page.mouse.wheel(0, -100);
}

// The message box of "Describe...": its caption and text, closed again.
async function describeShown(Page, Button) {
    await Page.click(Button);
    await Page.locator('#message[open]').waitFor();
    const Shown = { caption: await Page.textContent('#messageCaption'), text: await Page.textContent('#messageText') };
    await Page.click('#messageOk');
    await Page.waitForFunction(() => !document.querySelector('#message').open);
    return Shown;
}

test('the graph is described as the desktop describes it, whole and zoomed, and Describe shows it', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    const Whole = desktop(7, 'describe');
    assert.match(Whole, /^Population curves over 50 years\. /);
    assert.equal(await Page.textContent('#graphDescription'), Whole);
    assert.ok((await describedBy(Page, '#imGraph')).includes(Whole));
    const Shown = await describeShown(Page, '#graphDescribe');
    assert.equal(Shown.text, Whole);
    assert.equal(Shown.caption, await Page.textContent('#stTitle'));
    // Zoomed, the years the view shows, in the same words as the desktop's for those years.
    await wheelAt(Page, '#imGraph', 0.3, 0.5, 3);
    await Page.waitForFunction(() => document.querySelector('#imGraph').dataset.view);
    const View = JSON.parse(await Page.$eval('#imGraph', (E) => E.dataset.view));
    assert.ok(View.Right - View.Left < 0.6, JSON.stringify(View));
    const Zoomed = desktop(7, 'describe', View.Left * 50, View.Right * 50);
    assert.match(Zoomed, /^Population curves from year \S+ to year \S+ of 50\. /);
    assert.notEqual(Zoomed, Whole);
    assert.equal(await Page.textContent('#graphDescription'), Zoomed);
    assert.equal((await describeShown(Page, '#graphDescribe')).text, Zoomed);
    await Page.click('#graphResetZoom');
    assert.equal(await Page.textContent('#graphDescription'), Whole);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('the phase plane is described as the desktop\'s window describes it, whole and each panel zoomed', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    await Page.click('#graphPhase');
    await Page.locator('#phase:not([hidden])').waitFor();
    await Page.locator('#imPhase').scrollIntoViewIfNeeded();
    const Whole = desktop(7, 'describe-phase');
    assert.match(Whole, /^Phase plane of .* Phase plane of /);
    assert.equal(await Page.textContent('#phaseDescription'), Whole);
    const Spoken = await describedBy(Page, '#imPhase');
    assert.ok(Spoken.includes(Whole), Spoken);
    assert.equal((await describeShown(Page, '#phaseDescribe')).text, Whole);
    // The left panel zoomed about a point off its middle: its orbit as far as it shows it.
    await wheelAt(Page, '#imPhase', 0.2, 0.7, 4);
    await Page.waitForFunction(() => JSON.parse(document.querySelector('#imPhase').dataset.views ?? '[]').length > 0 &&
        document.querySelector('#phaseDescription').textContent !== '');
    const Boxes = JSON.parse(await Page.$eval('#imPhase', (E) => E.dataset.panels));
    const Views = JSON.parse(await Page.$eval('#imPhase', (E) => E.dataset.views));
    const isWhole = (V) => V.Left === 0 && V.Right === 1 && V.Bottom === 0 && V.Top === 1;
    assert.ok(Views.some((V) => !isWhole(V)), JSON.stringify(Views));
    // Each panel whole (no box) or zoomed on the box it shows, as the desktop's tool takes them.
    assert.ok(isWhole(Views[1] ?? { Left: 0, Right: 1, Bottom: 0, Top: 1 }), 'only the left panel zoomed');
    const Zoomed = desktop(7, 'describe-phase', ...Boxes[0]);
    assert.notEqual(Zoomed, Whole);
    assert.equal(await Page.textContent('#phaseDescription'), Zoomed);
    await Page.click('#phaseResetZoom');
    assert.equal(await Page.textContent('#phaseDescription'), Whole);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('the habitat tells the year and the animals it shows, follows the language, and New clears it', async () => {
    const Page = await openPage(Browser);
    assert.equal(await describedBy(Page, '#habitat'), '');
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 1);
    await Page.click('#btPause');
    await settled(Page);
    const Year = await Page.textContent('#edSimT');
    const Counts = await Page.$$eval('#habitat image[visibility="visible"]', (All) =>
        [0, 1, 2].map((s) => All.filter((E) => E.dataset.species === String(s)).length));
    const Names = await Promise.all(['edName1', 'edName2', 'edName3'].map((Id) => Page.inputValue('#' + Id)));
    const Animals = await Promise.all(['edSimN', 'edSimP', 'edSimQ'].map((Id) => Page.textContent('#' + Id)));
    const Expected = `The habitat in year ${Year} of 50.` +
        Names.map((Name, s) => ` ${Name}: ${Animals[s]} animals, shown by ${Counts[s]} pictures.`).join('');
    assert.ok(Counts.every((Count) => Count > 0), Counts.join(' '));
    assert.equal(await describedBy(Page, '#habitat'), Expected);
    // The same year in German, from the desktop's translation.
    await chooseLanguage(Page, 'de');
    const German = await describedBy(Page, '#habitat');
    assert.notEqual(German, Expected);
    assert.ok(German.includes(Year) && Animals.every((A) => German.includes(A)), German);
    await chooseLanguage(Page, 'en');
    assert.equal(await describedBy(Page, '#habitat'), Expected);
    await Page.click('#mFile');
    await Page.click('#mFileNew');
    assert.equal(await describedBy(Page, '#habitat'), '');
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('a picture\'s description follows the language chosen', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    const English = await Page.textContent('#graphDescription');
    await chooseLanguage(Page, 'de');
    await Page.waitForFunction((Before) => document.querySelector('#graphDescription')?.textContent !== Before, English);
    const German = await Page.textContent('#graphDescription');
    assert.match(German, /^Populationskurven über 50 Jahre\. /);
    assert.equal(await Page.textContent('#graphDescribe'), 'Beschreiben...');
    await wheelAt(Page, '#imGraph', 0.5, 0.5, 2);
    await Page.waitForFunction(() => document.querySelector('#imGraph').dataset.view);
    assert.doesNotMatch(await Page.textContent('#graphDescription'), /Population curves|Populationskurven über/);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('axe-core finds no WCAG 2.1 AA violation with the pictures described', async () => {
    const Page = await openPage(Browser);
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 1);
    await Page.click('#btPause');
    await graph(Page);
    await Page.click('#graphPhase');
    await Page.locator('#phase:not([hidden])').waitFor();
    const Result = await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
    assert.deepEqual(Result.violations.map((V) => `${V.id}: ${V.nodes.map((N) => N.target.join(' ')).join(', ')}`), []);
    await Page.click('#phaseDescribe');
    await Page.locator('#message[open]').waitFor();
    const WithBox = await new AxeBuilder({ page: Page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
    assert.deepEqual(WithBox.violations.map((V) => `${V.id}: ${V.nodes.map((N) => N.target.join(' ')).join(', ')}`), []);
    await Page.context().close();
});

// ---- the run's announcements ----------------------------------------------------------------

async function chooseSample(Page, N) {
    await Page.click('#mFile');
    await Page.click('#mFileSample');
    await Page.locator('#samples[open]').waitFor();
    await Page.check('#rbSample' + N);
    await Page.click('#sampleSelect');
    await Page.waitForFunction(() => !document.querySelector('#samples').open && !document.body.dataset.busy);
}

async function fastRuns(Page, Seconds) {
    await Page.click('#mSettings');
    await Page.click('#mSettingsTime');
    await Page.locator('#inputBox[open]').waitFor();
    await Page.fill('#inputBoxText', Seconds);
    await Page.click('#inputBoxOk');
    await Page.waitForFunction(() => !document.querySelector('#inputBox').open);
}

// Every text the live region says from now on, with the year the status row shows as it says it.
const listen = (Page) => Page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => window.heard.push([document.querySelector('#announcer').textContent,
        document.querySelector('#edSimT').textContent])).observe(document.querySelector('#announcer'),
    { childList: true, characterData: true, subtree: true });
});
const heard = (Page) => Page.evaluate(() => window.heard.map(([Text]) => Text));

async function populationsSaid(Page) {
    const Names = await Promise.all(['edName1', 'edName2', 'edName3'].map((Id) => Page.inputValue('#' + Id)));
    const Counts = await Promise.all(['edSimN', 'edSimP', 'edSimQ'].map((Id) => Page.textContent('#' + Id)));
    return Names.map((Name, s) => `${Name} ${Counts[s]}`).join(', ');
}

test('the live region says what the desktop\'s status row announces: started, paused, resumed, stopped', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page, '0.05');
    await listen(Page);
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 2);
    await settled(Page);
    await Page.click('#btPause');
    const Year = await Page.textContent('#edSimT');
    assert.deepEqual(await heard(Page), ['Run started: 50 years.', `Run paused in year ${Year}: ${await populationsSaid(Page)}.`]);
    await Page.click('#btPause');
    assert.equal((await heard(Page)).at(-1), `Run resumed in year ${Year}.`);
    await Page.waitForFunction((Before) => document.querySelector('#edSimT').textContent !== Before, Year);
    await Page.click('#btStart');
    const Stopped = await Page.textContent('#edSimT');
    assert.equal((await heard(Page)).at(-1), `Run stopped in year ${Stopped}.`);
    // In German, the desktop's German.
    await chooseLanguage(Page, 'de');
    await Page.click('#mFile');
    await Page.click('#mFileNew');
    await Page.click('#btStart');
    await Page.waitForFunction(() => document.body.dataset.run === 'Running');
    assert.equal((await heard(Page)).at(-1), 'Lauf gestartet: 50 Jahre.');
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('a species that dies out is announced once, with its year, when the habitat reaches it; the end with the populations', async () => {
    const Page = await openPage(Browser);
    await chooseSample(Page, 9);
    const Description = desktop(9, 'describe');
    const Falcon = await Page.inputValue('#edName3');
    const Gone = new RegExp(`${Falcon} dies out in year (\\S+)\\.`).exec(Description);
    assert.ok(Gone, Description);
    await fastRuns(Page, '0.01');
    await listen(Page);
    await Page.click('#btStart');
    await Page.waitForFunction(() => document.body.dataset.run === 'Ended', null, { timeout: 20000 });
    const Heard = await Page.evaluate(() => window.heard);
    const Died = Heard.filter(([Text]) => Text.includes('died out'));
    assert.deepEqual(Died.map(([Text]) => Text), [`${Falcon} died out in year ${Gone[1]}.`]);
    // Said when the habitat shows that year, not before.
    assert.ok(Number(Died[0][1]) >= Math.floor(Number(Gone[1])), Died[0][1]);
    assert.ok(Number(Died[0][1]) <= Math.ceil(Number(Gone[1])), Died[0][1]);
    const Years = (await Page.inputValue('#edEndTime')).trim();
    assert.equal(Heard.at(-1)[0], `Run ended after ${Years} years: ${await populationsSaid(Page)}.`);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

// ---- Listen ---------------------------------------------------------------------------------

// Every buffer the page starts playing, as its FNV-1a hash of the samples' bits (as the desktop's
// tool hashes them), and every stop with the time of the click before it.
const watchSound = (Page) => Page.evaluate(() => {
    window.played = [];
    window.stops = [];
    const Start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...Arguments) {
        const Samples = this.buffer.getChannelData(0);
        const Bytes = new Uint8Array(Samples.buffer, Samples.byteOffset, Samples.byteLength);
        let Hash = 2166136261;
        for (const Byte of Bytes) Hash = Math.imul(Hash ^ Byte, 16777619) >>> 0;
        window.played.push({ length: Samples.length, hash: Hash, rate: this.buffer.sampleRate, channels: this.buffer.numberOfChannels,
            samples: [0, 1000, 44100, 400000].map((i) => Samples[i]), at: Arguments });
        return Start.apply(this, Arguments);
    };
    const Stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.stop = function (...Arguments) {
        window.stops.push({ at: Arguments, after: performance.now() - (window.clicked ?? 0) });
        return Stop.apply(this, Arguments);
    };
});

test('Listen plays the model\'s own sound of the run, the desktop build\'s sample for sample, and stops at once', async () => {
    const Page = await openPage(Browser);
    await graph(Page);
    await watchSound(Page);
    assert.equal(await Page.textContent('#graphListen'), 'Listen');
    await Page.click('#graphListen');
    await Page.waitForFunction(() => window.played.length === 1);
    const [Played] = await Page.evaluate(() => window.played);
    const [Head, ...Samples] = desktop(7, 'sound', 0, 1000, 44100, 400000).split('\n');
    const [Length, Hash] = Head.split('\t');
    assert.equal(String(Played.length), Length);
    assert.equal(String(Played.hash), Hash);
    assert.equal(Played.rate, 44100);
    assert.equal(Played.channels, 1);
    assert.deepEqual(Played.at, []);
    // The samples themselves, single-precision numbers written exactly.
    assert.deepEqual(Played.samples, Samples.map((V) => Math.fround(Number(V))));
    assert.equal(await Page.textContent('#graphListen'), 'Stop listening');
    assert.equal(await Page.getAttribute('#graphListen', 'aria-pressed'), 'true');
    assert.equal(await Page.textContent('#announcer'),
        "Listening: each species' pitch follows its population, the whole run in 20 seconds.");
    await Page.evaluate(() => { window.clicked = performance.now(); });
    await Page.click('#graphListen');
    const Stops = await Page.evaluate(() => window.stops);
    assert.equal(Stops.length, 1);
    // Stopped now, not at a later time, and within a tenth of a second of the click.
    assert.deepEqual(Stops[0].at, []);
    assert.ok(Stops[0].after < 100, String(Stops[0].after));
    assert.equal(await Page.textContent('#graphListen'), 'Listen');
    assert.equal(await Page.getAttribute('#graphListen', 'aria-pressed'), 'false');
    // Another graph stops what plays and offers Listen for its own run.
    await Page.click('#graphListen');
    await Page.waitForFunction(() => window.played.length === 2);
    await graph(Page);
    assert.equal((await Page.evaluate(() => window.stops)).length, 2);
    assert.equal(await Page.textContent('#graphListen'), 'Listen');
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

// ---- the fit --------------------------------------------------------------------------------

test('the fit\'s picture is described with the fitted values as the table rounds them, the misfits and the phase plane\'s line', async () => {
    const Page = await openPage(Browser);
    const Guess = { edName1: 'Hare', edName2: 'Lynx', edN0: '30', edP0: '4', edQ0: '0', edA: '0.5', edB: '0.02',
        edC: '0.9', edD: '0.03', edE: '0', edF: '0', edG: '0', edEndTime: '20' };
    for (const [Id, Text] of Object.entries(Guess)) await Page.fill('#' + Id, Text);
    const Chooser = Page.waitForEvent('filechooser');
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisOpenObservations');
    await (await Chooser).setFiles(join(ProjectDir, 'data/hare_lynx.csv'));
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisFit');
    await Page.locator('#fit:not([hidden])').waitFor();
    await Page.click('#btFitRun');
    await Page.locator('#message[open]').waitFor();
    await Page.click('#messageOk');
    await Page.waitForFunction(() => document.querySelector('#fit').dataset.state === 'done', null, { timeout: 120000 });
    const Rows = await Page.$$eval('#tbFitResult tbody tr', (All) => All.map((Row) => [...Row.cells].map((Cell) => Cell.textContent)));
    const Notes = (await Page.inputValue('#meFitNotes')).split('\n');
    const Misfit = /: (\S+) before, (\S+) after\.$/.exec(Notes[0]);
    assert.ok(Misfit, Notes[0]);
    const Values = Rows.map(([Name, , Fitted, Error]) => `${Name} = ${Fitted} ± ${Error}`).join(', ');
    const Description = await describedBy(Page, '#imFit');
    assert.equal(Rows.length, 6);
    // The misfits to four significant digits, where the notes give six.
    const Four = (Text) => Number(Number(Text).toPrecision(4)).toString();
    assert.equal(await Page.textContent('#fitDescription'),
        `Fitted values: ${Values}. The misfit was ${Four(Misfit[1])} before the fit and is ${Four(Misfit[2])} after it. ${Notes[1]}`);
    assert.ok(Description.includes(`Fitted values: ${Values}.`), Description);
    await Page.context().close();
});

test('the exploration\'s picture is described as the graph of the same run, and follows the sliders', async () => {
    const Page = await openPage(Browser);
    await Page.click('#mAnalysis');
    await Page.click('#mAnalysisExplore');
    await Page.waitForSelector('#explore[open]');
    await Page.waitForFunction(() => document.querySelector('#exploreDescription')?.textContent);
    const Opening = desktop(7, 'describe');
    assert.equal(await Page.textContent('#exploreDescription'), Opening);
    assert.ok((await describedBy(Page, '#imExplore')).includes(Opening));
    // Another value of the first rate: another run, told anew.
    const First = Page.locator('#explore input[type="range"]').nth(3);
    await First.focus();
    await Page.keyboard.press('End');
    await Page.waitForFunction((Before) => {
        const Now = document.querySelector('#exploreDescription').textContent;
        return Now !== '' && Now !== Before;
    }, Opening);
    assert.match(await Page.textContent('#exploreDescription'), /^Population curves over 50 years\. /);
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

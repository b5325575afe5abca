// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, opened from file:// as a teacher opens it from a stick: the run
// control, the samples, the input check, the reductions, the graph, the settings, the help, the
// languages, lessons as files and as links, and that it asks no other host for anything.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync, mkdtempSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { launch, openPage, ProjectDir } from './browser.mjs';
import { parseLinguist, parseDesign } from '../../tools/page_data.mjs';

const German = parseLinguist(readFileSync(join(ProjectDir, 'translations/zorvane_de.ts'), 'utf8'));
const Arabic = parseLinguist(readFileSync(join(ProjectDir, 'translations/zorvane_ar.ts'), 'utf8'));
const Samples = parseDesign(readFileSync(join(ProjectDir, 'resources/zrv_samples.ui'), 'utf8'));
const SampleFile = readFileSync(join(ProjectDir, 'data/samples.ini'), 'utf8');

// The value of Key in section [SampleN] of the shipped sample file, as the test reads it itself.
function sampleValue(N, Key) {
    const Section = SampleFile.split(/^\[/m).find((Part) => Part.startsWith(`Sample${N}]`));
    return new RegExp(`^${Key}=(.*)$`, 'mi').exec(Section)[1].trim();
}

let Browser;
before(async () => { Browser = await launch(); });
after(async () => Browser?.close());

async function message(Page) {
    const Box = Page.locator('#message[open]');
    await Box.waitFor();
    return { caption: await Page.textContent('#messageCaption'), text: await Page.textContent('#messageText'),
        role: await Box.getAttribute('role') };
}
async function closeMessage(Page) {
    await Page.click('#messageOk');
    await Page.locator('#message[open]').waitFor({ state: 'detached' }).catch(() => {});
    await Page.waitForFunction(() => !document.querySelector('#message').open);
}
async function answer(Page, Text) {
    await Page.locator('#inputBox[open]').waitFor();
    const Serial = await Page.getAttribute('#inputBox', 'data-serial');
    if (Text === null) {
        await Page.click('#inputBoxCancel');
    } else {
        await Page.fill('#inputBoxText', Text);
        await Page.click('#inputBoxOk');
    }
    // Closed, or already the next box.
    await Page.waitForFunction((Shown) => !document.querySelector('#inputBox').open
        || document.querySelector('#inputBox').dataset.serial !== Shown, Serial);
}
async function menu(Page, Menu, Item) {
    await Page.click('#' + Menu);
    await Page.click('#' + Item);
}
// Until the command in progress has done all it does after its boxes closed.
const settled = (Page) => Page.waitForFunction(() => !document.body.dataset.busy);
async function chooseSample(Page, N) {
    await menu(Page, 'mFile', 'mFileSample');
    await Page.locator('#samples[open]').waitFor();
    await Page.check('#rbSample' + N);
    await Page.click('#sampleSelect');
    await settled(Page);
}
const value = (Page, Id) => Page.inputValue('#' + Id);
const text = (Page, Id) => Page.textContent('#' + Id);
async function fastRuns(Page) {
    await menu(Page, 'mSettings', 'mSettingsTime');
    await answer(Page, '0.01');
}

test('opens from file:// with sample 7 and the focus in the first field, asking nothing of any host', async () => {
    const Page = await openPage(Browser);
    assert.equal(await value(Page, 'edN0'), sampleValue(7, 'n0'));
    assert.equal(await value(Page, 'edName1'), sampleValue(7, 'Species1'));
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'edN0');
    const Policy = await Page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    assert.match(Policy, /default-src 'none'/);
    assert.doesNotMatch(Policy, /'unsafe-inline'|https?:/);
    assert.deepEqual(Page.requests.filter((Url) => !/^(file|data|blob):/.test(Url)), []);
    assert.deepEqual(Page.errors, []);
    // An inline event handler is refused by the policy, and the refusal reported.
    const Refused = await Page.evaluate(() => new Promise((Resolve) => {
        document.addEventListener('securitypolicyviolation', (Event) => Resolve(Event.violatedDirective), { once: true });
        const Holder = document.createElement('div');
        Holder.innerHTML = '<img src="data:," onerror="document.body.dataset.handled = 1">';
        document.body.append(Holder);
    }));
    assert.match(Refused, /^script-src/);
    assert.equal(await Page.evaluate(() => document.body.dataset.handled), undefined);
    await Page.context().close();
});

test('Start, Pause, Resume, Stop and New drive the run as the desktop does', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page);
    assert.equal(await text(Page, 'btStart'), 'Start');
    assert.equal(await Page.isDisabled('#btPause'), true);
    await Page.click('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 2);
    await settled(Page);
    assert.equal(await text(Page, 'btStart'), 'Stop');
    assert.equal(await text(Page, 'btPause'), 'Pause');
    const Visible = await Page.locator('#habitat image[visibility="visible"]').count();
    assert.ok(Visible > 0, 'pictures in the habitat');
    assert.match(await text(Page, 'edSimN'), /^\d/);
    assert.match(await text(Page, 'edSimND'), /^([+-]\d+|\u00b10)$/);
    assert.ok(['lime', 'red', undefined].includes(await Page.$eval('#edSimND', (E) => E.dataset.colour)));
    await Page.click('#btPause');
    assert.equal(await text(Page, 'btPause'), 'Resume');
    const Paused = await text(Page, 'edSimT');
    await Page.waitForTimeout(200);
    assert.equal(await text(Page, 'edSimT'), Paused);
    await Page.click('#btPause');
    await Page.waitForFunction((Year) => document.querySelector('#edSimT').textContent !== Year, Paused);
    await Page.click('#btStart');
    assert.equal(await Page.isDisabled('#btStart'), true);
    assert.equal(await Page.isDisabled('#btPause'), true);
    assert.equal(await text(Page, 'btStart'), 'Start');
    const Stopped = await text(Page, 'edSimT');
    await Page.waitForTimeout(100);
    assert.equal(await text(Page, 'edSimT'), Stopped);
    assert.notEqual(await text(Page, 'announcer'), '');
    await menu(Page, 'mFile', 'mFileNew');
    assert.equal(await Page.isDisabled('#btStart'), false);
    assert.equal(await text(Page, 'edSimT'), '');
    assert.equal(await Page.locator('#habitat image[visibility="visible"]').count(), 0);
    await Page.context().close();
});

test('a double click on Start starts a run that goes on', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page);
    await Page.dblclick('#btStart');
    await Page.waitForFunction(() => Number(document.querySelector('#edSimT').textContent) >= 3);
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Running');
    await Page.click('#btStart');
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Ended');
    await Page.context().close();
});

test('F5 starts and stops, F6 pauses and resumes, Ctrl+G draws the graph, as on the desktop', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page);
    await Page.keyboard.press('F5');
    await Page.waitForFunction(() => document.body.dataset.run === 'Running');
    await Page.keyboard.press('F6');
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Paused');
    await Page.keyboard.press('F6');
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Running');
    await Page.keyboard.press('F5');
    await settled(Page);
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Ended');
    await Page.keyboard.press('Control+g');
    await Page.locator('#graph:not([hidden])').waitFor();
    // Still the same page: the browser's own F5 would have loaded it anew.
    assert.equal(await Page.evaluate(() => document.body.dataset.run), 'Ended');
    await Page.context().close();
});

test('a run goes to its last year and ends there', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page);
    await Page.fill('#edEndTime', '5');
    await Page.click('#btStart');
    await Page.waitForFunction(() => document.body.dataset.run === 'Ended', null, { timeout: 10000 });
    assert.equal(await text(Page, 'edSimT'), '5');
    assert.equal(await Page.isDisabled('#btStart'), true);
    await Page.context().close();
});

test('each sample loads its values under its caption, and runs', async () => {
    const Page = await openPage(Browser);
    await fastRuns(Page);
    await menu(Page, 'mSettings', 'mSettingsNoWarnings');
    for (let N = 1; N <= 10; ++N) {
        await menu(Page, 'mFile', 'mFileSample');
        await Page.locator('#samples[open]').waitFor();
        const Caption = (await Page.textContent(`label:has(#rbSample${N})`)).trim();
        assert.equal(Caption, Samples['rbSample' + N].text.trim());
        await Page.check('#rbSample' + N);
        await Page.click('#sampleSelect');
        await settled(Page);
        for (const [Field, Key] of [['edN0', 'n0'], ['edP0', 'p0'], ['edQ0', 'q0'], ['edA', 'a'], ['edG', 'g'], ['edEndTime', 'time']]) {
            assert.equal(await value(Page, Field), sampleValue(N, Key), `sample ${N}, ${Key}`);
        }
        await Page.click('#btStart');
        await Page.waitForFunction(() => document.querySelector('#edSimT').textContent !== '');
        await Page.click('#btStart');
    }
    assert.deepEqual(Page.errors, []);
    await Page.context().close();
});

test('the chooser marks sample 7 at first, then the sample last selected; Cancel changes nothing', async () => {
    const Page = await openPage(Browser);
    const marked = () => Page.$eval('#sampleChoices input:checked', (E) => E.id);
    await Page.fill('#edA', '0.7');
    await menu(Page, 'mFile', 'mFileSample');
    assert.equal(await marked(), 'rbSample7');
    await Page.check('#rbSample3');
    await Page.click('#sampleCancel');
    await settled(Page);
    assert.equal(await value(Page, 'edA'), '0.7');
    await menu(Page, 'mFile', 'mFileSample');
    assert.equal(await marked(), 'rbSample7');
    await Page.check('#rbSample9');
    await Page.click('#sampleSelect');
    await settled(Page);
    await menu(Page, 'mFile', 'mFileSample');
    assert.equal(await marked(), 'rbSample9');
    await Page.click('#sampleCancel');
    await Page.context().close();
});

test('an input that fails the check is refused with the model message, and the focus moves to it', async () => {
    const Page = await openPage(Browser);
    const Cases = [
        ['edEndTime', '2', 'Invalid parameters', 'edEndTime'],
        ['edEndTime', '5000', 'Invalid parameters', 'edEndTime'],
        ['edA', '-1', 'Invalid parameters', 'edA'],
    ];
    for (const [Field, Text, Caption, Focus] of Cases) {
        await chooseSample(Page, 7);
        await Page.fill('#' + Field, Text);
        await Page.click('#btStart');
        const Shown = await message(Page);
        assert.equal(Shown.caption, Caption);
        assert.notEqual(Shown.text, '');
        assert.equal(Shown.role, 'alertdialog');
        await closeMessage(Page);
        await settled(Page);
        assert.equal(await Page.evaluate(() => document.activeElement.id), Focus, `${Field}=${Text}`);
        assert.equal(await text(Page, 'btStart'), 'Start');
    }
    await Page.fill('#edEndTime', '50');
    await Page.fill('#edB', 'abc');
    await Page.click('#btStart');
    const NotANumber = await message(Page);
    assert.equal(NotANumber.caption, 'Error');
    assert.match(NotANumber.text, /abc/);
    await closeMessage(Page);
    await settled(Page);
    assert.equal(await Page.evaluate(() => document.activeElement.id), 'edB');
    assert.equal(await text(Page, 'btStart'), 'Start');
    await Page.context().close();
});

test('a run that leaves the range of a double is refused with the model message, for Start and Graph', async () => {
    const Page = await openPage(Browser);
    await Page.fill('#edA', '80');
    await Page.fill('#edEndTime', '1000');
    for (const Button of ['#btStart', '#btGraph']) {
        await Page.click(Button);
        const Refused = await message(Page);
        assert.equal(Refused.caption, 'Invalid parameters');
        assert.match(Refused.text, /beyond what the program can compute/);
        await closeMessage(Page);
        await settled(Page);
        assert.equal(await text(Page, 'btStart'), 'Start');
    }
    assert.equal(await Page.isHidden('#graph'), true);
    await Page.context().close();
});

test('the reduced models warn with the model caption and text, and clear their fields; warnings can be switched off', async () => {
    const Page = await openPage(Browser);
    for (const N of [1, 2, 3, 4, 5]) {
        await chooseSample(Page, N);
        await Page.click('#btStart');
        const Warning = await message(Page);
        assert.notEqual(Warning.caption, '');
        assert.notEqual(Warning.text, '');
        assert.equal(Warning.role, 'alertdialog');
        await closeMessage(Page);
        await Page.waitForFunction(() => document.body.dataset.run === 'Running');
        await Page.click('#btStart');
    }
    await chooseSample(Page, 1);
    assert.equal(await value(Page, 'edName2'), '');
    await menu(Page, 'mSettings', 'mSettingsNoWarnings');
    assert.equal(await Page.getAttribute('#mSettingsNoWarnings', 'aria-pressed'), 'true');
    await Page.click('#btStart');
    await Page.waitForFunction(() => document.body.dataset.run === 'Running');
    assert.equal(await Page.locator('#message[open]').count(), 0);
    await Page.context().close();
});

test('Graph shows the title, the rates line, a curve and a legend entry for each species taking part', async () => {
    const Page = await openPage(Browser);
    await Page.click('#btGraph');
    await Page.locator('#graph:not([hidden])').waitFor();
    assert.equal(await text(Page, 'stTitle'), '3-species predator-prey model.');
    const Rates = await text(Page, 'stLV');
    for (const [Letter, Key] of [['a', 'a'], ['d', 'd'], ['g', 'g']]) {
        assert.match(Rates, new RegExp(`${Letter}=${sampleValue(7, Key).replace('.', '\\.')}(\\s|$)`));
    }
    assert.equal(await Page.locator('#imGraph polyline.curve').count(), 3);
    assert.deepEqual(await Page.$$eval('#imGraph text.legend', (All) => All.map((E) => E.textContent)),
        [sampleValue(7, 'Species1'), sampleValue(7, 'Species2'), sampleValue(7, 'Species3')]);
    assert.deepEqual(await Page.$$eval('#imGraph polyline.curve', (All) => All.map((E) => E.getAttribute('stroke'))),
        ['#0000ff', '#ff00ff', '#ff0000']);
    assert.notEqual(await text(Page, 'graphSummary'), '');
    // The run in the model's words, as the desktop's graph describes it to a screen reader.
    assert.equal(await Page.getAttribute('#imGraph', 'aria-describedby'), 'graphDescription');
    const Described = await text(Page, 'graphDescription');
    assert.ok(Described.startsWith(`Population curves over ${sampleValue(7, 'time')} years. ${sampleValue(7, 'Species1')}: from ${sampleValue(7, 'n0')}, lowest `), Described);
    assert.match(Described, /one cycle takes [\d.]+ years/);
    await Page.click('#graphClose');
    assert.equal(await Page.isHidden('#graph'), true);
    await chooseSample(Page, 5);
    await menu(Page, 'mSettings', 'mSettingsNoWarnings');
    await Page.click('#btGraph');
    await Page.locator('#graph:not([hidden])').waitFor();
    assert.equal(await Page.locator('#imGraph polyline.curve').count(), 2);
    assert.notEqual(await text(Page, 'stTitle'), '3-species predator-prey model.');
    await Page.context().close();
});

test('Settings: the interval is checked by the model, the alternate pictures swap names and pictures', async () => {
    const Page = await openPage(Browser);
    await menu(Page, 'mSettings', 'mSettingsTime');
    assert.equal(await Page.inputValue('#inputBoxText'), '1');
    await answer(Page, 'soon');
    assert.equal((await message(Page)).caption, 'Error');
    await closeMessage(Page);
    await menu(Page, 'mSettings', 'mSettingsTime');
    await answer(Page, '0');
    const Range = await message(Page);
    assert.equal(Range.caption, 'Invalid parameters');
    assert.match(Range.text, /3600/);
    await closeMessage(Page);
    const Before = [await value(Page, 'edName1'), await value(Page, 'edName3')];
    await menu(Page, 'mSettings', 'mSettingsPics');
    const After = [await value(Page, 'edName1'), await value(Page, 'edName3')];
    assert.notDeepEqual(After, Before);
    await fastRuns(Page);
    await Page.click('#btStart');
    await Page.waitForFunction(() => document.querySelector('#edSimT').textContent !== '');
    const Pictures = await Page.$$eval('#habitat image', (All) => [...new Set(All.map((E) => E.getAttribute('width') + 'x' + E.getAttribute('height')))]);
    assert.deepEqual(Pictures.sort(), ['30x30', '50x50', '80x50']);
    await Page.context().close();
});

test('the three help texts and About show the data files texts', async () => {
    const Page = await openPage(Browser);
    for (const [Item, File] of [['mHelpLV', 'zrv.txt'], ['mHelpLV3', 'lv3.txt'], ['mHelpHelp', 'help.txt']]) {
        await menu(Page, 'mHelp', Item);
        await Page.locator('#help[open]').waitFor();
        const First = readFileSync(join(ProjectDir, 'data', File), 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/)[0];
        const Shown = await text(Page, 'helpText');
        assert.equal(Shown.split('\n')[0], First.replace(/([uvxyz])0/, '$1\u2080'));
        await Page.click('#helpClose');
    }
    await menu(Page, 'mHelp', 'mHelpAbout');
    const About = await message(Page);
    assert.equal(About.caption, 'About "Zorvane"');
    assert.match(About.text, /Version 1\.0/);
    await Page.context().close();
});

test('the language follows the browser and can be changed in the page, the model messages with it', async () => {
    const Page = await openPage(Browser, { locale: 'de-DE' });
    const T = (English) => German.TfZRV[English];
    assert.equal(await text(Page, 'btGraph'), T('Graph').replace('&', ''));
    assert.equal(await Page.evaluate(() => document.documentElement.lang), 'de');
    // Sample 7's names from the German sample names beside the sample file, its numbers with ",".
    const GermanNames = readFileSync(join(ProjectDir, 'data/de/samples.ini'), 'utf8').split(/^\[/m)
        .find((Part) => Part.startsWith('Sample7]'));
    assert.equal(await value(Page, 'edName1'), /^Species1=(.*)$/m.exec(GermanNames)[1].trim());
    assert.equal(await value(Page, 'edA'), sampleValue(7, 'a').replace('.', ','));
    await menu(Page, 'mHelp', 'mHelpHelp');
    await Page.locator('#help[open]').waitFor();
    const GermanHelp = readFileSync(join(ProjectDir, 'data/de/help.txt'), 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/)[0];
    assert.equal((await text(Page, 'helpText')).split('\n')[0], GermanHelp);
    await Page.click('#helpClose');
    await Page.fill('#edEndTime', '2');
    await Page.click('#btStart');
    const Refusal = await message(Page);
    assert.equal(Refusal.caption, T('Invalid parameters'));
    assert.ok(Object.values(German.Model).some((Translated) => Refusal.text.startsWith(Translated.split('%')[0])),
        'the check message in German');
    await closeMessage(Page);
    await Page.click('#mSettings');
    await Page.selectOption('#language', 'en');
    assert.equal(await text(Page, 'btGraph'), 'Graph');
    assert.equal(await text(Page, 'mFile'), 'File');
    await Page.context().close();
});

test('in Arabic the page is written from the right, the inputs left of the habitat, and the graph as mathematics draws it', async () => {
    const Page = await openPage(Browser, { locale: 'ar-EG' });
    assert.equal(await Page.evaluate(() => document.documentElement.lang), 'ar');
    assert.equal(await Page.evaluate(() => document.documentElement.dir), 'rtl');
    assert.equal(await text(Page, 'btGraph'), Arabic.TfZRV['Graph'].replace('&', ''));
    // The digits the fields are read back in, with the point: Egypt's own separator is no comma.
    assert.equal(await value(Page, 'edA'), sampleValue(7, 'a'));
    const Inputs = await Page.locator('#inputs').boundingBox();
    const Habitat = await Page.locator('#habitat').boundingBox();
    assert.ok(Inputs.x + Inputs.width <= Habitat.x, `inputs at ${Inputs.x}, habitat at ${Habitat.x}`);
    await Page.click('#btGraph');
    await Page.locator('#graph svg text').first().waitFor();
    // Texts anchored at their end end where they are placed, as left to right, and the time axis
    // runs to the right.
    const Ends = await Page.$$eval('#graph svg text[text-anchor="end"]', (All) => All.map((E) => {
        const Box = E.getBBox();
        return [Number(E.getAttribute('x')), Box.x + Box.width];
    }));
    assert.ok(Ends.length > 3);
    for (const [At, End] of Ends) assert.ok(Math.abs(At - End) < 1, `a text placed at ${At} ends at ${End}`);
    const Times = await Page.$$eval('#graph svg text[text-anchor="middle"]', (All) => All.map((E) => [Number(E.getAttribute('x')), Number(E.textContent)]));
    const Axis = Times.filter(([, Time]) => Number.isFinite(Time));
    assert.ok(Axis.length > 3);
    for (let i = 1; i < Axis.length; ++i) assert.ok(Axis[i][0] > Axis[i - 1][0] && Axis[i][1] > Axis[i - 1][1]);
    await Page.context().close();
});

// Every language of the page, each as a browser preferring it opens the page: its window texts, the
// sample's names from its own sample names, numbers with its locale's separator (the digits 0 to 9 in
// Arabic too), its help, and the direction it is written in.
const PageLanguages = [
    ['de', 'de-DE', 'de', ','], ['fr', 'fr-FR', 'fr', ','], ['es', 'es-ES', 'es', ','], ['pt', 'pt-PT', 'pt', ','],
    ['it', 'it-IT', 'it', ','], ['nl', 'nl-NL', 'nl', ','], ['pl', 'pl-PL', 'pl', ','], ['tr', 'tr-TR', 'tr', ','],
    ['zh', 'zh-CN', 'zh-Hans', '.'], ['ja', 'ja-JP', 'ja', '.'], ['ar', 'ar-EG', 'ar', '.'],
];
test('the page offers every language the desktop has', () => {
    const Shipped = readdirSync(join(ProjectDir, 'translations')).map((File) => /^zorvane_(\w+)\.ts$/.exec(File)?.[1])
        .filter(Boolean).sort();
    assert.deepEqual(PageLanguages.map(([Code]) => Code).sort(), Shipped);
});
for (const [Code, Locale, Tag, Separator] of PageLanguages) {
    test(`a browser preferring ${Locale} gets the page, its samples and its help in that language`, async () => {
        const Texts = parseLinguist(readFileSync(join(ProjectDir, `translations/zorvane_${Code}.ts`), 'utf8'));
        const Page = await openPage(Browser, { locale: Locale });
        assert.equal(await Page.evaluate(() => document.documentElement.lang), Tag);
        assert.equal(await Page.evaluate(() => document.documentElement.dir), Code === 'ar' ? 'rtl' : 'ltr');
        assert.equal(await text(Page, 'btGraph'), Texts.TfZRV.Graph.replace('&', ''));
        assert.equal(await text(Page, 'mFile'), Texts.TfZRV['&File'].replace('&', ''));
        const Names = readFileSync(join(ProjectDir, `data/${Code}/samples.ini`), 'utf8').split(/^\[/m)
            .find((Part) => Part.startsWith('Sample7]'));
        assert.equal(await value(Page, 'edName1'), /^Species1=(.*)$/m.exec(Names)[1].trim());
        assert.equal(await value(Page, 'edA'), sampleValue(7, 'a').replace('.', Separator));
        await menu(Page, 'mHelp', 'mHelpHelp');
        await Page.locator('#help[open]').waitFor();
        const Help = readFileSync(join(ProjectDir, `data/${Code}/help.txt`), 'utf8').split(/\r?\n/)[0];
        assert.equal((await text(Page, 'helpText')).split('\n')[0], Help);
        assert.deepEqual(Page.errors, []);
        await Page.context().close();
    });
}

test('a lesson saved in the page opens again, with its caption and comment, and a file that is not a lesson is refused', async () => {
    const Page = await openPage(Browser);
    await Page.fill('#edA', '0.55');
    await Page.fill('#edName2', 'Natter');
    const Download = Page.waitForEvent('download');
    await menu(Page, 'mFile', 'mFileSaveLesson');
    await answer(Page, 'Meine Stunde');
    await answer(Page, 'Erst Mäuse, dann Falken');
    const Saved = await Download;
    assert.equal(Saved.suggestedFilename(), 'lesson.zorvane');
    const Folder = mkdtempSync(join(tmpdir(), 'zorvane-lesson-'));
    const Path = join(Folder, 'lesson.zorvane');
    await Saved.saveAs(Path);
    const Text = readFileSync(Path, 'utf8');
    assert.match(Text, /Caption=Meine Stunde/);
    assert.match(Text, /a=0\.55/);
    await chooseSample(Page, 8);
    assert.notEqual(await value(Page, 'edA'), '0.55');
    await Page.setInputFiles('#lessonFile', Path);
    await Page.waitForFunction(() => document.querySelector('#edA').value === '0.55');
    assert.equal(await value(Page, 'edName2'), 'Natter');
    // Two samples in one lesson: the chooser offers them with their captions and comments.
    const Two = Text + Text.replace(/\[Sample1\]/, '[Sample2]').replace('Meine Stunde', 'Zweite').replace('a=0.55', 'a=0.65');
    const TwoPath = join(Folder, 'two.zorvane');
    writeFileSync(TwoPath, Two);
    await Page.setInputFiles('#lessonFile', TwoPath);
    await Page.locator('#samples[open]').waitFor();
    assert.equal((await Page.textContent('label:has(#rbSample2)')).trim(), 'Zweite');
    await Page.check('#rbSample2');
    assert.equal(await text(Page, 'sampleComment'), 'Erst Mäuse, dann Falken');
    await Page.click('#sampleSelect');
    await settled(Page);
    assert.equal(await value(Page, 'edA'), '0.65');
    const BadPath = join(Folder, 'bad.zorvane');
    writeFileSync(BadPath, '[Sample1]\nn0=many\n');
    await Page.setInputFiles('#lessonFile', BadPath);
    const Refused = await message(Page);
    assert.equal(Refused.caption, 'Lesson not opened');
    assert.match(Refused.text, /bad\.zorvane/);
    assert.match(Refused.text, /The inputs are unchanged\.$/);
    await closeMessage(Page);
    assert.equal(await value(Page, 'edA'), '0.65');
    await Page.context().close();
});

test('a lesson link opens the lesson in another page, and a link that is not a lesson is refused', async () => {
    const Page = await openPage(Browser);
    await Page.fill('#edQ0', '7');
    await Page.fill('#edEndTime', '40');
    await menu(Page, 'mFile', 'mFileCopyLink');
    await answer(Page, 'Link lesson');
    await answer(Page, '');
    await Page.locator('#inputBox[open]').waitFor();
    const Link = await Page.inputValue('#inputBoxText');
    await Page.click('#inputBoxCancel');
    assert.match(Link, /^file:\/\/.*zorvane\.html#lesson=[A-Za-z0-9_-]+$/);
    const Opened = await openPage(Browser, {}, Link);
    await Opened.waitForFunction(() => document.querySelector('#edQ0').value === '7');
    assert.equal(await value(Opened, 'edEndTime'), '40');
    assert.equal(await value(Opened, 'edA'), await value(Page, 'edA'));
    await Opened.context().close();
    const Bad = await openPage(Browser, {}, Link.replace(/#lesson=.*/, '#lesson=bm90IGEgbGVzc29u'));
    const Refused = await message(Bad);
    assert.equal(Refused.caption, 'Lesson not opened');
    await closeMessage(Bad);
    assert.equal(await value(Bad, 'edN0'), sampleValue(7, 'n0'));
    await Bad.context().close();
    await Page.context().close();
});

// ZRV_NATIVE_TOOL: the desktop build's web_native_dump, which reads and writes lessons as the desktop does.
test('a lesson saved in the page opens in the desktop build, and one the desktop build wrote opens in the page', async () => {
    const Tool = process.env.ZRV_NATIVE_TOOL;
    const Page = await openPage(Browser);
    await Page.fill('#edName3', 'Wanderfalke');
    await Page.fill('#edF', '0.85');
    const Download = Page.waitForEvent('download');
    await menu(Page, 'mFile', 'mFileSaveLesson');
    await answer(Page, 'Aus dem Browser');
    await answer(Page, '');
    const Folder = mkdtempSync(join(tmpdir(), 'zorvane-lesson-'));
    const Path = join(Folder, 'browser.zorvane');
    await (await Download).saveAs(Path);
    const [Caption, ...DesktopTexts] = execFileSync(Tool, ['--read-lesson', Path], { encoding: 'utf8' }).trimEnd().split('\t');
    assert.equal(Caption, 'Aus dem Browser');
    const PageTexts = await Page.$$eval('#inputs input[type="text"]', (All) => {
        const Order = ['edName1', 'edName2', 'edName3', 'edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE', 'edF', 'edG', 'edEndTime'];
        return Order.map((Id) => All.find((E) => E.id === Id).value);
    });
    assert.deepEqual(DesktopTexts, PageTexts);
    const DesktopPath = join(Folder, 'desktop.zorvane');
    writeFileSync(DesktopPath, execFileSync(Tool, ['--write-lesson', join(ProjectDir, 'data/samples.ini'), 'Vom Desktop', 'Kommentar'], { encoding: 'utf8' }));
    await Page.setInputFiles('#lessonFile', DesktopPath);
    await Page.waitForFunction((F) => document.querySelector('#edF').value === F, sampleValue(9, 'f'));
    for (const [Field, Key] of [['edN0', 'n0'], ['edA', 'a'], ['edF', 'f'], ['edEndTime', 'time'], ['edName1', 'Species1']]) {
        assert.equal(await value(Page, Field), sampleValue(9, Key), Key);
    }
    await Page.context().close();
});

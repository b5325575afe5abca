// SPDX-License-Identifier: GPL-3.0-or-later
// The main view: the inputs, the status row, the habitat and the commands. Each handler reads its
// controls, calls the model and shows what the model gives; the model decides everything else.
import Data from 'virtual:page-data';
import { loadModel, type THabitatRun, type TModel, type TParameters, type TYearDisplay } from './model';
import {
    currentLanguage, dataFile, decimalSeparatorFor, designText, languageFor, languageName, languageTag, modelTr,
    setLanguage, textDirection, translatedDataFile, tr, withoutMnemonic,
} from './texts';
import { inputBox, showMessage } from './dialogs';
import { buildInputs, buildStatus, FieldNames, make, RateRows, SpokenOf, StatusGroups } from './controls';
import { THabitat } from './habitat';
import { describeHabitat, retellHabitat, TRunAnnouncer } from './accessibility';
import { chooseSample } from './sample_chooser';
import { drawGraph } from './graph';
import { attachGraph, keptWith, showPhasePlane, showTable, type TShownRun } from './pictures';
import { picturesOf } from './pictures_model';
import { lessonLink, lessonTextOf } from './lesson_link';
import { runDigest } from './run_hash';
import { computeRun, warmUp, type TComputedRun } from './run_computer';
import { fitInWorker, TFitView } from './fit_view';
import type { TFitModel } from './fit_model';
import { TSweepView, type TSweepModel } from './sweep_view';
import { TChanceView, type TChanceModel } from './chance_view';
import { TAccuracyView } from './accuracy_view';
import { TExploreView, type TExploreModel } from './explore_view';
import { TObservationsFile } from './observations_view';
import { compute, poolSize, setPoolSize, warmUpPool, type TPart } from './worker_pool';

type TRunControl = 'Ready' | 'Running' | 'Paused' | 'Ended';

const Separator = decimalSeparatorFor(navigator.language);
let Model: TModel;
let Control: TRunControl = 'Ready';
let Run: THabitatRun | null = null;
// The inputs of the habitat's run, which its description names.
let RunParameters: TParameters | null = null;
let Timer: number | undefined;
let TimeInterval = 1000;
// The timer's period: 10 ms until a run's first tick sets the interval of Settings, as the desktop's timer.
let TimerPeriod = 10;
let Alternate = false;
let NoWarnings = false;
let Busy = false;
let Habitat: THabitat;
// The run's announcements, said by the page's live region.
let Announcer: TRunAnnouncer;
let Fit: TFitView;

const $ = <T extends HTMLElement = HTMLElement>(Id: string): T => document.getElementById(Id) as T;
const Field = (Index: number): HTMLInputElement => $<HTMLInputElement>(FieldNames[Index]);
const spoken = (Name: string): string => tr('TfZRV', SpokenOf[Name]);

function inputTexts(): string[] {
    return FieldNames.map((_Name, i) => Field(i).value);
}

// ---- the page's controls, built once; their words are set by applyTexts ------------------------

// An item's words: from the main window's design, or a desktop text under Context (else "Web").
type TMenuItem = { id: string; design?: string; text?: string; context?: string; check?: () => boolean; run: () => unknown };
// The titles of the menus the main window's design does not have, as the desktop words them.
const MenuTitles: Record<string, string> = { mAnalysis: '&Analysis' };

function menuItems(): Record<string, TMenuItem[]> {
    return {
        mFile: [
            { id: 'mFileNew', design: 'mFileNew', run: fileNew },
            { id: 'mFileSample', design: 'mFileSample', run: fileSample },
            { id: 'mFileOpenLesson', design: 'mFileOpenLesson', run: () => $('lessonFile').click() },
            { id: 'mFileSaveLesson', design: 'mFileSaveLesson', run: saveLesson },
            { id: 'mFileCopyLink', text: 'Copy link to this lesson', run: copyLessonLink },
        ],
        mSettings: [
            { id: 'mSettingsTime', design: 'mSettingsTime', run: settingsTime },
            { id: 'mSettingsPics', design: 'mSettingsPics', check: () => Alternate, run: settingsPictures },
            { id: 'mSettingsNoWarnings', design: 'mSettingsNoWarnings', check: () => NoWarnings,
                run: () => { NoWarnings = !NoWarnings; } },
        ],
        mAnalysis: [
            { id: 'mAnalysisTable', design: 'mAnalysisTable', run: tableClick },
            { id: 'mAnalysisSweep', design: 'mAnalysisSweep', run: () => sweepView().open() },
            { id: 'mAnalysisExplore', design: 'mAnalysisExplore', run: exploreClick },
            { id: 'mAnalysisChance', design: 'mAnalysisChance', run: () => chanceView().open() },
            { id: 'mAnalysisAccuracy', design: 'mAnalysisAccuracy', run: () => accuracyView().open() },
            { id: 'mAnalysisOpenObservations', text: '&Open observations...', context: 'TfZRV', run: () => observations().choose() },
            { id: 'mAnalysisFit', text: '&Fit to observations...', context: 'TfZRV', run: () => Fit.show() },
        ],
        mHelp: [
            { id: 'mHelpLV', design: 'mHelpLV', run: () => showHelp('LV') },
            { id: 'mHelpLV3', design: 'mHelpLV3', run: () => showHelp('LV3') },
            { id: 'mHelpHelp', design: 'mHelpHelp', run: () => showHelp('Help') },
            { id: 'mHelpAbout', design: 'mHelpAbout', run: showAbout },
        ],
    };
}

function closeMenus(Except?: HTMLElement): void {
    for (const Button of document.querySelectorAll<HTMLButtonElement>('.menu > button')) {
        if (Button === Except) continue;
        Button.setAttribute('aria-expanded', 'false');
        (Button.nextElementSibling as HTMLElement).hidden = true;
    }
}

function buildMenus(): void {
    const Bar = $('menubar');
    const Nav = make('nav', { id: 'menus' });
    for (const [Menu, Items] of Object.entries(menuItems())) {
        const Wrapper = make('div', { class: 'menu' });
        const Opener = make('button', { type: 'button', id: Menu, 'aria-expanded': 'false', 'aria-controls': Menu + 'Items' });
        const List = make('div', { id: Menu + 'Items', class: 'menu-items', role: 'group' });
        List.hidden = true;
        Opener.addEventListener('click', () => {
            const Open = Opener.getAttribute('aria-expanded') !== 'true';
            closeMenus(Opener);
            Opener.setAttribute('aria-expanded', String(Open));
            List.hidden = !Open;
            if (Open) (List.querySelector('button, select') as HTMLElement | null)?.focus();
        });
        for (const Item of Items) {
            const Button = make('button', { type: 'button', id: Item.id });
            if (Item.check) Button.setAttribute('aria-pressed', 'false');
            Button.addEventListener('click', () => {
                closeMenus();
                void command(async () => {
                    await Item.run();
                    if (Item.check) Button.setAttribute('aria-pressed', String(Item.check()));
                });
            });
            List.append(Button);
        }
        if (Menu === 'mSettings') {
            const Label = make('label', { id: 'languageLabel', for: 'language' });
            const Choice = make('select', { id: 'language' });
            for (const Code of Data.languages) Choice.append(make('option', { value: Code, lang: languageTag(Code) }, languageName(Code)));
            Choice.addEventListener('change', () => {
                setLanguage(Choice.value);
                applyTexts();
            });
            const Row = make('div', { class: 'menu-row' });
            Row.append(Label, Choice);
            List.append(Row);
        }
        List.addEventListener('keydown', (Event) => {
            if (Event.key === 'Escape') {
                closeMenus();
                Opener.focus();
            }
        });
        Wrapper.append(Opener, List);
        Nav.append(Wrapper);
    }
    Bar.append(Nav);
    document.addEventListener('click', (Event) => {
        if (!(Event.target as HTMLElement).closest('.menu')) closeMenus();
    });
}

function connectInputs(): void {
    const Form = $('inputs');
    Form.addEventListener('submit', (Event) => Event.preventDefault());
    // A double click on Start is one Start: its second click would stop the run its first began.
    let ClickStartedRun = false;
    $('btStart').addEventListener('click', (Event) => {
        if (Event.detail >= 2 && ClickStartedRun && Control === 'Running') return;
        ClickStartedRun = Control === 'Ready';
        void command(startClick);
    });
    $('btPause').addEventListener('click', () => void command(pauseClick));
    $('btGraph').addEventListener('click', () => void command(graphClick));
    document.addEventListener('keydown', (Event) => {
        if (document.querySelector('dialog[open]')) return;
        const Keys: Record<string, () => unknown> = { F5: startClick, F6: pauseClick };
        if (Keys[Event.key]) {
            Event.preventDefault();
            const Button = $<HTMLButtonElement>(Event.key === 'F5' ? 'btStart' : 'btPause');
            if (!Button.disabled) void command(Keys[Event.key]);
        } else if (Event.ctrlKey && Event.key.toLowerCase() === 'g') {
            Event.preventDefault();
            void command(graphClick);
        } else if (Event.ctrlKey && Event.key.toLowerCase() === 'k' && !$('graph').hidden) {
            // The graph's Keep for comparison and Clear comparison, as on the desktop.
            Event.preventDefault();
            if (Event.shiftKey) clearComparisonClick();
            else keepClick();
        }
    });
}

// Every text of the page in the language in place.
function applyTexts(): void {
    SweepView_?.applyTexts();
    ChanceView_?.applyTexts();
    AccuracyView_?.applyTexts();
    ExploreView_?.applyTexts();
    document.documentElement.lang = languageTag(currentLanguage());
    document.documentElement.dir = textDirection(currentLanguage());
    $<HTMLSelectElement>('language').value = currentLanguage();
    document.title = 'Zorvane';
    for (const [Menu, Items] of Object.entries(menuItems())) {
        $(Menu).textContent = designText('main', Menu, 'title') || withoutMnemonic(tr('TfZRV', MenuTitles[Menu] ?? ''));
        // The page's own items have no design; their translations would be under the context "Web".
        for (const Item of Items) {
            $(Item.id).textContent = Item.design ? designText('main', Item.design)
                : withoutMnemonic(tr(Item.context ?? 'Web', Item.text ?? ''));
        }
    }
    $('languageLabel').textContent = tr('TfZRV', '&Language').replace(/&(&?)/g, '$1');
    for (const Id of ['Label12', 'Label6', 'Label8', 'Label14', ...StatusGroups.flat().filter((Id) => Id.startsWith('Label')),
        ...RateRows.flatMap(([, Caption, Unit]) => [Caption, Unit])]) {
        $(Id).textContent = designText('main', Id);
    }
    for (const Name of [...FieldNames, ...Object.keys(SpokenOf).filter((Id) => Id.startsWith('edSim'))]) {
        const Element = $(Name);
        Element.setAttribute('aria-label', spoken(Name));
        const Tip = designText('main', Name, 'toolTip');
        if (Tip) Element.title = Tip;
    }
    $('statusHeading').textContent = tr('TfZRV', 'Year');
    $('habitatHeading').textContent = tr('TfZRV', 'Habitat');
    $('habitat').setAttribute('aria-label', tr('TfZRV', 'Habitat') + ': ' + tr('TfZRV', 'The animals of the year shown'));
    retellHabitat(Model, $('habitat'));
    $('btGraph').textContent = designText('main', 'btGraph');
    $('messageOk').textContent = 'OK';
    applyRunControl(Control);
    if (!$('graph').hidden) showGraph();
    if (!$('phase').hidden) phaseClick(false);
    if (!$('runTable').hidden) void tableClick(false);
    Fit.applyTexts();
}

// ---- the run control -------------------------------------------------------------------------

const Looks: Record<TRunControl, [string, boolean, string, boolean, boolean]> = {
    Ready: ['Start', true, 'Pause', false, false],
    Running: ['Stop', true, 'Pause', true, true],
    Paused: ['Stop', true, 'Resume', true, false],
    Ended: ['Start', false, 'Pause', false, false],
};

// Finished: the run reached its last year.
function applyRunControl(State: TRunControl, Finished = false): void {
    const [StartCaption, StartEnabled, PauseCaption, PauseEnabled, TimerOn] = Looks[State];
    Announcer.control(Control, State, Finished);
    Control = State;
    const Start = $<HTMLButtonElement>('btStart');
    const Pause = $<HTMLButtonElement>('btPause');
    Start.textContent = tr('TfZRV', StartCaption);
    Start.disabled = !StartEnabled;
    Pause.textContent = tr('TfZRV', PauseCaption);
    Pause.disabled = !PauseEnabled;
    document.body.dataset.run = State;
    if (!TimerOn) {
        window.clearTimeout(Timer);
        Timer = undefined;
    } else if (Timer === undefined) {
        schedule(TimerPeriod);
    }
}

function schedule(Delay: number): void {
    Timer = window.setTimeout(() => {
        Timer = undefined;
        tick();
    }, Delay);
}

async function command(Handler: () => unknown): Promise<void> {
    // One command at a time, as a desktop window's modal boxes allow.
    if (Busy) return;
    Busy = true;
    document.body.dataset.busy = 'true';
    try {
        await Handler();
    } catch (Failure) {
        await showMessage(tr('TZrvApplication', 'Error'), String((Failure as Error).message ?? Failure), 'error');
    } finally {
        Busy = false;
        delete document.body.dataset.busy;
    }
}

// Reads, checks and reduces the inputs for every command that computes a run: the accepted
// parameters, or null once the refusal has been shown and the focus moved.
async function readParameters(): Promise<TParameters | null> {
    const Check = Model.checkInputs(inputTexts(), Separator, modelTr);
    if (Check.refusal) {
        const Refusal = Check.refusal;
        const Caption = Refusal.kind === 'NotANumber' ? tr('TZrvApplication', 'Error') : tr('TfZRV', 'Invalid parameters');
        Field(Refusal.focus).focus();
        await showMessage(Caption, Refusal.message, 'error');
        Field(Refusal.focus).focus();
        return null;
    }
    if (Check.reduction) {
        if (!NoWarnings) await showMessage(Check.reduction.caption, Check.reduction.text, 'warning');
        for (const Cleared of Check.reduction.cleared) Field(Cleared).value = '';
    }
    return Check.parameters;
}

// The analysis views, built when first opened.
let SweepView_: TSweepView | undefined;
function sweepView(): TSweepView {
    SweepView_ ??= new TSweepView(Model as TModel & TSweepModel, () => Separator, readParameters);
    return SweepView_;
}
let Observations_: TObservationsFile | undefined;
function observations(): TObservationsFile {
    // One reading of a file for both: the graph draws the counts, the fit fits them.
    Observations_ ??= new TObservationsFile(Model, () => inputTexts().slice(0, 3), (Text, Name) => {
        showGraph();
        void command(() => openObservations(Text, Name));
    });
    return Observations_;
}
let AccuracyView_: TAccuracyView | undefined;
function accuracyView(): TAccuracyView {
    AccuracyView_ ??= new TAccuracyView(readParameters);
    return AccuracyView_;
}
let ExploreView_: TExploreView | undefined;
async function exploreClick(): Promise<void> {
    const Parameters = await readParameters();
    if (!Parameters) return;
    ExploreView_ ??= new TExploreView(Model as TModel & TExploreModel, () => Separator, (Texts) => {
        for (const { field, text } of Texts) Field(field).value = text;
    });
    ExploreView_.open(Parameters);
}
let ChanceView_: TChanceView | undefined;
function chanceView(): TChanceView {
    ChanceView_ ??= new TChanceView(Model as TModel & TChanceModel, () => Separator, readParameters);
    return ChanceView_;
}

async function refuseNonFinite(): Promise<void> {
    await showMessage(tr('TfZRV', 'Invalid parameters'), modelTr(Model.modelTexts().nonFiniteRun), 'error');
}

// The run of Parameters, computed off the page's thread; the wait cursor shows meanwhile, as the
// desktop shows it while its window computes.
async function computed(Parameters: TParameters): Promise<TComputedRun> {
    document.body.classList.add('computing');
    try {
        return await computeRun(Model, Parameters);
    } finally {
        document.body.classList.remove('computing');
    }
}

async function startClick(): Promise<void> {
    if (Control !== 'Ready') {
        applyRunControl('Ended');
        return;
    }
    const Parameters = await readParameters();
    if (!Parameters) return;
    const Next = new Model.HabitatRun();
    const Computed = Model.drawableInitialPopulations(Parameters) ? await computed(Parameters) : null;
    const Refusal = Computed ? Next.prepareComputed(Parameters, Computed) : 'initialBelowOne';
    if (Refusal === 'nonFinite') {
        Next.delete();
        await refuseNonFinite();
        return;
    }
    if (Refusal) {
        Next.delete();
        const Text = Model.modelTexts()[Refusal];
        await showMessage(tr('TfZRV', 'Graphics problem'), modelTr(Text) + '!', 'error');
        return;
    }
    Run?.delete();
    Run = Next;
    RunParameters = Parameters;
    Announcer.noteRun(Parameters, Computed!);
    Habitat.replacePictures(Next.pictureCounts());
    applyRunControl('Running');
}

function pauseClick(): void {
    if (Control === 'Running' || Control === 'Paused') applyRunControl(Control === 'Running' ? 'Paused' : 'Running');
}

const ChangeColours = ['', 'lime', 'red'];

function showYear(Year: TYearDisplay): void {
    const Populations = ['edSimN', 'edSimP', 'edSimQ'];
    const Changes = ['edSimND', 'edSimPD', 'edSimQD'];
    Year.species.forEach((Species, s) => { $(Populations[s]).textContent = Species.populationText; });
    if (!Year.firstTick) {
        $('edSimT').textContent = Year.timeText;
        Year.species.forEach((Species, s) => {
            const Change = $(Changes[s]);
            Change.textContent = Species.changeText;
            if (Species.changeColour !== 3) Change.dataset.colour = ChangeColours[Species.changeColour];
        });
    }
    Year.species.forEach((Species, s) => Habitat.showPictures(s, Species.shownBefore, Species.target));
    describeHabitat(Model, $('habitat'), RunParameters, Year);
}

function tick(): void {
    if (!Run) return;
    const Year = Run.advance();
    if (Year.ended) {
        applyRunControl('Ended', true);
        return;
    }
    if (Year.firstTick) TimerPeriod = TimeInterval;
    showYear(Year);
    Announcer.year(Year);
    schedule(TimerPeriod);
}

// ---- File ------------------------------------------------------------------------------------

function fileNew(): void {
    applyRunControl('Ready');
    for (const Id of ['edSimT', 'edSimN', 'edSimP', 'edSimQ', 'edSimND', 'edSimPD', 'edSimQD']) {
        $(Id).textContent = '';
        delete $(Id).dataset.colour;
    }
    Habitat.hidePictures();
    describeHabitat(Model, $('habitat'), null, null);
}

function showTexts(Texts: string[]): void {
    Texts.forEach((Text, i) => { Field(i).value = Text; });
}

async function loadSample(Number: number): Promise<void> {
    const Loaded = Model.loadSample(Data.data.en['samples.ini'], translatedDataFile('samples.ini'), Number, Separator, modelTr);
    // The keys before a value that does not convert are shown, as the desktop's loader shows them.
    Loaded.texts.forEach((Text, i) => { Field(i).value = Text; });
    if (Loaded.error) await showMessage(tr('TZrvApplication', 'Error'), Loaded.error, 'error');
}

async function fileSample(): Promise<void> {
    const Chosen = await chooseSample([]);
    if (Chosen === null) return;
    fileNew();
    await loadSample(Chosen);
}

async function openLessonText(Text: string, FileName: string): Promise<void> {
    const Lesson = Model.readLesson(Text, FileName, Separator, modelTr);
    if (Lesson.error !== undefined) {
        await showMessage(tr('TfZRV', 'Lesson not opened'), Lesson.error + tr('TfZRV', '\nThe inputs are unchanged.'), 'error');
        return;
    }
    let Chosen = 1;
    if (Lesson.samples.length > 1) {
        const Answer = await chooseSample(Lesson.samples);
        if (Answer === null) return;
        Chosen = Answer;
    }
    fileNew();
    showTexts(Lesson.samples[Chosen - 1].texts);
}

// The lesson of the inputs as they stand, with the caption and comment asked for as Save asks;
// null when an input does not convert (said, focus moved) or the user cancelled.
async function lessonOfInputs(): Promise<string | null> {
    const Stored = Model.lessonText(inputTexts(), Separator, '', '', modelTr);
    if (Stored.failure) {
        const Edit = Field(Stored.failure.field);
        Edit.focus();
        await showMessage(tr('TfZRV', 'File not saved'), tr('TfZRV', '%1: %2.\nNothing has been saved.')
            .replace('%1', Edit.getAttribute('aria-label') ?? '').replace('%2', Stored.failure.message), 'error');
        Edit.focus();
        return null;
    }
    const Names = [0, 1, 2].map((i) => Field(i).value.trim()).filter((Name) => Name !== '');
    const Title = tr('TfZRV', 'Save inputs as');
    const Caption = await inputBox(Title, tr('TfZRV', 'Caption of the lesson, shown in the sample chooser:'), Names.join(', '));
    if (Caption === null) return null;
    const Comment = await inputBox(Title, tr('TfZRV', 'Comment, shown under the caption in the sample chooser:'), '');
    if (Comment === null) return null;
    return Model.lessonText(inputTexts(), Separator, Caption, Comment, modelTr).text ?? null;
}

async function saveLesson(): Promise<void> {
    const Text = await lessonOfInputs();
    if (Text === null) return;
    const Address = URL.createObjectURL(new Blob([Text], { type: 'application/x-zorvane-lesson' }));
    const Link = make('a', { href: Address, download: 'lesson.' + Model.modelTexts().lessonExtension });
    document.body.append(Link);
    Link.click();
    Link.remove();
    window.setTimeout(() => URL.revokeObjectURL(Address), 1000);
}

async function copyLessonLink(): Promise<void> {
    const Text = await lessonOfInputs();
    if (Text === null) return;
    const Link = lessonLink(location.href, Text);
    try {
        await navigator.clipboard.writeText(Link);
    } catch {
        // Without the clipboard the box below still shows the link to copy by hand.
    }
    await inputBox(tr('Web', 'Copy link to this lesson'), tr('Web', 'The link opens this lesson (it is also on the clipboard):'), Link);
}

// ---- Settings and Help -----------------------------------------------------------------------

async function settingsTime(): Promise<void> {
    const Text = await inputBox(tr('TfZRV', 'Simulation time interval'), tr('TfZRV', 'Simulation time in sec for 1 year real time'),
        Model.intervalText(TimeInterval, Separator));
    if (Text === null || Text === '') return;
    const Interval = Model.intervalFromText(Text, Separator, modelTr);
    if (Interval.refusal) {
        await showMessage(Interval.refusal.kind === 'NotANumber' ? tr('TZrvApplication', 'Error') : tr('TfZRV', 'Invalid parameters'),
            Interval.refusal.message, 'error');
        return;
    }
    TimeInterval = Interval.milliseconds ?? TimeInterval;
}

function settingsPictures(): void {
    Alternate = !Alternate;
    Habitat.usePictureSet(Alternate);
    for (let s = 0; s < 3; ++s) {
        const Swapped = Model.nameForPictureSet(s, Field(s).value, Alternate, modelTr);
        if (Swapped !== Field(s).value) Field(s).value = Swapped;
    }
}

// The help file in the language in place, its line breaks as "\n", without a byte order mark or the
// last line's break, and with the command's first-occurrence replacements made, as the desktop's viewer.
async function showHelp(Name: 'LV' | 'LV3' | 'Help'): Promise<void> {
    const Command = Model.helpCommand(Name);
    let Text = dataFile(Command.fileName).replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n').replace(/\n$/, '');
    for (const [Pattern, Replacement] of Command.replacements) Text = Text.replace(Pattern, () => Replacement);
    const Box = $<HTMLDialogElement>('help');
    $('helpCaption').textContent = designText('help', 'TfZRVH', 'windowTitle');
    $('helpText').textContent = Text;
    $('helpClose').textContent = designText('help', 'btClose');
    $('helpClose').onclick = () => Box.close();
    Box.showModal();
    $('helpText').scrollTop = 0;
    $('helpText').focus();
    await new Promise((Resolve) => Box.addEventListener('close', Resolve, { once: true }));
}

async function showAbout(): Promise<void> {
    const Translated = translatedDataFile('about.txt');
    const Text = Translated ? Translated.replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n').replace(/\n$/, '')
        : Model.modelTexts().about;
    await showMessage(tr('TfZRV', 'About "Zorvane"'), Text, 'information');
}

// ---- Graph -----------------------------------------------------------------------------------

let LastGraph: { Parameters: TParameters; Run: TComputedRun } | null = null;

async function graphClick(): Promise<void> {
    const Parameters = await readParameters();
    if (!Parameters) return;
    const Run = await computed(Parameters);
    // An overflowed run has no curves: refused before anything changes.
    if (Run.nonFinite) {
        await refuseNonFinite();
        return;
    }
    LastGraph = { Parameters, Run };
    showGraph();
    $('graphHeading').focus();
}

// The last graph, its texts in the language in place.
function showGraph(): void {
    if (!LastGraph) return;
    const { Parameters, Run } = LastGraph;
    const Graph = { ...Run, ...Model.graphTexts(Parameters, Run, Separator, modelTr) };
    const Panel = $('graph');
    const Years = tr('Plot', '[Years]');
    const Picture = drawGraph(Panel, Parameters, Graph, {
        heading: designText('graph', 'TfZRVG', 'windowTitle'),
        close: designText('graph', 'btClose'),
        years: Years,
    }, undefined, keptWith(Model, shownRun()!, Separator), Observations_?.Shown ?? null);
    attachGraph(Model, Panel, Picture, shownRun()!, Separator, { phasePlane: phaseClick, table: () => void command(tableClick),
        keep: keepClick, clear: clearComparisonClick, years: Years });
    Panel.hidden = false;
    // An open phase plane or table never shows another run than the graph.
    if (!$('phase').hidden) phaseClick(false);
    if (!$('runTable').hidden) void tableClick(false);
    $('graphClose').addEventListener('click', () => {
        Panel.hidden = true;
        $('btGraph').focus();
    });
    Panel.scrollIntoView({ block: 'nearest' });
}

// ---- comparison ------------------------------------------------------------------------------

// Keeps the graph's run; the kept runs are drawn under the next graphs until cleared.
function keepClick(): void {
    if (!LastGraph || $('graph').hidden) return;
    picturesOf(Model).keepForComparison(LastGraph.Parameters, LastGraph.Run);
    showGraph();
    $('graphKeep').focus();
}

function clearComparisonClick(): void {
    picturesOf(Model).clearComparison();
    if (LastGraph && !$('graph').hidden) {
        showGraph();
        $('graphClearComparison').focus();
    }
}

// ---- the phase plane and the table of the run --------------------------------------------------

function shownRun(): TShownRun | null {
    if (!LastGraph) return null;
    const Texts = Model.graphTexts(LastGraph.Parameters, LastGraph.Run, Separator, modelTr);
    return { Parameters: LastGraph.Parameters, Run: LastGraph.Run, Title: Texts.title, Rates: Texts.rates,
        Observed: Observations_?.Shown ?? null };
}

function phaseClick(Focus = true): void {
    const Shown = shownRun();
    if (!Shown) return;
    const Section = $('phase');
    showPhasePlane(Model, Section, Shown, Separator, () => {
        Section.hidden = true;
        $('graphPhase')?.focus();
    });
    Section.hidden = false;
    if (Focus) {
        Section.scrollIntoView({ block: 'nearest' });
        $('phaseHeading').focus();
    }
}

// The table of the graph's run; of the inputs' run when no graph is shown, as the desktop's
// Analysis menu computes it.
async function tableClick(Focus = true): Promise<void> {
    if (!LastGraph || $('graph').hidden) {
        const Parameters = await readParameters();
        if (!Parameters) return;
        const Run = await computed(Parameters);
        if (Run.nonFinite) {
            await refuseNonFinite();
            return;
        }
        LastGraph = { Parameters, Run };
    }
    const Section = $('runTable');
    showTable(Model, Section, shownRun()!, Separator, () => {
        Section.hidden = true;
        ($('graphTable') ?? $('mAnalysis')).focus();
    });
    Section.hidden = false;
    if (Focus) {
        Section.scrollIntoView({ block: 'nearest' });
        $('tableHeading').focus();
    }
}

// ---- start -----------------------------------------------------------------------------------

async function openFragment(): Promise<void> {
    const Text = lessonTextOf(decodeURIComponent(location.hash));
    if (Text !== null) await command(() => openLessonText(Text, 'lesson link'));
}

// Observations read by the model's reader, matched to the species by the names in the inputs; a file
// that cannot be read is refused with its line and column and changes nothing.
async function openObservations(Text: string, Name: string): Promise<void> {
    const Read = (Model as unknown as TFitModel).readObservations(Text, inputTexts().slice(0, 3), modelTr);
    if (Read.error !== undefined || !Read.observations) {
        await showMessage(tr('TfZRVG', 'Observations'), `${Name}: ${Read.error ?? ''}`, 'error');
        return;
    }
    Fit.setObservations(Read.observations, Name);
}

async function start(): Promise<void> {
    Model = await loadModel();
    setLanguage(languageFor(navigator.languages));
    buildMenus();
    buildStatus($('status'));
    buildInputs($('inputs'));
    connectInputs();
    Habitat = new THabitat($('habitat') as unknown as SVGSVGElement, Model.random);
    Announcer = new TRunAnnouncer(Model, $('announcer'), Separator);
    Fit = new TFitView(Model as unknown as TFitModel, {
        separator: Separator,
        readInputs: readParameters,
        useValues: (Texts) => { for (const { field, text } of Texts) Field(field).value = text; },
    }, $('page'));
    applyTexts();
    await loadSample(7);
    $('lessonFile').addEventListener('change', () => {
        const Input = $<HTMLInputElement>('lessonFile');
        const File = Input.files?.[0];
        Input.value = '';
        if (File) void File.text().then((Text) => command(() => openLessonText(Text, File.name)));
    });
    window.addEventListener('hashchange', () => void openFragment());
    Field(3).focus();
    // When the page first takes input, for the benchmark: milliseconds since the navigation began.
    document.body.dataset.readyAt = performance.now().toFixed(1);
    document.body.dataset.ready = 'true';
    const Shown = Model.checkInputs(inputTexts(), Separator, modelTr);
    if (!Shown.refusal) warmUp(Model, Shown.parameters);
    warmUpPool();
    await openFragment();
}

// For the tests and the benchmark, which compare the page's numbers with the desktop's.
Object.assign(window, {
    zorvane: {
        get model() { return Model; },
        runDigest,
        sampleFile: () => Data.data.en['samples.ini'],
        // One simulated year now, as the timer's tick shows it.
        tick,
        // A run as Start and Graph compute it, in the worker.
        computeRun: (Parameters: TParameters) => computeRun(Model, Parameters),
        // A fit of observations as the fit view computes it, in a worker.
        fit: fitInWorker,
        // The pool of workers of the analyses: how many, and a different number for a test.
        poolSize,
        setPoolSize,
        // Parts of an analysis computed on the pool, their numbers as the workers give them.
        computeParts: (Parts: TPart[]) => compute(Parts, () => {}).done,
        // The sweep view's last sensitivity: its bars as the model gave them.
        sensitivity: () => SweepView_?.Shown ?? null,
        // The last sweep's picture as the model placed it.
        sweepPicture: () => SweepView_?.ShownSweep ?? null,
        // The exploration's run on its picture, once it is that of its sliders.
        exploredRun: () => ExploreView_?.shownRun() ?? null,
    },
});

void start();

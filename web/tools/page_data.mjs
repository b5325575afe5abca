// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts and pictures, taken at build time from the files the desktop program reads: the
// translations (.ts), the window designs (.ui), data/ and the SVG pictures. Nothing is copied by hand.
import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { join } from 'node:path';

const Entities = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" };

// XML character data with its references resolved.
export function decodeXml(Text) {
    return Text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (Whole, Name) => {
        if (Name.startsWith('#x')) return String.fromCodePoint(parseInt(Name.slice(2), 16));
        if (Name.startsWith('#')) return String.fromCodePoint(parseInt(Name.slice(1), 10));
        return Entities[Name] ?? Whole;
    });
}

// A Qt Linguist file as { context: { source: translation } }; unfinished or empty translations are
// left out, as lrelease leaves them out.
export function parseLinguist(Xml) {
    const Contexts = {};
    for (const Context of Xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const Name = decodeXml(/<name>([\s\S]*?)<\/name>/.exec(Context[1])[1]);
        const Messages = (Contexts[Name] ??= {});
        for (const Message of Context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const Source = /<source>([\s\S]*?)<\/source>/.exec(Message[1]);
            const Translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(Message[1]);
            if (!Source || !Translation || /type="(unfinished|vanished|obsolete)"/.test(Translation[1])) continue;
            const Text = decodeXml(Translation[2]);
            if (Text !== '') Messages[decodeXml(Source[1])] = Text;
        }
    }
    return Contexts;
}

// The texts of a window design: { widget or action name: { property: text } } for text, title and
// toolTip, whether a button is checked, and the widgets' geometry.
export function parseDesign(Xml) {
    const Items = {};
    const Pattern = /<(widget|action)\b([^>]*)>|<property name="(text|title|toolTip|windowTitle)">\s*<string(?:\s[^>]*?)?(?:\/>|>([\s\S]*?)<\/string>)|<property name="checked">\s*<bool>(true|false)<\/bool>|<rect>\s*<x>(-?\d+)<\/x>\s*<y>(-?\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/g;
    let Current = null;
    for (const Match of Xml.matchAll(Pattern)) {
        if (Match[1]) {
            const Name = /\bname="([^"]+)"/.exec(Match[2]);
            const Class = /\bclass="([^"]+)"/.exec(Match[2]);
            Current = Name ? (Items[Name[1]] = { class: Class ? Class[1] : 'QAction' }) : null;
        } else if (Match[3] && Current) {
            Current[Match[3]] = decodeXml(Match[4] ?? '');
        } else if (Match[5] !== undefined && Current) {
            Current.checked = Match[5] === 'true';
        } else if (Match[6] !== undefined && Current && !Current.geometry) {
            Current.geometry = [Match[6], Match[7], Match[8], Match[9]].map(Number);
        }
    }
    return Items;
}

function readText(Path) {
    return readFileSync(Path, 'utf8');
}

export function svgDataUrl(Svg) {
    return 'data:image/svg+xml;base64,' + Buffer.from(Svg).toString('base64');
}

// Everything the page shows that the desktop's files hold.
export function pageData(ProjectDir) {
    const Data = join(ProjectDir, 'data');
    const Translations = { en: {} };
    for (const File of readdirSync(join(ProjectDir, 'translations'))) {
        const Match = /^zorvane_([a-z]{2})\.ts$/.exec(File);
        if (Match) Translations[Match[1]] = parseLinguist(readText(join(ProjectDir, 'translations', File)));
    }
    const Languages = Object.keys(Translations).sort((A, B) => (A === 'en' ? -1 : B === 'en' ? 1 : 0));
    const DataFiles = {};
    const DataNames = ['samples.ini', 'zrv.txt', 'lv3.txt', 'help.txt', 'about.txt'];
    for (const Language of Languages) {
        const Folder = Language === 'en' ? Data : join(Data, Language);
        DataFiles[Language] = {};
        for (const Name of DataNames) {
            const Path = join(Folder, Name);
            if (existsSync(Path)) DataFiles[Language][Name] = readText(Path);
        }
    }
    const Pictures = {};
    for (const Name of ['mouse', 'snake', 'falcon', 'worm', 'robin', 'kestrel']) {
        Pictures[Name] = svgDataUrl(readText(join(ProjectDir, 'resources', 'pictures', Name + '.svg')));
    }
    const Icons = join(ProjectDir, 'resources', 'icons');
    const Icon = existsSync(Icons) ? readdirSync(Icons).find((Name) => Name.endsWith('.svg')) : undefined;
    return {
        languages: Languages,
        translations: Translations,
        designs: {
            main: parseDesign(readText(join(ProjectDir, 'resources', 'zrv_main.ui'))),
            samples: parseDesign(readText(join(ProjectDir, 'resources', 'zrv_samples.ui'))),
            graph: parseDesign(readText(join(ProjectDir, 'resources', 'zrv_graph.ui'))),
            help: parseDesign(readText(join(ProjectDir, 'resources', 'zrv_help.ui'))),
        },
        data: DataFiles,
        pictures: Pictures,
        icon: Icon ? svgDataUrl(readText(join(Icons, Icon))) : '',
    };
}

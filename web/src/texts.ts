// SPDX-License-Identifier: GPL-3.0-or-later
// The page's words: the desktop's own texts looked up in the desktop's translations, by the context
// and English source text under which the desktop's translators find them.
import Data from 'virtual:page-data';

let Language = 'en';

export function currentLanguage(): string {
    return Language;
}

export function setLanguage(Code: string): void {
    Language = Data.languages.includes(Code) ? Code : 'en';
}

export function tr(Context: string, English: string): string {
    return Data.translations[Language]?.[Context]?.[English] ?? English;
}

// What the model's functions take to write their texts in the reader's language.
export const modelTr = (English: string): string => tr('Model', English);
// The same as data, for a worker, which has no function of the page's: the model's texts in the
// language in place.
export function modelTranslations(): { modelTexts: Record<string, string> } {
    return { modelTexts: Data.translations[Language]?.Model ?? {} };
}

// A design text as the page shows it: the mnemonic's & taken out ("&&" stays one &).
export function withoutMnemonic(Text: string): string {
    return Text.replace(/&(&?)/g, (_Whole, Second: string) => Second);
}

// The text of a window design's item in the language in place.
export function designText(Design: 'main' | 'samples' | 'graph' | 'help', Name: string,
    Property: 'text' | 'title' | 'toolTip' | 'windowTitle' = 'text'): string {
    const Contexts = { main: 'TfZRV', samples: 'TfZRVS', graph: 'TfZRVG', help: 'TfZRVH' };
    const English = Data.designs[Design][Name]?.[Property] ?? '';
    return English === '' ? '' : withoutMnemonic(tr(Contexts[Design], English));
}

// The page's language for the browser's preferred ones: the first the program speaks, else English.
export function languageFor(Preferred: readonly string[], Spoken: readonly string[] = Data.languages): string {
    for (const Tag of Preferred) {
        const Code = Tag.toLowerCase().split('-')[0];
        if (Spoken.includes(Code)) return Code;
    }
    return 'en';
}

// The languages written from the right, whose page is mirrored as the desktop's windows are.
const RightToLeft = ['ar', 'fa', 'he', 'ur'];

// The direction of a language's page: "rtl" for a language written from the right.
export function textDirection(Code: string): 'ltr' | 'rtl' {
    return RightToLeft.includes(Code) ? 'rtl' : 'ltr';
}

// A language's tag for the page's lang attributes: our "zh" is Simplified Chinese, which the tag
// names by its script, so that the browser draws the characters in their Simplified forms.
export function languageTag(Code: string): string {
    return Code === 'zh' ? 'zh-Hans' : Code;
}

// A language's name as its speakers write it, for the language choice; Chinese is named by its
// script, as the desktop names it.
export function languageName(Code: string): string {
    const Name = new Intl.DisplayNames([Code], { type: 'language' }).of(languageTag(Code)) ?? Code;
    return Name.charAt(0).toLocaleUpperCase(Code) + Name.slice(1);
}

// The decimal separator of a locale, as the desktop takes it from the system's.
export function decimalSeparatorFor(Locale: string): string {
    return new Intl.NumberFormat(Locale).formatToParts(1.5).find((Part) => Part.type === 'decimal')?.value === ','
        ? ','
        : '.';
}

// A data file in the language in place, or the English one where it has no translation.
export function dataFile(Name: string): string {
    return Data.data[Language]?.[Name] ?? Data.data.en[Name] ?? '';
}

// A data file's translation only; empty for English or where there is none.
export function translatedDataFile(Name: string): string {
    return Language === 'en' ? '' : Data.data[Language]?.[Name] ?? '';
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's words: the language from the browser's, the desktop's translations looked up by
// context and source text, design texts without their mnemonics, the locale's decimal separator.
import { afterEach, describe, expect, test } from 'vitest';
import {
    dataFile, decimalSeparatorFor, designText, languageFor, languageName, languageTag, setLanguage, textDirection, tr,
    translatedDataFile, withoutMnemonic,
} from '../../src/texts';

afterEach(() => setLanguage('en'));

describe('language', () => {
    test.each([
        [['de-AT', 'en'], 'de'],
        [['nl', 'fr-CA'], 'fr'],
        [['pt-BR'], 'pt'],
        [['ES'], 'es'],
        [['nl', 'ja'], 'en'],
        [[], 'en'],
    ])('the browser preferring %j gets %s', (Preferred, Code) => {
        expect(languageFor(Preferred, ['en', 'de', 'fr', 'es', 'pt'])).toBe(Code);
    });

    test('Chinese and Japanese are found by their country tags', () => {
        expect(languageFor(['zh-CN', 'en'], ['en', 'zh', 'ja'])).toBe('zh');
        expect(languageFor(['ja-JP'], ['en', 'zh', 'ja'])).toBe('ja');
    });

    test('each language is named as its speakers write it', () => {
        expect(languageName('de')).toBe('Deutsch');
        expect(languageName('fr')).toBe('Français');
        expect(languageName('pt')).toBe('Português');
        expect(languageName('ar')).toBe('العربية');
        expect(languageName('zh')).toBe('简体中文');
        expect(languageName('ja')).toBe('日本語');
        expect(languageName('it')).toBe('Italiano');
        expect(languageName('nl')).toBe('Nederlands');
    });

    test.each([['ar', 'rtl'], ['en', 'ltr'], ['de', 'ltr'], ['zh', 'ltr']])('%s is written %s', (Code, Direction) => {
        expect(textDirection(Code)).toBe(Direction);
    });

    test('Chinese is tagged by its Simplified script for the browser, the others by their codes', () => {
        expect(languageTag('zh')).toBe('zh-Hans');
        expect(languageTag('ja')).toBe('ja');
        expect(languageTag('de')).toBe('de');
    });
});

describe('translations', () => {
    test('a text is looked up by its context, and is English where there is no translation', () => {
        setLanguage('de');
        expect(tr('TfZRV', 'Invalid parameters')).not.toBe('Invalid parameters');
        expect(tr('TfZRV', 'a text nobody wrote')).toBe('a text nobody wrote');
        expect(tr('NoSuchContext', 'Invalid parameters')).toBe('Invalid parameters');
        setLanguage('xx');
        expect(tr('TfZRV', 'Invalid parameters')).toBe('Invalid parameters');
    });

    test('design texts lose their mnemonics, and come in the language in place', () => {
        expect(withoutMnemonic('&File')).toBe('File');
        expect(withoutMnemonic('Save &inputs as...')).toBe('Save inputs as...');
        expect(withoutMnemonic('Salt && pepper')).toBe('Salt & pepper');
        expect(designText('main', 'mFile', 'title')).toBe('File');
        expect(designText('main', 'Label20')).toBe('Sp. 1 natural growth rate (a)');
        setLanguage('de');
        expect(designText('main', 'mFile', 'title')).not.toBe('File');
        expect(designText('main', 'mFile', 'title')).not.toContain('&');
    });

    test('a data file comes in the language in place, or in English where it has no translation', () => {
        expect(translatedDataFile('help.txt')).toBe('');
        const English = dataFile('help.txt');
        expect(English.length).toBeGreaterThan(100);
        setLanguage('de');
        expect(dataFile('help.txt')).not.toBe(English);
        expect(translatedDataFile('help.txt')).toBe(dataFile('help.txt'));
        expect(dataFile('no-such-file.txt')).toBe('');
    });
});

describe('decimal separator', () => {
    test.each([['en-GB', '.'], ['en-US', '.'], ['de-DE', ','], ['fr-FR', ','], ['pt-BR', ','], ['it-IT', ','], ['nl-NL', ','], ['ja-JP', '.'], ['zh-CN', '.']])(
        '%s writes %s', (Locale, Separator) => {
            expect(decimalSeparatorFor(Locale)).toBe(Separator);
        });
});

describe('the page\'s own texts', () => {
    test('each one the page looks up is marked for translation in web/page_texts.h, and none else', async () => {
        const { readFileSync, readdirSync } = await import('node:fs');
        const { join } = await import('node:path');
        const Folder = join(__dirname, '../../src');
        const Used = new Set<string>();
        for (const File of readdirSync(Folder).filter((Name) => Name.endsWith('.ts'))) {
            for (const Match of readFileSync(join(Folder, File), 'utf8').matchAll(/tr\('Web', '((?:[^'\\]|\\.)*)'\)/g)) {
                Used.add(Match[1].replace(/\\'/g, "'"));
            }
        }
        const Marked = new Set<string>();
        const Header = readFileSync(join(__dirname, '../../page_texts.h'), 'utf8');
        for (const Match of Header.matchAll(/ZRV_TRANSLATE_NOOP\("Web", "((?:[^"\\]|\\.)*)"\)/g)) {
            Marked.add(Match[1].replace(/\\"/g, '"'));
        }
        expect(Used.size).toBeGreaterThan(0);
        expect([...Used].sort()).toEqual([...Marked].sort());
    });
});

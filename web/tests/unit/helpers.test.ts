// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own small rules, which the model does not hold: the lesson link's fragment, the run
// digest, the habitat's coordinates, the graph's scale, and the reading of the desktop's files.
import { describe, expect, test } from 'vitest';
import { lessonLink, lessonTextOf } from '../../src/lesson_link';
import { runDigest } from '../../src/run_hash';
import { cellOf, placePicture } from '../../src/habitat_geometry';
import { columnSamples, roundTicks } from '../../src/graph_geometry';
import { decodeXml, parseDesign, parseLinguist } from '../../tools/page_data.mjs';
import { policyFor } from '../../tools/csp.mjs';

describe('lesson link', () => {
    const Lesson = '[Sample1]\nCaption=Mäuse, Schlangen & Falken\nComment=über 50 Jahre\nn0=150\n';

    test('carries the lesson text in the fragment and gives it back unchanged', () => {
        const Link = lessonLink('file:///media/stick/zorvane.html#old', Lesson);
        expect(Link.startsWith('file:///media/stick/zorvane.html#lesson=')).toBe(true);
        expect(Link).not.toContain('#old');
        expect(Link).toMatch(/^[^#]*#lesson=[A-Za-z0-9_-]+$/);
        expect(lessonTextOf(Link.slice(Link.indexOf('#')))).toBe(Lesson);
    });

    test.each([
        ['#lesson=%%%', ''],
        ['#lesson=', ''],
        ['#lesson=' + btoa(String.fromCharCode(0xff, 0xfe)), ''],
    ])('a fragment %s that is no lesson text gives an empty text for the reader to refuse', (Fragment, Text) => {
        expect(lessonTextOf(Fragment)).toBe(Text);
    });

    test.each(['', '#', '#top', '#lessons=abc'])('a fragment %s that is not a lesson link is left alone', (Fragment) => {
        expect(lessonTextOf(Fragment)).toBeNull();
    });
});

describe('run digest', () => {
    test('changes with any bit of any sample, and with the order of the samples', () => {
        const Series = () => [new Float64Array([0, 1 / 240]), new Float64Array([150, 150.5]),
            new Float64Array([20, 19.25]), new Float64Array([10, 10.125])];
        const Base = runDigest(Series());
        expect(Base).toMatch(/^[0-9a-f]{16}$/);
        expect(runDigest(Series())).toBe(Base);
        for (let s = 0; s < 4; ++s) {
            for (let i = 0; i < 2; ++i) {
                const Changed = Series();
                const Bits = new BigUint64Array(Changed[s].buffer);
                Bits[i] ^= 1n;
                expect(runDigest(Changed)).not.toBe(Base);
            }
        }
        const Swapped = Series();
        Swapped[1].reverse();
        expect(runDigest(Swapped)).not.toBe(Base);
    });

    test('is the FNV-1a of the words for a known input', () => {
        // One double 1.0: words 0x00000000 and 0x3ff00000, little-endian.
        let First = 0x811c9dc5;
        for (const Word of [0, 0x3ff00000]) First = Math.imul(First ^ Word, 0x01000193) >>> 0;
        let Second = 0x050c5d1f;
        for (const Word of [0x3ff00000, 0]) Second = Math.imul(Second ^ Word, 0x01000193) >>> 0;
        expect(runDigest([new Float64Array([1])])).toBe(First.toString(16).padStart(8, '0') + Second.toString(16).padStart(8, '0'));
    });
});

describe('habitat', () => {
    test('a picture takes the first draw for its left edge and the second for its top, inside the habitat', () => {
        const Cell = cellOf(40, 25);
        expect(Cell).toEqual({ Width: 50, Height: 35 });
        const Ranges: number[] = [];
        const Draws = [7, 11];
        const Place = placePicture(Cell, (Range) => { Ranges.push(Range); return Draws[Ranges.length - 1]; });
        expect(Ranges).toEqual([1250 - 54, 674 - 39]);
        expect(Place).toEqual({ X: 20 + 7 - 16, Y: 70 + 11 - 66 });
        const Last = placePicture(Cell, (Range) => Range - 1);
        expect(Last.X + 40).toBeLessThanOrEqual(1250);
        expect(Last.Y + 25).toBeLessThanOrEqual(674);
    });
});

describe('graph scale', () => {
    test.each([
        [50, 10, [0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50]],
        [1000, 10, [0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000]],
        [347, 6, [0, 100, 200, 300]],
        [0.8, 4, [0, 0.2, 0.4, 0.6000000000000001, 0.8]],
        [0, 5, [0]],
    ])('ticks up to %f in about %i steps', (Maximum, Wanted, Ticks) => {
        expect(roundTicks(Maximum, Wanted)).toEqual(Ticks);
    });

    test('a long curve keeps each column\'s lowest and highest sample, in order', () => {
        const Values = Float64Array.from({ length: 24001 }, (_V, i) => Math.sin(i / 50) * 100 + (i === 12345 ? 1000 : 0));
        const Kept = columnSamples(Values, 100);
        expect(Kept.length).toBeLessThanOrEqual(400);
        expect(Kept).toContain(12345);
        expect(Kept[0]).toBe(0);
        expect(Kept[Kept.length - 1]).toBe(24000);
        expect([...Kept].sort((A, B) => A - B)).toEqual(Kept);
        const Short = new Float64Array([3, 1, 2]);
        expect(columnSamples(Short, 100)).toEqual([0, 1, 2]);
    });
});

describe('the desktop files read at build time', () => {
    test('a translation file gives its finished translations by context, entities resolved', () => {
        const Xml = `<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="de">
<context><name>TfZRV</name>
<message><source>About &quot;Zorvane&quot;</source><translation>Über „Zorvane“</translation></message>
<message><source>Pause</source><translation type="unfinished">Pause?</translation></message>
<message><source>Empty</source><translation></translation></message>
</context><context><name>Model</name>
<message><location filename="x.cpp" line="3"/><source>a &lt; b &amp; c</source><translation>a &lt; b &amp;&#x20;c</translation></message>
</context></TS>`;
        expect(parseLinguist(Xml)).toEqual({ TfZRV: { 'About "Zorvane"': 'Über „Zorvane“' }, Model: { 'a < b & c': 'a < b & c' } });
        expect(decodeXml('&#8211;&apos;')).toBe('–\'');
    });

    test('a window design gives each widget its texts and geometry, empty strings included', () => {
        const Xml = `<ui><widget class="QMainWindow" name="TfZRV"><property name="geometry"><rect><x>-3</x><y>5</y><width>1494</width><height>750</height></rect></property>
<widget class="QLineEdit" name="edA"><property name="geometry"><rect><x>1280</x><y>208</y><width>104</width><height>28</height></rect></property>
<property name="text"><string/></property><property name="toolTip"><string>Rate &amp; more</string></property></widget>
<widget name="Label1" class="QLabel"><property name="text"><string notr="true">Species1:</string></property></widget>
<widget class="TSampleButton" name="rbSample7"><property name="checked"><bool>true</bool></property></widget></widget>
<action name="mFileNew"><property name="text"><string>&amp;New</string></property></action></ui>`;
        const Design = parseDesign(Xml);
        expect(Design.TfZRV.geometry).toEqual([-3, 5, 1494, 750]);
        expect(Design.edA).toEqual({ class: 'QLineEdit', geometry: [1280, 208, 104, 28], text: '', toolTip: 'Rate & more' });
        expect(Design.Label1.text).toBe('Species1:');
        expect(Design.rbSample7.checked).toBe(true);
        expect(Design.Label1.checked).toBeUndefined();
        expect(Design.mFileNew).toEqual({ class: 'QAction', text: '&New' });
    });
});

describe('content security policy', () => {
    test('allows exactly the inline script and style blocks of the page by their hashes, and no host', () => {
        const Html = '<html><head><style>b{}</style></head><body><script type="module">run()</script></body></html>';
        const Policy = policyFor(Html);
        expect(Policy).toContain("default-src 'none'");
        expect(Policy).toMatch(/script-src 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval'/);
        expect(Policy).toMatch(/style-src 'sha256-[A-Za-z0-9+/=]+'(;|$)/);
        expect(Policy).not.toMatch(/'unsafe-inline'|[^-]'unsafe-eval'|https?:|\*/);
        expect(policyFor(Html.replace('run()', 'run(1)'))).not.toBe(Policy);
    });
});

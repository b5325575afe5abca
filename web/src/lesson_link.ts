// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson as a link: the lesson file's own text in the address's fragment, which a browser never
// sends to a server. Opening the link reads that text as a lesson file is read.
const Prefix = '#lesson=';

function toBase64Url(Bytes: Uint8Array): string {
    let Binary = '';
    for (const Byte of Bytes) Binary += String.fromCharCode(Byte);
    return btoa(Binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(Text: string): Uint8Array | null {
    if (!/^[A-Za-z0-9_-]*$/.test(Text)) return null;
    try {
        const Binary = atob(Text.replace(/-/g, '+').replace(/_/g, '/'));
        return Uint8Array.from(Binary, (Character) => Character.charCodeAt(0));
    } catch {
        return null;
    }
}

// The address of the page at PageAddress (its own fragment dropped) that opens LessonText.
export function lessonLink(PageAddress: string, LessonText: string): string {
    return PageAddress.replace(/#.*$/, '') + Prefix + toBase64Url(new TextEncoder().encode(LessonText));
}

// What a fragment holds: nothing when it is not a lesson link at all, otherwise the text to be read
// as a lesson file (a fragment that does not decode gives an empty text, which the reader refuses).
export function lessonTextOf(Fragment: string): string | null {
    if (!Fragment.startsWith(Prefix)) return null;
    const Bytes = fromBase64Url(Fragment.slice(Prefix.length));
    if (!Bytes) return '';
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(Bytes);
    } catch {
        return '';
    }
}

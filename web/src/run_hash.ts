// SPDX-License-Identifier: GPL-3.0-or-later
// A digest of every bit of a run's samples, to compare the page's runs with the desktop build's:
// two 32-bit FNV-1a streams over the 32-bit words of T, N, P and Q in turn, little-endian as both
// builds store doubles. The native dump tool computes the same.
export function runDigest(Series: Float64Array[]): string {
    let First = 0x811c9dc5;
    let Second = 0x050c5d1f;
    for (const Values of Series) {
        const Words = new Uint32Array(Values.buffer, Values.byteOffset, Values.length * 2);
        for (let i = 0; i < Words.length; ++i) {
            First = Math.imul(First ^ Words[i], 0x01000193) >>> 0;
            Second = Math.imul(Second ^ Words[Words.length - 1 - i], 0x01000193) >>> 0;
        }
    }
    return First.toString(16).padStart(8, '0') + Second.toString(16).padStart(8, '0');
}

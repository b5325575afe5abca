// SPDX-License-Identifier: GPL-3.0-or-later
// The graph's scale: round tick values, and a curve of many thousand samples reduced to what a
// plot of a given width can show (the lowest and the highest value of each column, in order).
export function roundTicks(Maximum: number, Wanted = 5): number[] {
    if (!(Maximum > 0) || !Number.isFinite(Maximum)) return [0];
    const Raw = Maximum / Wanted;
    const Decade = Math.pow(10, Math.floor(Math.log10(Raw)));
    const Step = [1, 2, 5, 10].map((Factor) => Factor * Decade).find((Candidate) => Candidate >= Raw) ?? 10 * Decade;
    const Ticks: number[] = [];
    for (let i = 0; i * Step <= Maximum * (1 + 1e-12); ++i) Ticks.push(i * Step);
    return Ticks;
}

// Round ticks from Low to High, both ends included where they are round: a zoomed axis.
export function rangeTicks(Low: number, High: number, Wanted = 5): number[] {
    const Span = High - Low;
    if (!(Span > 0) || !Number.isFinite(Span)) return [Low];
    const Raw = Span / Wanted;
    const Decade = Math.pow(10, Math.floor(Math.log10(Raw)));
    const Step = [1, 2, 5, 10].map((Factor) => Factor * Decade).find((Candidate) => Candidate >= Raw) ?? 10 * Decade;
    const Ticks: number[] = [];
    // + 0 makes a tick at -0 a plain 0.
    for (let i = Math.ceil(Low / Step - 1e-9); i * Step <= High + Span * 1e-12; ++i) Ticks.push(i * Step + 0);
    return Ticks;
}

// Indices of the samples to draw: per column, the first, the lowest and the highest, and the last.
export function columnSamples(Values: Float64Array, Columns: number): number[] {
    const Count = Values.length;
    if (Count <= Columns * 4) return Array.from({ length: Count }, (_V, i) => i);
    const Kept: number[] = [];
    for (let Column = 0; Column < Columns; ++Column) {
        const Start = Math.floor((Column * Count) / Columns);
        const End = Math.floor(((Column + 1) * Count) / Columns);
        let Low = Start;
        let High = Start;
        for (let i = Start; i < End; ++i) {
            if (Values[i] < Values[Low]) Low = i;
            if (Values[i] > Values[High]) High = i;
        }
        Kept.push(Start, Math.min(Low, High), Math.max(Low, High), End - 1);
    }
    return Kept.filter((Index, Position) => Position === 0 || Index !== Kept[Position - 1]);
}

export function seriesMaximum(...Series: Float64Array[]): number {
    let Maximum = 0;
    for (const Values of Series) for (const Value of Values) if (Value > Maximum) Maximum = Value;
    return Maximum;
}

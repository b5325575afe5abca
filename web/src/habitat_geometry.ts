// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop puts an animal picture, in the habitat's own coordinates: the window places a
// picture's left edge at 20 + a draw below the habitat's width less the cell, and its top at 70 + a
// draw below the height less the cell, in the window's client area where the habitat starts at
// (16, 66). The left edge takes the first number drawn, the top edge the second.
export const HabitatLeft = 16;
export const HabitatTop = 66;
export const HabitatWidth = 1250;
export const HabitatHeight = 674;

export interface TCell { Width: number; Height: number }

// A picture's cell is its size and 10 pixels more each way.
export function cellOf(PictureWidth: number, PictureHeight: number): TCell {
    return { Width: PictureWidth + 10, Height: PictureHeight + 10 };
}

export function placePicture(Cell: TCell, Random: (Range: number) => number): { X: number; Y: number } {
    const Left = 20 + Random(HabitatWidth - (Cell.Width + 4));
    const Top = 70 + Random(HabitatHeight - (Cell.Height + 4));
    return { X: Left - HabitatLeft, Y: Top - HabitatTop };
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The habitat's pictures: one SVG image per picture a run has, made when it starts, shown and hidden
// year by year where the desktop's window shows them (habitat_geometry.ts), drawn sharp at any zoom.
import Data from 'virtual:page-data';
import { cellOf, placePicture, type TCell } from './habitat_geometry';

const PictureNames = [['mouse', 'snake', 'falcon'], ['worm', 'robin', 'kestrel']];
const PictureDesigns = [['imgSpecies1', 'imgSpecies2', 'imgSpecies3'], ['imgSpecies1b', 'imgSpecies2b', 'imgSpecies3b']];
const SvgNs = 'http://www.w3.org/2000/svg';

function pictureSize(Set: number, Species: number): [number, number] {
    const [, , Width, Height] = Data.designs.main[PictureDesigns[Set][Species]].geometry ?? [0, 0, 40, 25];
    return [Width, Height];
}

export class THabitat {
    private Pictures: SVGImageElement[][] = [[], [], []];
    private Cells: TCell[] = [];
    private Set = 0;

    constructor(private readonly Picture: SVGSVGElement, private readonly Random: (Range: number) => number) {
        this.usePictureSet(false);
    }

    // The standard or the alternate pictures, and their cells, for the runs started from now on.
    usePictureSet(Alternate: boolean): void {
        this.Set = Alternate ? 1 : 0;
        this.Cells = [0, 1, 2].map((Species) => cellOf(...pictureSize(this.Set, Species)));
    }

    // A run's pictures, all hidden, species by species: later ones lie on top.
    replacePictures(Counts: number[]): void {
        this.Picture.replaceChildren();
        this.Pictures = Counts.map((Count, Species) => {
            const [Width, Height] = pictureSize(this.Set, Species);
            const Href = Data.pictures[PictureNames[this.Set][Species]];
            const List: SVGImageElement[] = [];
            for (let i = 0; i < Count; ++i) {
                const Image = document.createElementNS(SvgNs, 'image');
                Image.setAttribute('href', Href);
                Image.setAttribute('width', String(Width));
                Image.setAttribute('height', String(Height));
                Image.setAttribute('visibility', 'hidden');
                Image.dataset.species = String(Species);
                this.Picture.append(Image);
                List.push(Image);
            }
            return List;
        });
    }

    hidePictures(): void {
        for (const List of this.Pictures) for (const Image of List) Image.setAttribute('visibility', 'hidden');
    }

    // Pictures Before .. Target - 1 placed anew and shown, or Target .. Before - 1 hidden, the last
    // visible first; those that stay never move.
    showPictures(Species: number, Before: number, Target: number): void {
        const List = this.Pictures[Species];
        const From = Math.min(Before, List.length);
        const To = Math.min(Target, List.length);
        for (let j = From; j < To; ++j) {
            const Place = placePicture(this.Cells[Species], this.Random);
            List[j].setAttribute('x', String(Place.X));
            List[j].setAttribute('y', String(Place.Y));
            List[j].setAttribute('visibility', 'visible');
        }
        for (let j = From; j > To; --j) List[j - 1].setAttribute('visibility', 'hidden');
    }
}

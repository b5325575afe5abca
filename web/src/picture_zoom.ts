// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan on a picture as on the desktop: the wheel zooms about the pointer, a drag moves the
// part shown, a drag with Shift zooms into the rectangle drawn, + and - and the arrow keys do the
// same once the picture has the focus, Home shows the whole; on a touch screen two fingers pinch
// and move it, one finger reads the values under it. Each area (a panel) zooms on its own; the
// views' arithmetic is the model's (plot/picture_view.cpp), so both zoom alike step for step.
import { isWhole, WholeView, type TPicturesModel, type TView } from './pictures_model';

// A rectangle of the picture in its viewBox units.
export interface TArea { x: number; y: number; width: number; height: number }

// As the desktop's picture frame: a wheel notch or a key zooms by 1.25, an arrow key pans a tenth,
// and a press that moves less than 4 pixels is a click.
const ZoomStep = 1.25;
const PanStep = 0.1;
const ClickSlack = 4;
// Chromium's wheel gives 100 pixels a notch, the desktop's 120 units.
const WheelNotch = 100;

export class TPictureZoom {
    Views: TView[] = [];
    private Areas: TArea[] = [];
    private KeyArea = 0;
    private Drag: { Kind: 'Pan' | 'Band'; Area: number; FromX: number; FromY: number; View: TView; Pointer: number } | null = null;
    private Band: SVGRectElement | null = null;
    private Touches = new Map<number, { x: number; y: number }>();
    private Pinch: { Area: number; View: TView; Distance: number; MidX: number; MidY: number } | null = null;

    constructor(private Picture: SVGSVGElement, private Model: TPicturesModel, private Reach: number,
        private Changed: () => void, private Pointed: (x: number, y: number) => void, private Left: () => void) {
        Picture.addEventListener('wheel', (Event) => this.wheel(Event), { passive: false });
        Picture.addEventListener('pointerdown', (Event) => this.down(Event));
        Picture.addEventListener('pointermove', (Event) => this.move(Event));
        Picture.addEventListener('pointerup', (Event) => this.up(Event));
        Picture.addEventListener('pointercancel', (Event) => this.up(Event));
        Picture.addEventListener('pointerleave', (Event) => { if (Event.pointerType === 'mouse' && !this.Drag) this.Left(); });
        Picture.addEventListener('keydown', (Event) => this.key(Event));
    }

    // The areas of a new picture, each shown whole.
    setAreas(Areas: TArea[]): void {
        this.Areas = Areas;
        this.Views = Areas.map(() => ({ ...WholeView }));
        this.KeyArea = 0;
    }

    // Areas of the same picture drawn again, their views kept.
    moveAreas(Areas: TArea[]): void {
        this.Areas = Areas;
    }

    zoomed(): boolean {
        return this.Views.some((View) => !isWhole(View));
    }

    reset(): void {
        this.Views = this.Areas.map(() => ({ ...WholeView }));
        this.Changed();
    }

    private set(Area: number, View: TView): void {
        const Old = this.Views[Area];
        if (Old.Left === View.Left && Old.Right === View.Right && Old.Bottom === View.Bottom && Old.Top === View.Top) return;
        this.Views[Area] = View;
        this.Changed();
    }

    // The pointer's place in the picture's viewBox units.
    place(Event: { clientX: number; clientY: number }): { x: number; y: number } {
        const Matrix = this.Picture.getScreenCTM();
        if (!Matrix) return { x: 0, y: 0 };
        const Point = new DOMPoint(Event.clientX, Event.clientY).matrixTransform(Matrix.inverse());
        return { x: Point.x, y: Point.y };
    }

    private hit(x: number, y: number): number {
        return this.Areas.findIndex((A) => x >= A.x && x <= A.x + A.width && y >= A.y && y <= A.y + A.height);
    }

    // Fractions of an area from its left and its bottom edge.
    private fraction(Area: number, x: number, y: number): { X: number; Y: number } {
        const A = this.Areas[Area];
        return { X: (x - A.x) / A.width, Y: (A.y + A.height - y) / A.height };
    }

    private wheel(Event: WheelEvent): void {
        const { x, y } = this.place(Event);
        const Area = this.hit(x, y);
        if (Area < 0 || Event.deltaY === 0) return;
        Event.preventDefault();
        this.KeyArea = Area;
        const Notches = -Event.deltaY / (Event.deltaMode === 1 ? 3 : WheelNotch);
        const At = this.fraction(Area, x, y);
        this.set(Area, this.Model.viewZoomedAbout(this.Views[Area], Math.pow(ZoomStep, Notches), At.X, At.Y, this.Reach));
    }

    private down(Event: PointerEvent): void {
        const { x, y } = this.place(Event);
        if (Event.pointerType === 'touch') {
            this.Touches.set(Event.pointerId, { x, y });
            this.Picture.setPointerCapture(Event.pointerId);
            if (this.Touches.size === 2) this.startPinch();
            else this.Pointed(x, y);
            return;
        }
        if (Event.button !== 0) return;
        const Area = this.hit(x, y);
        if (Area < 0) return;
        this.KeyArea = Area;
        this.Picture.focus({ preventScroll: true });
        this.Drag = { Kind: Event.shiftKey ? 'Band' : 'Pan', Area, FromX: x, FromY: y, View: this.Views[Area], Pointer: Event.pointerId };
        this.Picture.setPointerCapture(Event.pointerId);
        Event.preventDefault();
    }

    private startPinch(): void {
        const [A, B] = [...this.Touches.values()];
        const MidX = (A.x + B.x) / 2, MidY = (A.y + B.y) / 2;
        const Area = this.hit(MidX, MidY);
        this.Pinch = Area < 0 ? null : { Area, View: this.Views[Area], Distance: Math.hypot(A.x - B.x, A.y - B.y), MidX, MidY };
        this.Left();
    }

    private move(Event: PointerEvent): void {
        const { x, y } = this.place(Event);
        if (Event.pointerType === 'touch') {
            if (!this.Touches.has(Event.pointerId)) return;
            this.Touches.set(Event.pointerId, { x, y });
            if (this.Touches.size === 1) this.Pointed(x, y);
            else if (this.Pinch && this.Touches.size === 2) this.pinch();
            return;
        }
        const Drag = this.Drag;
        if (!Drag) {
            this.Pointed(x, y);
            return;
        }
        const A = this.Areas[Drag.Area];
        if (Drag.Kind === 'Pan') {
            this.set(Drag.Area, this.Model.viewPanned(Drag.View, -(x - Drag.FromX) / A.width, (y - Drag.FromY) / A.height, this.Reach));
        } else {
            this.showBand(Drag.FromX, Drag.FromY, x, y);
        }
    }

    private pinch(): void {
        const Pinch = this.Pinch!;
        const [A, B] = [...this.Touches.values()];
        const Area = this.Areas[Pinch.Area];
        const Distance = Math.hypot(A.x - B.x, A.y - B.y);
        const MidX = (A.x + B.x) / 2, MidY = (A.y + B.y) / 2;
        const At = this.fraction(Pinch.Area, Pinch.MidX, Pinch.MidY);
        const Zoomed = Pinch.Distance > 0 && Distance > 0
            ? this.Model.viewZoomedAbout(Pinch.View, Distance / Pinch.Distance, At.X, At.Y, this.Reach) : Pinch.View;
        this.set(Pinch.Area, this.Model.viewPanned(Zoomed, -(MidX - Pinch.MidX) / Area.width, (MidY - Pinch.MidY) / Area.height, this.Reach));
    }

    private up(Event: PointerEvent): void {
        if (Event.pointerType === 'touch') {
            this.Touches.delete(Event.pointerId);
            if (this.Touches.size < 2) this.Pinch = null;
            if (this.Touches.size === 0) this.Left();
            return;
        }
        const Drag = this.Drag;
        if (!Drag || Drag.Pointer !== Event.pointerId) return;
        this.Drag = null;
        this.Band?.remove();
        this.Band = null;
        if (Drag.Kind !== 'Band') return;
        const { x, y } = this.place(Event);
        // A click with Shift is no rectangle.
        if (Math.abs(x - Drag.FromX) < ClickSlack || Math.abs(y - Drag.FromY) < ClickSlack) return;
        const From = this.fraction(Drag.Area, Drag.FromX, Drag.FromY);
        const To = this.fraction(Drag.Area, x, y);
        const Clamp = (Value: number): number => Math.min(1, Math.max(0, Value));
        this.set(Drag.Area, this.Model.viewZoomedTo(this.Views[Drag.Area], Clamp(From.X), Clamp(From.Y), Clamp(To.X), Clamp(To.Y), this.Reach));
    }

    private showBand(x1: number, y1: number, x2: number, y2: number): void {
        if (!this.Band) {
            this.Band = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
            this.Band.setAttribute('class', 'zoom-band');
            this.Band.setAttribute('fill', 'rgba(0, 95, 204, 0.15)');
            this.Band.setAttribute('stroke', '#005fcc');
        }
        // Drawn again after each change of the picture, so appended anew.
        this.Picture.append(this.Band);
        this.Band.setAttribute('x', String(Math.min(x1, x2)));
        this.Band.setAttribute('y', String(Math.min(y1, y2)));
        this.Band.setAttribute('width', String(Math.abs(x2 - x1)));
        this.Band.setAttribute('height', String(Math.abs(y2 - y1)));
    }

    private key(Event: KeyboardEvent): void {
        if (this.Areas.length === 0 || Event.ctrlKey || Event.altKey || Event.metaKey) return;
        const Area = this.KeyArea;
        const Shown = this.Views[Area];
        const M = this.Model;
        const Moves: Record<string, () => TView> = {
            '+': () => M.viewZoomedAbout(Shown, ZoomStep, 0.5, 0.5, this.Reach),
            '=': () => M.viewZoomedAbout(Shown, ZoomStep, 0.5, 0.5, this.Reach),
            '-': () => M.viewZoomedAbout(Shown, 1 / ZoomStep, 0.5, 0.5, this.Reach),
            ArrowLeft: () => M.viewPanned(Shown, -PanStep, 0, this.Reach),
            ArrowRight: () => M.viewPanned(Shown, PanStep, 0, this.Reach),
            ArrowUp: () => M.viewPanned(Shown, 0, PanStep, this.Reach),
            ArrowDown: () => M.viewPanned(Shown, 0, -PanStep, this.Reach),
        };
        if (Event.key === 'Home') {
            Event.preventDefault();
            this.reset();
        } else if (Moves[Event.key]) {
            Event.preventDefault();
            this.set(Area, Moves[Event.key]());
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sample chooser: the shipped samples under the design's captions, or a lesson's samples under
// their own captions with their comments; neither button is bound to Enter, as on the desktop.
import Data from 'virtual:page-data';
import type { TLessonSample } from './model';
import { designText, tr } from './texts';

const $ = <T extends HTMLElement = HTMLElement>(Id: string): T => document.getElementById(Id) as T;

// The shipped sample marked in the chooser: the design's at first, then the one last selected.
let MarkedSample = Math.max(1, [...Array(10).keys()].findIndex((i) => Data.designs.samples['rbSample' + (i + 1)]?.checked) + 1);

// The sample chooser: the shipped samples (Offered empty) or a lesson's, the first of these marked;
// the position chosen, from 1.
export function chooseSample(Offered: TLessonSample[]): Promise<number | null> {
    const Box = $<HTMLDialogElement>('samples');
    const Choices = $('sampleChoices');
    Choices.querySelectorAll('label').forEach((Label) => Label.remove());
    const Shipped = Offered.length === 0;
    $('samplesHeading').textContent = Shipped ? designText('samples', 'Label1')
        : tr('TfZRVS', 'Please, select one of the samples of this lesson:');
    $('sampleLegend').textContent = $('samplesHeading').textContent;
    const Count = Shipped ? 10 : Offered.length;
    for (let n = 1; n <= Count; ++n) {
        const Label = Object.assign(document.createElement('label'), { className: 'sample-choice' });
        const Radio = Object.assign(document.createElement('input'), { type: 'radio', name: 'sample', value: String(n), id: 'rbSample' + n });
        if (n === (Shipped ? MarkedSample : 1)) Radio.checked = true;
        Label.append(Radio, document.createTextNode(Shipped ? designText('samples', 'rbSample' + n).trim() : Offered[n - 1].caption));
        Choices.append(Label);
    }
    const showComment = (): void => {
        const Chosen = Number((Choices.querySelector('input:checked') as HTMLInputElement | null)?.value ?? 0);
        $('sampleComment').textContent = Shipped || !Chosen ? '' : Offered[Chosen - 1].comment;
    };
    Choices.onchange = showComment;
    showComment();
    $('sampleSelect').textContent = designText('samples', 'btSelect');
    $('sampleCancel').textContent = designText('samples', 'btCancel');
    let Result: number | null = null;
    return new Promise((Resolve) => {
        Box.addEventListener('close', () => Resolve(Result), { once: true });
        $('sampleSelect').onclick = () => {
            Result = Number((Choices.querySelector('input:checked') as HTMLInputElement).value);
            if (Shipped) MarkedSample = Result;
            Box.close();
        };
        $('sampleCancel').onclick = () => Box.close();
        Box.showModal();
        (Choices.querySelector('input:checked') as HTMLInputElement).focus();
    });
}


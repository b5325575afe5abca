// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modal boxes, on the platform's <dialog>: a message with one OK button, and an input
// box. Each gives a promise that settles when the box is closed.
import { tr } from './texts';

function element<T extends HTMLElement>(Id: string): T {
    return document.getElementById(Id) as T;
}

export type TMessageKind = 'error' | 'warning' | 'information';

// The box's kind as a screen reader hears it: an error or warning is an alert dialog.
export function showMessage(Caption: string, Text: string, Kind: TMessageKind): Promise<void> {
    const Box = element<HTMLDialogElement>('message');
    element('messageCaption').textContent = Caption;
    element('messageText').textContent = Text;
    Box.dataset.kind = Kind;
    Box.setAttribute('role', Kind === 'information' ? 'dialog' : 'alertdialog');
    const Ok = element<HTMLButtonElement>('messageOk');
    return new Promise((Resolve) => {
        Box.addEventListener('close', () => Resolve(), { once: true });
        Ok.onclick = () => Box.close();
        Box.showModal();
        Ok.focus();
    });
}

// The text typed, or null after Cancel or Escape.
export function inputBox(Caption: string, Prompt: string, Default: string): Promise<string | null> {
    const Box = element<HTMLDialogElement>('inputBox');
    element('inputBoxCaption').textContent = Caption;
    element('inputBoxLabel').textContent = Prompt;
    element('inputBoxCancel').textContent = tr('QPlatformTheme', 'Cancel');
    const Field = element<HTMLInputElement>('inputBoxText');
    Field.value = Default;
    let Result: string | null = null;
    return new Promise((Resolve) => {
        Box.addEventListener('close', () => Resolve(Result), { once: true });
        element<HTMLButtonElement>('inputBoxOk').onclick = () => {
            Result = Field.value;
            Box.close();
        };
        element<HTMLButtonElement>('inputBoxCancel').onclick = () => Box.close();
        Field.onkeydown = (Event) => {
            if (Event.key === 'Enter') {
                Event.preventDefault();
                Result = Field.value;
                Box.close();
            }
        };
        Box.showModal();
        Field.select();
    });
}

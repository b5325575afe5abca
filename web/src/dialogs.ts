// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modal boxes, on the platform's <dialog>: a message with one OK button, and an input
// box. Each gives a promise that settles when the box is closed.
import { tr } from './texts';

function element<T extends HTMLElement>(Id: string): T {
    return document.getElementById(Id) as T;
}

// Each box opened counts, so that whoever waits for the next one can tell it from the last.
function opened(Box: HTMLDialogElement): void {
    Box.dataset.serial = String(Number(Box.dataset.serial ?? 0) + 1);
    Box.showModal();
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
        opened(Box);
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
    return new Promise((Resolve) => {
        // Escape closes the box as Cancel does.
        Box.oncancel = () => Resolve(null);
        const finish = (Result: string | null): void => {
            Box.close();
            Resolve(Result);
        };
        element<HTMLButtonElement>('inputBoxOk').onclick = () => finish(Field.value);
        element<HTMLButtonElement>('inputBoxCancel').onclick = () => finish(null);
        Field.onkeydown = (Event) => {
            if (Event.key === 'Enter') {
                Event.preventDefault();
                finish(Field.value);
            }
        };
        opened(Box);
        Field.select();
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Observations opened from a CSV file: read by the model's reader, refused with its message (which
// names the line and column), and kept to be drawn over the run as the desktop's graph draws them.
import type { TModel } from './model';
import { make } from './controls';
import { showMessage } from './dialogs';
import { modelTr, tr } from './texts';

interface TObservationsModel {
    Observations: new () => {
        read(Text: string, Names: string[], Translate: (English: string) => string): string;
        maximum(Years: number): number;
        markers(Years: number): Float64Array;
        present(): number;
    };
}

// The desktop's limit: counts of a thousand years at the finest times fit well within it.
const LargestFile = 64 * 1024 * 1024;

export type TObserved = InstanceType<TObservationsModel['Observations']>;

export class TObservationsFile {
    private readonly Input = make('input', { type: 'file', id: 'observationsFile', accept: '.csv,.txt', hidden: '' });
    // The observations read last, or null before any.
    Shown: TObserved | null = null;

    constructor(private readonly Model: TModel, private readonly Names: () => string[],
        private readonly Opened: (Text: string, Name: string) => void) {
        document.body.append(this.Input);
        this.Input.addEventListener('change', () => {
            const File = this.Input.files?.[0];
            this.Input.value = '';
            if (File) void this.open(File);
        });
    }

    choose(): void {
        this.Input.click();
    }

    private async open(File: File): Promise<void> {
        const Caption = tr('TfZRVG', 'Observations');
        if (File.size > LargestFile) {
            await showMessage(Caption, tr('TfZRVG', '%1 is too large for a file of observations: it holds more than %2 MB.')
                .replace('%1', File.name).replace('%2', String(LargestFile / (1024 * 1024))), 'error');
            return;
        }
        const Read = new (this.Model as unknown as TObservationsModel).Observations();
        const Text = await File.text();
        const Failure = Read.read(Text, this.Names(), modelTr);
        if (Failure) {
            await showMessage(Caption, tr('TfZRVG', '%1: %2').replace('%1', File.name).replace('%2', Failure), 'error');
            return;
        }
        this.Shown = Read;
        this.Opened(Text, File.name);
    }
}

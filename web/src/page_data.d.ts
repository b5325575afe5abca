// SPDX-License-Identifier: GPL-3.0-or-later
declare module 'virtual:page-data' {
    export interface TDesignItem {
        class: string;
        text?: string;
        title?: string;
        toolTip?: string;
        windowTitle?: string;
        checked?: boolean;
        geometry?: [number, number, number, number];
    }
    export interface TPageData {
        languages: string[];
        translations: Record<string, Record<string, Record<string, string>>>;
        designs: Record<'main' | 'samples' | 'graph' | 'help', Record<string, TDesignItem>>;
        data: Record<string, Record<string, string>>;
        pictures: Record<string, string>;
        icon: string;
    }
    const Data: TPageData;
    export default Data;
}
declare module 'zorvane-model' {
    const createZorvaneModel: () => Promise<any>;
    export default createZorvaneModel;
}
declare module '*?worker&inline' {
    const WorkerConstructor: new () => Worker;
    export default WorkerConstructor;
}

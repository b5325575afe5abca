// SPDX-License-Identifier: GPL-3.0-or-later
declare module 'zorvane-fit-model' {
    const createZorvaneFitModel: () => Promise<any>;
    export default createZorvaneFitModel;
}

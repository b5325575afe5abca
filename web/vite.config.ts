// SPDX-License-Identifier: GPL-3.0-or-later
// The one-file page: scripts, WebAssembly, pictures, samples, help texts and translations inlined
// into zorvane.html.
import { defineConfig } from 'vite';
import { viteSingleFile } from 'vite-plugin-singlefile';
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';
import { pageData } from './tools/page_data.mjs';

const WebDir = dirname(fileURLToPath(import.meta.url));
const ProjectDir = resolve(WebDir, '..');
const DataModule = 'virtual:page-data';

export default defineConfig({
    root: WebDir,
    base: './',
    logLevel: 'warn',
    resolve: {
        alias: {
            'zorvane-model': process.env.ZRV_WASM_MODULE ?? resolve(ProjectDir, 'build/web/wasm/zorvane_model.mjs'),
            // The model with the fit (Ceres Solver), for the fit worker alone.
            'zorvane-fit-model': process.env.ZRV_FIT_MODULE ?? resolve(ProjectDir, 'build/web/wasm/zorvane_fit_model.mjs'),
        },
    },
    plugins: [
        {
            name: 'zorvane-page-data',
            resolveId: (Id) => (Id === DataModule ? '\0' + DataModule : undefined),
            load: (Id) => (Id === '\0' + DataModule ? 'export default ' + JSON.stringify(pageData(ProjectDir)) : undefined),
        },
        viteSingleFile({ removeViteModuleLoader: true }),
    ],
    // A classic worker: Emscripten's loader tells a worker by importScripts, which module workers lack.
    worker: { format: 'iife' },
    build: {
        outDir: process.env.ZRV_OUT_DIR ?? resolve(ProjectDir, 'build/web'),
        emptyOutDir: false,
        target: 'es2022',
        assetsInlineLimit: Number.MAX_SAFE_INTEGER,
        rollupOptions: { input: resolve(WebDir, 'zorvane.html') },
    },
    test: {
        include: ['tests/unit/**/*.test.ts'],
    },
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium driven by playwright-core, for the page's end-to-end tests and its benchmark.
// Never a browser that a test tool downloads: the one on PATH.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { dirname, resolve } from 'node:path';

export const ProjectDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const PagePath = process.env.ZRV_PAGE ?? resolve(ProjectDir, 'build/web/zorvane.html');
export const PageUrl = pathToFileURL(PagePath).href;

export function chromiumPath() {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export async function launch() {
    const Arguments = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run'];
    // Chromium's sandbox refuses to start as root; as any other user it stays on.
    if (process.getuid && process.getuid() === 0) Arguments.push('--no-sandbox');
    return chromium.launch({ executablePath: chromiumPath(), args: Arguments });
}

// A page of the built file, ready for input; every request it makes and every console error kept.
export async function openPage(Browser, Options = {}, Url = PageUrl) {
    const Context = await Browser.newContext({ viewport: { width: 1366, height: 768 }, locale: 'en-GB',
        acceptDownloads: true, ...Options });
    const Page = await Context.newPage();
    Page.requests = [];
    Page.errors = [];
    Page.on('request', (Request) => Page.requests.push(Request.url()));
    Page.on('console', (Message) => { if (Message.type() === 'error') Page.errors.push(Message.text()); });
    Page.on('pageerror', (Error) => Page.errors.push(Error.message));
    await Page.goto(Url);
    await Page.waitForSelector('body[data-ready="true"]');
    return Page;
}

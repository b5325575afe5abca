// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Content-Security-Policy, written once the scripts and styles are inlined: each inline
// block is allowed by its hash, so nothing else runs (no inline event handler, no eval, no other
// host). Chromium compiles WebAssembly only with 'wasm-unsafe-eval', which allows no JavaScript eval.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const hash = (Text) => "'sha256-" + createHash('sha256').update(Text, 'utf8').digest('base64') + "'";

export function policyFor(Html) {
    const Scripts = [...Html.matchAll(/<script\b[^>]*>([\s\S]*?)<\/script>/g)].map((M) => hash(M[1]));
    const Styles = [...Html.matchAll(/<style\b[^>]*>([\s\S]*?)<\/style>/g)].map((M) => hash(M[1]));
    return [
        "default-src 'none'",
        ['script-src', ...Scripts, "'wasm-unsafe-eval'"].join(' '),
        ['style-src', ...Styles].join(' '),
        'img-src data: blob:',
        // Emscripten's loader fetches the inlined WebAssembly from its data: address.
        'connect-src data:',
        // The run worker, inlined in the page and started from a blob: address.
        'worker-src blob:',
        "base-uri 'none'",
        "form-action 'none'",
    ].join('; ');
}

// Writes the policy into the page at Path, as the first element of its head.
export function addPolicy(Path) {
    const Html = readFileSync(Path, 'utf8').replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n?/, '');
    const Meta = `<meta http-equiv="Content-Security-Policy" content="${policyFor(Html)}">`;
    writeFileSync(Path, Html.replace(/<head>/, '<head>\n' + Meta));
}

if (process.argv[1] && process.argv[1].endsWith('csp.mjs')) {
    addPolicy(process.argv[2]);
}

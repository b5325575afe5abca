#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the program shows has a translation in each language, and no translation is left for a
# text the program no longer shows. lupdate reads today's sources into copies of the .ts files; a
# new tr() text then stands there unfinished, a removed one vanished. lrelease must then report no
# unfinished translation.
# Usage: translations_complete.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1
lrelease=$2
source_dir=$(readlink -f "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
cd "$source_dir"
for ts in translations/zorvane_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # The same reading of the sources as the build's own lupdate target.
    "$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=ZRV_TRANSLATE_NOOP \
        -extensions cpp,h,ui model plot ui resources web/page_texts.h -ts "$copy" >/dev/null
    language=$(basename "$ts" .ts)
    language=${language#zorvane_}
    # Each entry that lupdate left without a finished translation, with its context.
    problems=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        kind = translation.get('type')
        if kind in ('unfinished', 'vanished', 'obsolete') or not (translation.text or '').strip():
            print(f"  {kind or 'empty'}: {name}: {message.findtext('source')!r}")
PY
)
    if [ -n "$problems" ]; then
        echo "FAIL: $language has entries without a translation in use:"
        echo "$problems"
        failed=1
    fi
    report=$("$lrelease" "$copy" -qm "$work/$language.qm")
    if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report"; then
        echo "FAIL: lrelease for $language: $report"
        failed=1
    fi
    if [ -z "$problems" ]; then
        echo "ok: $language, $(grep -Eo 'Generated [0-9]+' <<<"$report" | grep -Eo '[0-9]+') translations"
    fi
done
exit $failed

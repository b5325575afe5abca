#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The model calls no elementary function of the C library, whose last bits differ between the
# desktop and the page, but those of model/elementary.h; nor does it let Odeint pick its default step
# adjuster, which calls the library's pow. Comments are left out of the search.
# Usage: model_elementary_calls.sh SOURCE_DIR
set -euo pipefail
model_dir=$1/model

names='exp|exp2|expm1|log|log2|log10|log1p|pow|sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|cbrt|hypot|erf|erfc|tgamma|lgamma'
status=0
for file in "$model_dir"/*.cpp "$model_dir"/*.h; do
    case $(basename "$file") in
    elementary.cpp | elementary_tables.cpp) continue ;;
    esac
    code=$(sed 's|//.*||' "$file")
    if calls=$(grep -nE "(^|[^A-Za-z0-9_.>])(std::)?($names)f?l?[[:space:]]*\(" <<<"$code"); then
        sed "s|^|$(basename "$file"):|" <<<"$calls" >&2
        status=1
    fi
    if calls=$(grep -nE "make_dense_output|make_controlled|default_step_adjuster" <<<"$code"); then
        sed "s|^|$(basename "$file"): Odeint's default step adjuster: |" <<<"$calls" >&2
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "FAILED: the model calls the C library's elementary functions above; use model/elementary.h" >&2
    exit 1
fi
echo "the model's elementary functions all come from model/elementary.h"

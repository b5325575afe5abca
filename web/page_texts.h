// SPDX-License-Identifier: GPL-3.0-or-later
// The texts only the page shows, marked for the translation tools under the context "Web" as the
// model marks its own: lupdate reads this file with the program's sources, so each text has its
// translation in translations/*.ts, and the page looks it up there by its English text
// (tr('Web', ...)). No C++ includes it; the page's unit tests hold it to the texts the page uses.
#pragma once

#include "model/text_translation.h"

inline const char* const PageTexts[] = {
    ZRV_TRANSLATE_NOOP("Web", "Copy link to this lesson"),
    ZRV_TRANSLATE_NOOP("Web", "The link opens this lesson (it is also on the clipboard):"),
};

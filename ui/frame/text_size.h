// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu's text size. Qt sets its scale once, when the application object is made, and
// the windows' fixed layouts grow only with that scale; so the size is kept in the user's settings
// and takes effect at the program's next start.
#pragma once

// The text size kept in the user's settings, in percent: 100 when none is kept.
int StoredTextSize();

// Keeps Percent (one of TextSizePercents) for the next start.
void StoreTextSize(int Percent);

// The text size this run started with.
int TextSizeInEffect();

// Before the application object: sets Qt's scale (QT_SCALE_FACTOR) to the stored text size times
// the user's own scale. At 100 % the environment is left as it is.
void ApplyStoredTextSize();

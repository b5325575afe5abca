// SPDX-License-Identifier: GPL-3.0-or-later
// The "Describe" command's box: a picture's description as plain text to read, select and copy,
// beside the picture rather than over it (modeless, one per picture, shown again when asked again).
#pragma once

#include <QString>
#include <QWidget>

// Shows Text in the read-only box of Picture, under Title; the box follows nothing by itself, so
// the command shows it anew each time.
void ShowDescription(QWidget* Picture, const QString& Title, const QString& Text);

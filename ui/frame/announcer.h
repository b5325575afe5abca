// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology hears of changes the user did not make by a keystroke: a run that ends,
// a species that dies out, a computation that finishes. Qt 6.4 has no announcement event, so an
// announcement becomes the accessible description of a status widget (the main window's status row,
// an analysis window's status line) and the description's change event is sent, which the
// accessibility bridge passes on to screen readers.
#pragma once

#include <QString>
#include <QWidget>

// Where's accessible description becomes Text, and its change is told even when Text is the same
// as before (a second run that ends as the first did).
void Announce(QWidget* Where, const QString& Text);

// A description that follows what a widget shows (a picture after a new run, a zoom, a language):
// set, and so told, when it changed; left alone when it did not.
void UpdateDescription(QWidget* Where, const QString& Text);

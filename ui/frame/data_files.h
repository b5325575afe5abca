// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data files (samples.ini and the help texts): in the working directory
// first, then in the installed data folder, so that a program started from any folder finds them.
#pragma once

#include <QString>
#include <QStringList>

// The folders searched after the working directory: the installation's share/zorvane beside the
// program's bin folder, then zorvane/ in each of the XDG data directories.
QStringList InstalledDataFolders();

// Folders searched in place of InstalledDataFolders(), for tests; empty means the real ones.
void SetDataFoldersForTesting(const QStringList& Folders);

// Name itself when it is in the working directory (or when it is found nowhere, so that the
// caller reports the missing file by its own name); otherwise its path in the first data folder
// that holds it.
QString DataFilePath(const QString& Name);

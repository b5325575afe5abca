// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data files (samples.ini and the help texts): in the working directory
// first, then in the installed data folder, so that a program started from any folder finds them.
// Their translations lie beside them in a folder per language (de/, fr/, ...).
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

// The translation of a data file: Language/Name (de/help.txt) where the places DataFilePath searches
// hold one, in the same order; empty for English and where none is found, so that the caller
// falls back to the English file.
QString TranslatedDataFilePath(const QString& Name, const QString& Language);

// TranslatedDataFilePath(Name, Language) where there is one, else DataFilePath(Name).
QString LocalizedDataFilePath(const QString& Name, const QString& Language);

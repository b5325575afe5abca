// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The list is created at first use and returned by reference, so SetDataFoldersForTesting can
// assign to it.
QStringList& TestFolders() {
    static QStringList Folders;
    return Folders;
}

// A folder that happens to bear the file's name does not count as found.
bool IsFile(const QString& Path) {
    return QFileInfo(Path).isFile();
}

} // namespace

QStringList InstalledDataFolders() {
    if (!TestFolders().isEmpty()) {
        return TestFolders();
    }
    QStringList Folders;
    // An installation keeps the program in <prefix>/bin and its data in <prefix>/share/zorvane.
    if (QCoreApplication::instance()) {
        // For a program in /usr/bin this gives /usr/share/zorvane.
        Folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/../share/zorvane"));
    }
    for (const QString& Base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        Folders << QDir::cleanPath(Base + QStringLiteral("/zorvane"));
    }
    // The installation's folder can also be among the standard locations. The first occurrence
    // stays, so the search order is kept.
    Folders.removeDuplicates();
    return Folders;
}

void SetDataFoldersForTesting(const QStringList& Folders) {
    TestFolders() = Folders;
}

QString TranslatedDataFilePath(const QString& Name, const QString& Language) {
    if (Language.isEmpty() || Language == QLatin1String("en")) {
        return QString();
    }
    const QString Translated = Language + QLatin1Char('/') + Name;
    const QString Path = DataFilePath(Translated);
    // DataFilePath returns the name itself when it finds nothing, so the result is tested once
    // more to tell a miss from a file in the working directory.
    return IsFile(Path) ? Path : QString();
}

QString LocalizedDataFilePath(const QString& Name, const QString& Language) {
    const QString Translated = TranslatedDataFilePath(Name, Language);
    return Translated.isEmpty() ? DataFilePath(Name) : Translated;
}

QString DataFilePath(const QString& Name) {
    // A relative name is looked up from the working directory here; the full path of an existing
    // file also ends the search at once.
    if (IsFile(Name)) {
        return Name;
    }
    for (const QString& Folder : InstalledDataFolders()) {
        const QString Path = Folder + QLatin1Char('/') + Name;
        if (IsFile(Path)) {
            return Path;
        }
    }
    return Name;
}

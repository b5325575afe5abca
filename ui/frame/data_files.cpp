// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QStringList& TestFolders() {
    static QStringList Folders;
    return Folders;
}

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
        Folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/../share/zorvane"));
    }
    for (const QString& Base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        Folders << QDir::cleanPath(Base + QStringLiteral("/zorvane"));
    }
    Folders.removeDuplicates();
    return Folders;
}

void SetDataFoldersForTesting(const QStringList& Folders) {
    TestFolders() = Folders;
}

QString DataFilePath(const QString& Name) {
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

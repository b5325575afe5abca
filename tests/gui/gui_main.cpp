// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the whole test program, on Qt's offscreen platform unless told otherwise.
// The offscreen screen is 1920 × 1080 pixels, where every window fits; ZRV_TEST_SCREEN set to
// WIDTHxHEIGHT gives another size (the small-screen tests), and WIDTHxHEIGHT@SCALE a screen of that
// many device pixels with the desktop's scale (QT_SCALE_FACTOR) set as well. The user's settings are
// a folder of the test program's own; WIDTHxHEIGHT@textPERCENT keeps that text size there first, and
// the scale then comes from it as the program takes it at start.
#include "app_windows.h"
#include "frame/error_report.h"
#include "frame/text_size.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform's configuration: one screen of the size asked for.
QByteArray OffscreenConfiguration(const QByteArray& Size) {
    const QList<QByteArray> Sides = (Size.isEmpty() ? QByteArray("1920x1080") : Size).split('x');
    const QByteArray Width = Sides.value(0), Height = Sides.value(1);
    return "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " + Width +
           ", \"height\": " + Height + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}";
}

} // namespace

int main(int Argc, char** Argv) {
    ::testing::InitGoogleTest(&Argc, Argv);
    QTemporaryDir ConfigDir;
    qputenv("XDG_CONFIG_HOME", ConfigDir.filePath(QStringLiteral("settings")).toLocal8Bit());
    const QList<QByteArray> Screen = qgetenv("ZRV_TEST_SCREEN").split('@');
    if (Screen.size() == 2 && Screen[1].startsWith("text")) {
        StoreTextSize(Screen[1].mid(4).toInt());
    } else if (Screen.size() == 2) {
        qputenv("QT_SCALE_FACTOR", Screen[1]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString ConfigPath = ConfigDir.filePath(QStringLiteral("screens.json"));
        QFile Config(ConfigPath);
        if (!Config.open(QIODevice::WriteOnly) || Config.write(OffscreenConfiguration(Screen[0])) < 0) {
            return 1;
        }
        Config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ConfigPath.toLocal8Bit());
    }
    ApplyStoredTextSize();
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    ApplyApplicationIdentity();
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures without a widget: a bare Gui application on Qt's offscreen platform unless told
// otherwise, so these tests link nothing of Qt Widgets.
#include "plot/picture.h"

#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int Argc, char** Argv) {
    ::testing::InitGoogleTest(&Argc, Argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication Application(Argc, Argv);
    // The font the program sets for the whole application at start, which the plot's texts use.
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    Font.setPixelSize(WindowFontPixelSize);
    QGuiApplication::setFont(Font);
    return RUN_ALL_TESTS();
}

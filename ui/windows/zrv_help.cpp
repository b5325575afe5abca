// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_help.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/help_text.h"
#include "frame/mirror.h"
#include "frame/screen_fit.h"
#include "frame/window_flags.h"

namespace {

// Consolas, or a monospaced family where it is missing.
QFont HelpViewerFont() {
    QFont Font(QStringLiteral("Consolas"));
    Font.setFamilies(
        {QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    // Guides Qt's choice of a substitute when none of the three families is installed.
    Font.setStyleHint(QFont::Monospace);
    Font.setFixedPitch(true);
    Font.setPixelSize(15);
    return Font;
}

} // namespace

// Qt::Window makes this a top-level window even with a Parent, which still owns it and deletes it
// with itself.
TfZRVH::TfZRVH(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVH"));
    setupUi(this);
    MakeCompanionWindow(this);
    memoHelp->setFont(HelpViewerFont());
    move(263, 152);
    resize(993, 581);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVH::btCloseClick);
    CloseOnEscape(this, btClose);
    KeepOnScreen(this);
    PlaceForDirection(this, memoHelp->parentWidget());
}

// The window is kept while the language or direction changes: only its captions or the placing of
// its controls are renewed.
void TfZRVH::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceForDirection(this, memoHelp->parentWidget());
    }
    QWidget::changeEvent(Event);
}

void TfZRVH::ShowText(const QString& Text) {
    // Emptied first: a new wrap mode would otherwise lay out the previous text once more.
    memoHelp->clear();
    // WrapAnywhere may split any word; the other mode does so only where a word is wider than the
    // line.
    memoHelp->setWordWrapMode(LongestUnbrokenRun(Text) > LongestWordWrappedAtBlanks
                                  ? QTextOption::WrapAnywhere
                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Plain text, so characters such as < and & appear as written.
    memoHelp->setPlainText(Text);
    show();
    // For a viewer already open, show() changes nothing; raising and activating bring it forward.
    raise();
    activateWindow();
}

void TfZRVH::btCloseClick() {
    close();
}

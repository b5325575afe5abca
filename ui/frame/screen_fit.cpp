// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/screen_fit.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size the window may take on its screen, its frame left out; the design size where it fits.
QSize FittedSize(const QWidget* Window) {
    const QRect Available = Window->screen()->availableGeometry();
    const QSize Frame = Window->frameGeometry().size() - Window->geometry().size();
    const QSize Room = Available.size() - Frame;
    return Window->size().boundedTo(Room);
}

bool Fits(const QWidget* Window) {
    return FittedSize(Window) == Window->size();
}

QScrollArea* NewScrollArea(QWidget* Content, QWidget* Parent) {
    auto* Area = new QScrollArea(Parent);
    Area->setObjectName(QStringLiteral("ScreenFit"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(false);
    Area->setWidget(Content);
    return Area;
}

// Into the available area, the title bar on the screen; a window that lies inside stays where it is.
void PlaceOnScreen(QWidget* Window, const QSize& Size) {
    const QRect Available = Window->screen()->availableGeometry();
    const QSize Frame = Window->frameGeometry().size() - Window->geometry().size();
    Window->resize(Size);
    const int Left = std::max(Available.left(),
                              std::min(Window->x(), Available.right() + 1 - Size.width() - Frame.width()));
    const int Top = std::max(Available.top(),
                             std::min(Window->y(), Available.bottom() + 1 - Size.height() - Frame.height()));
    Window->move(Left, Top);
}

class TFitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show) {
            if (auto* Main = qobject_cast<QMainWindow*>(Watched)) {
                FitToScreen(Main);
            } else {
                FitToScreen(static_cast<QWidget*>(Watched));
            }
        }
        return false;
    }
};

} // namespace

void KeepOnScreen(QWidget* Window) {
    Window->installEventFilter(new TFitWhenShown(Window));
}

void FitToScreen(QMainWindow* Window) {
    if (Fits(Window) || Window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"))) {
        PlaceOnScreen(Window, Window->size());
        return;
    }
    const QSize Size = FittedSize(Window);
    QWidget* Content = Window->takeCentralWidget();
    Content->setFixedSize(Content->size());
    Window->setCentralWidget(NewScrollArea(Content, Window));
    PlaceOnScreen(Window, Size);
}

void FitToScreen(QWidget* Window) {
    if (Fits(Window) || Window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"))) {
        PlaceOnScreen(Window, Window->size());
        return;
    }
    const QSize Size = FittedSize(Window);
    auto* Content = new QWidget;
    Content->setFixedSize(Window->size());
    for (QWidget* Child : Window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!Child->isWindow()) {
            const QPoint At = Child->pos();
            const bool Hidden = Child->isHidden();
            Child->setParent(Content);
            Child->move(At);
            Child->setHidden(Hidden);
        }
    }
    auto* Layout = new QVBoxLayout(Window);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(NewScrollArea(Content, Window));
    PlaceOnScreen(Window, Size);
}

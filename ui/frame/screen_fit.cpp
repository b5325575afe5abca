// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A title bar and borders as desktops commonly draw them, for a window not framed yet.
const QMargins UsualFrame(8, 38, 8, 8);

bool FrameKnown(const QWidget* Window) {
    return Window->frameGeometry() != Window->geometry();
}

QMargins KnownFrame(const QWidget* Window) {
    const QRect Outer = Window->frameGeometry(), Inner = Window->geometry();
    return {Inner.left() - Outer.left(), Inner.top() - Outer.top(), Outer.right() - Inner.right(),
            Outer.bottom() - Inner.bottom()};
}

// Platforms that draw windows without any frame.
bool PlatformFrames() {
    const QString Platform = QGuiApplication::platformName();
    return Platform != QLatin1String("offscreen") && Platform != QLatin1String("minimal");
}

// The frame the window manager puts around Window. Until it has framed the window (it does so only
// after the window is shown), the frame of another framed window of the program stands in, or the
// usual one: the window is then fitted once more when its own frame is known.
QMargins FrameOf(const QWidget* Window) {
    if (FrameKnown(Window)) {
        return KnownFrame(Window);
    }
    if (!PlatformFrames() || Window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    for (const QWidget* Other : QApplication::topLevelWidgets()) {
        if (Other != Window && Other->isVisible() && FrameKnown(Other)) {
            return KnownFrame(Other);
        }
    }
    return UsualFrame;
}

QRect AvailableArea(const QWidget* Window) {
    return Window->screen()->availableGeometry();
}

QScrollArea* NewScrollArea(QWidget* Content, QWidget* Parent) {
    auto* Area = new QScrollArea(Parent);
    Area->setObjectName(QStringLiteral("ScreenFit"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(false);
    Area->setWidget(Content);
    return Area;
}

void Place(QWidget* Window, const TScreenPlace& Place) {
    Window->resize(Place.Size);
    Window->move(Place.FrameTopLeft);
}

// The size Window asks for: its own, or, once its content scrolls, the content's with the area's room.
QSize WantedSize(QWidget* Window, const QScrollArea* Area, const QSize& Outside) {
    if (Area == nullptr) {
        return Window->size();
    }
    return Area->widget()->size() + Outside;
}

class TFitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* Window = static_cast<QWidget*>(Watched);
        switch (Event->type()) {
        case QEvent::Show:
            // A frame not known yet is guessed; the window's own comes with a later move or resize.
            State = FrameKnown(Window) || FrameOf(Window).isNull() ? TState::Framed : TState::AwaitingFrame;
            Fit(Window);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (State == TState::AwaitingFrame && Window->isVisible() && FrameKnown(Window)) {
                State = TState::Framed;
                Fit(Window);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    enum class TState { Framed, AwaitingFrame };
    TState State = TState::Framed;

    static void Fit(QWidget* Window) {
        if (auto* Main = qobject_cast<QMainWindow*>(Window)) {
            FitToScreen(Main);
        } else {
            FitToScreen(Window);
        }
    }
};

} // namespace

TScreenPlace PlaceInside(const QRect& Available, const QMargins& Frame, const QPoint& At,
                         const QSize& Wanted) {
    const QSize Room = Available.size().shrunkBy(Frame);
    const QSize Size = Wanted.boundedTo(Room);
    const QSize Outer = Size.grownBy(Frame);
    const int Left = std::max(Available.left(), std::min(At.x(), Available.right() + 1 - Outer.width()));
    const int Top = std::max(Available.top(), std::min(At.y(), Available.bottom() + 1 - Outer.height()));
    return {QPoint(Left, Top), Size};
}

void KeepOnScreen(QWidget* Window) {
    Window->installEventFilter(new TFitWhenShown(Window));
}

void FitToScreen(QMainWindow* Window) {
    const QRect Available = AvailableArea(Window);
    const QMargins Frame = FrameOf(Window);
    auto* Area = qobject_cast<QScrollArea*>(Window->centralWidget());
    if (Area == nullptr || Area->objectName() != QLatin1String("ScreenFit")) {
        Area = nullptr;
    }
    const QSize Wanted = WantedSize(Window, Area, Window->size() - (Area ? Area->size() : QSize()));
    const TScreenPlace Fitted = PlaceInside(Available, Frame, Window->pos(), Wanted);
    if (Fitted.Size != Wanted && Area == nullptr) {
        QWidget* Content = Window->takeCentralWidget();
        Content->setFixedSize(Content->size());
        Window->setCentralWidget(NewScrollArea(Content, Window));
    }
    Place(Window, Fitted);
}

void ResizeContent(QWidget* Window, const QSize& Size) {
    if (auto* Area =
            Window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly)) {
        // The scrolled content is exactly as large as the controls are now, smaller ones included.
        Area->widget()->setFixedSize(Size);
    } else {
        Window->resize(Size);
    }
    if (Window->isVisible()) {
        FitToScreen(Window);
    }
}

namespace {

// A window laid out by a box layout keeps its arrangement in the scrolled content: its items go to a
// layout of the same kind there, since a widget takes no second layout and Qt cannot move one.
void MoveLayout(QWidget* Window, QWidget* Content) {
    auto* Old = qobject_cast<QBoxLayout*>(Window->layout());
    if (Old == nullptr) {
        delete Window->layout();
        return;
    }
    auto* New = new QBoxLayout(Old->direction(), Content);
    New->setContentsMargins(Old->contentsMargins());
    New->setSpacing(Old->spacing());
    for (int i = 0; Old->count() > 0; ++i) {
        const int Stretch = Old->stretch(0);
        New->addItem(Old->takeAt(0));
        New->setStretch(i, Stretch);
    }
    delete Old;
}

// A layout and every layout within it measure their items anew: the inner layouts keep what they
// measured in the language before until they are told.
void InvalidateAll(QLayout* Layout) {
    Layout->invalidate();
    for (int i = 0; QLayoutItem* Item = Layout->itemAt(i); ++i) {
        Item->invalidate();
        if (QLayout* Inner = Item->layout()) {
            InvalidateAll(Inner);
        }
    }
}

} // namespace

void RegrowContent(QWidget* Window, QWidget* Content, QSize& Design) {
    if (!Design.isValid()) {
        Design = Content->size();
    }
    InvalidateAll(Content->layout());
    Content->resize(Design.expandedTo(Content->sizeHint()));
    ResizeContent(Window, Content->size());
}

void FitToScreen(QWidget* Window) {
    const QRect Available = AvailableArea(Window);
    const QMargins Frame = FrameOf(Window);
    QScrollArea* Area =
        Window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly);
    if (Area != nullptr) {
        // Controls the window has placed since beyond its content stay within reach.
        QWidget* Content = Area->widget();
        const QRect Placed = Content->childrenRect();
        Content->setFixedSize(Content->size().expandedTo(QSize(Placed.right() + 1, Placed.bottom() + 1)));
    }
    // The area fills the window, margins none: the window wants its content's size. (The area's own
    // size says nothing until the window's layout has placed it, which an area put in only now waits for.)
    const QSize Wanted = WantedSize(Window, Area, QSize(0, 0));
    const TScreenPlace Fitted = PlaceInside(Available, Frame, Window->pos(), Wanted);
    if (Fitted.Size != Wanted && Area == nullptr) {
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
        MoveLayout(Window, Content);
        auto* Layout = new QVBoxLayout(Window);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->addWidget(NewScrollArea(Content, Window));
    }
    Place(Window, Fitted);
}

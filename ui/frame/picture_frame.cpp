// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/picture_frame.h"

#include "frame/error_report.h"
#include "frame/plot_commands.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A screen reader hears a picture as a graphic, as it hears a label that shows one.
QAccessibleInterface* PictureAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TPictureFrame") && Object && Object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

TPictureFrame::TPictureFrame(QWidget* Parent) : QWidget(Parent) {
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)FactoryInstalled;
    Overlay = new TCursorOverlay(this);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TPictureFrame::SetPictureSize(const QSize& PictureSize) {
    Size = PictureSize;
    setFixedSize(Size);
    Bitmap = PictureImage(Size, devicePixelRatioF());
    update();
}

void TPictureFrame::DrawPicture(const std::function<void(QPainter&)>& Draw) {
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Bitmap = PictureImage(Size, devicePixelRatioF());
    DrawOverPicture(Draw);
}

void TPictureFrame::DrawOverPicture(const std::function<void(QPainter&)>& Draw) {
    {
        QPainter Painter(&Bitmap);
        Draw(Painter);
    }
    update();
}

void TPictureFrame::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.drawImage(QPoint(0, 0), Bitmap);
}

namespace {

// One notch of the wheel or one press of + zooms by this much; an arrow key pans a tenth.
constexpr double ZoomStep = 1.25;
constexpr double PanStep = 0.1;

} // namespace

void TPictureFrame::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF Position = Event->position();
    if (Drag == TDrag::Pan && !ZoomArea.isEmpty()) {
        const QPointF Moved = Position - DragFrom;
        // The picture follows the mouse: dragging right shows earlier times.
        SetView(Panned(DragView, -Moved.x() / ZoomArea.width(), Moved.y() / ZoomArea.height()));
    } else if (Drag == TDrag::Band && Band) {
        Band->setGeometry(QRect(DragFrom.toPoint(), Position.toPoint()).normalized());
    }
    emit CursorMoved(Position.toPoint());
    QWidget::mouseMoveEvent(Event);
}

void TPictureFrame::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        // The area's right and bottom edges, where the axes' ends lie, belong to it.
        if (!ZoomArea.isEmpty() && ZoomArea.adjusted(0, 0, 1, 1).contains(Event->position().toPoint())) {
            DragFrom = Event->position();
            DragView = CurrentView;
            Drag = Event->modifiers() & Qt::ShiftModifier ? TDrag::Band : TDrag::Pan;
            if (Drag == TDrag::Band) {
                if (!Band) {
                    Band = new QRubberBand(QRubberBand::Rectangle, this);
                }
                Band->setGeometry(QRect(DragFrom.toPoint(), QSize()));
                Band->show();
            }
        }
        if (Drag != TDrag::Band) {
            emit Pressed(Event->position().toPoint());
        }
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TPictureFrame::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Drag == TDrag::Band) {
        Band->hide();
        const QPointF To = Event->position();
        // A click with Shift is no rectangle.
        if (std::abs(To.x() - DragFrom.x()) >= 4 && std::abs(To.y() - DragFrom.y()) >= 4) {
            const QPointF A = AreaFraction(DragFrom), B = AreaFraction(To);
            SetView(ZoomedTo(CurrentView, A.x(), A.y(), B.x(), B.y()));
        }
    }
    Drag = TDrag::None;
    QWidget::mouseReleaseEvent(Event);
}

void TPictureFrame::wheelEvent(QWheelEvent* Event) {
    if (ZoomArea.isEmpty() || Event->angleDelta().y() == 0) {
        QWidget::wheelEvent(Event);
        return;
    }
    const QPointF At = AreaFraction(Event->position());
    SetView(ZoomedAbout(CurrentView, std::pow(ZoomStep, Event->angleDelta().y() / 120.0), At.x(), At.y()));
    Event->accept();
}

void TPictureFrame::keyPressEvent(QKeyEvent* Event) {
    if (ZoomArea.isEmpty()) {
        QWidget::keyPressEvent(Event);
        return;
    }
    switch (Event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        SetView(ZoomedAbout(CurrentView, ZoomStep, 0.5, 0.5));
        break;
    case Qt::Key_Minus:
        SetView(ZoomedAbout(CurrentView, 1 / ZoomStep, 0.5, 0.5));
        break;
    case Qt::Key_Left:
        SetView(Panned(CurrentView, -PanStep, 0));
        break;
    case Qt::Key_Right:
        SetView(Panned(CurrentView, PanStep, 0));
        break;
    case Qt::Key_Up:
        SetView(Panned(CurrentView, 0, PanStep));
        break;
    case Qt::Key_Down:
        SetView(Panned(CurrentView, 0, -PanStep));
        break;
    case Qt::Key_Home:
        ResetView();
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

QPointF TPictureFrame::AreaFraction(const QPointF& Position) const {
    return {std::clamp((Position.x() - ZoomArea.left()) / ZoomArea.width(), 0.0, 1.0),
            std::clamp((ZoomArea.top() + ZoomArea.height() - Position.y()) / ZoomArea.height(), 0.0, 1.0)};
}

QAction* TPictureFrame::EnableZoom(const QRect& Plot) {
    ZoomArea = Plot;
    // Reached by the Tab key and by a click, so that the keys zoom and pan.
    setFocusPolicy(Qt::StrongFocus);
    QAction* Reset =
        AddCommand(QStringLiteral("Reset zoom"), QKeySequence(Qt::Key_Home), [this] { ResetView(); });
    Reset->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return Reset;
}

void TPictureFrame::SetView(const TPictureView& View) {
    if (View != CurrentView) {
        CurrentView = View;
        emit ViewChanged();
    }
}

void TPictureFrame::ResetView(bool Notify) {
    if (Notify) {
        SetView(TPictureView{});
    } else {
        CurrentView = TPictureView{};
    }
}

void TPictureFrame::leaveEvent(QEvent* Event) {
    emit CursorLeft();
    QWidget::leaveEvent(Event);
}

QAction* TPictureFrame::AddCommand(const QString& Caption, const QKeySequence& Shortcut,
                                   std::function<void()> Handler) {
    auto* Action = new QAction(Caption, this);
    Action->setShortcut(Shortcut);
    connect(Action, &QAction::triggered, this, [Handler = std::move(Handler)] { RunCommand(Handler); });
    addAction(Action);
    return Action;
}

QAction* TPictureFrame::AddCopyCommand() {
    return AddCommand(QStringLiteral("Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C),
                      [this] { CopyPicture(Bitmap); });
}

QAction* TPictureFrame::AddPngCommand(const QString& BaseName) {
    return AddCommand(QStringLiteral("Save picture as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                      [this, BaseName] {
                          if (!mFilesWithLines || !mFilesWithLines->isChecked()) {
                              SavePictureAsPng(Bitmap, BaseName);
                              return;
                          }
                          const TTitledPicture Sheet = FilePicture();
                          QImage Image = PictureImage(Sheet.Size, Bitmap.devicePixelRatio());
                          {
                              QPainter Painter(&Image);
                              Sheet.Draw(Painter);
                          }
                          SavePictureAsPng(Image, BaseName);
                      });
}

QAction* TPictureFrame::AddSvgCommand(const QString& BaseName) {
    return AddCommand(QStringLiteral("Save picture as SVG..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsSvg(FilePicture(), BaseName); });
}

QAction* TPictureFrame::AddPdfCommand(const QString& BaseName) {
    return AddCommand(QStringLiteral("Save picture as PDF..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsPdf(FilePicture(), BaseName); });
}

QAction* TPictureFrame::AddPrintCommand() {
    return AddCommand(QStringLiteral("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                      [this] { PrintPicture(Titled()); });
}

QAction* TPictureFrame::AddCsvCommand(std::function<std::optional<std::string>()> Csv,
                                      const QString& DefaultName) {
    return AddCommand(QStringLiteral("Export data as CSV..."), QKeySequence(),
                      [Csv = std::move(Csv), DefaultName] {
                          if (const std::optional<std::string> Text = Csv()) {
                              ExportTextAsCsv(*Text, DefaultName);
                          }
                      });
}

void TPictureFrame::SetTitledPicture(std::function<TTitledPicture()> Source) {
    TitledSource = std::move(Source);
    if (!mFilesWithLines) {
        // Off at first: a file holds the picture as the window shows it, until asked for more.
        mFilesWithLines = new QAction(QStringLiteral("Files with title and rates"), this);
        mFilesWithLines->setCheckable(true);
        addAction(mFilesWithLines);
    }
}

TTitledPicture TPictureFrame::FilePicture() const {
    const TTitledPicture Picture = Titled();
    return mFilesWithLines && mFilesWithLines->isChecked() ? WithItsLines(Picture) : Picture;
}

TTitledPicture TPictureFrame::Titled() const {
    return TitledSource();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/picture_frame.h"

#include "frame/error_report.h"
#include "frame/plot_commands.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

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

void TPictureFrame::mouseMoveEvent(QMouseEvent* Event) {
    emit CursorMoved(Event->position().toPoint());
    QWidget::mouseMoveEvent(Event);
}

void TPictureFrame::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        emit Pressed(Event->position().toPoint());
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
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
                      [this, BaseName] { SavePictureAsPng(Bitmap, BaseName); });
}

QAction* TPictureFrame::AddSvgCommand(const QString& BaseName) {
    return AddCommand(QStringLiteral("Save picture as SVG..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsSvg(Titled(), BaseName); });
}

QAction* TPictureFrame::AddPdfCommand(const QString& BaseName) {
    return AddCommand(QStringLiteral("Save picture as PDF..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsPdf(Titled(), BaseName); });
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
}

TTitledPicture TPictureFrame::Titled() const {
    return TitledSource();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/picture_frame.h"

#include "frame/description_box.h"
#include "frame/error_report.h"
#include "frame/plot_commands.h"
#include "frame/program_look.h"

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
    // Qt asks an installed factory about objects of other classes too; null leaves those to the
    // other factories.
    if (ClassName == QLatin1String("TPictureFrame") && Object && Object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

TPictureFrame::TPictureFrame(QWidget* Parent) : QWidget(Parent) {
    // The factory serves the whole process, so the static's initializer installs it once, with the
    // first frame built.
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)FactoryInstalled;
    Overlay = new TCursorOverlay(this);
    // Without tracking, Qt sends move events only while a button is down, and CursorMoved would
    // stay silent as the cursor merely hovers.
    setMouseTracking(true);
    // Qt builds the context menu from the widget's actions, so addAction is all a command needs to
    // appear in it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TPictureFrame::SetPictureSize(const QSize& PictureSize) {
    Size = PictureSize;
    setFixedSize(Size);
    const TLookScope Scope(ProgramLook());
    // Whatever was drawn before is dropped here; the window has to draw again after a change of
    // size.
    Bitmap = PictureImage(Size, devicePixelRatioF());
    update();
}

void TPictureFrame::DrawPicture(const std::function<void(QPainter&)>& Draw) {
    const TLookScope Scope(ProgramLook());
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Bitmap = PictureImage(Size, devicePixelRatioF());
    DrawOverPicture(Draw);
}

// SetPictureSize must have come first, since a painter cannot begin on the null image Bitmap
// starts as. The inner block ends the painter, and then the look, before the repaint is asked for.
void TPictureFrame::DrawOverPicture(const std::function<void(QPainter&)>& Draw) {
    {
        const TLookScope Scope(ProgramLook());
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
// A press that moves less than this, in pixels, is a click; a rubber band must be wider and higher.
constexpr int ClickSlack = 4;

} // namespace

void TPictureFrame::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF Position = Event->position();
    // The distance is the sum of both axes, so 2 pixels across and 2 down already make 4 and end
    // the click. Once cleared, the flag stays so until the next press: coming back to the starting
    // point does not make a click again.
    if (ClickPending && (Position - PressAt).manhattanLength() >= ClickSlack) {
        ClickPending = false;
    }
    // The keys' area is held during a drag, so that passing over a neighbouring panel does not
    // hand the keys to it.
    if (const std::optional<THit> Hit = HitAt(Position); Hit && Drag == TDrag::None) {
        KeyArea = Hit->Area;
    }
    if (Drag == TDrag::Pan) {
        const QRect& Area = DragRect;
        // The shift is measured from the press and applied to DragView, the view at the press, so
        // moves do not add up over events. In an area 400 wide and 200 high, 100 pixels right
        // gives -0.25 across, and 50 pixels down gives +0.25 up, as y grows downwards on the
        // screen.
        const QPointF Moved = Position - DragFrom;
        // The picture follows the mouse: dragging right shows earlier times.
        SetView(DragArea, Panned(DragView, -Moved.x() / Area.width(),
                                 DragPeriodOnly ? 0.0 : Moved.y() / Area.height(), ZoomReach));
    } else if (Drag == TDrag::Band && Band) {
        Band->setGeometry(BandRect(Position));
    }
    // Sent after the view has moved, so a slot that turns the position into values reads them
    // against the new view.
    emit CursorMoved(Position.toPoint());
    QWidget::mouseMoveEvent(Event);
}

void TPictureFrame::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        PressAt = Event->position();
        ClickPending = true;
        // The area, its rectangle and its view are taken once here, so the drag goes on acting on
        // the panel it began in even when the cursor leaves it. A press outside the areas starts
        // no drag but can still become a click.
        if (const std::optional<THit> Hit = HitAt(Event->position())) {
            DragArea = Hit->Area;
            DragRect = Hit->Rect;
            DragPeriodOnly = Hit->PeriodOnly;
            KeyArea = Hit->Area;
            DragFrom = Event->position();
            DragView = Views[DragArea];
            Drag = Event->modifiers() & Qt::ShiftModifier ? TDrag::Band : TDrag::Pan;
            if (Drag == TDrag::Band) {
                // Made on first use and then only hidden and shown again; the frame is its parent
                // and deletes it.
                if (!Band) {
                    Band = new QRubberBand(QRubberBand::Rectangle, this);
                }
                Band->setGeometry(BandRect(DragFrom));
                Band->show();
            }
        }
        // A press that starts a rubber band is not announced. With Shift held but no area under
        // the cursor there is no band, and Pressed goes out as usual.
        if (Drag != TDrag::Band) {
            emit Pressed(Event->position().toPoint());
        }
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TPictureFrame::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        const QPointF To = Event->position();
        if (Drag == TDrag::Band) {
            Band->hide();
            // A click with Shift is no rectangle.
            if (std::abs(To.x() - DragFrom.x()) >= ClickSlack &&
                (DragPeriodOnly || std::abs(To.y() - DragFrom.y()) >= ClickSlack)) {
                // The fractions are clamped, so a release outside the panel ends the rectangle at
                // its edge. In a panel with its left at 50 and a width of 400, a drag from x 150
                // to 250 gives 0.25 to 0.5. Where only the period zooms, the heights 0 and 1 are
                // passed in place of the drawn ones.
                const QPointF A = FractionIn(DragRect, DragFrom), B = FractionIn(DragRect, To);
                SetView(DragArea, DragPeriodOnly
                                      ? ZoomedTo(Views[DragArea], A.x(), 0, B.x(), 1, ZoomReach)
                                      : ZoomedTo(Views[DragArea], A.x(), A.y(), B.x(), B.y(), ZoomReach));
            }
        } else if (ClickPending) {
            emit Clicked(To.toPoint());
        }
        ClickPending = false;
    }
    Drag = TDrag::None;
    QWidget::mouseReleaseEvent(Event);
}

void TPictureFrame::wheelEvent(QWheelEvent* Event) {
    const std::optional<THit> Hit = HitAt(Event->position());
    // Wheel events off the areas, or with no vertical turn, go on to the base class, so that a
    // scrolling parent can still use them.
    if (!Hit || Event->angleDelta().y() == 0) {
        QWidget::wheelEvent(Event);
        return;
    }
    KeyArea = Hit->Area;
    const QPointF At = FractionIn(Hit->Rect, Event->position());
    const TPictureView& Shown = Views[Hit->Area];
    // Qt counts 120 units to a usual wheel notch: 240 gives 1.25 squared, 1.5625, and -120 gives
    // 0.8. Smaller steps, as touchpads send, zoom by the matching part of a notch.
    TPictureView Zoomed =
        ZoomedAbout(Shown, std::pow(ZoomStep, Event->angleDelta().y() / 120.0), At.x(), At.y(), ZoomReach);
    // ZoomedAbout works on both axes, so over a period panel the area's vertical range is put
    // back.
    if (Hit->PeriodOnly) {
        Zoomed.Bottom = Shown.Bottom;
        Zoomed.Top = Shown.Top;
    }
    SetView(Hit->Area, Zoomed);
    Event->accept();
}

void TPictureFrame::keyPressEvent(QKeyEvent* Event) {
    if (!ZoomEnabled()) {
        QWidget::keyPressEvent(Event);
        return;
    }
    const TPictureView& Shown = Views[KeyArea];
    switch (Event->key()) {
    case Qt::Key_Plus:
    // On many keyboards + is Shift and =, so the plain = key zooms in as well.
    case Qt::Key_Equal:
        SetView(KeyArea, ZoomedAbout(Shown, ZoomStep, 0.5, 0.5, ZoomReach));
        break;
    case Qt::Key_Minus:
        SetView(KeyArea, ZoomedAbout(Shown, 1 / ZoomStep, 0.5, 0.5, ZoomReach));
        break;
    // The arrows move the view, not the picture: Left goes to earlier times, as dragging the
    // picture to the right does.
    case Qt::Key_Left:
        SetView(KeyArea, Panned(Shown, -PanStep, 0, ZoomReach));
        break;
    case Qt::Key_Right:
        SetView(KeyArea, Panned(Shown, PanStep, 0, ZoomReach));
        break;
    case Qt::Key_Up:
        SetView(KeyArea, Panned(Shown, 0, PanStep, ZoomReach));
        break;
    case Qt::Key_Down:
        SetView(KeyArea, Panned(Shown, 0, -PanStep, ZoomReach));
        break;
    // Home resets every area, while the other keys change only KeyArea.
    case Qt::Key_Home:
        ResetView();
        break;
    // Keys not used here must reach the base class, or the widgets above would never see them.
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

// In a rectangle at (50, 20) of 400 by 200, the point (150, 70) gives 0.25 from the left and (220
// - 70) / 200 = 0.75 from the bottom. The bottom is taken as top plus height because
// QRect::bottom() is one pixel less. R must not be empty, which HitAt ensures for the rectangles
// it hands out.
QPointF TPictureFrame::FractionIn(const QRect& R, const QPointF& Position) {
    return {std::clamp((Position.x() - R.left()) / R.width(), 0.0, 1.0),
            std::clamp((R.top() + R.height() - Position.y()) / R.height(), 0.0, 1.0)};
}

std::optional<TPictureFrame::THit> TPictureFrame::HitAt(const QPointF& Position) const {
    // Zoom areas are tried before the period panels, so where the two overlap the area wins and
    // both axes zoom.
    if (const std::optional<std::size_t> Area = AreaAt(Position)) {
        return THit{*Area, Areas[*Area], false};
    }
    for (const QRect& Panel : PeriodAreas) {
        // A period panel acts through area 0, so it counts for nothing while there are no zoom
        // areas.
        if (!Areas.empty() && !Panel.isEmpty() && Panel.adjusted(0, 0, 1, 1).contains(Position.toPoint())) {
            return THit{0, Panel, true};
        }
    }
    return std::nullopt;
}

QRect TPictureFrame::BandRect(const QPointF& To) const {
    // A drag to the left or upwards would give a rectangle of negative size; normalized() puts its
    // corners in order.
    const QRect Drawn = QRect(DragFrom.toPoint(), To.toPoint()).normalized();
    // Over a panel that zooms only its period the band spans the panel's height: so it zooms.
    return DragPeriodOnly ? QRect(QPoint(Drawn.left(), DragRect.top()),
                                  QPoint(Drawn.right(), DragRect.top() + DragRect.height()))
                          : Drawn;
}

std::optional<std::size_t> TPictureFrame::AreaAt(const QPointF& Position) const {
    for (std::size_t i = 0; i < Areas.size(); ++i) {
        // The area's right and bottom edges, where the axes' ends lie, belong to it.
        if (!Areas[i].isEmpty() && Areas[i].adjusted(0, 0, 1, 1).contains(Position.toPoint())) {
            return i;
        }
    }
    return std::nullopt;
}

QAction* TPictureFrame::EnableZoom(const QRect& Plot) {
    SetZoomAreas({Plot});
    // Reached by the Tab key and by a click, so that the keys zoom and pan.
    setFocusPolicy(Qt::StrongFocus);
    QAction* Reset = AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Reset zoom"),
                                QKeySequence(Qt::Key_Home), [this] { ResetView(); });
    // With the default context Home would be taken from every other widget in the window, a text
    // field included; here it works only while the frame or a child of it has the focus.
    Reset->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return Reset;
}

void TPictureFrame::SetPeriodAreas(const std::vector<QRect>& Panels) {
    PeriodAreas = Panels;
}

void TPictureFrame::SetZoomAreas(const std::vector<QRect>& Given, bool Vertical) {
    Areas = Given;
    VerticalZoom = Vertical;
    // One view is kept even when no areas are given, so View() and KeyArea 0 always have an
    // element to refer to.
    Views.assign(std::max<std::size_t>(1, Areas.size()), TPictureView{});
    // Indexes into the former list may lie past the end of the new one: going from three areas to
    // one, a KeyArea of 2 would. A drag under way is ended for the same reason.
    KeyArea = 0;
    Drag = TDrag::None;
    if (Band) {
        Band->hide();
    }
}

TPictureView TPictureFrame::Allowed(const TPictureView& View) const {
    TPictureView Result = View;
    // 0 to 1 is the whole vertical range, whatever zoom or pan was asked for.
    if (!VerticalZoom) {
        Result.Bottom = 0;
        Result.Top = 1;
    }
    return Result;
}

void TPictureFrame::SetView(std::size_t Area, const TPictureView& View) {
    const TPictureView Kept = Allowed(View);
    // The comparison comes after Allowed, so a vertical pan where only the horizontal axis moves
    // counts as no change and sends no signal. It also stops a slot that sets the same view again
    // from looping. An Area out of range throws in at() before anything is written.
    if (Kept != Views.at(Area)) {
        Views[Area] = Kept;
        emit ViewChanged();
    }
}

bool TPictureFrame::ViewIsWhole() const {
    return std::all_of(Views.begin(), Views.end(), [](const TPictureView& View) { return View.IsWhole(); });
}

void TPictureFrame::ResetView(bool Notify) {
    // Has to be read before the views are replaced, as afterwards they are all whole. However many
    // areas change, one signal goes out.
    const bool Changed = !ViewIsWhole();
    Views.assign(Views.size(), TPictureView{});
    if (Notify && Changed) {
        emit ViewChanged();
    }
}

void TPictureFrame::leaveEvent(QEvent* Event) {
    emit CursorLeft();
    QWidget::leaveEvent(Event);
}

QAction* TPictureFrame::AddCommand(const char* Caption, const QKeySequence& Shortcut,
                                   std::function<void()> Handler) {
    auto* Action = new QAction(QCoreApplication::translate(PictureCommandsContext, Caption), this);
    // The English caption stays with the action, so that a change of language can translate it anew.
    Action->setProperty(EnglishCaptionProperty, QByteArray(Caption));
    Action->setShortcut(Shortcut);
    // The handler moves into the connection and lives as long as it does; with the frame as
    // context, the connection ends with the frame.
    connect(Action, &QAction::triggered, this, [Handler = std::move(Handler)] { RunCommand(Handler); });
    addAction(Action);
    return Action;
}

QAction* TPictureFrame::AddDescribeCommand() {
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Describe..."), QKeySequence(),
                      [this] { ShowDescription(this, accessibleName(), accessibleDescription()); });
}

QAction* TPictureFrame::AddCopyCommand() {
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Copy picture"),
                      QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyPicture(Bitmap); });
}

QAction* TPictureFrame::AddPngCommand(const QString& BaseName) {
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as PNG..."),
                      QKeySequence(Qt::CTRL | Qt::Key_S), [this, BaseName] {
                          // Without the check mark the file gets the shown bitmap itself, with
                          // everything drawn over it since. With it, the picture is drawn anew on
                          // a sheet of its own size, at the bitmap's pixel ratio.
                          if (!mFilesWithLines || !mFilesWithLines->isChecked()) {
                              SavePictureAsPng(Bitmap, BaseName);
                              return;
                          }
                          const TTitledPicture Sheet = FilePicture();
                          QImage Image = PictureImage(Sheet.Size, Bitmap.devicePixelRatio());
                          {
                              // The block ends the painter before the image is handed on to be
                              // saved.
                              QPainter Painter(&Image);
                              Sheet.Draw(Painter);
                          }
                          SavePictureAsPng(Image, BaseName);
                      });
}

QAction* TPictureFrame::AddSvgCommand(const QString& BaseName) {
    // FilePicture is called when the command runs, so the check mark and the picture are those of
    // that moment.
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as SVG..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsSvg(FilePicture(), BaseName); });
}

QAction* TPictureFrame::AddPdfCommand(const QString& BaseName) {
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as PDF..."), QKeySequence(),
                      [this, BaseName] { SavePictureAsPdf(FilePicture(), BaseName); });
}

QAction* TPictureFrame::AddPrintCommand() {
    // Titled and not FilePicture: the check mark is for files and has no effect on printing.
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                      [this] { PrintPicture(Titled()); });
}

QAction* TPictureFrame::AddCsvCommand(std::function<std::optional<std::string>()> Csv,
                                      const QString& DefaultName) {
    return AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Export data as CSV..."), QKeySequence(),
                      [Csv = std::move(Csv), DefaultName] {
                          // This tests whether there is a text, not whether it has content: an
                          // empty string is still passed on.
                          if (const std::optional<std::string> Text = Csv()) {
                              ExportTextAsCsv(*Text, DefaultName);
                          }
                      });
}

void TPictureFrame::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        for (QAction* Action : actions()) {
            // Each translation starts from the English caption, since the text shown may already
            // be in another language and would not be found. Actions without the property keep
            // their text.
            const QByteArray English = Action->property(EnglishCaptionProperty).toByteArray();
            if (!English.isEmpty()) {
                Action->setText(QCoreApplication::translate(PictureCommandsContext, English.constData()));
            }
        }
    }
    QWidget::changeEvent(Event);
}

void TPictureFrame::SetTitledPicture(std::function<TTitledPicture()> Source) {
    TitledSource = std::move(Source);
    // A later call replaces the source only; the action, its place in the menu and its check mark
    // stay.
    if (!mFilesWithLines) {
        // Off at first: a file holds the picture as the window shows it, until asked for more.
        constexpr const char* Caption = QT_TRANSLATE_NOOP("PictureCommands", "Files with title and rates");
        mFilesWithLines = new QAction(QCoreApplication::translate(PictureCommandsContext, Caption), this);
        mFilesWithLines->setProperty(EnglishCaptionProperty, QByteArray(Caption));
        mFilesWithLines->setCheckable(true);
        addAction(mFilesWithLines);
    }
}

TTitledPicture TPictureFrame::FilePicture() const {
    const TTitledPicture Picture = Titled();
    return mFilesWithLines && mFilesWithLines->isChecked() ? WithItsLines(Picture) : Picture;
}

TTitledPicture TPictureFrame::Titled() const {
    // SetTitledPicture must have given a source before this runs: calling an empty std::function
    // throws std::bad_function_call.
    TTitledPicture Picture = TitledSource();
    // Files and paper in the program's look, but always on white: a dark page helps no reader.
    TPlotLook OnPaper = ProgramLook();
    OnPaper.Dark = false;
    // Draw runs after this method has returned, so the look is captured by value and set inside
    // the wrapper; a scope opened out here would be gone by then. The old Draw is moved into the
    // capture before the assignment, so the wrapper calls it and not itself.
    Picture.Draw = [Draw = std::move(Picture.Draw), OnPaper](QPainter& Painter) {
        const TLookScope Scope(OnPaper);
        Draw(Painter);
    };
    return Picture;
}

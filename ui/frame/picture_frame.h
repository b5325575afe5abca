// SPDX-License-Identifier: GPL-3.0-or-later
// The widget that shows a picture window's picture: the bitmap at the screen's pixel ratio, painted
// as it is; the mark under the cursor on an overlay above it, never in it; and the context menu of
// the picture commands (copy, PNG, SVG, PDF, print, CSV where there is data) with their shortcuts.
//
// How a window uses it (in a design, promote a QWidget to TPictureFrame):
//   imPicture->SetPictureSize({900, 520});                        // once, at creation
//   mCopyPicture = imPicture->AddCopyCommand();                   // the menu, in the window's order
//   mSavePicture = imPicture->AddPngCommand(QStringLiteral("name"));
//   mOwn = imPicture->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Own..."), {}, [this] { mOwnClick();
//   }); imPicture->SetTitledPicture([this] { return TitledPicture(); });  // for SVG, PDF and Print
//   imPicture->DrawPicture([this](QPainter& Painter) { Draw(Painter); });  // each time it changes
//   connect(imPicture, &TPictureFrame::CursorMoved, this, ...);   // to read values off the picture
// The window says what it draws and what its own commands do; the frame does the rest.
#pragma once

#include "frame/cursor_overlay.h"
#include "plot/picture.h"
#include "plot/picture_view.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The context of the picture commands' captions, shared by every picture window, and the property
// of an action that keeps its English caption.
constexpr const char* PictureCommandsContext = "PictureCommands";
constexpr const char* EnglishCaptionProperty = "EnglishCaption";

class TPictureFrame : public QWidget {
    Q_OBJECT
public:
    explicit TPictureFrame(QWidget* Parent = nullptr);

    // The picture's size in logical pixels, fixed from now on; the frame takes it and shows a white
    // bitmap until the first picture.
    void SetPictureSize(const QSize& Size);
    QSize PictureSize() const { return Size; }

    // A new white bitmap of the picture's size at the pixel ratio of the screen the window is on
    // now, drawn on by Draw in logical pixels, then shown.
    void DrawPicture(const std::function<void(QPainter&)>& Draw);
    // Draw on the bitmap shown, over what it holds (a curve that grows), then shown.
    void DrawOverPicture(const std::function<void(QPainter&)>& Draw);
    // The bitmap shown, which Copy and PNG give as it is.
    const QImage& Picture() const { return Bitmap; }

    // The mark under the cursor, above the picture.
    TCursorOverlay& CursorMark() const { return *Overlay; }

    // The commands of the picture's context menu, in the order they are added; each shortcut works
    // anywhere in the window. Each runs through the general error report.
    // "Copy picture" (Ctrl+C) and "Save picture as PNG..." (Ctrl+S): the bitmap.
    QAction* AddCopyCommand();
    QAction* AddPngCommand(const QString& BaseName);
    // "Save picture as SVG...", "Save picture as PDF..." and "Print..." (Ctrl+P): the titled
    // picture drawn again on the file's or the printer's device.
    QAction* AddSvgCommand(const QString& BaseName);
    QAction* AddPdfCommand(const QString& BaseName);
    QAction* AddPrintCommand();
    // "Export data as CSV...": the text Csv gives; nothing is asked when it gives none.
    QAction* AddCsvCommand(std::function<std::optional<std::string>()> Csv, const QString& DefaultName);
    // One of the window's own commands. Caption is English, marked for translation under
    // PictureCommandsContext; the frame shows it in the language in place, also after a change.
    QAction* AddCommand(const char* Caption, const QKeySequence& Shortcut, std::function<void()> Handler);
    // "Describe": the picture's accessible description, which the window keeps up to date, shown as
    // text to read. Added last, after the window's own commands.
    QAction* AddDescribeCommand();
    // What the SVG, PDF and Print commands draw: the window's two lines and its picture. Adds the
    // check mark "Files with title and rates": when set, PNG, SVG and PDF files carry the two lines
    // above the picture, as a printed page does; Copy gives the picture alone.
    void SetTitledPicture(std::function<TTitledPicture()> Source);
    QAction* FilesWithLines() const { return mFilesWithLines; }

    // Zoom and pan over the plot area Plot (logical pixels of the picture): the mouse wheel zooms
    // about the cursor, a drag with the left button pans, with Shift held a rubber band zooms into
    // a rectangle; +, - and the arrow keys do the same from the keyboard, and Home or the command
    // this adds, "Reset zoom", return to the whole picture. ViewChanged asks the window to draw the
    // view anew.
    QAction* EnableZoom(const QRect& Plot);
    // The view of the first zoom area.
    const TPictureView& View() const { return View(0); }
    void SetView(const TPictureView& View) { SetView(0, View); }
    // Back to the whole picture, in every zoom area; without Notify, no ViewChanged (the caller
    // draws anyway).
    void ResetView(bool Notify = true);

    // Once zoom is enabled, the plot areas that zoom and pan, each with a view of its own, as
    // panels side by side have: the mouse acts on the area it is over, the keys on the area it was
    // last over. With Vertical false only the horizontal axes zoom and pan. All areas show the
    // whole picture again; no ViewChanged.
    void SetZoomAreas(const std::vector<QRect>& Areas, bool Vertical = true);
    std::size_t ZoomAreaCount() const { return Views.size(); }
    const TPictureView& View(std::size_t Area) const { return Views.at(Area); }
    const std::vector<TPictureView>& AreaViews() const { return Views; }
    void SetView(std::size_t Area, const TPictureView& View);
    // Whether every area shows the whole picture.
    bool ViewIsWhole() const;
    // Panels that share the first area's period (a lower panel under it on one time axis): over
    // them the wheel, a drag and a rectangle with Shift zoom and pan that period as over the area,
    // and leave its vertical range as it is. None unless set; SetZoomAreas keeps them.
    void SetPeriodAreas(const std::vector<QRect>& Panels);
    // How far out the areas zoom and pan: to Reach times their whole ranges, from 0 (1, the whole
    // picture, unless set).
    void SetZoomReach(double Reach) { ZoomReach = Reach; }

signals:
    // The cursor over the picture, in its logical pixels; and the cursor gone from it.
    void CursorMoved(const QPoint& Position);
    void CursorLeft();
    // The left button pressed on the picture.
    void Pressed(const QPoint& Position);
    // The left button pressed and released on the picture without dragging it.
    void Clicked(const QPoint& Position);
    // The view changed by the mouse, the keys or the reset.
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TTitledPicture Titled() const;

    QSize Size;
    QImage Bitmap;
    TCursorOverlay* Overlay = nullptr;
    std::function<TTitledPicture()> TitledSource;
    QAction* mFilesWithLines = nullptr;
    // What a file gets: the titled picture, with its lines when the check mark says so.
    TTitledPicture FilePicture() const;

    // Where a point lies in the rectangle R, as fractions from its left and its bottom.
    static QPointF FractionIn(const QRect& R, const QPointF& Position);
    // The area the mouse acts on at Position: a zoom area, or the first one through a panel that
    // shares its period.
    struct THit {
        std::size_t Area;
        QRect Rect;
        bool PeriodOnly;
    };
    std::optional<THit> HitAt(const QPointF& Position) const;
    // The rubber band from where the drag began to To.
    QRect BandRect(const QPointF& To) const;
    // The zoom area under Position, its right and bottom edges included.
    std::optional<std::size_t> AreaAt(const QPointF& Position) const;
    // View with the vertical axis kept whole where only the horizontal one zooms.
    TPictureView Allowed(const TPictureView& View) const;
    bool ZoomEnabled() const { return !Areas.empty(); }
    std::vector<QRect> Areas;
    std::vector<QRect> PeriodAreas;
    std::vector<TPictureView> Views{TPictureView{}};
    bool VerticalZoom = true;
    double ZoomReach = 1;
    // The area the keys act on.
    std::size_t KeyArea = 0;
    enum class TDrag { None, Pan, Band } Drag = TDrag::None;
    std::size_t DragArea = 0;
    QRect DragRect;
    bool DragPeriodOnly = false;
    QPointF DragFrom;
    TPictureView DragView;
    // Whether the left button went down here and has not moved away far: a click when released.
    bool ClickPending = false;
    QPointF PressAt;
    class QRubberBand* Band = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/cursor_overlay.h"

#include "frame/model_texts.h"
#include "frame/program_look.h"
#include "plot/locale_number_text.h"
#include "plot/plot_colours.h"

#include <QEvent>
#include <QPainter>

TCursorOverlay::TCursorOverlay(QWidget* Picture) : QWidget(Picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt paints no background for the overlay, so the picture shows wherever no mark is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(Picture->rect());
    // The overlay is a child of Picture but no layout sizes it, so it has to watch for the
    // picture's resize events.
    Picture->installEventFilter(this);
    raise();
}

bool TCursorOverlay::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget() && Event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // False lets the picture handle its own event as well, the resize included.
    return false;
}

// Setting one mark clears the other, here and in ShowRing, so at most one is painted.
void TCursorOverlay::ShowLine(const QLine& NewLine) {
    Line = NewLine;
    Ring.reset();
    update();
}

void TCursorOverlay::ShowRing(const QPoint& Centre) {
    Ring = Centre;
    Line.reset();
    update();
}

void TCursorOverlay::Clear() {
    Line.reset();
    Ring.reset();
    update();
}

void TCursorOverlay::paintEvent(QPaintEvent*) {
    // Grey and thin, so the curves under it stay readable; a light grey over a dark picture.
    const TLookScope Scope(ProgramLook());
    const QColor MarkColour = GuideColour();
    QPainter Painter(this);
    Painter.setPen(QPen(MarkColour, 1));
    if (Line) {
        Painter.drawLine(*Line);
    }
    if (Ring) {
        Painter.drawEllipse(*Ring, 5, 5);
    }
}

QString CursorRichText(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample) {
    const TCursorReading Reading =
        CursorReading(Parameters, Run, Sample, LocaleDecimalSeparator(), ModelTranslation());
    QString Text = QString::fromStdString(Reading.Time).toHtmlEscaped() + QStringLiteral(":");
    // The names in the colours of the pictures' curves, as the look in place has them.
    const TLookScope Scope(ProgramLook());
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Text += QStringLiteral("%1<span style=\"color:%2\">%3</span>")
                    .arg(s == 0 ? QStringLiteral(" ") : QStringLiteral(", "), SpeciesColour(s).name(),
                         QString::fromStdString(Reading.Species[s]).toHtmlEscaped());
    }
    // Names keep their spaces as typed, as everywhere else they are shown.
    return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(Text);
}

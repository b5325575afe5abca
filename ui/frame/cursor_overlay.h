// SPDX-License-Identifier: GPL-3.0-or-later
// What the cursor reads on a picture: a thin mark over the picture's widget and a line of values
// under it. The mark is drawn on a transparent widget above the picture, never into its bitmap,
// so copying, saving and exporting the picture are unchanged.
#pragma once

#include "model/population_model.h"
#include "model/run_reading.h"

#include <QLabel>
#include <QLine>
#include <QPoint>
#include <QWidget>

#include <optional>

class TCursorOverlay : public QWidget {
    Q_OBJECT
public:
    // Covers Picture and follows its size; the mouse goes through to Picture.
    explicit TCursorOverlay(QWidget* Picture);

    // A vertical line (the graph), or a small ring around a point of an orbit (the phase plane).
    void ShowLine(const QLine& Line);
    void ShowRing(const QPoint& Centre);
    void Clear();

    // For the tests: the mark shown, if any.
    const std::optional<QLine>& ShownLine() const { return Line; }
    const std::optional<QPoint>& ShownRing() const { return Ring; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::optional<QLine> Line;
    std::optional<QPoint> Ring;
};

// The values at sample Sample in rich text, each species' part in its colour.
QString CursorRichText(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample);

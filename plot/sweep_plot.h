// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a sweep: for each swept value and species, the range the population covers in the
// last half of the run as a short vertical segment and its final value as a dot; a marker at the
// current value and, where the chain's fate turns inside the range, the line a·g = b·f.
#pragma once

#include "model/ensemble.h"
#include "model/sensitivity.h"
#include "model/sweep.h"
#include "model/sweep_layout.h"
#include "model/tornado_layout.h"
#include "plot/picture_view.h"
#include "plot/run_plot.h"

#include <QPainter>
#include <QSize>

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TSweepPicture {
    std::vector<double> Values;
    std::vector<TRunSummary> Summaries; // one per value
    std::string InputName;
    bool LogarithmicValues = false, LogarithmicPopulations = false;
    std::array<bool, SpeciesCount> Present{};
    std::array<std::string, SpeciesCount> Names;
    std::optional<double> Current;   // the main window's value of the swept input
    std::optional<double> Threshold; // where a·g = b·f
    bool SurvivesAbove = true;       // the top predator's side of the threshold
};

// Where values land: the plot rectangle and the scales of both axes, and the part of the scales
// the plot shows (all of them unless zoomed; fractions of a logarithmic scale's decades).
struct TSweepAxes {
    TPlotRect Rect;
    double XMinimum = 0, XMaximum = 1, YMinimum = 0, YMaximum = 1;
    bool LogarithmicX = false, LogarithmicY = false;
    TPictureView View;
};

TSweepAxes SweepAxes(QSize Size, const TSweepPicture& Picture);
TSweepAxes SweepAxesInView(QSize Size, const TSweepPicture& Picture, const TPictureView& View);

// The swept values, and the populations, from and to which the plot shows them.
struct TShownRange {
    double Low = 0, High = 1;
};
TShownRange ShownValues(const TSweepAxes& Axes);
TShownRange ShownPopulations(const TSweepAxes& Axes);
// Pixel column of a swept value and row of a population; a population below the scale lands on
// its bottom. Zoomed, values beyond the part shown land beyond the plot rectangle.
int SweepX(const TSweepAxes& Axes, double Value);
int SweepY(const TSweepAxes& Axes, double Population);
// The column each species' segments are drawn in, beside the value's column so they do not hide
// each other.
int SpeciesColumn(const TSweepAxes& Axes, double Value, std::size_t Species);

// The colour of the threshold line and its label.
constexpr QColor clThreshold(0, 128, 0);

void DrawSweep(QPainter& Painter, QSize Size, const TSweepPicture& Picture);
// The sweep's picture zoomed to View: round ticks of the part shown, the runs cut at the plot
// rectangle, the threshold and the current value's marker where they are shown. With the whole
// view, DrawSweep's picture.
void DrawSweepInView(QPainter& Painter, QSize Size, const TSweepPicture& Picture, const TPictureView& View);

// The tornado chart of a sensitivity run: one panel per species that takes part, side by side,
// each with a row per rate, the largest change on top; from the panel's zero line a bar to the
// change at the lowered rate (lighter) and one to the change at the raised rate (full colour).
struct TTornadoPicture {
    TSensitivity Sensitivity;
    std::array<bool, SpeciesCount> Present{};
    std::array<std::string, SpeciesCount> Names;
};
// The panel of each species: its rectangle, the largest change its scale reaches either side, and
// the part of the scale from -Reach to Reach shown, as fractions of it (all unless zoomed).
struct TTornadoPanel {
    TPlotRect Rect;
    double Reach = 1;
    double ViewLeft = 0, ViewRight = 1;
};
std::array<TTornadoPanel, SpeciesCount> TornadoPanels(QSize Size, const TTornadoPicture& Picture);
// The panels with the bar axes zoomed: the first view's left and right for the first species that
// takes part, and so on; the rows stay as they are.
std::array<TTornadoPanel, SpeciesCount> TornadoPanelsInView(QSize Size, const TTornadoPicture& Picture,
                                                            const std::vector<TPictureView>& Views);
// The row of bar i in a panel (its top and bottom pixel rows) and the column of a change.
int TornadoRowTop(const TTornadoPanel& Panel, std::size_t Bar);
int TornadoX(const TTornadoPanel& Panel, double Change);
void DrawTornado(QPainter& Painter, QSize Size, const TTornadoPicture& Picture);
// The tornado chart with each panel's bar axis zoomed (TornadoPanelsInView): round ticks of the
// changes shown, the bars and the zero line cut at the panel. With whole views, DrawTornado's.
void DrawTornadoInView(QPainter& Painter, QSize Size, const TTornadoPicture& Picture,
                       const std::vector<TPictureView>& Views);

// The swept value nearest to pixel column X, or nothing outside the plot or without values.
std::optional<std::size_t> SweepValueAt(const TSweepAxes& Axes, const TSweepPicture& Picture, int X);

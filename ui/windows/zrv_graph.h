// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window: one whole run as curves, with a title line and the rates line.
#pragma once

#include "frame/lesson_state.h"
#include "frame/picture_frame.h"
#include "model/observations.h"
#include "model/picture_description.h"
#include "model/population_model.h"
#include "model/run_comparison.h"
#include "plot/picture.h"
#include "plot/run_plot.h"
#include "ui_zrv_graph.h"

#include <QAction>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TfZRVG : public QWidget, public Ui::TfZRVG {
    Q_OBJECT
public:
    // The window draws the observations open and the runs kept in Lesson, and opens and keeps them
    // there.
    explicit TfZRVG(TLessonState& Lesson, QWidget* Parent = nullptr);

    // Shows the run: the title and rates lines and the plot (RunDrawn tells who follows it). The
    // window keeps its own copy for its commands, so later runs elsewhere change nothing here.
    // Then the window is shown and brought to the front; the caller goes on at once.
    void ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory);

    // The plot's context menu, also on the window's keyboard shortcuts.
    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;
    QAction* mPhasePlane = nullptr;
    QAction* mSaveSvg = nullptr;
    QAction* mSavePdf = nullptr;
    QAction* mPrint = nullptr;
    QAction* mKeepRun = nullptr;
    QAction* mClearComparison = nullptr;
    QAction* mSweep = nullptr;
    QAction* mExplore = nullptr;
    // Asks for the chance window through ChanceRequested.
    QAction* mChance = nullptr;
    // Asks for the accuracy window through AccuracyRequested.
    QAction* mAccuracy = nullptr;
    QAction* mOpenObservations = nullptr;
    QAction* mCloseObservations = nullptr;
    // Shown while observations are open.
    QAction* mFitObservations = nullptr;
    QAction* mTable = nullptr;
    // Plays the run shown as sound, through ListenRequested; Stop listening takes its place meanwhile.
    QAction* mListen = nullptr;
    QAction* mStopListening = nullptr;
    QAction* mResetZoom = nullptr;
    // What the picture shows of the whole run: all of it until zoomed.
    const TPictureView& ShownView() const { return imGraph->View(); }
    TPictureFrame* PictureFrame() const { return imGraph; }

    // Asks for an observation file and reads it, matching its columns to the species' names the
    // source gives (the main window's); a file that cannot be read is reported and changes nothing.
    // True when observations were opened.
    bool OpenObservations();
    // The same for a file already chosen, such as the one a lesson names.
    bool OpenObservationsFile(const QString& Path);
    void CloseObservations();
    // For a lesson that names no observations: closes those open, telling the user the first time.
    void CloseObservationsOfLastLesson();
    const std::optional<TObservations>& ShownObservations() const { return Lesson.Observations(); }
    // The file the observations came from, by name.
    const QString& ObservationsName() const { return Lesson.ObservationsName(); }
    // Where the open observations were read from; empty when none are open.
    const QString& ObservationsFilePath() const { return Lesson.ObservationsPath(); }
    // Where the species' names come from, and what "Fit to observations..." does.
    void SetSpeciesNamesSource(std::function<std::array<std::string, SpeciesCount>()> Source);
    void SetFitCommand(std::function<void()> Command);
    // Whether a run is being heard: the menu offers to stop it.
    void ShowListening(bool Listening);
    // What the sound device said, in the line under the plot until the cursor reads values there.
    void ShowSoundMessage(const QString& Text);

public:
    // For the tests: the run the window shows and its plot bitmap, drawn at the window's device
    // pixel ratio, which the commands copy and save.
    const TModelParameters& ShownParameters() const { return RunParameters; }
    const TTrajectory& ShownTrajectory() const { return Run; }
    const QImage& ShownPicture() const { return imGraph->Picture(); }
    const std::vector<TKeptRun>& KeptRuns() const { return Lesson.KeptRuns(); }
    // The mark over the plot that follows the cursor, drawn above imGraph.
    const TCursorOverlay& CursorMark() const { return imGraph->CursorMark(); }

signals:
    // Each time the plot is drawn anew (a new run, a kept run, a cleared comparison), with what it
    // shows: an open phase plane follows it.
    void RunDrawn(const TModelParameters& Parameters, const TTrajectory& Run,
                  const std::vector<TKeptRun>& Kept);
    // The context menu's commands that open another window.
    void PhasePlaneRequested(const TModelParameters& Parameters, const TTrajectory& Run,
                             const std::vector<TKeptRun>& Kept);
    void SweepRequested();
    void ExplorationRequested();
    // Asks for the chance window as the Analysis menu opens it.
    void ChanceRequested();
    // Asks for the accuracy window as the Analysis menu opens it.
    void AccuracyRequested();
    void TableRequested(const TModelParameters& Parameters, const TTrajectory& Run);
    // Listen and its end; a run that is no longer shown, or a window closed, ends the sound too.
    void ListenRequested(const TModelParameters& Parameters, const TTrajectory& Run);
    void StopListeningRequested();

protected:
    void changeEvent(QEvent* Event) override;
    // A new look: the run shown drawn again in it.
    bool event(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    // The texts the design does not hold, in the language in place.
    void RetranslateUi();
    // The two lines above the picture, for the run shown.
    void ShowTexts();
    void ApplyDesignFonts();
    void CreatePlotCommands();
    void FormCreate();
    void btCloseClick();
    void mPhasePlaneClick();

    // The plot of the shown run, in logical pixels on any painter: the bitmap, a file, a page.
    void DrawPlot(QPainter& Painter) const;
    // The CSV export of what the plot shows: the whole run, or zoomed the samples of the period shown.
    std::string ShownCsv() const;
    // The plot with the window's two lines, for the vector files and the printer.
    TTitledPicture TitledPicture() const;

    // The values at the sample nearest to the cursor's time, under the plot, and a line over it.
    void ReadCursor(const QPoint& Position);
    void ClearCursor();

    void mKeepRunClick();
    void mClearComparisonClick();
    void mSweepClick();
    void mExploreClick();
    // The plot, and an open phase plane, of the run shown and the kept runs.
    void DrawShownRun();
    // The picture's description of what it shows: the run, the part of it zoomed into, the kept runs.
    void DescribeShownRun();

    // Whether a lesson's closing of the observations has been told once already.
    bool ToldLessonClosesObservations = false;
    bool Listening = false;
    // Size of the plot bitmap and the plot rectangle on it, fixed at creation.
    std::int32_t ImageWidth = 0;
    std::int32_t ImageHeight = 0;
    std::int32_t PlotLeft = 0;
    std::int32_t PlotRight = 0;
    std::int32_t PlotTop = 0;
    std::int32_t PlotBottom = 0;

    // The run shown, as the last ShowRun gave it, and what its description says of all of it.
    TModelParameters RunParameters;
    TTrajectory Run;
    TWholeRunReading WholeRun;
    // The observations drawn over the run while open, and the earlier runs drawn under it until
    // cleared (never written anywhere).
    TLessonState& Lesson;
    // The menu and the picture follow the observations opened or closed.
    void ObservationsChanged();
    std::function<std::array<std::string, SpeciesCount>()> SpeciesNames;
    std::function<void()> FitCommand;
};

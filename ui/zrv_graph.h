// The graph window: one whole run as curves, with a title line and the rates line.
#pragma once

#include "model/population_model.h"
#include "ui_zrv_graph.h"
#include "zrv_plot.h"

#include <QAction>
#include <QWidget>

#include <cstdint>

class TfZRVG : public QWidget, public Ui::TfZRVG {
    Q_OBJECT
public:
    explicit TfZRVG(QWidget* Parent = nullptr);

    // Size of the plot bitmap and the plot rectangle on it, fixed at creation.
    std::int32_t ImageWidth = 0;
    std::int32_t ImageHeight = 0;
    std::int32_t PlotLeft = 0;
    std::int32_t PlotRight = 0;
    std::int32_t PlotTop = 0;
    std::int32_t PlotBottom = 0;

    // The picture of imGraph: all drawing goes here, and ShowPicture puts it on the screen.
    TPlotCanvas Canvas;

    // The run the window shows, as the last successful Graph command computed it; the main window's
    // run state moves on with later commands, the picture does not.
    TModelParameters ShownParameters;
    std::int32_t ShownPoints = 0;
    TTrajectory ShownTrajectory;

    // The plot's context menu, also on the window's keyboard shortcuts.
    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;
    QAction* mPhasePlane = nullptr;

    void FormCreate();
    void btCloseClick();
    void mCopyPictureClick();
    void mSavePictureClick();
    void mExportDataClick();
    void mPhasePlaneClick();

    // Shows the canvas's bitmap in imGraph after a drawing.
    void ShowPicture();

private:
    void ApplyDesignFonts();
    void CreatePlotCommands();
};

extern TfZRVG* fZRVG;

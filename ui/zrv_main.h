// The main window: inputs, status row, habitat, run control and the commands of the menu.
#pragma once

#include "model/animation_rules.h"
#include "model/ini_reader.h"
#include "model/parameter_input.h"
#include "model/population_model.h"
#include "ui_zrv_main.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;

// The animal pictures of one species, in creation order.
using TAnimalImages = std::vector<QLabel*>;

class TfZRV : public QMainWindow, public Ui::TfZRV {
    Q_OBJECT
public:
    explicit TfZRV(QWidget* Parent = nullptr);
    ~TfZRV() override;

    // The parameter set of the current or next run, as last read.
    TModelParameters Parameters;
    std::int32_t Points = 0;
    TTrajectory Trajectory;

    std::int32_t TimeInterval = 0;
    std::int32_t CellWidth1 = 0, CellWidth2 = 0, CellWidth3 = 0;
    std::int32_t CellHeight1 = 0, CellHeight2 = 0, CellHeight3 = 0;

    QTimer* tiLV = nullptr;

    // The sample file, read once at creation from the working directory; a test may point the name
    // elsewhere before the window is made.
    static inline std::string SampleFileName = "samples.ini";
    std::unique_ptr<TIniReader> SampleFile;
    // The run in progress or last shown: its own copy of what PrepareRun read and computed.
    TRunState RunState;
    // Children of the window's client area, created by PrepareRun above every other control.
    TAnimalImages Pictures1, Pictures2, Pictures3;

    // Reads, checks and reduces the fourteen inputs into Parameters. Returns ErrorText: empty when
    // the set is valid; otherwise the problem has been shown and the focus moved.
    QString ReadParameters();

    // True, after telling the user, when the model overflowed somewhere in the run: such a run has
    // no picture counts and no curves. Start and Graph both refuse it.
    bool RefuseNonFiniteRun(const TTrajectory& Run);

    // The edit that holds an input field.
    QLineEdit* InputEdit(TInputField Field) const;

    void FormCreate();
    void mFileNewClick();
    void mFileSampleClick();
    void mFileExitClick();
    void btStartClick();
    void btPauseClick();
    void btGraphClick();
    void PrepareRun();
    void tiLVTimer();
    void mSettingsTimeClick();
    void mSettingsPicsClick();
    void mSettingsWarningsClick();

    // Copies sample n of SampleFile into the input edits and Parameters. A value that does not
    // convert ends the load there with TConversionError.
    void LoadSample(std::int32_t n);
    void mHelpLVClick();
    void mHelpLV3Click();
    void mHelpHelpClick();
    void mHelpAboutClick();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void ApplyDesignFonts();
    void ApplyTabOrder();
    void ConnectCommands();
    void EnterEnded();

    // Habitat animation (zrv_main_run.cpp).
    TAnimalImages& PicturesOf(std::size_t Species);
    void ReplaceRunPictures();
    void HideRunPictures();
    void ShowPictures(std::size_t Species, const TSpeciesYear& Year);
    void PlacePicture(std::size_t Species, QLabel* Picture);

    // Settings menu (zrv_main_settings.cpp).
    void ConnectSettings();
};

extern TfZRV* fZRV;

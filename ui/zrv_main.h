// The main window: inputs, status row, habitat, run control and the commands of the menu.
#pragma once

#include "model/parameter_input.h"
#include "model/population_model.h"
#include "ui_zrv_main.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdint>

class QLineEdit;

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
    void mFileExitClick();
    void btStartClick();
    void btPauseClick();
    void btGraphClick();
    void PrepareRun();
    void tiLVTimer();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void ApplyDesignFonts();
    void ApplyTabOrder();
    void ConnectCommands();
    void EnterEnded();

    // The run in progress reads only what PrepareRun gave it.
    std::int32_t RunYears = 0;
    std::int32_t RunPoints = 0;
    std::int32_t CurrentIndex = 0;
};

extern TfZRV* fZRV;

// The decimal separator of the user's locale, as the number texts need it.
char LocaleDecimalSeparator();

// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson as the windows share it: the main window's inputs as last checked, the observations
// open and the runs kept for comparison. The composition root owns the one instance and gives it to
// the windows, which read it and follow its signals; none of them keeps a copy of its own to
// forward to the others.
#pragma once

#include "model/observations.h"
#include "model/population_model.h"
#include "model/run_comparison.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The inputs as Graph reads, checks and reduces them, with their run.
struct TCheckedRun {
    TModelParameters Parameters;
    TTrajectory Run;
};

class TLessonState : public QObject {
    Q_OBJECT
public:
    // How the main window's inputs are read, as Graph reads them: a refusal is shown there, in its
    // box with the focus on its field, and gives nothing. Given by the composition root.
    void SetInputsReaders(std::function<std::optional<TModelParameters>()> Parameters,
                          std::function<std::optional<TCheckedRun>()> Run);
    // The inputs read and checked now.
    std::optional<TModelParameters> ReadInputs();
    // The same with their run, refused as Graph refuses a run that overflows.
    std::optional<TCheckedRun> ReadInputsWithRun();
    // How the inputs are read as they stand, silently: nothing while a check would refuse them.
    void SetStandingInputsReader(std::function<std::optional<TModelParameters>()> Reader) {
        StandingReader = std::move(Reader);
    }
    std::optional<TModelParameters> StandingInputs() const {
        return StandingReader ? StandingReader() : std::nullopt;
    }
    // Told by the composition root of every change of the main window's input fields.
    void NoteInputsEdited() { emit InputsEdited(); }
    // The run of Parameters the main window computed last, where it is the one it keeps; null
    // otherwise. Nothing is computed here. Given by the composition root.
    void SetKeptRunReader(std::function<const TTrajectory*(const TModelParameters&)> Reader) {
        KeptRunReader = std::move(Reader);
    }
    const TTrajectory* KeptRunOf(const TModelParameters& Parameters) const {
        return KeptRunReader ? KeptRunReader(Parameters) : nullptr;
    }
    // The inputs the last check accepted, by whichever command read them; nothing before the first.
    const std::optional<TModelParameters>& CheckedInputs() const { return Checked; }
    // Told by the composition root of each check that accepted the inputs.
    void NoteCheckedInputs(const TModelParameters& Parameters);

    // The observations open, with the name of their file and where it was read from.
    const std::optional<TObservations>& Observations() const { return Observed; }
    const QString& ObservationsName() const { return ObservedName; }
    const QString& ObservationsPath() const { return ObservedPath; }
    void OpenObservations(TObservations Observations, const QString& Path);
    void CloseObservations();

    // The runs kept for comparison, oldest first.
    const std::vector<TKeptRun>& KeptRuns() const { return Comparison.Runs; }
    // Keeps the run unless one of the same inputs is kept already; true when it was added.
    bool KeepRun(const TModelParameters& Parameters, const TTrajectory& Run);
    // Drops every kept run; true when there were any.
    bool ClearKeptRuns();

signals:
    void InputsChecked();
    // An input field of the main window changed: a result of other inputs may no longer be theirs.
    void InputsEdited();
    // Observations opened or closed.
    void ObservationsChanged();
    // A run kept, or the kept runs cleared.
    void KeptRunsChanged();

private:
    std::function<std::optional<TModelParameters>()> ParametersReader;
    std::function<std::optional<TCheckedRun>()> RunReader;
    std::function<std::optional<TModelParameters>()> StandingReader;
    std::function<const TTrajectory*(const TModelParameters&)> KeptRunReader;
    std::optional<TModelParameters> Checked;
    std::optional<TObservations> Observed;
    QString ObservedName, ObservedPath;
    TRunComparison Comparison;
};

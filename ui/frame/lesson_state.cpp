// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/lesson_state.h"

#include <QFileInfo>

// Keeps the lesson's shared state and emits a signal only after the members behind it have
// changed, so a slot that reads back sees the new values. Reading the inputs is left to callbacks
// set from outside, and until those are set a read gives nothing.
void TLessonState::SetInputsReaders(std::function<std::optional<TModelParameters>()> Parameters,
                                    std::function<std::optional<TCheckedRun>()> Run) {
    ParametersReader = std::move(Parameters);
    RunReader = std::move(Run);
}

std::optional<TModelParameters> TLessonState::ReadInputs() {
    if (!ParametersReader) {
        return std::nullopt;
    }
    return ParametersReader();
}

std::optional<TCheckedRun> TLessonState::ReadInputsWithRun() {
    if (!RunReader) {
        return std::nullopt;
    }
    return RunReader();
}

void TLessonState::NoteCheckedInputs(const TModelParameters& Parameters) {
    Checked = Parameters;
    emit InputsChecked();
}

void TLessonState::OpenObservations(TObservations Observations, const QString& Path) {
    Observed = std::move(Observations);
    ObservedName = QFileInfo(Path).fileName();
    // A relative Path is resolved against the working directory as it is at this moment.
    ObservedPath = QFileInfo(Path).absoluteFilePath();
    emit ObservationsChanged();
}

void TLessonState::CloseObservations() {
    if (!Observed) {
        return;
    }
    Observed.reset();
    ObservedName.clear();
    ObservedPath.clear();
    emit ObservationsChanged();
}

bool TLessonState::KeepRun(const TModelParameters& Parameters, const TTrajectory& Run) {
    // The leading :: picks the free function; a bare KeepRun would find this two-argument member
    // and not compile.
    if (!::KeepRun(Comparison, Parameters, Run)) {
        return false;
    }
    emit KeptRunsChanged();
    return true;
}

bool TLessonState::ClearKeptRuns() {
    if (Comparison.Runs.empty()) {
        return false;
    }
    ClearComparison(Comparison);
    emit KeptRunsChanged();
    return true;
}

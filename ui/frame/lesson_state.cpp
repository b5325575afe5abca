// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/lesson_state.h"

#include <QFileInfo>

void TLessonState::SetInputsReaders(std::function<std::optional<TModelParameters>()> Parameters,
                                    std::function<std::optional<TCheckedRun>()> Run) {
    ParametersReader = std::move(Parameters);
    RunReader = std::move(Run);
}

std::optional<TModelParameters> TLessonState::ReadInputs() {
    if (!ParametersReader) {
        return std::nullopt;
    }
    std::optional<TModelParameters> Read = ParametersReader();
    if (Read) {
        Checked = Read;
        emit InputsChecked();
    }
    return Read;
}

std::optional<TCheckedRun> TLessonState::ReadInputsWithRun() {
    if (!RunReader) {
        return std::nullopt;
    }
    std::optional<TCheckedRun> Read = RunReader();
    if (Read) {
        Checked = Read->Parameters;
        emit InputsChecked();
    }
    return Read;
}

void TLessonState::OpenObservations(TObservations Observations, const QString& Path) {
    Observed = std::move(Observations);
    ObservedName = QFileInfo(Path).fileName();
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis menu: sweeping one input, exploring the inputs with sliders, the table of the run,
// listening to the run.
#include "windows/zrv_main.h"

void TfZRV::mAnalysisSweepClick() {
    emit SweepRequested();
}

void TfZRV::mAnalysisExploreClick() {
    // The same refusals as Graph; the run itself is computed by the window, off this thread.
    if (!ReadParameters(TInputsReader::ReadingWindow).isEmpty()) {
        return;
    }
    emit ExplorationRequested(Parameters);
}

void TfZRV::mAnalysisTableClick() {
    // The run as Graph computes it, with the same refusals.
    if (std::optional<TCheckedRun> Checked = CheckedRun()) {
        emit TableRequested(Checked->Parameters, Checked->Run);
    }
}

void TfZRV::mAnalysisListenClick() {
    if (Listening) {
        emit StopListeningRequested();
        return;
    }
    if (std::optional<TCheckedRun> Checked = CheckedRun()) {
        emit ListenRequested(Checked->Parameters, Checked->Run);
    }
}

void TfZRV::ShowListening(bool Now) {
    Listening = Now;
    NameListenItem();
}

void TfZRV::NameListenItem() {
    mAnalysisListen->setText(Listening ? tr("Stop listening to the &run") : tr("Listen to the &run"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a run: year by year, each population as whole animals, as the habitat counts them,
// and with two decimals. Ctrl+C copies the selected cells as tab-separated text for a spreadsheet;
// "Export as CSV..." writes one row per year.
#pragma once

#include "frame/analysis_window.h"
#include "model/population_model.h"
#include "model/run_table.h"

#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

class TTableWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TTableWindow(QWidget* Parent = nullptr);

    // Fills the table with the run, then shows the window and brings it to the front.
    void ShowRun(const TModelParameters& Parameters, const TTrajectory& Run);

    QTableWidget* tbRun = nullptr;
    QPushButton* btCopy = nullptr;
    QPushButton* btExport = nullptr;
    QPushButton* btClose = nullptr;

    // The selected cells as the clipboard gets them.
    QString SelectionText() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void RetranslateUi() override;
    void ShowAgain() override;
    // The table, its header and the window's title from the run shown.
    void ShowTable();
    void btCopyClick();
    void btExportClick();

    TModelParameters RunParameters;
    TTrajectory Run;
    TRunTable Table;
};

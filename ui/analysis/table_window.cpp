// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/table_window.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "plot/locale_number_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

// Fills a read-only grid with the cells of one run and hands them out as tab-separated text or as
// CSV. ShowRun copies the parameters and the trajectory into the window, and ShowTable turns these
// copies into Table, which feeds both the grid and the clipboard text. The CSV is made from the
// stored run itself, not from the formatted cells. ShowAgain rebuilds the table from the same
// copies, so it needs no new run.
TTableWindow::TTableWindow(QWidget* Parent) : TAnalysisWindow("fTableWindow", Parent) {
    tbRun = new QTableWidget(this);
    tbRun->setObjectName(QStringLiteral("tbRun"));
    tbRun->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbRun->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tbRun->verticalHeader()->setVisible(false);
    btCopy = new QPushButton(this);
    btExport = new QPushButton(this);
    btClose = new QPushButton(this);
    RetranslateUi();
    for (QPushButton* Button : {btCopy, btExport, btClose}) {
        Button->setAutoDefault(false);
        PressOnReturn(Button);
    }
    // Ctrl+C in the table copies the whole selection, not the current cell alone as the view would.
    tbRun->installEventFilter(this);
    ConnectCommand(btCopy, &QPushButton::clicked, this, &TTableWindow::btCopyClick);
    ConnectCommand(btExport, &QPushButton::clicked, this, &TTableWindow::btExportClick);
    UseCancelAndClose(nullptr, btClose, nullptr);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btCopy);
    Buttons->addWidget(btExport);
    Buttons->addStretch();
    Buttons->addWidget(btClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(tbRun);
    Layout->addLayout(Buttons);
    resize(720, 600);
    move(120, 60);
    // Comes after resize and move, so that it works on the geometry set there.
    KeepOnScreen(this);
}

void TTableWindow::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    RunParameters = Parameters;
    Run = Trajectory;
    ShowTable();
    ShowInFront();
}

void TTableWindow::RetranslateUi() {
    setWindowTitle(tr("Table of the run"));
    tbRun->setAccessibleName(tr("Populations year by year"));
    btCopy->setText(tr("&Copy"));
    btCopy->setToolTip(tr("Copies the selected cells as tab-separated text (Ctrl+C)"));
    btExport->setText(tr("&Export as CSV..."));
    btClose->setText(tr("Close"));
}

void TTableWindow::ShowAgain() {
    // The title and the header speak the new language; the selection is kept.
    if (!Run.T.empty()) {
        // Read before ShowTable, whose clear() drops the selection together with the items. The
        // run stays the same, so the saved row numbers still mean the same years afterwards.
        const QList<QTableWidgetSelectionRange> Selection = tbRun->selectedRanges();
        ShowTable();
        for (const QTableWidgetSelectionRange& Range : Selection) {
            tbRun->setRangeSelected(Range, true);
        }
    }
}

void TTableWindow::ShowTable() {
    const TTranslate Translate = ModelTranslation();
    // Kept as a member because SelectionText reads its cells later: what is copied has the same
    // decimal separator and rounding as what is on the screen.
    Table = RunTable(RunParameters, Run, LocaleDecimalSeparator(), Translate);
    setWindowTitle(
        tr("Table of the run: %1").arg(QString::fromStdString(GraphTitle(RunParameters, Translate))));
    tbRun->clear();
    tbRun->setColumnCount(static_cast<int>(Table.Header.size()));
    tbRun->setRowCount(static_cast<int>(Table.Rows.size()));
    QStringList Header;
    for (const std::string& Name : Table.Header) {
        Header << QString::fromStdString(Name);
    }
    // Has to follow clear(), which removes the header labels too, and setColumnCount, since labels
    // beyond the existing columns are ignored.
    tbRun->setHorizontalHeaderLabels(Header);
    for (std::size_t Row = 0; Row < Table.Rows.size(); ++Row) {
        for (std::size_t Column = 0; Column < Table.Rows[Row].size(); ++Column) {
            auto* Item = new QTableWidgetItem(QString::fromStdString(Table.Rows[Row][Column]));
            Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item; the next clear() deletes it.
            tbRun->setItem(static_cast<int>(Row), static_cast<int>(Column), Item);
        }
    }
    tbRun->resizeColumnsToContents();
}

bool TTableWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == tbRun &&
        (Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride)) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->matches(QKeySequence::Copy)) {
            // Accepting the ShortcutOverride makes Qt deliver Ctrl+C to the table as a key press
            // instead of triggering a shortcut elsewhere. Only that key press copies, so the two
            // events give one copy.
            Event->accept();
            if (Event->type() == QEvent::KeyPress) {
                RunCommand([this] { btCopyClick(); });
            }
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

QString TTableWindow::SelectionText() const {
    // The rectangle that holds every selected cell: a spreadsheet takes a block.
    int First = INT_MAX, Last = -1, Left = INT_MAX, Right = -1;
    // Cells selected at row 2, column 1 and at row 5, column 3 give rows 2 to 5 and columns 1 to
    // 3: twelve cells, including those between that are not selected.
    for (const QTableWidgetSelectionRange& Range : tbRun->selectedRanges()) {
        First = std::min(First, Range.topRow());
        Last = std::max(Last, Range.bottomRow());
        Left = std::min(Left, Range.leftColumn());
        Right = std::max(Right, Range.rightColumn());
    }
    // Last is still -1 only when nothing is selected; returning here keeps the start values out of
    // the casts to size_t below.
    if (Last < 0) {
        return {};
    }
    return QString::fromStdString(
        TabSeparatedCells(Table, static_cast<std::size_t>(First), static_cast<std::size_t>(Last),
                          static_cast<std::size_t>(Left), static_cast<std::size_t>(Right)));
}

void TTableWindow::btCopyClick() {
    const QString Text = SelectionText();
    // With nothing selected the clipboard keeps what it holds.
    if (!Text.isEmpty()) {
        QGuiApplication::clipboard()->setText(Text);
    }
}

void TTableWindow::btExportClick() {
    // Exports the whole run, whatever is selected.
    ExportTextAsCsv(RunTableAsCsv(RunParameters, Run), QStringLiteral("table.csv"));
}

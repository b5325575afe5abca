// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "common/window_probe.h"
#include "frame/language.h"
#include "gui_fixture.h"
#include "model/number_text.h"
#include "model/picture_description.h"
#include "model/run_reading.h"
#include "plot/locale_number_text.h"
#include "plot/observation_plot.h"
#include "plot/phase_plot.h"
#include "windows/zrv_graph.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// The first six years of the hare and lynx pelts, and the same with one cell of every kind of fault.
const char* const Pelts = "# pelts, thousands\nYear,Hare,Lynx\n1900,30,4\n1901,47.2,6.1\n1902,70.2,9.8\n"
                          "1903,77.4,35.2\n1904,36.3,59.4\n1905,20.6,41.7\n1906,18.1,19\n1907,21.4,13\n"
                          "1908,22,8.3\n1909,25.4,9.1\n1910,27.1,7.4\n";

class FitWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        // A first guess of the two species, the third left out.
        FillInputs({QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"),
                    QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0.5"),
                    QStringLiteral("0.02"), QStringLiteral("0.9"), QStringLiteral("0.03"),
                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("20")});
    }

    QString Put(const QString& Name, const QByteArray& Text) {
        const QString Path = QDir(WorkDir.path()).filePath(Name);
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
        return Path;
    }

    void OpenPelts() {
        Dialogs.OpenAnswers.push_back(Put(QStringLiteral("pelts.csv"), Pelts));
        fZRV->mAnalysisOpenObservations->trigger();
        ASSERT_TRUE(fZRVG->ShownObservations().has_value());
        ASSERT_TRUE(fZRVG->isVisible());
        // The Graph that follows warns that the third species is left out; nothing else is said.
        for (const TRecordedMessage& Message : Dialogs.Messages) {
            EXPECT_EQ(Message.Kind, TMessageKind::Warning) << Message.Text.toStdString();
            EXPECT_NE(Message.Caption, QStringLiteral("Observations"));
        }
        Dialogs.Messages.clear();
    }

    static void WaitForFit() {
        QElapsedTimer Clock;
        Clock.start();
        while (fFitWindow->Busy() && Clock.elapsed() < 60000) {
            QTest::qWait(5);
        }
        ASSERT_FALSE(fFitWindow->Busy());
    }
};

} // namespace

TEST_F(FitWindow, ObservationsAreDrawnOverTheGraphAndCloseWithoutATrace) {
    Click(fZRV->btGraph);
    const QImage Before = fZRVG->ShownPicture();
    EXPECT_FALSE(fZRVG->mCloseObservations->isVisible());
    OpenPelts();
    const QImage With = fZRVG->ShownPicture();
    EXPECT_NE(With, Before);
    EXPECT_TRUE(fZRVG->mCloseObservations->isVisible());
    EXPECT_TRUE(fZRVG->mFitObservations->isVisible());
    // A marker in the prey's blue with its black outline at the first count: year 0, 30 thousand.
    int BluePixels = 0;
    for (int y = 0; y < With.height(); ++y) {
        for (int x = 0; x < With.width(); ++x) {
            BluePixels +=
                With.pixelColor(x, y) == QColor(0, 0, 255) && Before.pixelColor(x, y) != QColor(0, 0, 255);
        }
    }
    EXPECT_GT(BluePixels, 11 * 20); // eleven markers of 5 × 5 inner pixels, less what the curve covers

    fZRVG->mCloseObservations->trigger();
    EXPECT_FALSE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(fZRVG->ShownPicture(), Before);
}

// Columns whose names are no species' go to the species by their place, and the window says which
// went to which; a column named as its species is named once.
TEST_F(FitWindow, SaysWhichColumnWentToWhichSpeciesWhereTheirNamesDiffer) {
    OpenPelts();
    EXPECT_TRUE(fFitWindow->stObservations->text().endsWith(QStringLiteral("counts of Hare, Lynx")))
        << fFitWindow->stObservations->text().toStdString();
    Type(fZRV->edName1, QStringLiteral("Schneehase"));
    Type(fZRV->edName2, QStringLiteral("Luchs"));
    OpenPelts();
    EXPECT_TRUE(fFitWindow->stObservations->text().endsWith(
        QStringLiteral("counts of Hare as Schneehase, Lynx as Luchs")))
        << fFitWindow->stObservations->text().toStdString();
}

TEST_F(FitWindow, ThePhasePlaneJoinsTheObservedPointsInTimeOrder) {
    Click(fZRV->btGraph);
    fZRVG->mPhasePlane->trigger();
    const QImage Before = TWindowProbe::ShownPicture(fPhaseWindow);
    OpenPelts();
    const QImage With = TWindowProbe::ShownPicture(fPhaseWindow);
    // The joining line and the markers are grey; the orbit has none of that grey.
    int Grey = 0;
    for (int y = 0; y < With.height(); ++y) {
        for (int x = 0; x < With.width(); ++x) {
            Grey +=
                With.pixelColor(x, y) == QColor(96, 96, 96) && Before.pixelColor(x, y) != QColor(96, 96, 96);
        }
    }
    EXPECT_GT(Grey, 100);
    fZRVG->mCloseObservations->trigger();
    EXPECT_EQ(TWindowProbe::ShownPicture(fPhaseWindow), Before);
}

// The lynx counted in 1904 (59.4) lie above every lynx of the fitted run: the phase plane's whole
// view still shows every count, and zooming out shows more than the whole.
TEST_F(FitWindow, ThePhasePlaneShowsEveryObservationAndZoomsOutBeyondTheRun) {
    FillInputs({QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"),
                QStringLiteral("34.6"), QStringLiteral("5.84"), QStringLiteral("0"), QStringLiteral("0.540"),
                QStringLiteral("0.0272"), QStringLiteral("0.796"), QStringLiteral("0.0237"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("20")});
    OpenPelts();
    fZRVG->mPhasePlane->trigger();
    const TModelParameters& p = fZRV->CurrentParameters();
    const TTrajectory Run = ComputeRun(p);
    ASSERT_LT(SeriesMaximum(Run.P), 50);
    const TObservations& Counted = *fZRVG->ShownObservations();
    const TPhasePanel Panel = PhasePanels(p, Run, 1140, 560, {}, &Counted).front();
    EXPECT_GE(Panel.YMaximum, 59.4);
    const QImage Shown = TWindowProbe::ShownPicture(fPhaseWindow).scaled(1140, 560);
    for (std::size_t r = 0; r < Counted.Times.size(); ++r) {
        const QPoint Centre = PhasePixel(Panel, Counted.Counts[0][r], Counted.Counts[1][r]);
        EXPECT_TRUE(Panel.Plot.contains(Centre)) << r;
        EXPECT_EQ(Shown.pixelColor(Centre), QColor(128, 128, 128)) << "row " << r;
    }

    // One notch of the wheel out, over the panel: its axes reach beyond the whole ranges.
    TPictureFrame* Frame = fPhaseWindow->imPhase;
    const QPointF Middle = QRectF(Panel.Plot).center();
    QWheelEvent Wheel(Middle, Frame->mapToGlobal(Middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Frame, &Wheel);
    const TPictureView Out = Frame->View(0);
    EXPECT_NEAR(Out.Right - Out.Left, 1.25, 1e-12);
    EXPECT_NEAR(Out.Top - Out.Bottom, 1.25, 1e-12);
    EXPECT_GE(Out.Left, 0);
    EXPECT_GE(Out.Bottom, 0);
    EXPECT_GT(Out.Top, 1);
    EXPECT_NE(TWindowProbe::ShownPicture(fPhaseWindow).scaled(1140, 560), Shown);
    fPhaseWindow->mResetZoom->trigger();
    EXPECT_EQ(TWindowProbe::ShownPicture(fPhaseWindow).scaled(1140, 560), Shown);
}

TEST_F(FitWindow, ABadFileIsReportedWithItsLineAndChangesNothing) {
    OpenPelts();
    const QImage Shown = fZRVG->ShownPicture();
    QByteArray Bad = Pelts;
    Bad.replace("1903,77.4", "1903,-77.4");
    Dialogs.OpenAnswers.push_back(Put(QStringLiteral("bad.csv"), Bad));
    fZRVG->mOpenObservations->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1U);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Observations"));
    EXPECT_EQ(Dialogs.Messages[0].Text,
              QStringLiteral("bad.csv: Line 6, column 2: a count cannot be negative (-77.4)."));
    EXPECT_EQ(fZRVG->ObservationsName(), QStringLiteral("pelts.csv"));
    EXPECT_EQ(fZRVG->ShownObservations()->Counts[0][3], 77.4);
    EXPECT_EQ(fZRVG->ShownPicture(), Shown);
}

// What has no end, or would block until someone writes to it, is refused at once by what it is; a file
// that keeps growing while it is read is read no further than the largest file of observations.
TEST_F(FitWindow, WhatCannotBeReadWholeIsRefusedQuicklyAndChangesNothing) {
    OpenPelts();
    const QDir Work(WorkDir.path());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Work.filePath(QStringLiteral("zeros.csv"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), Work.filePath(QStringLiteral("noise.csv"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(Work.filePath(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    ASSERT_TRUE(Work.mkdir(QStringLiteral("folder.csv")));
    const QString Growing = Work.filePath(QStringLiteral("growing.csv"));
    std::atomic<bool> StopWriting{false};
    std::atomic<std::int64_t> Written{0};
    // Rows that never read as counts, added as fast as the disk takes them until the test ends.
    std::thread Writer([&] {
        std::ofstream Out(Growing.toStdString(), std::ios::binary);
        Out << "Year,Hare\n";
        const std::string Chunk(1 << 20, 'x');
        while (!StopWriting) {
            Out << Chunk << std::flush;
            Written += static_cast<std::int64_t>(Chunk.size());
        }
    });
    while (Written < (4 << 20)) {
        std::this_thread::yield();
    }
    struct TCase {
        const char* Name;
        QString Says; // the whole message, or empty where it depends on how far the file had grown
    } Cases[] = {
        {"zeros.csv",
         QStringLiteral("zeros.csv is not a file that can be read whole, so not a file of observations.")},
        {"noise.csv",
         QStringLiteral("noise.csv is not a file that can be read whole, so not a file of observations.")},
        {"pipe.csv",
         QStringLiteral("pipe.csv is not a file that can be read whole, so not a file of observations.")},
        {"folder.csv", QStringLiteral("folder.csv is a folder, not a file of observations.")},
        {"growing.csv", QString()},
    };
    const QImage Shown = fZRVG->ShownPicture();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Dialogs.Messages.clear();
        Dialogs.OpenAnswers.push_back(Work.filePath(QLatin1String(Case.Name)));
        QElapsedTimer Clock;
        Clock.start();
        fZRVG->mOpenObservations->trigger();
        // A read without end never returns; the growing file's 64 MB under the sanitizers on a busy
        // machine took over 6 s, so the bound only tells a hang from a slow read.
        EXPECT_LT(Clock.elapsed(), 30000);
        ASSERT_EQ(Dialogs.Messages.size(), 1U);
        EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Observations"));
        EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
        if (!Case.Says.isEmpty()) {
            EXPECT_EQ(Dialogs.Messages[0].Text, Case.Says);
        } else {
            const QString& Text = Dialogs.Messages[0].Text;
            EXPECT_TRUE(Text ==
                            QStringLiteral("growing.csv is too large for a file of observations: it holds "
                                           "more than 64 MB.") ||
                        Text.startsWith(QStringLiteral("growing.csv: Line 2, column 1: \"xxx")))
                << Text.left(120).toStdString();
        }
        EXPECT_EQ(fZRVG->ObservationsName(), QStringLiteral("pelts.csv"));
        EXPECT_EQ(fZRVG->ShownPicture(), Shown);
    }
    StopWriting = true;
    Writer.join();
}

TEST_F(FitWindow, TheExportCarriesTheObservedCounts) {
    OpenPelts();
    const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("run.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(File.readAll());
    EXPECT_TRUE(
        Text.contains(QStringLiteral("t,Hare,Lynx,species 3 (absent),Hare (observed),Lynx (observed)\n")));
    // Year 3 is sample 720: its row ends in the counts of 1903.
    EXPECT_TRUE(Text.contains(QStringLiteral(",77.4,35.2\n")));
    EXPECT_TRUE(Text.contains(QStringLiteral("# observed: time 0 is 1900")));
}

TEST_F(FitWindow, AFitShowsItsValuesRoundedToTheirErrorsAndUseWritesThemAsShown) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    ASSERT_TRUE(fFitWindow->isVisible());
    // The rates and initial populations of the two counted species, nothing of the third.
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        const bool Expected = i == 0 || i == 1 || (i >= 3 && i <= 6);
        EXPECT_EQ(fFitWindow->cbInputs[i]->isChecked(), Expected) << NumericInputs[i].Name;
    }
    EXPECT_FALSE(fFitWindow->btUse->isEnabled());
    Click(fFitWindow->btRun);
    EXPECT_TRUE(fFitWindow->btCancel->isEnabled());
    WaitForFit();
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    const TFitResult& r = *TWindowProbe::LastFit(fFitWindow);
    EXPECT_EQ(fFitWindow->tbResult->rowCount(), 6);
    EXPECT_LT(r.MisfitAfter, r.MisfitBefore);
    EXPECT_TRUE(
        fFitWindow->meNotes->toPlainText().contains(QStringLiteral("equilibrium N* = c/d, P* = a/b (N* = ")));
    EXPECT_EQ(fFitWindow->pbProgress->value(), 1000);
    EXPECT_FALSE(fFitWindow->imFit->Picture().isNull());
    // The picture in words: the fitted values with their errors and the misfit.
    EXPECT_TRUE(fFitWindow->imFit->accessibleDescription().startsWith(
        QString::fromStdString(FitDescription(r, LocaleDecimalSeparator()))))
        << fFitWindow->imFit->accessibleDescription().toStdString();

    // Each fitted value to the decimal place of its standard error's second digit.
    std::vector<std::pair<TInputField, QString>> Shown;
    for (int Row = 0; Row < fFitWindow->tbResult->rowCount(); ++Row) {
        const std::string Name = fFitWindow->tbResult->item(Row, 0)->text().toStdString();
        std::size_t i = 0;
        while (i < NumericInputCount && Name != NumericInputs[i].Name) {
            ++i;
        }
        ASSERT_LT(i, NumericInputCount) << Name;
        SCOPED_TRACE(Name);
        const TInputField Field = NumericInputs[i].Field;
        const TFittedInput* const Fitted = FittedInputOf(r, Field);
        ASSERT_NE(Fitted, nullptr);
        const TValueWithError Rounded = RoundToError(ValueOf(r.Fitted, Field), Fitted->StandardError, '.');
        ASSERT_TRUE(std::isfinite(Fitted->StandardError));
        EXPECT_EQ(fFitWindow->tbResult->item(Row, 2)->text().toStdString(), Rounded.Value);
        EXPECT_EQ(fFitWindow->tbResult->item(Row, 3)->text().toStdString(), Rounded.Error);
        // Two significant digits of the error, never all that the fit computed.
        const QString Error = fFitWindow->tbResult->item(Row, 3)->text();
        const QString Digits =
            QString(Error).remove(QLatin1Char('.')).remove(QRegularExpression(QStringLiteral("^0+|0+$")));
        EXPECT_LE(Digits.size(), 2) << Error.toStdString();
        Shown.emplace_back(Field, fFitWindow->tbResult->item(Row, 2)->text());
    }
    ASSERT_EQ(Shown.size(), 6U);
    EXPECT_TRUE(fFitWindow->btUse->toolTip().contains(QStringLiteral("as the table shows them")));

    const TModelParameters Before = fZRV->CurrentParameters();
    Click(fFitWindow->btUse);
    // Nothing starts, the fitted inputs read exactly as the table shows them, the others stay.
    EXPECT_TRUE(fZRV->ReadParameters().isEmpty());
    for (const auto& [Field, Text] : Shown) {
        SCOPED_TRACE(InputName(Field));
        EXPECT_EQ(fZRV->InputEdit(Field)->text(), Text);
        EXPECT_EQ(ValueOf(fZRV->CurrentParameters(), Field), ParseReal(Text.toStdString(), '.'));
    }
    for (const TInputField Kept : {TInputField::Q0, TInputField::E, TInputField::F, TInputField::G}) {
        EXPECT_EQ(ValueOf(fZRV->CurrentParameters(), Kept), ValueOf(Before, Kept)) << InputName(Kept);
    }
}

// The fit window writes what the phase plane says of the values as it shows them: the equilibrium to
// the precision they have and the period of their run; "Use these values", Graph and the phase
// plane then show the same numbers.
TEST_F(FitWindow, TheFitAndThePhasePlaneAfterUseTheseValuesShowOneEquilibriumAndOnePeriod) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    Click(fFitWindow->btRun);
    WaitForFit();
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    const QRegularExpression Numbers(QStringLiteral(
        "\\(N\\* = ([0-9.]+), P\\* = ([0-9.]+)\\); one cycle takes ([0-9.]+) years \\(measured "));
    const QRegularExpressionMatch InFit = Numbers.match(fFitWindow->meNotes->toPlainText());
    ASSERT_TRUE(InFit.hasMatch()) << fFitWindow->meNotes->toPlainText().toStdString();
    // The ten years fitted hold less than a cycle: the fit window continues their orbit.
    EXPECT_TRUE(fFitWindow->meNotes->toPlainText().contains(
        QStringLiteral("(measured on the model's orbit continued beyond the 10 years shown).")));

    Click(fFitWindow->btUse);
    Click(fZRV->btGraph);
    fZRVG->mPhasePlane->trigger();
    const QRegularExpressionMatch InPhase = Numbers.match(fPhaseWindow->stReadout->text());
    ASSERT_TRUE(InPhase.hasMatch()) << fPhaseWindow->stReadout->text().toStdString();
    // Twenty years in the main window: the run shows the cycle whose end the fit's orbit reached.
    EXPECT_TRUE(fPhaseWindow->stReadout->text().endsWith(
        QStringLiteral("(measured over the one full cycle the run shows).")));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(InFit.captured(i), InPhase.captured(i)) << i;
    }
    // No more digits than the values written have.
    const TModelParameters& p = fZRV->CurrentParameters();
    EXPECT_EQ(InFit.captured(1).toStdString(), EquilibriumText(p.C, p.D, '.'));
    EXPECT_EQ(InFit.captured(2).toStdString(), EquilibriumText(p.A, p.B, '.'));
    EXPECT_LE(InFit.captured(1).remove(QLatin1Char('.')).size(), 4);
}

// A Run started and cancelled after a fit, with other inputs and the other measure, changes nothing of
// the fit shown: not after the window is drawn again in another language, not what Use writes.
TEST_F(FitWindow, ACancelledRunLeavesTheShownFitAsItWasInEveryLanguage) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        fFitWindow->cbInputs[i]->setChecked(i == NumericInputIndex(TInputField::A));
    }
    Click(fFitWindow->btRun);
    WaitForFit();
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    const QString StartShown = fFitWindow->tbResult->item(0, 1)->text();
    const QString Notes = fFitWindow->meNotes->toPlainText();
    EXPECT_EQ(StartShown, QStringLiteral("0.5"));

    Type(fZRV->edA, QStringLiteral("0.7"));
    Type(fZRV->edB, QStringLiteral("0.05"));
    fFitWindow->rbCounts->setChecked(true);
    Click(fFitWindow->btRun);
    ASSERT_TRUE(fFitWindow->Busy());
    Click(fFitWindow->btCancel);
    ASSERT_FALSE(fFitWindow->Busy());
    // The progress bar says it in words, in the language in place.
    EXPECT_EQ(fFitWindow->pbProgress->text(), QStringLiteral("Cancelled"));
    for (const char* Language : {"de", "en"}) {
        ApplyLanguage(QLatin1String(Language));
        QCoreApplication::processEvents();
        if (std::string(Language) == "de") {
            EXPECT_EQ(fFitWindow->pbProgress->text(), QStringLiteral("Abgebrochen"));
        }
    }
    EXPECT_EQ(fFitWindow->tbResult->item(0, 1)->text(), StartShown);
    EXPECT_EQ(fFitWindow->meNotes->toPlainText(), Notes);
    // Use writes the fit's values, the inputs it did not fit as it started from them.
    Type(fZRV->edB, QStringLiteral("0.06"));
    Click(fFitWindow->btUse);
    EXPECT_EQ(fZRV->edA->text(), fFitWindow->tbResult->item(0, 2)->text());
    EXPECT_EQ(fZRV->edB->text(), QStringLiteral("0.02"));
}

TEST_F(FitWindow, RefusesWhatCannotBeFittedInABox) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    for (QCheckBox* Box : fFitWindow->cbInputs) {
        Box->setChecked(false);
    }
    Click(fFitWindow->btRun);
    EXPECT_FALSE(fFitWindow->Busy());
    // After the main window's warning that the third species is left out, as Graph gives it.
    ASSERT_FALSE(Dialogs.Messages.empty());
    EXPECT_EQ(Dialogs.Messages.back().Caption, QStringLiteral("Fit to observations"));
    EXPECT_EQ(Dialogs.Messages.back().Text, QStringLiteral("Choose at least one input to fit."));
}

TEST_F(FitWindow, ClosingDuringAFitStopsItSoon) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    for (const int Delay : {20, 200}) {
        Click(fFitWindow->btRun);
        ASSERT_TRUE(fFitWindow->Busy());
        QTest::qWait(Delay);
        QElapsedTimer Clock;
        Clock.start();
        fFitWindow->close();
        EXPECT_LT(Clock.elapsed(), 500) << Delay;
        EXPECT_FALSE(fFitWindow->Busy());
        fFitWindow->show();
    }
    // A cancelled fit leaves the window as it was, ready for the next.
    EXPECT_TRUE(fFitWindow->btRun->isEnabled());
    EXPECT_FALSE(TWindowProbe::LastFit(fFitWindow).has_value());
}

// A fit belongs to the inputs it held: once they change the window says so beside "Use these
// values", which writes all of them back, and the line goes with it.
TEST_F(FitWindow, SaysWhenTheInputsAreNoLongerTheFitsAndUseWritesThemBack) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        fFitWindow->cbInputs[i]->setChecked(i == NumericInputIndex(TInputField::A));
    }
    Click(fFitWindow->btRun);
    WaitForFit();
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    EXPECT_TRUE(fFitWindow->stInputsChanged->isHidden());
    // Use writes the fitted a: these are still the fit's inputs.
    Click(fFitWindow->btUse);
    EXPECT_TRUE(fFitWindow->stInputsChanged->isHidden());
    const QString FittedA = fZRV->edA->text();

    Type(fZRV->edD, QStringLiteral("0.9"));
    EXPECT_FALSE(fFitWindow->stInputsChanged->isHidden());
    EXPECT_TRUE(fFitWindow->stInputsChanged->text().startsWith(
        QStringLiteral("The main window's inputs have changed since this fit")));
    // Laid out with room for all its lines.
    QCoreApplication::processEvents();
    QLabel* Line = fFitWindow->stInputsChanged;
    EXPECT_GE(Line->contentsRect().height(), Line->heightForWidth(Line->width()) - 2 * Line->margin());
    Click(fFitWindow->btUse);
    EXPECT_EQ(fZRV->edA->text(), FittedA);
    EXPECT_NE(fZRV->edD->text(), QStringLiteral("0.9"));
    EXPECT_TRUE(fFitWindow->stInputsChanged->isHidden());
}

// Before the first Run the picture shows where the fit starts: the run of the inputs as they stand
// over the observations' years, drawn over the counts, following the inputs as they are typed.
TEST_F(FitWindow, DrawsTheFirstGuessOverTheCountsBeforeRun) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    ASSERT_TRUE(fFitWindow->isVisible());
    ASSERT_FALSE(TWindowProbe::LastFit(fFitWindow).has_value());
    const auto Expected = [] {
        TModelParameters Guess = *LessonState->StandingInputs();
        Guess.Years = FitYears(*LessonState->Observations());
        QImage Image(620, 300, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        DrawRunPlotWithObservations(Painter, Image.size(), TPlotRect{70, 560, 60, 260}, Guess,
                                    ComputeRun(Guess), {}, *LessonState->Observations(), '.');
        return Image;
    };
    const auto Shown = [] {
        return fFitWindow->imFit->Picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QImage Blank(620, 300, QImage::Format_ARGB32_Premultiplied);
    Blank.fill(Qt::white);
    EXPECT_NE(Shown(), Blank);
    EXPECT_EQ(Shown(), Expected());
    // A guess typed in is drawn at once; no box is shown for it.
    const QImage First = Shown();
    Type(fZRV->edA, QStringLiteral("0.6"));
    QCoreApplication::processEvents();
    EXPECT_NE(Shown(), First);
    EXPECT_EQ(Shown(), Expected());
    EXPECT_TRUE(Dialogs.Messages.empty());
    // The fit then shows the fitted run.
    Click(fFitWindow->btRun);
    WaitForFit();
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    EXPECT_NE(Shown(), Expected());
}

// The time axis' caption stands whole inside the picture in every language ("[Années]" is the
// longest of them): nothing dark touches the picture's right edge beside the axis.
TEST_F(FitWindow, TheYearsCaptionStandsWholeInThePictureInEveryLanguage) {
    OpenPelts();
    fZRVG->mFitObservations->trigger();
    for (const char* Language : {"en", "de", "fr", "es", "pt"}) {
        ApplyLanguage(QLatin1String(Language));
        QCoreApplication::processEvents();
        fFitWindow->imFit->ResetView(true);
        const QImage Shown =
            fFitWindow->imFit->Picture().convertToFormat(QImage::Format_RGB32).scaled(620, 300);
        int Dark = 0;
        for (int y = 240; y < 300; ++y) {
            for (int x = 618; x < 620; ++x) {
                Dark += qGray(Shown.pixel(x, y)) < 160;
            }
        }
        EXPECT_EQ(Dark, 0) << Language;
    }
    ApplyLanguage(QStringLiteral("en"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped sample through the real windows: Start accepts it, and the phase plane reads the
// case its equations put it in, with a period only for a run that cycles.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "model/phase_analysis.h"

#include <QFile>

#include <cmath>
#include <map>

namespace {

struct TShippedCase {
    std::int32_t Number;
    TChainOutlook Outlook;
    bool ShowsPeriod; // a run that cycles at least twice and comes back
};

const TShippedCase ShippedCases[] = {
    {1, TChainOutlook::PreyAloneGrows, false},
    {2, TChainOutlook::MidLevelStarves, false},
    {3, TChainOutlook::MidLevelStarves, false},
    {4, TChainOutlook::PreyAloneGrows, false},
    {5, TChainOutlook::PredatorPreyCycle, true},
    {6, TChainOutlook::PredatorPreyCycle, false},
    {7, TChainOutlook::Coexist, true},
    {8, TChainOutlook::Coexist, true},
    {9, TChainOutlook::TopPredatorDiesOut, false},
    {10, TChainOutlook::PreyEscapes, false},
};

class ShippedSamplesInWindows : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        QFile Shipped(QStringLiteral(ZRV_DATA_DIR "/samples.ini"));
        ASSERT_TRUE(Shipped.open(QIODevice::ReadOnly));
        WriteFile(QStringLiteral("samples.ini"), Shipped.readAll());
        StartWindows();
    }
};

} // namespace

TEST_F(ShippedSamplesInWindows, StartAcceptsEachAndThePhasePlaneReadsItsCase) {
    for (const TShippedCase& Case : ShippedCases) {
        SCOPED_TRACE(Case.Number);
        fZRV->mFileNew->trigger();
        Dialogs.Messages.clear();
        fZRV->LoadSample(Case.Number);
        Click(fZRV->btStart);
        // Only the announcements of a reduced model may appear, never a refusal.
        for (const TRecordedMessage& Message : Dialogs.Messages) {
            EXPECT_EQ(Message.Kind, TMessageKind::Warning) << Message.Caption.toStdString();
        }
        EXPECT_EQ(fZRV->btStart->text(), QStringLiteral("Stop"));
        EXPECT_TRUE(fZRV->tiLV->isActive());

        const TPhaseReadout Readout = AnalyseRun(fZRV->CurrentParameters());
        EXPECT_EQ(Readout.Outlook, Case.Outlook);
        fPhaseWindow->ShowRun(fZRV->CurrentParameters(), fZRV->CurrentRun().Trajectory);
        // The words of the case's outlook, as a reader of the window is to find them.
        const std::map<TChainOutlook, const char*> Words = {
            {TChainOutlook::Coexist, "The top predator can coexist"},
            {TChainOutlook::TopPredatorDiesOut, "The top predator dies out"},
            {TChainOutlook::PreyEscapes, "the swings grow wider and wider"},
            {TChainOutlook::PredatorPreyCycle, "Prey and predator cycle around the equilibrium"},
            {TChainOutlook::PreyAloneGrows, "the prey grows"},
            {TChainOutlook::MidLevelStarves, "the mid-level species dies out"},
            {TChainOutlook::TopPredatorStarves, "Without its prey the top predator dies out"},
        };
        EXPECT_TRUE(fPhaseWindow->stReadout->text().contains(QString::fromUtf8(Words.at(Case.Outlook))))
            << fPhaseWindow->stReadout->text().toStdString();
        EXPECT_TRUE(fPhaseWindow->stReadout->text().endsWith(QLatin1Char('.')));
        EXPECT_EQ(fPhaseWindow->stReadout->text().contains(QStringLiteral("one cycle takes")),
                  Case.ShowsPeriod)
            << fPhaseWindow->stReadout->text().toStdString();
    }
}

TEST_F(ShippedSamplesInWindows, DriftOfSampleFiveAgreesWithTheInvariantComputedHere) {
    fZRV->LoadSample(5);
    Click(fZRV->btStart);
    ASSERT_TRUE(fZRV->tiLV->isActive());
    const TModelParameters& p = fZRV->CurrentParameters();
    const TTrajectory& Run = fZRV->CurrentRun().Trajectory;
    const auto V = [&p](double N, double P) {
        return p.D * N - p.C * std::log(N) + p.B * P - p.A * std::log(P);
    };
    const double Expected =
        (V(Run.N.back(), Run.P.back()) - V(Run.N[0], Run.P[0])) / std::fabs(V(Run.N[0], Run.P[0])) * 100;

    fPhaseWindow->ShowRun(p, Run);
    // The figure is shown with three significant digits, after "changed by ".
    const QString Text = fPhaseWindow->stDrift->text();
    const qsizetype From = Text.indexOf(QStringLiteral("changed by ")) + 11;
    const qsizetype To = Text.indexOf(QLatin1Char('%'), From);
    ASSERT_GT(To, From) << Text.toStdString();
    bool Ok = false;
    const double Shown = QLocale().toDouble(Text.mid(From, To - From), &Ok);
    ASSERT_TRUE(Ok) << Text.toStdString();
    EXPECT_NEAR(Shown, Expected, std::fabs(Expected) * 0.005);
    EXPECT_NE(Expected, 0);
}

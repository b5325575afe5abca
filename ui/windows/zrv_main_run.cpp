// SPDX-License-Identifier: GPL-3.0-or-later
// The habitat animation: preparing a run and showing it year by year.
#include "windows/zrv_main.h"

#include "frame/dialogs.h"
#include "frame/mirror.h"
#include "frame/model_texts.h"
#include "frame/program_look.h"
#include "model/random_source.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

void ShowGraphicsProblem(const char* Text) {
    ShowMessage(QCoreApplication::translate("TfZRV", "Graphics problem"), ModelText(Text) + QLatin1Char('!'),
                TMessageKind::Error);
}

void ShowChange(QLineEdit* Field, const TChangeDisplay& Change) {
    Field->setText(QString::fromStdString(Change.Text));
    if (Change.Colour == TChangeColour::Unchanged) {
        return; // "±0" keeps the colour of the last change
    }
    if (Change.Colour == TChangeColour::Default) {
        Field->setPalette(QPalette());
        return;
    }
    Field->setPalette(
        PaletteOnBase(Change.Colour == TChangeColour::Lime ? QColor(0, 255, 0) : QColor(255, 0, 0)));
}

// Holds the repaints of a widget while many of its children are hidden or deleted. Qt marks the parent
// dirty for each child, merging one small rectangle at a time into a region, which grows with the square
// of their number (hundreds of pictures made a Start take tens of milliseconds); held, the widget is
// repainted once when the updates come back.
class THeldUpdates {
public:
    explicit THeldUpdates(QWidget* Widget) : Widget(Widget), WereEnabled(Widget->updatesEnabled()) {
        Widget->setUpdatesEnabled(false);
    }
    ~THeldUpdates() { Widget->setUpdatesEnabled(WereEnabled); }
    THeldUpdates(const THeldUpdates&) = delete;
    THeldUpdates& operator=(const THeldUpdates&) = delete;

private:
    QWidget* Widget;
    bool WereEnabled;
};

} // namespace

void TfZRV::PrepareRun() {
    if (!ReadParameters().isEmpty()) {
        return;
    }
    if (!DrawableInitialPopulations(InitialPopulations(Parameters))) {
        ShowGraphicsProblem(InitialBelowOneText);
        return;
    }
    std::optional<TTrajectory> Trajectory = RunOrRefuse(Parameters);
    if (!Trajectory) {
        return;
    }
    TRunState Next = PlanRun(Parameters, RunPoints(Parameters.Years), std::move(*Trajectory));
    if (TooManyAnimals(Parameters, Next)) {
        ShowGraphicsProblem(TooManyAnimalsText);
        return;
    }
    RunState = std::move(Next);
    ReplaceRunPictures();
    NoteSpokenRun(Parameters);
    ApplyRunControl(TRunControl::Running);
}

bool TfZRV::PlayRun(const TModelParameters& Played, TTrajectory Run) {
    TRunState Next = PlanRun(Played, RunPoints(Played.Years), std::move(Run));
    if (TooManyAnimals(Played, Next)) {
        ShowGraphicsProblem(TooManyAnimalsText);
        return false;
    }
    mFileNewClick();
    RunState = std::move(Next);
    ReplaceRunPictures();
    NoteSpokenRun(Played);
    ApplyRunControl(TRunControl::Running);
    return true;
}

void TfZRV::ReplaceRunPictures() {
    QLabel* const Standard[SpeciesCount] = {imgSpecies1, imgSpecies2, imgSpecies3};
    QLabel* const Alternate[SpeciesCount] = {imgSpecies1b, imgSpecies2b, imgSpecies3b};
    {
        const THeldUpdates Held(centralwidget);
        for (TAnimalImages& List : Pictures) {
            qDeleteAll(List);
            List.clear();
        }
    }
    // Species by species, each picture made after the one before: later ones lie on top.
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const QLabel* Source = mSettingsPics->isChecked() ? Alternate[s] : Standard[s];
        TAnimalImages& List = Pictures[s];
        List.reserve(static_cast<std::size_t>(RunState.PictureCount[s]));
        for (std::int32_t i = 0; i < RunState.PictureCount[s]; ++i) {
            auto* Picture = new QLabel(centralwidget);
            Picture->setPixmap(Source->pixmap());
            Picture->resize(Source->size());
            Picture->hide();
            List.push_back(Picture);
        }
    }
    // The lesson's note stays readable over the animals until it is dismissed.
    frLesson->raise();
}

void TfZRV::HideRunPictures() {
    const THeldUpdates Held(centralwidget);
    for (const TAnimalImages& List : Pictures) {
        for (QLabel* Picture : List) {
            Picture->hide();
        }
    }
}

void TfZRV::tiLVTimer() {
    const TYearDisplay Year = AdvanceYear(RunState);
    if (Year.Ended) {
        ApplyRunControl(TRunControl::Ended);
        return;
    }
    QLineEdit* const PopulationFields[SpeciesCount] = {edSimN, edSimP, edSimQ};
    QLineEdit* const ChangeFields[SpeciesCount] = {edSimND, edSimPD, edSimQD};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        PopulationFields[s]->setText(QString::fromStdString(Year.Species[s].PopulationText));
    }
    if (Year.FirstTick) {
        tiLV->setInterval(TimeInterval);
    } else {
        edSimT->setText(QString::fromStdString(Year.TimeText));
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            ShowChange(ChangeFields[s], Year.Species[s].Change);
        }
    }
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        ShowPictures(s, Year.Species[s]);
    }
    SpeakYear(Year);
}

void TfZRV::ShowPictures(std::size_t Species, const TSpeciesYear& Year) {
    const TAnimalImages& List = Pictures[Species];
    const std::int32_t Available = static_cast<std::int32_t>(List.size());
    const std::int32_t Before = std::min(Year.ShownBefore, Available);
    const std::int32_t Target = std::min(Year.Target, Available);
    for (std::int32_t j = Before; j < Target; ++j) {
        PlacePicture(Species, List[static_cast<std::size_t>(j)]);
    }
    // The last visible pictures go first; those that stay never move. A few dozen hidden at once cost
    // more to merge into the dirty region than one repaint of the window.
    constexpr std::int32_t ManyHidden = 32;
    std::optional<THeldUpdates> Held;
    if (Before - Target > ManyHidden) {
        Held.emplace(centralwidget);
    }
    for (std::int32_t j = Before; j > Target; --j) {
        List[static_cast<std::size_t>(j - 1)]->hide();
    }
}

void TfZRV::PlacePicture(std::size_t Species, QLabel* Picture) {
    // The left edge takes the first number drawn, the top edge the second.
    const int Left = 20 + Random(shSimulation->width() - (CellWidth[Species] + 4));
    const int Top = 70 + Random(shSimulation->height() - (CellHeight[Species] + 4));
    Picture->move(PlacedLeft(this, centralwidget, Left, Picture->width()), Top);
    Picture->show();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology hears of a run in the habitat: the habitat described in words, and the
// changes that come without a keystroke (a run that starts, pauses or ends, a species that dies out,
// the year's populations) announced on the status row.
#include "windows/zrv_main.h"

#include "frame/announcer.h"
#include "frame/description_box.h"
#include "frame/model_texts.h"
#include "model/number_text.h"
#include "model/picture_description.h"
#include "plot/locale_number_text.h"

#include <QAction>

#include <algorithm>

namespace {

// The year's populations are said at most this often during a run: a screen reader needs a few
// seconds to speak them, and a year may pass in a few milliseconds.
constexpr qint64 PopulationsPace = 5000;

} // namespace

void TfZRV::CreateHabitatDescribe() {
    mHabitatDescribe = new QAction(this);
    mHabitatDescribe->setObjectName(QStringLiteral("mHabitatDescribe"));
    connect(mHabitatDescribe, &QAction::triggered, this, [this] {
        ShowDescription(shSimulation, shSimulation->accessibleName(), shSimulation->accessibleDescription());
    });
    shSimulation->addAction(mHabitatDescribe);
    shSimulation->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfZRV::NoteSpokenRun(const TModelParameters& Played) {
    Spoken = {};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Spoken.Names[s] = NameOf(Played, s);
        Spoken.TakesPart[s] = TakesPart(Played, s);
        Spoken.Extinction[s] = ExtinctionSample(SeriesOf(RunState.Trajectory, s));
    }
    Spoken.SinceSaid.start();
}

QString TfZRV::SpokenName(std::size_t Species) const {
    // An unnamed species is called by its level in the language of the moment.
    return QString::fromStdString(PictureName(Spoken.Names[Species], Species, ModelTranslation()));
}

QString TfZRV::PopulationsSaid() const {
    QStringList Parts;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (Spoken.TakesPart[s] && Spoken.Shown) {
            Parts << SpokenName(s) + QLatin1Char(' ') +
                         QString::fromStdString(Spoken.Shown->Species[s].PopulationText);
        }
    }
    return Parts.join(QStringLiteral(", "));
}

void TfZRV::AnnounceRunControl(TRunControl Before, TRunControl After) {
    if (Before == After) {
        return;
    }
    const QString Year = Spoken.Shown ? QString::fromStdString(Spoken.Shown->TimeText) : QStringLiteral("0");
    if (After == TRunControl::Ready) {
        // File > New: a run in progress stops, and the habitat is empty again.
        if (Before == TRunControl::Running || Before == TRunControl::Paused) {
            Announce(edSimT, tr("Run stopped in year %1.").arg(Year));
        }
        Spoken.Shown.reset();
        UpdateDescription(shSimulation, tr("The animals of the year shown"));
        return;
    }
    QString Text;
    if (After == TRunControl::Running) {
        Text = Before == TRunControl::Paused ? tr("Run resumed in year %1.").arg(Year)
                                             : tr("Run started: %1 years.").arg(RunState.Years);
    } else if (After == TRunControl::Paused) {
        Text = tr("Run paused in year %1: %2.").arg(Year, PopulationsSaid());
    } else if (RunState.CurrentIndex > RunState.Points) {
        Text = tr("Run ended after %1 years: %2.").arg(RunState.Years).arg(PopulationsSaid());
    } else {
        Text = tr("Run stopped in year %1.").arg(Year);
    }
    Announce(edSimT, Text);
}

void TfZRV::SpeakYear(const TYearDisplay& Year) {
    Spoken.Shown = Year;
    DescribeHabitat();
    const std::int32_t Step = RunState.Years > 0 ? RunState.Points / RunState.Years : 1;
    const std::size_t Shown = static_cast<std::size_t>(std::max(0, RunState.CurrentIndex - Step));
    QStringList Said;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::optional<std::size_t>& Gone = Spoken.Extinction[s];
        if (Gone && !Spoken.ToldDiedOut[s] && Shown >= *Gone && *Gone < RunState.Trajectory.T.size()) {
            Spoken.ToldDiedOut[s] = true;
            Said << tr("%1 died out in year %2.")
                        .arg(SpokenName(s), QString::fromStdString(YearsText(RunState.Trajectory.T[*Gone],
                                                                             LocaleDecimalSeparator())));
        }
    }
    if (Spoken.SinceSaid.isValid() && Spoken.SinceSaid.elapsed() >= PopulationsPace) {
        Said << tr("Year %1: %2.").arg(QString::fromStdString(Year.TimeText), PopulationsSaid());
        Spoken.SinceSaid.start();
    }
    if (!Said.isEmpty()) {
        Announce(edSimT, Said.join(QLatin1Char(' ')));
    }
}

void TfZRV::DescribeHabitat() {
    mHabitatDescribe->setText(tr("Describe..."));
    if (!Spoken.Shown) {
        return;
    }
    std::array<THabitatSpecies, SpeciesCount> Species;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSpeciesYear& Year = Spoken.Shown->Species[s];
        Species[s] = {Spoken.TakesPart[s], SpokenName(s).toStdString(), Year.Population, Year.Target};
    }
    UpdateDescription(shSimulation,
                      QString::fromStdString(HabitatDescription(Spoken.Shown->TimeText, RunState.Years,
                                                                Species, ModelTranslation())));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu: the real time of a simulated year, the picture set, the warnings, the language
// and the look.
#include "windows/zrv_main.h"

#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/language.h"
#include "frame/model_texts.h"
#include "frame/program_look.h"
#include "frame/text_size.h"
#include "model/number_text.h"
#include "model/settings_rules.h"
#include "plot/locale_number_text.h"

#include <QActionGroup>

void TfZRV::ConnectSettings() {
    ConnectCommand(mSettingsTime, &QAction::triggered, this, &TfZRV::mSettingsTimeClick);
    // Qt marks a check item itself before it reports the choice; the handlers set the mark, so take
    // Qt's mark back first.
    const auto BindCheckItem = [this](QAction* Item, void (TfZRV::*Handler)()) {
        connect(Item, &QAction::triggered, this, [this, Item, Handler] {
            Item->setChecked(!Item->isChecked());
            RunCommand([this, Handler] { (this->*Handler)(); });
        });
    };
    BindCheckItem(mSettingsPics, &TfZRV::mSettingsPicsClick);
    BindCheckItem(mSettingsNoWarnings, &TfZRV::mSettingsWarningsClick);
}

void TfZRV::CreateLanguageMenu() {
    mSettingsLanguage = mSettings->addMenu(tr("&Language"));
    mSettingsLanguage->setObjectName(QStringLiteral("mSettingsLanguage"));
    auto* Choice = new QActionGroup(this);
    for (const QString& Code : ProgramLanguages()) {
        // Each language by its own name, which a reader finds whatever language is in place.
        QAction* Item = mSettingsLanguage->addAction(LanguageName(Code));
        Item->setObjectName(QStringLiteral("mSettingsLanguage_") + Code);
        Item->setData(Code);
        Item->setCheckable(true);
        Item->setChecked(Code == CurrentLanguage());
        Choice->addAction(Item);
        // The choice holds for this run only, as the other settings do.
        connect(Item, &QAction::triggered, this, [Code] { RunCommand([Code] { ApplyLanguage(Code); }); });
    }
}

void TfZRV::CreateLookItems() {
    const auto AddCheckItem = [this](const char* Name, void (*Apply)(bool)) {
        // Before the Language submenu, which ends the menu.
        auto* Item = new QAction(this);
        mSettings->insertAction(mSettingsLanguage->menuAction(), Item);
        Item->setObjectName(QString::fromLatin1(Name));
        Item->setCheckable(true);
        Item->setChecked(false);
        // As the other check items: the handler sets the mark, after the look is in place.
        connect(Item, &QAction::triggered, this, [Item, Apply] {
            const bool On = Item->isChecked();
            Item->setChecked(!On);
            RunCommand([Item, Apply, On] {
                Apply(On);
                Item->setChecked(On);
            });
        });
        return Item;
    };
    mSettingsMarks = AddCheckItem("mSettingsMarks", SetSpeciesMarks);
    mSettingsHighContrast = AddCheckItem("mSettingsHighContrast", SetHighContrast);
    CreateTextSizeMenu();
    NameLookItems();
}

void TfZRV::CreateTextSizeMenu() {
    mSettingsTextSize = new QMenu(this);
    mSettingsTextSize->setObjectName(QStringLiteral("mSettingsTextSize"));
    mSettings->insertMenu(mSettingsLanguage->menuAction(), mSettingsTextSize);
    auto* Choice = new QActionGroup(this);
    const int Stored = StoredTextSize();
    for (const int Percent : TextSizePercents) {
        QAction* Item = mSettingsTextSize->addAction(QString());
        Item->setObjectName(QStringLiteral("mSettingsTextSize_%1").arg(Percent));
        Item->setData(Percent);
        Item->setCheckable(true);
        // The mark shows the size of the next start, which the pupil chose last.
        Item->setChecked(Percent == Stored);
        Choice->addAction(Item);
        connect(Item, &QAction::triggered, this,
                [this, Percent] { RunCommand([this, Percent] { ChooseTextSize(Percent); }); });
    }
}

void TfZRV::ChooseTextSize(int Percent) {
    StoreTextSize(Percent);
    // Qt cannot change its scale while the program runs; a restart would lose what the pupil typed
    // and the windows opened, so the size waits for the next start and the box says so.
    const QString Size = tr("%1 %").arg(QLocale().toString(Percent));
    const QString Text =
        Percent == TextSizeInEffect()
            ? tr("Zorvane keeps the text size of %1.").arg(Size)
            : tr("The text size of %1 takes effect when Zorvane starts next time.").arg(Size);
    ShowMessage(tr("Text size"), Text, TMessageKind::Information);
}

void TfZRV::NameLookItems() {
    mSettingsMarks->setText(tr("Lines and &marks for each species"));
    mSettingsHighContrast->setText(tr("&High contrast"));
    mSettingsTextSize->setTitle(tr("Text si&ze"));
    for (QAction* Item : mSettingsTextSize->actions()) {
        Item->setText(tr("%1 %").arg(QLocale().toString(Item->data().toInt())));
    }
}

void TfZRV::mSettingsTimeClick() {
    const char Separator = LocaleDecimalSeparator();
    const QString Default = QString::fromStdString(IntervalText(TimeInterval, Separator));
    const QString Text =
        InputBox(tr("Simulation time interval"), tr("Simulation time in sec for 1 year real time"), Default);
    if (Text.isEmpty()) {
        return;
    }
    // A text that is not a number throws and reaches the general error report.
    const std::optional<std::int32_t> Milliseconds =
        IntervalMilliseconds(ParseLocaleReal(Text.toStdString(), Separator));
    if (!Milliseconds) {
        ShowMessage(tr("Invalid parameters"),
                    QString::fromStdString(IntervalRangeText(Separator, ModelTranslation())),
                    TMessageKind::Error);
        return;
    }
    TimeInterval = *Milliseconds;
}

void TfZRV::mSettingsPicsClick() {
    const bool Alternate = !mSettingsPics->isChecked();
    mSettingsPics->setChecked(Alternate);
    TakeCellSizes(Alternate);
    QLineEdit* const Names[SpeciesCount] = {edName1, edName2, edName3};
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        QLineEdit* Name = Names[Species];
        const std::string Swapped =
            NameForPictureSet(Species, Name->text().toStdString(), Alternate, ModelTranslation());
        if (QString::fromStdString(Swapped) != Name->text()) {
            Name->setText(QString::fromStdString(Swapped));
        }
    }
}

void TfZRV::TakeCellSizes(bool Alternate) {
    // From the pictures' own sizes, so a new picture set needs no change here.
    QLabel* const Standard[SpeciesCount] = {imgSpecies1, imgSpecies2, imgSpecies3};
    QLabel* const Alternates[SpeciesCount] = {imgSpecies1b, imgSpecies2b, imgSpecies3b};
    QLabel* const* Sources = Alternate ? Alternates : Standard;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        CellWidth[s] = Sources[s]->width() + 10;
        CellHeight[s] = Sources[s]->height() + 10;
    }
}

void TfZRV::mSettingsWarningsClick() {
    mSettingsNoWarnings->setChecked(!mSettingsNoWarnings->isChecked());
}

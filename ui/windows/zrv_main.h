// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: inputs, status row, habitat, run control and the commands of the menu.
#pragma once

#include "model/animation_rules.h"
#include "model/ini_reader.h"
#include "model/lesson_file.h"
#include "model/parameter_input.h"
#include "model/population_model.h"
#include "ui_zrv_main.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSize>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLineEdit;
class QToolButton;
struct THelpCommand;

// The animal pictures of one species, in creation order.
using TAnimalImages = std::vector<QLabel*>;

// The run control. Each state has its own captions, enabled buttons and timer (ApplyRunControl).
enum class TRunControl { Ready, Running, Paused, Ended };

class TfZRV : public QMainWindow, public Ui::TfZRV {
    Q_OBJECT
public:
    explicit TfZRV(QWidget* Parent = nullptr);
    ~TfZRV() override;

    QTimer* tiLV = nullptr;
    // The note of the lesson loaded last, over the top of the habitat until dismissed: its caption
    // and comment. Hidden at start, so the window is as its design until a lesson opens.
    QFrame* frLesson = nullptr;
    QLabel* stLesson = nullptr;
    QToolButton* btLessonClose = nullptr;
    // At the end of the Analysis menu; what they do is wired by the composition root.
    QAction* mAnalysisOpenObservations = nullptr;
    QAction* mAnalysisCloseObservations = nullptr;
    QAction* mAnalysisFit = nullptr;
    // Listen to the run, or stop listening while it sounds.
    QAction* mAnalysisListen = nullptr;
    // Whether a run is being heard: the item offers to stop it.
    void ShowListening(bool Listening);

    // The sample file is read once at creation, from the working directory or else the installed
    // data folder (DataFilePath); a test may point the name elsewhere before the window is made.
    static inline std::string SampleFileName = "samples.ini";

    // Who reads the inputs. Start and Graph carry out a reduction: they clear the fields of the
    // absent species and announce it, once for each change of the inputs. The windows that only
    // compute from the inputs read them reduced and leave the fields and the user alone.
    enum class TInputsReader { StartOrGraph, ReadingWindow };
    // Reads, checks and reduces the fourteen inputs into the window's parameter set, for every
    // command that computes a run: a refusal is shown in its box with the focus on the field
    // concerned; a reduction is carried out as Reader does. Returns ErrorText: empty when the set is
    // valid; otherwise the refusal's message.
    QString ReadParameters(TInputsReader Reader = TInputsReader::StartOrGraph);
    // ReadParameters for a window that only reads, and the parameter set it leaves when it accepts
    // the inputs: what the windows that compute from the inputs are given. Nothing when the check
    // refused them.
    std::optional<TModelParameters> CheckedParameters();
    // The run of a parameter set, or nothing, after telling the user, when the model overflowed
    // somewhere in it: such a run has no picture counts and no curves. The last run computed is
    // kept, and given again while the inputs give the same run.
    std::optional<TTrajectory> RunOrRefuse(const TModelParameters& Parameters);
    // The checked inputs with their run, as Graph computes them; nothing after a refusal of either.
    struct TCheckedRun {
        TModelParameters Parameters;
        TTrajectory Run;
    };
    std::optional<TCheckedRun> CheckedRun(TInputsReader Reader = TInputsReader::ReadingWindow);
    // The last run RunOrRefuse computed, where it is the run of Parameters; null otherwise.
    const TTrajectory* KeptRunOf(const TModelParameters& Parameters) const;
    // The inputs as the fields stand, checked and reduced without a word to the user and without
    // touching a field; nothing while they would be refused.
    std::optional<TModelParameters> InputsAsTheyStand() const;
    // The edit that holds an input field.
    QLineEdit* InputEdit(TInputField Field) const;
    // Copies sample n of the sample file into the input edits and the parameter set. A value that
    // does not convert ends the load there with TConversionError.
    void LoadSample(std::int32_t n);

    // Plays Run in the habitat as Start plays a computed run (the same states, captions, status
    // fields and pictures), after clearing what was shown as File > New does. Run has Parameters'
    // Years × SamplesPerYear samples after the initial one. Refused with the box of Start when the
    // pictures cannot show it; returns whether it plays.
    bool PlayRun(const TModelParameters& Played, TTrajectory Run);
    // Opens a lesson file as File > "Open lesson file..." does once the file is chosen: one sample is
    // loaded as a chosen sample is (File > New, then the sample loader), several are offered in the
    // sample chooser. A file that cannot be used is reported and changes nothing.
    void OpenLessonFile(const QString& Path);
    // Where the observations open at the moment are, for a lesson saved now to name them; empty
    // when none are open. Unset, a lesson names none.
    void SetObservationsPathSource(std::function<QString()> Source) {
        ObservationsPathSource = std::move(Source);
    }

    // The timer's tick: one simulated year. Public so that tests advance a run without waiting.
    void tiLVTimer();

    // Shows the sample chooser modally and gives the sample chosen by Select; nothing after Cancel.
    // Offered empty, it offers the shipped samples and gives the number of the one chosen; otherwise
    // it offers these in their place and gives the chosen one's position in Offered, from 1.
    using TSampleChooser =
        std::function<std::optional<std::int32_t>(const std::vector<TLessonSample>& Offered)>;
    void SetSampleChooser(TSampleChooser Chooser) { ChooseSample = std::move(Chooser); }

    // What the window holds besides its controls, for tests and their consistency checks; the
    // program itself never asks.
    TRunControl RunControl() const { return Control; }
    const TModelParameters& CurrentParameters() const { return Parameters; }
    const TRunState& CurrentRun() const { return RunState; }
    const TAnimalImages& PicturesOf(std::size_t Species) const { return Pictures[Species]; }
    std::int32_t TimeIntervalMilliseconds() const { return TimeInterval; }
    QSize CellSize(std::size_t Species) const { return {CellWidth[Species], CellHeight[Species]}; }
    bool HoldsSampleFile() const { return SampleFile != nullptr; }

    // The Language submenu at the end of Settings, one checkable item per language.
    QMenu* mSettingsLanguage = nullptr;
    // The look settings before it: each species its own line and marks in every picture; high contrast.
    QAction* mSettingsMarks = nullptr;
    QAction* mSettingsHighContrast = nullptr;
    // After them the text size of the next start, one checkable item per size.
    QMenu* mSettingsTextSize = nullptr;

signals:
    // The commands that end in another window: a run to draw as curves, the sweep window, the
    // exploration of a checked parameter set, a help text to show.
    void GraphRequested(const TModelParameters& Parameters, const TTrajectory& Run);
    void SweepRequested();
    void ExplorationRequested(const TModelParameters& Parameters);
    void TableRequested(const TModelParameters& Parameters, const TTrajectory& Run);
    // The run as Graph computes it, to be heard; and the end of the sound.
    void ListenRequested(const TModelParameters& Parameters, const TTrajectory& Run);
    void StopListeningRequested();
    void HelpRequested(const QString& Text);
    // A lesson that names observations has been loaded; Path is resolved against the lesson's folder.
    void LessonObservationsNamed(const QString& Path);
    // A lesson that names no observations has been loaded: those of the lesson before end with it.
    void LessonNamesNoObservations();
    // Every read of the inputs that the check accepted (Start, Graph, the analysis commands), with
    // the parameter set it gave.
    void InputsChecked(const TModelParameters& Parameters);
    // Any change of an input field's text, by typing, a loaded sample or lesson, or a reduction.
    void InputsEdited();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // A new look: the status row's coloured fields take it too.
    bool event(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormCreate();
    // The texts the design does not hold, in the language in place; the labels fitted to them.
    void RetranslateUi();
    void NameMenuWindows();
    // The Analysis menu's items for observations, which the design does not hold.
    void NameObservationItems();
    void FitLabels();
    // Each caption's font as the design gives it, before a language's long caption made it smaller.
    std::map<QLabel*, QFont> DesignFonts;
    void ApplyDesignFonts();
    void ApplyTabOrder();
    void ApplyKeyboard();
    void ApplyAccessibleNames();
    void ApplyPictureResolution();
    void ConnectCommands();
    // Sets the captions, the enabled flags and the timer of a state.
    void ApplyRunControl(TRunControl State);

    void CreateLessonNote();
    void NameLessonNote();
    void ShowLessonNote(const TLessonSample& Sample);
    void mFileNewClick();
    void mFileSampleClick();
    void mFileExitClick();
    // Lesson files (zrv_main_lesson.cpp).
    void mFileOpenLessonClick();
    void mFileSaveLessonClick();
    void btStartClick();
    void btPauseClick();
    void btGraphClick();

    // Habitat animation (zrv_main_run.cpp).
    void PrepareRun();
    void ReplaceRunPictures();
    void HideRunPictures();
    void ShowPictures(std::size_t Species, const TSpeciesYear& Year);
    void PlacePicture(std::size_t Species, QLabel* Picture);

    // What assistive technology hears of the run (zrv_main_spoken.cpp): the habitat's description
    // and the announcements on the status row.
    void CreateHabitatDescribe();
    // A new run of Played begins: its names, and where its species die out, are noted.
    void NoteSpokenRun(const TModelParameters& Played);
    // The run control moved from Before to After.
    void AnnounceRunControl(TRunControl Before, TRunControl After);
    // The year just shown: the habitat's description, a species that died out, and the
    // populations at most every PopulationsPace.
    void SpeakYear(const TYearDisplay& Year);
    QString PopulationsSaid() const;
    QString SpokenName(std::size_t Species) const;
    void DescribeHabitat();
    QAction* mHabitatDescribe = nullptr;
    struct TSpokenRun {
        std::array<std::string, SpeciesCount> Names;
        std::array<bool, SpeciesCount> TakesPart{};
        std::array<std::optional<std::size_t>, SpeciesCount> Extinction{};
        std::array<bool, SpeciesCount> ToldDiedOut{};
        std::optional<TYearDisplay> Shown;
        QElapsedTimer SinceSaid;
    } Spoken;

    // Settings menu (zrv_main_settings.cpp).
    void ConnectSettings();
    void CreateLanguageMenu();
    void CreateLookItems();
    void NameLookItems();
    void CreateTextSizeMenu();
    void ChooseTextSize(int Percent);
    void mSettingsTimeClick();
    void mSettingsPicsClick();
    void mSettingsWarningsClick();
    // The cell sizes of the standard or the alternate pictures.
    void TakeCellSizes(bool Alternate);

    // Analysis menu (zrv_main_analysis.cpp).
    void mAnalysisSweepClick();
    void mAnalysisExploreClick();
    void mAnalysisTableClick();
    void mAnalysisListenClick();
    void NameListenItem();
    bool Listening = false;

    // Help menu (zrv_main_help.cpp).
    void ShowHelp(const THelpCommand& Command);
    void mHelpLVClick();
    void mHelpLV3Click();
    void mHelpHelpClick();
    void mHelpAboutClick();

    TRunControl Control = TRunControl::Ready;
    // Whether the last single press on Start started a run, which the rest of a double click keeps.
    bool PressStartedRun = false;
    // The last run RunOrRefuse computed, with its inputs: Graph right after Start, or a second
    // Graph, draws it at once.
    std::optional<TCheckedRun> LastRun;
    // The fields as a reduction announced by Start or Graph left them: the same texts read again
    // are not announced again.
    std::optional<TParameterTexts> AnnouncedInputs;
    // The parameter set of the current or next run, as last read or loaded.
    TModelParameters Parameters;
    std::int32_t TimeInterval = 0;
    std::array<std::int32_t, SpeciesCount> CellWidth{}, CellHeight{};
    // Freed by File > Exit.
    std::unique_ptr<TIniReader> SampleFile;
    // The run in progress or last shown, with its own copy of what PrepareRun read and computed.
    TRunState RunState;
    std::function<QString()> ObservationsPathSource;
    // Children of the window's client area, created by PrepareRun above every other control.
    std::array<TAnimalImages, SpeciesCount> Pictures;
    TSampleChooser ChooseSample;
};

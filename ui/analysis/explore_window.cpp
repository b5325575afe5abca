// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/explore_window.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "model/phase_analysis.h"
#include "model/picture_description.h"
#include "plot/comparison_plot.h"
#include "plot/locale_number_text.h"
#include "plot/partial_run_plot.h"
#include "plot/picture.h"
#include "plot/run_plot.h"
#include "plot/zoomed_plot.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

// The picture and its plot rectangle are the graph window's, so a complete run looks the same in both.
constexpr int ImageWidth = GraphPictureWidth;
constexpr int ImageHeight = GraphPictureHeight;
constexpr TPlotRect PlotRect = GraphPlot;

// "N0 of species 1" … "Q0 of species 3", "a" … "g"; with Mnemonic, the digit or the letter marked
// for Alt.
QString SliderCaption(TInputField Field, bool Mnemonic) {
    const TNumericInput& Input = NumericInputOf(Field);
    const QString Marker = Mnemonic ? QStringLiteral("&") : QString();
    if (Input.Population) {
        return TExploreWindow::tr("%1 of species %2%3")
            .arg(QLatin1String(Input.Name), Marker)
            .arg(Input.Species + 1);
    }
    return Marker + QLatin1String(Input.Name);
}

// About a third of a millisecond of Euler steps: how long a cancel waits at most.
constexpr std::int32_t SamplesPerPiece = 48;
// Often enough for the curves to grow smoothly, seldom enough for the window to draw each report.
constexpr auto ReportInterval = std::chrono::milliseconds(20);

} // namespace

TExploreWindow::TExploreWindow(QWidget* Parent) : TAnalysisWindow("fExploreWindow", Parent) {
    CreateControls();
    RetranslateUi();
    move(60, 20);
    KeepOnScreen(this);
}

TExploreWindow::~TExploreWindow() = default;

void TExploreWindow::CreateControls() {
    auto* Left = new QVBoxLayout;
    QFont Font17 = font();
    Font17.setPixelSize(TitleLinePixelSize);
    stLV = new QLabel(this);
    stLV->setFont(Font17);
    Font17.setBold(true);
    stTitle = new QLabel(this);
    stTitle->setFont(Font17);
    stOutlook = new QLabel(this);
    imExplore = new TPictureFrame(this);
    // Sized before the layout measures the window, which is made as large as its contents.
    imExplore->SetPictureSize(QSize(ImageWidth, ImageHeight));
    // A complete run zooms as the graph does; one that is still growing is drawn whole.
    mResetZoom = imExplore->EnableZoom(ZoomAreaOf(PlotRect));
    imExplore->AddDescribeCommand();
    connect(imExplore, &TPictureFrame::ViewChanged, this, [this] {
        if (RunComplete && !Run.T.empty()) {
            DrawPicture();
        }
    });
    for (QLabel* Line : {stTitle, stLV, stOutlook}) {
        Line->setFocusPolicy(Qt::NoFocus);
        Left->addWidget(Line);
    }
    Left->addWidget(imExplore);
    Left->addStretch();

    auto* Grid = new QGridLayout;
    int Row = 0;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (!HasSlider(Field)) {
            continue;
        }
        // The letter of each caption (Alt+1 .. Alt+3, Alt+A .. Alt+G) moves the focus to its slider.
        auto* Caption = new QLabel(this);
        auto* Slider = new QSlider(Qt::Horizontal, this);
        Slider->setRange(0, ExploreSliderSteps);
        Slider->setSingleStep(ExploreSliderSteps / 100);
        Slider->setPageStep(ExploreSliderSteps / 10);
        Slider->setMinimumWidth(140);
        auto* Value = new QLabel(this);
        Value->setMinimumWidth(150);
        Caption->setBuddy(Slider);
        if (!IsPopulationField(Field)) {
            Slider->installEventFilter(this);
        }
        Grid->addWidget(Caption, Row, 0);
        Grid->addWidget(Slider, Row, 1);
        Grid->addWidget(Value, Row, 2);
        Sliders[i] = Slider;
        ValueLabels[i] = Value;
        CaptionLabels[i] = Caption;
        connect(Slider, &QSlider::valueChanged, this, [this] {
            if (!SettingSliders) {
                ValuesChanged();
            }
        });
        ++Row;
    }
    YearsCaption = new QLabel(this);
    seYears = new QSpinBox(this);
    seYears->setRange(MinimumYears, MaximumYears);
    seYears->setKeyboardTracking(false);
    YearsCaption->setBuddy(seYears);
    Grid->addWidget(YearsCaption, Row, 0);
    Grid->addWidget(seYears, Row, 1);
    connect(seYears, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        if (!SettingSliders) {
            ValuesChanged();
        }
    });

    btUse = new QPushButton(this);
    btReset = new QPushButton(this);
    btClose = new QPushButton(this);
    for (QPushButton* Button : {btUse, btReset, btClose}) {
        Button->setAutoDefault(false);
        PressOnReturn(Button);
    }
    ConnectCommand(btUse, &QPushButton::clicked, this, &TExploreWindow::btUseClick);
    ConnectCommand(btReset, &QPushButton::clicked, this, &TExploreWindow::btResetClick);
    UseJob(Job);
    UseCancelAndClose(nullptr, btClose, nullptr);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btUse);
    Buttons->addWidget(btReset);
    Buttons->addStretch();
    Buttons->addWidget(btClose);

    auto* Right = new QVBoxLayout;
    Right->addSpacing(60);
    Right->addLayout(Grid);
    Right->addStretch();
    Right->addLayout(Buttons);
    // The controls sit on a body of their own, so that on a small screen KeepOnScreen can put the
    // window's children into its scroll area as it does for the windows of fixed geometry.
    Body = new QWidget(this);
    auto* Whole = new QHBoxLayout(Body);
    Whole->addLayout(Left);
    Whole->addLayout(Right);
}

void TExploreWindow::RetranslateUi() {
    setWindowTitle(tr("Explore with sliders"));
    stOutlook->setAccessibleName(tr("What the equations predict"));
    imExplore->setAccessibleName(tr("Graph of the explored run"));
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (!HasSlider(Field)) {
            continue;
        }
        CaptionLabels[i]->setText(SliderCaption(Field, true));
        Sliders[i]->setAccessibleName(SliderCaption(Field, false));
        Sliders[i]->setAccessibleDescription(IsPopulationField(Field)
                                                 ? tr("From 0 to ten times the value at opening")
                                                 : tr("From a tenth to ten times the value at opening"));
        ValueLabels[i]->setAccessibleName(tr("Value of %1").arg(SliderCaption(Field, false)));
    }
    YearsCaption->setText(tr("&Time period"));
    seYears->setAccessibleName(tr("Time period in years"));
    btUse->setText(tr("Use these values"));
    btUse->setAccessibleDescription(
        tr("Writes the values shown beside the sliders into the main window's inputs"));
    btUse->setToolTip(btUse->accessibleDescription());
    btReset->setText(tr("Reset"));
    btReset->setAccessibleDescription(tr("Returns the sliders to the values at opening"));
    btClose->setText(tr("Close"));
    if (!BodyDesign.isValid()) {
        Body->adjustSize();
        BodyDesign = Body->size();
        resize(BodyDesign);
    } else {
        // Once the new texts' measures have reached the layout, which they do through posted events.
        QTimer::singleShot(0, this, &TExploreWindow::FitBody);
    }
}

void TExploreWindow::FitBody() {
    // The controls keep the room of the opening's language and get more where another language
    // needs it, so that the language of the opening looks as it did.
    Body->layout()->invalidate();
    Body->resize(BodyDesign.expandedTo(Body->sizeHint()));
    ResizeContent(this, Body->size());
}

void TExploreWindow::ShowAgain() {
    // The run on the picture, complete or in part, speaks the new language too.
    if (!Run.T.empty()) {
        ShowTexts();
        ReadRunWhole();
        DrawPicture();
    }
}

void TExploreWindow::ReadRunWhole() {
    if (RunComplete && !RunOverflowed) {
        WholeRun = ReadWholeRun(Current, Run, LocaleDecimalSeparator(), ModelTranslation());
    }
}

void TExploreWindow::ShowTexts() {
    const TTranslate Translate = ModelTranslation();
    stTitle->setText(QString::fromStdString(GraphTitle(Current, Translate)));
    stLV->setText(QString::fromStdString(RatesLine(Current, LocaleDecimalSeparator(), Translate)));
    stOutlook->setText(ModelText(AnalyseRun(Current).Text.c_str()));
}

void TExploreWindow::ShowParameters(const TModelParameters& Parameters) {
    Opening = Parameters;
    Previous = TTrajectory();
    SettingSliders = true;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (HasSlider(Field)) {
            Sliders[i]->setValue(OpeningPosition(Field));
            // A value of 0 (an absent species, or a rate the reduction set to 0) has no range to move in.
            Sliders[i]->setEnabled(ValueOf(Opening, Field) != 0);
        }
    }
    seYears->setValue(Opening.Years);
    SettingSliders = false;
    ValuesChanged();
    ShowInFront();
}

void TExploreWindow::ValuesChanged() {
    TSliderPositions Positions = OpeningPositions();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        if (Sliders[i]) {
            Positions[i] = Sliders[i]->value();
        }
    }
    Current = ExploredParameters(Opening, Positions, seYears->value());
    // The rates of a species the reduction left out take no part: their sliders rest where they are,
    // so the species comes back with the rates it had.
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (Sliders[i] && !IsPopulationField(Field)) {
            const bool TakesPart = ValueOf(Opening, Field) != 0 && ValueOf(Current, Field) != 0;
            Sliders[i]->setEnabled(TakesPart);
            ValueLabels[i]->setEnabled(TakesPart);
        }
    }
    const char Separator = LocaleDecimalSeparator();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        if (ValueLabels[i]) {
            ValueLabels[i]->setText(QString::fromStdString(
                FormatGeneral(ValueOf(Current, static_cast<TInputField>(i)), Separator)));
        }
    }
    ShowTexts();

    Run = TTrajectory();
    // New values, a new run: shown whole.
    imExplore->ResetView(false);
    DrawnSamples = 0;
    PreviousMaximum = 0;
    if (!Previous.T.empty()) {
        const std::size_t Last = LastSampleWithin(Previous, Current.Years);
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const TSimulationValues& Series = SeriesOf(Previous, Species);
            if (Series.front() != 0) {
                PreviousMaximum = std::max(PreviousMaximum, LargestValueUpTo(Series, Last + 1));
            }
        }
    }
    RunComplete = false;
    RunOverflowed = false;
    Job.Start([Parameters = Current](TBackgroundJob<TSamplesMail>::TWork& Work) {
        const auto Report = [&Work](TTrajectory&& NewSamples, bool Complete) {
            const auto Fill = [&NewSamples, Complete](TSamplesMail& Mail) {
                AppendSamples(Mail.Samples, NewSamples);
                Mail.Complete = Complete;
            };
            if (Complete) {
                Work.PostLast(Fill);
            } else {
                Work.Post(Fill);
            }
        };
        ComputeRunInPieces(Parameters, SamplesPerPiece, ReportInterval, Report, Work.CancelFlag());
    });
}

void TExploreWindow::ReceiveSamples(const TSamplesMail& Mail) {
    AppendSamples(Run, Mail.Samples);
    if (Mail.Complete) {
        RunComplete = true;
        RunOverflowed = HasNonFiniteValue(Run);
        ++CompletedRunCount;
        ReadRunWhole();
        DrawPicture();
        return;
    }
    // Reports that arrive while the picture is being drawn join the next drawing.
    if (!RedrawQueued) {
        RedrawQueued = true;
        QTimer::singleShot(0, this, [this] {
            RedrawQueued = false;
            if (!RunComplete) {
                DrawPicture();
            }
        });
    }
}

void TExploreWindow::DrawPicture() {
    const char Separator = LocaleDecimalSeparator();
    // A partial run grows on the picture it has; anything else starts afresh.
    const bool Afresh = RunComplete || DrawnSamples == 0;
    if (RunOverflowed || (!RunComplete && HasNonFiniteValue(Run))) {
        stOutlook->setText(tr("The populations grow beyond what the program can compute."));
        Previous = TTrajectory();
        if (Afresh) {
            imExplore->DrawPicture([](QPainter&) {});
        }
    } else if (RunComplete) {
        // The graph window's picture of the same run, with round numbers on its scale at any size.
        imExplore->DrawPicture([this, Separator](QPainter& Painter) {
            const QSize Size(ImageWidth, ImageHeight);
            if (imExplore->View().IsWhole()) {
                DrawRunPlotOnRoundScale(Painter, Size, PlotRect, Current, Run);
            } else {
                DrawRunPlotInView(Painter, Size, PlotRect, Current, Run, {}, Separator, imExplore->View());
            }
        });
        Previous = Run;
    } else if (!Run.T.empty()) {
        DrawPartialRun();
    } else if (Afresh) {
        imExplore->DrawPicture([](QPainter&) {});
    }
    if (RunComplete && !RunOverflowed) {
        // What the picture shows: the whole run, or the part of it zoomed into.
        const TRunRanges Ranges = RunRanges(Current, Run, {});
        const TPictureView& View = imExplore->View();
        const double From = View.IsWhole() ? 0 : FirstTimeShown(Ranges, View);
        const double To = View.IsWhole() ? Ranges.Years : LastTimeShown(Ranges, View);
        UpdateDescription(imExplore, QString::fromStdString(RunDescription(Current, Run, From, To, WholeRun,
                                                                           Separator, ModelTranslation())));
    }
}

void TExploreWindow::DrawPartialRun() {
    const double Scale = std::max(ScaleMaximumOf(Run.N, Run.P, Run.Q), PreviousMaximum);
    if (DrawnSamples > 0 && Scale <= PartialScale) {
        // Only the new samples, joined to the last one drawn: the cost of a report stays that of its
        // own samples however long the run has grown.
        imExplore->DrawOverPicture([this](QPainter& Painter) {
            DrawPartialRunGrowth(Painter, PlotRect, Current, Run, DrawnSamples, PartialScale);
        });
        DrawnSamples = Run.T.size();
        return;
    }
    imExplore->DrawPicture([this, Scale](QPainter& Painter) {
        ::DrawPartialRun(Painter, imExplore->PictureSize(), PlotRect, Current, Run, Previous, Scale);
    });
    PartialScale = Scale;
    DrawnSamples = Run.T.size();
}

void TExploreWindow::btUseClick() {
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (HasSlider(Field)) {
            emit InputChosen({Field, ValueOf(Current, Field), TChosenValue::TWriting::General});
        }
    }
    emit InputChosen(
        {TInputField::EndTime, static_cast<double>(Current.Years), TChosenValue::TWriting::Whole});
}

void TExploreWindow::showEvent(QShowEvent* Event) {
    // A language chosen while the window was hidden was measured before the style polished its
    // controls: they are measured again as shown.
    FitBody();
    QWidget::showEvent(Event);
}

bool TExploreWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            if (Watched != Sliders[i] || !Sliders[i]->isEnabled() || Key->modifiers() != Qt::NoModifier) {
                continue;
            }
            std::optional<TSliderKey> Move;
            switch (Key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Down:
                Move = TSliderKey::StepDown;
                break;
            case Qt::Key_Right:
            case Qt::Key_Up:
                Move = TSliderKey::StepUp;
                break;
            case Qt::Key_PageDown:
                Move = TSliderKey::PageDown;
                break;
            case Qt::Key_PageUp:
                Move = TSliderKey::PageUp;
                break;
            default:
                break;
            }
            if (Move) {
                const auto Field = static_cast<TInputField>(i);
                Sliders[i]->setValue(KeyPosition(Field, ValueOf(Opening, Field), Sliders[i]->value(), *Move));
                return true;
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TExploreWindow::btResetClick() {
    SettingSliders = true;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        if (Sliders[i]) {
            Sliders[i]->setValue(OpeningPosition(static_cast<TInputField>(i)));
        }
    }
    seYears->setValue(Opening.Years);
    SettingSliders = false;
    ValuesChanged();
}

void TExploreWindow::closeEvent(QCloseEvent* Event) {
    // A hidden window computes nothing, and waits for no run.
    TAnalysisWindow::closeEvent(Event);
    RunComplete = true;
}

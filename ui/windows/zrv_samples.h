// SPDX-License-Identifier: GPL-3.0-or-later
// The sample chooser: a modal dialog that picks one of the ten samples by a radio button.
#pragma once

#include "frame/sample_button.h"
#include "model/lesson_file.h"
#include "ui_zrv_samples.h"

#include <QDialog>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QRadioButton;

class TfZRVS : public QDialog, public Ui::TfZRVS {
    Q_OBJECT
public:
    explicit TfZRVS(QWidget* Parent = nullptr);

    static constexpr std::int32_t SampleCount = 10;

    // Indexed 1 to SampleCount; entry 0 is unused so that entry n is rbSample<n>.
    std::array<QRadioButton*, SampleCount + 1> SampleButtons{};
    // The result the main window reads after the modal showing returns.
    // The sample chosen by Select, -1 after Cancel, 0 until first used.
    std::int32_t SampleNumber = 0;
    // "select" or "cancel" after the dialog closed; empty until first used.
    QString SampleResult;

    // The next openings offer these (one to SampleCount, with their captions and comments) in place
    // of the shipped samples, the first one marked; SampleNumber is then the position in Choices, from 1. An
    // empty list brings the shipped samples back, with the mark they had.
    void ShowChoices(const std::vector<TLessonSample>& Choices);
    // The comment of the marked choice, shown under the choices; empty for the shipped samples.
    QLabel* stComment = nullptr;

    // Escape and the window manager's close end the dialog as Cancel does, so a stale "select"
    // from an earlier opening never loads a sample the user did not choose.
    void reject() override;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    // Return and Enter press Select (Cancel where Cancel has the focus) without either button being
    // a default button, which would draw it as one and let the dialog's own key handling pick it.
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormCreate();
    void FormActivate();
    void btSelectClick();
    void btCancelClick();
    // Places the samples' columns so that each caption has the room it needs: in English the design's
    // places; in another language columns moved right and the dialog widened where a caption needs it.
    void FitSampleButtons();
    void FitSampleButtonsAsDesigned();

    void ShowMarkedComment();

    // The marks of the buttons when the dialog last became active.
    std::array<bool, SampleCount + 1> SavedChecks{};
    // The shipped samples as designed, and their marks while other choices are shown.
    QString ShippedHeading;
    std::array<QString, SampleCount + 1> ShippedCaptions;
    std::array<int, SampleCount + 1> ShippedWidths{};
    std::array<bool, SampleCount + 1> ShippedChecks{};
    std::vector<TLessonSample> Shown;
    // The design's places of the buttons and the dialog's size, from which every fitting starts.
    std::array<QRect, SampleCount + 1> DesignPlaces{};
    QRect DesignSelect, DesignCancel;
    QSize DesignSize;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The sample chooser: a modal dialog that picks one of the ten samples by a radio button.
#pragma once

#include "frame/sample_button.h"
#include "ui_zrv_samples.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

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

    // Escape and the window manager's close end the dialog as Cancel does, so a stale "select"
    // from an earlier opening never loads a sample the user did not choose.
    void reject() override;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void FormCreate();
    void FormActivate();
    void btSelectClick();
    void btCancelClick();

    // The marks of the buttons when the dialog last became active.
    std::array<bool, SampleCount + 1> SavedChecks{};
};

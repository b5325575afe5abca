// The sample chooser: a modal dialog that picks one of the ten samples.
#pragma once

#include <QDialog>

class TfZRVS : public QDialog {
    Q_OBJECT
public:
    explicit TfZRVS(QWidget* Parent = nullptr);
};

extern TfZRVS* fZRVS;

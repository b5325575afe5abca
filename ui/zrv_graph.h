// The graph window: one whole run as curves, with a title line and the rates line.
#pragma once

#include <QWidget>

class TfZRVG : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVG(QWidget* Parent = nullptr);
};

extern TfZRVG* fZRVG;

// The help viewer: one modeless window that shows the help texts.
#pragma once

#include <QWidget>

class TfZRVH : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVH(QWidget* Parent = nullptr);
};

extern TfZRVH* fZRVH;

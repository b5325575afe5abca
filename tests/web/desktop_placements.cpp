// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop program's main window puts the habitat's pictures in the first years of a run
// of the sample shown at start (sample 7), for the test that compares them with the page's. The real
// window on Qt's offscreen platform, started as the program starts it; one line a visible picture:
// its species (0, 1, 2) and its place in the habitat's own coordinates.
//   desktop_placements SAMPLES_FILE TICKS
#include "windows/zrv_main.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int Count, char** Arguments) {
    if (Count != 3) {
        std::fprintf(stderr, "usage: desktop_placements SAMPLES_FILE TICKS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(Count, Arguments);
    TfZRV::SampleFileName = Arguments[1];
    TfZRV Window;
    Window.btStart->click();
    for (int Tick = 0; Tick < std::atoi(Arguments[2]); ++Tick) {
        Window.tiLVTimer();
    }
    const QPoint Origin = Window.shSimulation->pos();
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        for (const QLabel* Picture : Window.PicturesOf(Species)) {
            if (!Picture->isHidden()) {
                std::printf("%zu %d %d\n", Species, Picture->x() - Origin.x(), Picture->y() - Origin.y());
            }
        }
    }
    return 0;
}

// One application object for the whole test program, on Qt's offscreen platform unless told otherwise.
#include "app_windows.h"
#include "error_report.h"

#include <gtest/gtest.h>

int main(int Argc, char** Argv) {
    ::testing::InitGoogleTest(&Argc, Argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    ApplyApplicationIdentity();
    return RUN_ALL_TESTS();
}

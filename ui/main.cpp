// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"
#include "frame/error_report.h"

int main(int Argc, char** Argv) {
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    ApplyApplicationIdentity();
    int ExitCode = 0;
    RunCommand([] { CreateApplicationWindows(); });
    if (ShowMainWindow()) {
        ExitCode = TZrvApplication::exec();
    }
    DestroyApplicationWindows();
    return ExitCode;
}

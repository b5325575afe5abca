// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"
#include "frame/error_report.h"
#include "frame/language.h"

int main(int Argc, char** Argv) {
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    ApplyApplicationIdentity();
    // The windows speak the language of the user's locale from their creation on.
    ApplyLanguage(LanguageForLocale(QLocale::system()));
    int ExitCode = 0;
    RunCommand([] { CreateApplicationWindows(); });
    if (ShowMainWindow()) {
        ExitCode = TZrvApplication::exec();
    }
    DestroyApplicationWindows();
    return ExitCode;
}

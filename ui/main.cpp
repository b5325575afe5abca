// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"
#include "frame/error_report.h"
#include "frame/language.h"
#include "frame/text_size.h"
#include "plot/locale_number_text.h"

#include <QStringList>

namespace {

// The lesson file named on the command line (a double click in a file manager names one), or
// nothing. Qt has taken out the options it handles; any other option is ignored.
QString LessonFileArgument() {
    const QStringList Arguments = TZrvApplication::arguments();
    for (qsizetype i = 1; i < Arguments.size(); ++i) {
        if (!Arguments[i].startsWith(QLatin1Char('-'))) {
            return Arguments[i];
        }
    }
    return {};
}

} // namespace

int main(int Argc, char** Argv) {
    // Qt takes its scale from the environment when the application object is made, and only then.
    ApplyStoredTextSize();
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    ApplyApplicationIdentity();
    // Numbers in the digits the model reads, whatever the locale's own digits are.
    QLocale::setDefault(NumberLocale(QLocale::system()));
    // The windows speak the language of the user's locale from their creation on.
    ApplyLanguage(LanguageForLocale(QLocale::system()));
    int ExitCode = 0;
    RunCommand([] { CreateApplicationWindows(); });
    if (ShowMainWindow()) {
        if (const QString Lesson = LessonFileArgument(); !Lesson.isEmpty()) {
            OpenLessonFileAtStart(Lesson);
        }
        ExitCode = TZrvApplication::exec();
    }
    DestroyApplicationWindows();
    return ExitCode;
}

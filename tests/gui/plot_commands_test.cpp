// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, save and export: the clipboard and the files the user asks for, written whole or not at all.
#include "gui_fixture.h"

#include "frame/plot_commands.h"
#include "model/run_export.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QImage SamplePicture() {
    QImage Picture(1140, 600, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    for (int x = 0; x < Picture.width(); ++x) {
        Picture.setPixel(x, (x * 7) % Picture.height(), qRgb(x % 256, 0, 255 - x % 256));
    }
    return Picture;
}

TTrajectory SampleRun(TModelParameters& p) {
    p = {"mouse", "snake", "", 100, 20, 0, 1, 0.05, 0.5, 0.01, 0, 0, 0, 5};
    TTrajectory Run;
    ComputeTrajectory(MemberOf(p), Run);
    return Run;
}

// A small vector picture: a line and a text.
TTitledPicture SampleVectorPicture() {
    return {QStringLiteral("Title"), QStringLiteral("Second line"), QSize(200, 100), [](QPainter& Painter) {
                Painter.drawLine(10, 90, 190, 10);
                Painter.drawText(20, 50, QStringLiteral("42"));
            }};
}

QByteArray FileContent(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

class PlotCommands : public TGuiTest {};

TEST_F(PlotCommands, SavedPngEqualsTheBitmapPixelForPixel) {
    const QImage Picture = SamplePicture();
    const QString Path = WorkDir.filePath(QStringLiteral("graph.png"));
    Dialogs.FileAnswers.push_back(Path);
    SavePictureAsPng(Picture);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const QImage Read(Path);
    ASSERT_FALSE(Read.isNull());
    EXPECT_EQ(Read.convertToFormat(QImage::Format_RGB32), Picture);
}

TEST_F(PlotCommands, ExportWritesTheRunAsCsvText) {
    TModelParameters p;
    const TTrajectory Run = SampleRun(p);
    const QString Path = WorkDir.filePath(QStringLiteral("run.csv"));
    Dialogs.FileAnswers.push_back(Path);
    ExportTextAsCsv(RunAsCsv(p, Run), QStringLiteral("run.csv"));
    EXPECT_TRUE(Dialogs.Messages.empty());
    // The text itself is checked to read back bit-identical in the model's tests.
    EXPECT_EQ(FileContent(Path), QByteArray::fromStdString(RunAsCsv(p, Run)));
}

TEST_F(PlotCommands, CancelWritesNothing) {
    TModelParameters p;
    const TTrajectory Run = SampleRun(p);
    SavePictureAsPng(SamplePicture());
    SavePictureAsSvg(SampleVectorPicture(), QStringLiteral("graph"));
    SavePictureAsPdf(SampleVectorPicture(), QStringLiteral("graph"));
    ExportTextAsCsv(RunAsCsv(p, Run), QStringLiteral("run.csv"));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(QDir(WorkDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PlotCommands, FailedWriteNamesTheFileAndLeavesNothingBehind) {
    ASSERT_TRUE(QDir(WorkDir.path()).mkdir(QStringLiteral("locked")));
    const QString Locked = WorkDir.filePath(QStringLiteral("locked"));
    WriteFile(QStringLiteral("locked/earlier.png"), "earlier content");
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::ExeOwner);
    struct {
        QString Path;
        bool Applies;
    } Cases[] = {
        {WorkDir.filePath(QStringLiteral("vanished/graph.png")), true},
        // The superuser ignores folder permissions.
        {Locked + QStringLiteral("/graph.png"), geteuid() != 0},
        {Locked + QStringLiteral("/earlier.png"), geteuid() != 0},
        {Locked, true}, // a folder where the file should be
    };
    for (const auto& Case : Cases) {
        if (!Case.Applies) {
            continue;
        }
        Dialogs.Messages.clear();
        Dialogs.FileAnswers.push_back(Case.Path);
        SavePictureAsPng(SamplePicture());
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << Case.Path.toStdString();
        EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("File not saved"));
        EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
        EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(Case.Path)));
    }
    // No temporary file is left, and the file that was there is whole.
    EXPECT_EQ(QDir(Locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("earlier.png")});
    EXPECT_EQ(FileContent(Locked + QStringLiteral("/earlier.png")), QByteArray("earlier content"));
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The vector files go through the same writer: what is written is the document drawn, and a
// failure leaves nothing behind.
TEST_F(PlotCommands, VectorFilesAreWrittenWholeOrNotAtAll) {
    const std::pair<void (*)(const TTitledPicture&, const QString&), QByteArray (*)(const TTitledPicture&)>
        Formats[] = {{&SavePictureAsSvg, &SvgBytes}, {&SavePictureAsPdf, &PdfBytes}};
    for (const auto& [Save, Bytes] : Formats) {
        Dialogs.Messages.clear();
        const QString Path = WorkDir.filePath(QStringLiteral("picture"));
        Dialogs.FileAnswers.push_back(Path);
        Save(SampleVectorPicture(), QStringLiteral("graph"));
        EXPECT_TRUE(Dialogs.Messages.empty());
        const QByteArray Written = FileContent(Path);
        EXPECT_GT(Written.size(), 100);
        // A PDF holds the time it was made, in a text of fixed length; the rest is the same document.
        const QByteArray Drawn = Bytes(SampleVectorPicture());
        EXPECT_EQ(Written.size(), Drawn.size());
        EXPECT_EQ(Written.left(200), Drawn.left(200));
        QFile::remove(Path);

        const QString Vanished = WorkDir.filePath(QStringLiteral("vanished/picture"));
        Dialogs.FileAnswers.push_back(Vanished);
        Save(SampleVectorPicture(), QStringLiteral("graph"));
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("File not saved"));
        EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(Vanished)));
    }
    const QStringList Left =
        QDir(WorkDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(Left.isEmpty());
}

TEST_F(PlotCommands, CopyPutsTheBitmapOnTheClipboard) {
    const QImage Picture = SamplePicture();
    CopyPicture(Picture);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Picture);
}

namespace {

// A disk that is full after Bytes more bytes, as far as this process is concerned: the soft file
// size limit fails every write beyond it (with SIGXFSZ ignored, as "File too large"). Needs no
// rights, and the limit goes back up when the scope ends.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &Previous);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limited = Previous;
        Limited.rlim_cur = Bytes;
        Active = setrlimit(RLIMIT_FSIZE, &Limited) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Active = false;

private:
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
};

enum class TFullDiskFile { Png, Csv, Lesson };

struct TFullDiskCase {
    const char* Title;
    // The PNG (about 13 KB, like a real graph) sits whole in one write buffer, where a buffered
    // writer would fail only at its flush; the CSV goes beyond one, where the write itself fails.
    // The lesson file, a few hundred bytes, is written by the main window's File > "Save inputs as...".
    TFullDiskFile File;
    bool EarlierFile;
};

const TFullDiskCase FullDiskCases[] = {
    {"PngNewFile", TFullDiskFile::Png, false},       {"PngOverEarlier", TFullDiskFile::Png, true},
    {"CsvNewFile", TFullDiskFile::Csv, false},       {"CsvOverEarlier", TFullDiskFile::Csv, true},
    {"LessonNewFile", TFullDiskFile::Lesson, false}, {"LessonOverEarlier", TFullDiskFile::Lesson, true},
};

void PrintTo(const TFullDiskCase& Case, std::ostream* Stream) {
    *Stream << Case.Title;
}

class PlotCommandsOnAFullDisk : public TGuiTest, public ::testing::WithParamInterface<TFullDiskCase> {};

} // namespace

TEST_P(PlotCommandsOnAFullDisk, ReportTheReasonAndKeepTheEarlierFile) {
    const TFullDiskCase& Case = GetParam();
    const bool Csv = Case.File == TFullDiskFile::Csv;
    const bool Lesson = Case.File == TFullDiskFile::Lesson;
    TModelParameters p;
    const TTrajectory Run = SampleRun(p);
    const QImage Picture = SamplePicture();
    const QByteArray Earlier(3000, 'e');
    const rlim_t Free = Lesson ? 64 : 1024;
    if (Lesson) {
        StartWindows();
        FillInputs(ThreeSpeciesInputs());
        Dialogs.InputAnswers = {QStringLiteral("A lesson"), QStringLiteral("Its comment")};
    } else {
        const QByteArray Content = Csv ? QByteArray::fromStdString(RunAsCsv(p, Run)) : PngBytes(Picture);
        // The case must be what it says: beyond the free space, and within or beyond one buffer.
        ASSERT_GT(Content.size(), static_cast<qsizetype>(Free));
        constexpr qsizetype WriteBuffer = 16384;
        if (Csv) {
            ASSERT_GT(Content.size(), WriteBuffer);
        } else {
            ASSERT_LT(Content.size(), WriteBuffer);
        }
    }

    const QString Name = QString::fromLatin1(Lesson ? "lesson.zorvane" : Csv ? "run.csv" : "graph.png");
    const QString Path = WorkDir.filePath(Name);
    if (Case.EarlierFile) {
        WriteFile(Name, Earlier);
    }
    Dialogs.FileAnswers.push_back(Path);
    {
        TFileSizeLimit Full(Free);
        ASSERT_TRUE(Full.Active);
        if (Lesson) {
            fZRV->mFileSaveLesson->trigger();
        } else if (Csv) {
            ExportTextAsCsv(RunAsCsv(p, Run), QStringLiteral("run.csv"));
        } else {
            SavePictureAsPng(Picture);
        }
    }
    if (Lesson) {
        // The same save with room enough writes more than the free space: the case is what it says.
        Dialogs.FileAnswers.push_back(WorkDir.filePath(QStringLiteral("roomy.zorvane")));
        Dialogs.InputAnswers = {QStringLiteral("A lesson"), QStringLiteral("Its comment")};
        fZRV->mFileSaveLesson->trigger();
        ASSERT_GT(FileContent(WorkDir.filePath(QStringLiteral("roomy.zorvane"))).size(),
                  static_cast<qsizetype>(Free));
        ASSERT_TRUE(QFile::remove(WorkDir.filePath(QStringLiteral("roomy.zorvane"))));
    }

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("File not saved"));
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(Path)));
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QStringLiteral("File too large")))
        << Dialogs.Messages[0].Text.toStdString();
    const QStringList Left =
        QDir(WorkDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    if (Case.EarlierFile) {
        EXPECT_EQ(Left, QStringList{Name});
        EXPECT_EQ(FileContent(Path), Earlier);
    } else {
        EXPECT_TRUE(Left.isEmpty()) << Left.join(QLatin1Char(' ')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotCommandsOnAFullDisk, ::testing::ValuesIn(FullDiskCases),
                         [](const auto& Info) { return std::string(Info.param.Title); });

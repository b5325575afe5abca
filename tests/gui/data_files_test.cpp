// SPDX-License-Identifier: GPL-3.0-or-later
// The data files are looked up in the working directory first, then in the installed data folders.
#include "gui_fixture.h"

#include "frame/data_files.h"
#include "windows/zrv_help.h"

#include <QDir>
#include <QFile>

namespace {

class DataFiles : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        ASSERT_TRUE(Installed.isValid() && Other.isValid());
        SetDataFoldersForTesting({Other.path(), Installed.path()});
    }

    static void Put(const QString& Folder, const QString& Name, const QByteArray& Content) {
        QFile File(Folder + QLatin1Char('/') + Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }

    QTemporaryDir Installed, Other;
};

} // namespace

TEST_F(DataFiles, WorkingDirectoryFirstThenTheFirstDataFolderThatHoldsTheFile) {
    Put(Installed.path(), "samples.ini", "installed");
    Put(Installed.path(), "zrv.txt", "installed");
    Put(Other.path(), "zrv.txt", "other");
    WriteFile("zrv.txt", "here");
    EXPECT_EQ(DataFilePath("zrv.txt"), "zrv.txt");
    EXPECT_EQ(DataFilePath("samples.ini"), Installed.filePath("samples.ini"));
    QFile::remove(WorkDir.filePath("zrv.txt"));
    EXPECT_EQ(DataFilePath("zrv.txt"), Other.filePath("zrv.txt"));
    // Found nowhere: the bare name, so the caller reports the missing file as before.
    EXPECT_EQ(DataFilePath("lv3.txt"), "lv3.txt");
    // A folder of that name is no data file.
    ASSERT_TRUE(QDir(Other.path()).mkdir("help.txt"));
    Put(Installed.path(), "help.txt", "installed");
    EXPECT_EQ(DataFilePath("help.txt"), Installed.filePath("help.txt"));
}

TEST_F(DataFiles, WindowsStartedElsewhereTakeTheInstalledSamplesAndHelp) {
    Put(Installed.path(), "samples.ini", "[Sample7]\nSpecies1=vole\nN0=42\n");
    Put(Installed.path(), "help.txt", "installed help\n");
    StartWindows();
    EXPECT_EQ(fZRV->edName1->text(), "vole");
    EXPECT_EQ(fZRV->edN0->text(), "42");
    fZRV->mHelpHelp->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(fZRVH->memoHelp->toPlainText(), "installed help");
    // A file missing everywhere is reported by its own name, as in the working directory.
    fZRV->mHelpLV->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains("\"zrv.txt\"")) << Dialogs.Messages[0].Text.toStdString();
}

#include "plot_commands.h"

#include "dialogs.h"
#include "model/run_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

void WriteChosenFile(const QString& Path, const QByteArray& Data) {
    if (const std::optional<QString> Reason = WriteWholeFile(Path, Data)) {
        ShowMessage(QStringLiteral("File not saved"),
                    QStringLiteral("The file \"%1\" could not be written: %2.\nNothing has been saved.")
                        .arg(QDir::toNativeSeparators(Path), *Reason),
                    TMessageKind::Error);
    }
}

} // namespace

std::optional<QString> WriteWholeFile(const QString& Path, const QByteArray& Data) {
    QSaveFile File(Path);
    // Unbuffered: a buffered write hides a full disk until the flush, whose failure Qt reports
    // without the system's reason, and commit() can then rename an empty temporary file over the
    // earlier one. So every step is asked, and the first failure cancels the whole file. A short
    // write is retried, since only the next attempt tells the reason.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return File.errorString();
    }
    const auto Cancel = [&File] {
        const QString Reason = File.errorString();
        File.cancelWriting();
        return Reason;
    };
    for (qsizetype Done = 0; Done < Data.size();) {
        const qint64 Count = File.write(Data.constData() + Done, Data.size() - Done);
        if (Count <= 0) {
            return Cancel();
        }
        Done += Count;
    }
    if (!File.flush() || File.error() != QFileDevice::NoError) {
        return Cancel();
    }
    if (!File.commit()) {
        return File.errorString();
    }
    return std::nullopt;
}

QByteArray PngBytes(const QImage& Picture) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

void CopyPicture(const QImage& Picture) {
    QGuiApplication::clipboard()->setImage(Picture);
}

void SavePictureAsPng(const QImage& Picture) {
    const QString Path = SaveFileName(QStringLiteral("Save picture as PNG"),
                                      QStringLiteral("PNG pictures (*.png)"), QStringLiteral("graph.png"));
    if (!Path.isEmpty()) {
        WriteChosenFile(Path, PngBytes(Picture));
    }
}

void ExportDataAsCsv(const TModelParameters& Parameters, const TTrajectory& Run,
                     const std::vector<TKeptRun>& Kept) {
    const QString Path = SaveFileName(QStringLiteral("Export data as CSV"),
                                      QStringLiteral("CSV files (*.csv)"), QStringLiteral("run.csv"));
    if (!Path.isEmpty()) {
        WriteChosenFile(Path, QByteArray::fromStdString(RunsAsCsv(Parameters, Run, Kept)));
    }
}

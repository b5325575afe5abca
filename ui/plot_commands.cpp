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
    const QString Reason = WriteWholeFile(Path, Data);
    if (!Reason.isEmpty()) {
        ShowMessage(QStringLiteral("File not saved"),
                    QStringLiteral("The file \"%1\" could not be written: %2.\nNothing has been saved.")
                        .arg(QDir::toNativeSeparators(Path), Reason),
                    TMessageKind::Error);
    }
}

} // namespace

QString WriteWholeFile(const QString& Path, const QByteArray& Data) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return File.errorString();
    }
    // The writes are buffered: a full disk shows only at the flush, and commit() may rename an
    // empty temporary file over the earlier one without saying so. So every step is asked, and
    // the first failure cancels the whole file.
    const bool Written = File.write(Data) == Data.size() && File.flush() && File.error() == QFileDevice::NoError;
    if (!Written) {
        const QString Reason = File.errorString();
        File.cancelWriting();
        return Reason;
    }
    if (!File.commit()) {
        return File.errorString();
    }
    return {};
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

void ExportDataAsCsv(const TModelParameters& Parameters, const TTrajectory& Run) {
    const QString Path = SaveFileName(QStringLiteral("Export data as CSV"),
                                      QStringLiteral("CSV files (*.csv)"), QStringLiteral("run.csv"));
    if (!Path.isEmpty()) {
        WriteChosenFile(Path, QByteArray::fromStdString(RunAsCsv(Parameters, Run)));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/plot_commands.h"

#include "frame/dialogs.h"
#include "model/run_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <functional>

namespace {

// Gathers the ways a picture or a table of text leaves the program. The three picture savers pass
// a byte-making callback to SaveChosenFile, which asks for the name first and renders afterwards;
// ExportTextAsCsv has its text ready and skips the callback. Both paths end in WriteWholeFile, and
// a reason it returns becomes the error box here. PNG bytes are encoded from a finished bitmap,
// while SVG, PDF and print run the picture's drawing again on a painter of their own.
void WriteChosenFile(const QString& Path, const QByteArray& Data) {
    if (const std::optional<QString> Reason = WriteWholeFile(Path, Data)) {
        ShowMessage(
            QCoreApplication::translate("PictureCommands", "File not saved"),
            QCoreApplication::translate("PictureCommands",
                                        "The file \"%1\" could not be written: %2.\nNothing has been saved.")
                .arg(QDir::toNativeSeparators(Path), *Reason),
            TMessageKind::Error);
    }
}

// The vector files keep the screen's measure: 96 logical pixels to the inch.
constexpr int VectorResolution = 96;

// Bytes runs only once a name is chosen, so a dismissed dialog, which gives an empty path, costs
// no rendering. It runs before this function returns, which is why the callers' lambdas may hold
// their picture by reference.
void SaveChosenFile(const QString& Caption, const QString& Filter, const QString& DefaultName,
                    const std::function<QByteArray()>& Bytes) {
    const QString Path = SaveFileName(Caption, Filter, DefaultName);
    if (!Path.isEmpty()) {
        WriteChosenFile(Path, Bytes());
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
    // The reason is read before cancelWriting(), so that it is the failed step's own. After the
    // cancel the temporary file is discarded and whatever stood at Path stays as it was.
    const auto Cancel = [&File] {
        const QString Reason = File.errorString();
        File.cancelWriting();
        return Reason;
    };
    // With 10 bytes of which the first write takes 6, Done becomes 6 and the next round offers the
    // remaining 4. Empty Data skips the loop and still commits, leaving an empty file.
    for (qsizetype Done = 0; Done < Data.size();) {
        const qint64 Count = File.write(Data.constData() + Done, Data.size() - Done);
        // Zero counts as a failure too: Done would not move and the loop would never end.
        if (Count <= 0) {
            return Cancel();
        }
        Done += Count;
    }
    if (!File.flush() || File.error() != QFileDevice::NoError) {
        return Cancel();
    }
    // Only here does the new content take Path's place. A failed commit() has already given up the
    // temporary file, so the reason is all that is left to fetch.
    if (!File.commit()) {
        return File.errorString();
    }
    return std::nullopt;
}

QByteArray PngBytes(const QImage& Picture) {
    QByteArray Bytes;
    // The buffer writes straight into Bytes, which therefore has to be declared first and outlive
    // it.
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

QByteArray SvgBytes(const TTitledPicture& Picture) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    QSvgGenerator Generator;
    // The buffer is not opened here: the generator opens a closed device itself when the painter
    // begins. Size, view box, resolution and title must all be set before that moment.
    Generator.setOutputDevice(&Buffer);
    Generator.setSize(Picture.Size);
    Generator.setViewBox(QRect(QPoint(0, 0), Picture.Size));
    Generator.setResolution(VectorResolution);
    Generator.setTitle(Picture.Title);
    QPainter Painter(&Generator);
    Picture.Draw(Painter);
    // The document is written out when painting ends, so this has to come before Bytes is
    // returned.
    Painter.end();
    return Bytes;
}

QByteArray PdfBytes(const TTitledPicture& Picture) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setTitle(Picture.Title);
    Writer.setCreator(QStringLiteral("Zorvane"));
    Writer.setResolution(VectorResolution);
    // Logical pixels to points: a picture 960 wide gives 960 * 72 / 96 = 720 points, which at the
    // writer's 96 to the inch is 960 units again, so Draw needs no scaling. ExactMatch keeps the
    // page from snapping to a standard paper size close to it, and without margins the painter's
    // origin is the page's corner.
    const QSizeF Points = QSizeF(Picture.Size) * 72.0 / VectorResolution;
    Writer.setPageLayout(QPageLayout(QPageSize(Points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter Painter(&Writer);
    Picture.Draw(Painter);
    Painter.end();
    return Bytes;
}

void CopyPicture(const QImage& Picture) {
    QGuiApplication::clipboard()->setImage(Picture);
}

void SavePictureAsPng(const QImage& Picture, const QString& BaseName) {
    SaveChosenFile(QCoreApplication::translate("PictureCommands", "Save picture as PNG"),
                   QCoreApplication::translate("PictureCommands", "PNG pictures (*.png)"),
                   BaseName + QStringLiteral(".png"), [&Picture] { return PngBytes(Picture); });
}

void SavePictureAsSvg(const TTitledPicture& Picture, const QString& BaseName) {
    SaveChosenFile(QCoreApplication::translate("PictureCommands", "Save picture as SVG"),
                   QCoreApplication::translate("PictureCommands", "SVG pictures (*.svg)"),
                   BaseName + QStringLiteral(".svg"), [&Picture] { return SvgBytes(Picture); });
}

void SavePictureAsPdf(const TTitledPicture& Picture, const QString& BaseName) {
    SaveChosenFile(QCoreApplication::translate("PictureCommands", "Save picture as PDF"),
                   QCoreApplication::translate("PictureCommands", "PDF documents (*.pdf)"),
                   BaseName + QStringLiteral(".pdf"), [&Picture] { return PdfBytes(Picture); });
}

void ExportTextAsCsv(const std::string& Text, const QString& DefaultName) {
    const QString Path =
        SaveFileName(QCoreApplication::translate("PictureCommands", "Export data as CSV"),
                     QCoreApplication::translate("PictureCommands", "CSV files (*.csv)"), DefaultName);
    if (!Path.isEmpty()) {
        // The bytes go out as they are in Text, line ends included, since the file is not opened
        // in text mode.
        WriteChosenFile(Path, QByteArray::fromStdString(Text));
    }
}

void PrintPicture(const TTitledPicture& Picture) {
    QPrinter Printer(QPrinter::HighResolution);
    // The dialog proposes the document's name as the file to print to: it must be one.
    Printer.setDocName(QString::fromStdString(FileNameOf(Picture.Title.toStdString())));
    // The pictures are wider than high; the dialog lets the user turn the page.
    Printer.setPageOrientation(QPageLayout::Landscape);
    // Turning the dialog down is no failure, so it ends without a box.
    if (!PrintSetup(Printer)) {
        return;
    }
    QPainter Painter;
    // The painter is made without a device so that the result of begin() can be tested. The box
    // names the output file when printing to one, otherwise the printer.
    if (!Painter.begin(&Printer)) {
        ShowMessage(
            QCoreApplication::translate("PictureCommands", "Not printed"),
            QCoreApplication::translate("PictureCommands",
                                        "Printing to \"%1\" could not begin.\nNothing has been printed.")
                .arg(Printer.outputFileName().isEmpty() ? Printer.printerName()
                                                        : QDir::toNativeSeparators(Printer.outputFileName())),
            TMessageKind::Error);
        return;
    }
    // The painter's origin is the top left corner of the printable area.
    DrawTitledPicture(Painter, QRectF(QPointF(0, 0), Printer.pageRect(QPrinter::DevicePixel).size()),
                      Picture);
    Painter.end();
}

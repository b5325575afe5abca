// The commands of the plot's context menu that leave the program: the clipboard and the two files
// the user can write. These are the only places where the program writes a file.
#pragma once

#include "model/population_model.h"
#include "model/run_comparison.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Writes Data to Path whole or not at all (a temporary file renamed into place). Returns the
// system's reason of a failure; nothing when the file is written.
std::optional<QString> WriteWholeFile(const QString& Path, const QByteArray& Data);

// The picture as PNG bytes, exactly its pixels.
QByteArray PngBytes(const QImage& Picture);

void CopyPicture(const QImage& Picture);
// Asks for a file name, then writes; a failure is reported in a box naming the file and the reason.
void SavePictureAsPng(const QImage& Picture);
// The run, and the kept runs beside it when there are any.
void ExportDataAsCsv(const TModelParameters& Parameters, const TTrajectory& Run,
                     const std::vector<TKeptRun>& Kept = {});

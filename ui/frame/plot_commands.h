// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the plots' context menus that leave the program: the clipboard, the files the
// user can write and the printer. These are the only places where the program writes a file.
#pragma once

#include "plot/picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <string>

// Writes Data to Path whole or not at all (a temporary file renamed into place). Returns the
// system's reason of a failure; nothing when the file is written.
std::optional<QString> WriteWholeFile(const QString& Path, const QByteArray& Data);

// The picture as PNG bytes, exactly its pixels.
QByteArray PngBytes(const QImage& Picture);

// The picture drawn as a vector document of its size, one unit a logical pixel: lines as paths,
// numbers and names as text. The title line names the document.
QByteArray SvgBytes(const TTitledPicture& Picture);
// One page of the picture's size.
QByteArray PdfBytes(const TTitledPicture& Picture);

// The bitmap at the resolution it was drawn.
void CopyPicture(const QImage& Picture);
// Each asks for a file name (BaseName and the format's suffix offered), then writes; a failure is
// reported in a box naming the file and the reason.
void SavePictureAsPng(const QImage& Picture, const QString& BaseName = QStringLiteral("graph"));
void SavePictureAsSvg(const TTitledPicture& Picture, const QString& BaseName);
void SavePictureAsPdf(const TTitledPicture& Picture, const QString& BaseName);
// Asks for a file name (DefaultName offered) and writes Text there whole or not at all.
void ExportTextAsCsv(const std::string& Text, const QString& DefaultName);
// Asks through the print dialog, then prints the picture with its two lines above it, scaled to
// the page; a printer that cannot be started is reported in a box.
void PrintPicture(const TTitledPicture& Picture);

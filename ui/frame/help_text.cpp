// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/help_text.h"

#include "frame/data_files.h"
#include "frame/language.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

std::string Quoted(const QString& FileName) {
    return "\"" + FileName.toStdString() + "\"";
}

// Length of the UTF-8 sequence that starts at Text[i], or 0 when it is not a valid one (stray
// continuation bytes, overlong forms, surrogates and values above U+10FFFF all count as invalid).
std::size_t SequenceLength(const unsigned char* Text, std::size_t Size, std::size_t i) {
    const unsigned char Lead = Text[i];
    if (Lead < 0x80) {
        return 1;
    }
    std::size_t Length = 0;
    unsigned char Low = 0x80, High = 0xBF; // allowed range of the second byte
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (Size - i < Length || Text[i + 1] < Low || Text[i + 1] > High) {
        return 0;
    }
    for (std::size_t k = 2; k < Length; ++k) {
        if ((Text[i + k] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return Length;
}

QString WithPlainLineBreaks(QString Text) {
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The break at the end closes the last line; it does not open an empty one.
    if (Text.endsWith(QLatin1Char('\n'))) {
        Text.chop(1);
    }
    return Text;
}

} // namespace

std::size_t FirstInvalidUtf8Line(const char* Text, std::size_t Size) {
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Text);
    std::size_t Line = 1;
    for (std::size_t i = 0; i < Size;) {
        const std::size_t Length = SequenceLength(Bytes, Size, i);
        if (Length == 0) {
            return Line;
        }
        if (Bytes[i] == '\n') {
            ++Line;
        }
        i += Length;
    }
    return 0;
}

QString ReadHelpFile(const QString& FileName) {
    const QFileInfo Info(FileName);
    // A folder, a pipe or a device under the file's name would fail or block when read.
    if (Info.exists() && !Info.isFile()) {
        throw THelpFileError("Unable to open file " + Quoted(FileName) + ": it is not a regular file");
    }
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        throw THelpFileError("Unable to open file " + Quoted(FileName) + ": " +
                             File.errorString().toStdString());
    }
    if (File.size() > MaximumHelpFileSize) {
        throw THelpFileError("The help file " + Quoted(FileName) +
                             " is too large to show: " + std::to_string(File.size()) + " bytes, at most " +
                             std::to_string(MaximumHelpFileSize) + " bytes");
    }
    QByteArray Bytes = File.read(MaximumHelpFileSize + 1);
    if (Bytes.size() > MaximumHelpFileSize) {
        throw THelpFileError("The help file " + Quoted(FileName) + " is too large to show: more than " +
                             std::to_string(MaximumHelpFileSize) + " bytes");
    }
    if (const std::size_t Line =
            FirstInvalidUtf8Line(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))) {
        throw THelpFileError("The help file " + Quoted(FileName) + " is not UTF-8 text (line " +
                             std::to_string(Line) + ")");
    }
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        Bytes.remove(0, 3);
    }
    return WithPlainLineBreaks(QString::fromUtf8(Bytes));
}

qsizetype LongestUnbrokenRun(const QString& Text) {
    qsizetype Longest = 0, Current = 0;
    for (const QChar Character : Text) {
        Current = Character.isSpace() ? 0 : Current + 1;
        Longest = std::max(Longest, Current);
    }
    return Longest;
}

void ReplaceFirst(QString& Text, const QString& Pattern, const QString& Replacement) {
    const qsizetype Position = Text.indexOf(Pattern, 0, Qt::CaseSensitive);
    if (Position >= 0) {
        Text.replace(Position, Pattern.size(), Replacement);
    }
}

const THelpCommand HelpLV = {"zrv.txt", {{u"u0", u"u\u2080"}, {u"v0", u"v\u2080"}}};
const THelpCommand HelpLV3 = {"lv3.txt", {{u"x0", u"x\u2080"}, {u"y0", u"y\u2080"}, {u"z0", u"z\u2080"}}};
const THelpCommand HelpHelp = {"help.txt", {}};

QString HelpTextFor(const THelpCommand& Command) {
    QString Text =
        ReadHelpFile(LocalizedDataFilePath(QString::fromUtf8(Command.FileName), CurrentLanguage()));
    for (const THelpReplacement& Pair : Command.Replacements) {
        ReplaceFirst(Text, QString::fromUtf16(Pair.Pattern), QString::fromUtf16(Pair.Replacement));
    }
    return Text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/help_text.h"

#include "frame/data_files.h"
#include "frame/language.h"
#include "model/text_translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The reason a help file is not shown, in the language in place.
[[noreturn]] void Refuse(const char* English, const QStringList& Values) {
    std::vector<std::string> Filled;
    for (const QString& Value : Values) {
        Filled.push_back(Value.toStdString());
    }
    // The text is translated before its values go in, because the lookup needs the constant
    // English wording. Callers mark that wording with QT_TRANSLATE_NOOP so that Qt's tools collect
    // it.
    throw THelpFileError(FillIn(QCoreApplication::translate("HelpText", English).toStdString(), Filled));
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
    // 0xC0 and 0xC1 are left out, as they could only begin overlong forms of ASCII characters.
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        // E0 A0 80 is U+0800, the first character that needs three bytes, so a lower second byte
        // is overlong. ED 9F BF is U+D7FF, the last one before the surrogates.
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        // F0 90 80 80 is U+10000, the first to need four bytes, and F4 8F BF BF is U+10FFFF, the
        // last there is.
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // Text[i + 1] is read. The subtraction cannot wrap, as callers keep i below Size.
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
    // The pairs go first; otherwise the CR of each pair would become a line break of its own and
    // double the lines.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The break at the end closes the last line; it does not open an empty one.
    if (Text.endsWith(QLatin1Char('\n'))) {
        // Only one break goes: "a\n\n" becomes "a\n" and keeps its empty last line.
        Text.chop(1);
    }
    return Text;
}

} // namespace

std::size_t FirstInvalidUtf8Line(const char* Text, std::size_t Size) {
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Text);
    std::size_t Line = 1;
    for (std::size_t i = 0; i < Size;) {
        // A valid sequence is at least one byte long, so the loop moves on at each pass. For "a",
        // LF and a stray 0xFF the result is 2.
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
        Refuse(QT_TRANSLATE_NOOP("HelpText", "Unable to open file \"%1\": it is not a regular file"),
               {FileName});
    }
    QFile File(FileName);
    // A missing file passes the check above and is refused here, with the system's reason.
    if (!File.open(QIODevice::ReadOnly)) {
        Refuse(QT_TRANSLATE_NOOP("HelpText", "Unable to open file \"%1\": %2"),
               {FileName, File.errorString()});
    }
    if (File.size() > MaximumHelpFileSize) {
        Refuse(QT_TRANSLATE_NOOP("HelpText",
                                 "The help file \"%1\" is too large to show: %2 bytes, at most %3 bytes"),
               {FileName, QString::number(File.size()), QString::number(MaximumHelpFileSize)});
    }
    // The size asked for above can be out of date, or 0 for files that do not report one. Reading
    // one byte past the limit bounds the memory used and still reveals a file that is too large.
    QByteArray Bytes = File.read(MaximumHelpFileSize + 1);
    if (Bytes.size() > MaximumHelpFileSize) {
        Refuse(QT_TRANSLATE_NOOP("HelpText", "The help file \"%1\" is too large to show: more than %2 bytes"),
               {FileName, QString::number(MaximumHelpFileSize)});
    }
    // Checked before decoding, because fromUtf8 would put replacement characters for bad bytes
    // without reporting them.
    if (const std::size_t Line =
            FirstInvalidUtf8Line(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))) {
        Refuse(QT_TRANSLATE_NOOP("HelpText", "The help file \"%1\" is not UTF-8 text (line %2)"),
               {FileName, QString::number(Line)});
    }
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        Bytes.remove(0, 3);
    }
    return WithPlainLineBreaks(QString::fromUtf8(Bytes));
}

qsizetype LongestUnbrokenRun(const QString& Text) {
    qsizetype Longest = 0, Current = 0;
    for (const QChar Character : Text) {
        // White space starts the count again: "ab cde" gives 3. The units are UTF-16, so a
        // character beyond U+FFFF counts as two.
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

QString HelpTextFor(const THelpCommand& Command) {
    QString Text =
        ReadHelpFile(LocalizedDataFilePath(QString::fromUtf8(Command.FileName), CurrentLanguage()));
    // The pairs are applied in order, each to the text the one before it left, so changing their
    // order can change the result. A pattern that does not occur is passed over.
    for (const THelpReplacement& Pair : Command.Replacements) {
        ReplaceFirst(Text, QString::fromUtf8(Pair.Pattern), QString::fromUtf8(Pair.Replacement));
    }
    return Text;
}

#include "ui/tools/TextCodec.h"

#include <QFile>
#include <cstdint>

namespace korvan::ui {

namespace {

// Windows-1252 from 0x80 to 0x9F; the bytes it leaves open keep their own number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t cp1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

// The length of the well-formed UTF-8 sequence of two to four bytes starting at `at`, with
// its character in `out`; 0 when there is none (overlong forms and surrogates included).
std::size_t utf8Sequence(std::string_view s, std::size_t at, char32_t& out)
{
    // `at` must lie inside the text; it is not checked here.
    const auto b0 = static_cast<unsigned char>(s[at]);
    std::size_t length;
    char32_t min;
    // C0 and C1 could only start overlong forms, and F5 and above would pass 0x10FFFF, so the
    // ranges leave them out.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        min = 0x80;
        out = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        min = 0x800;
        out = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        min = 0x10000;
        out = b0 & 0x07;
    } else {
        return 0;
    }
    if (at + length > s.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        out = (out << 6) | (b & 0x3F);
    }
    // E0 80 80 decodes to 0, below its minimum of 0x800; ED A0 80 gives the surrogate 0xD800. By
    // now `out` has been written, so callers must go by the length alone.
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString fromCore(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text += QChar(static_cast<char16_t>(byte));
            ++at;
            continue;
        }
        // C3 A9 is taken as one character in a step of two; E9 before a space is no sequence and
        // becomes the same letter through Windows-1252.
        char32_t c = 0;
        if (const std::size_t length = utf8Sequence(bytes, at, c)) {
            text += QString::fromUcs4(&c, 1);
            at += length;
        } else {
            text += QChar(static_cast<char16_t>(cp1252(byte)));
            ++at;
        }
    }
    return text;
}

QString fromCoreLines(std::string_view bytes)
{
    QString text = fromCore(bytes);
    // The pairs go first; otherwise each CR LF would end as two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

std::string toCore(const QString& text)
{
    return text.toStdString();
}

std::string toCoreLines(const QString& text)
{
    QString t = text;
    // A text box's own paragraph and line separators are line breaks too.
    t.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    t.replace(QChar(QChar::LineSeparator), QChar(u'\n'));
    // Everything is brought down to LF before it is widened, so a CR LF already there does not
    // become CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(u'\r'), QChar(u'\n'));
    t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    return toCore(t);
}

// A native path is UTF-16 in a Windows build and bytes elsewhere, and only a Windows build has
// the wide forms on both sides; the platform layer never sees a QString, so the choice of
// system stays here, made by the build.
std::string programPathFromNative(const QString& nativePath)
{
#ifdef _WIN32
    return platform::toProgramPath(platform::NativePath(nativePath.toStdWString()));
#else
    const QByteArray bytes = QFile::encodeName(nativePath);
    return platform::toProgramPath(platform::NativePath(bytes.toStdString()));
#endif
}

QString nativeFromProgramPath(std::string_view programPath)
{
    return fromNativePath(platform::toNative(programPath));
}

QString fromNativePath(const platform::NativePath& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    // A file name that is not valid UTF-8 still gets a readable form here.
    return fromCore(path.string());
#endif
}

} // namespace korvan::ui

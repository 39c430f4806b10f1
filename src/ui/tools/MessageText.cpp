#include "ui/tools/MessageText.h"

#include "ui/tools/TextCodec.h"

#include <QCoreApplication>

namespace korvan::ui {

namespace {

// The formats as the translation files hold them: with "\n" for the core's CR LF.
QByteArray key(const char* english)
{
    return QByteArray(english).replace("\r\n", "\n");
}

QString trPart(const MessagePart& part)
{
    switch (part.kind) {
    case MessagePart::Kind::Nested:
        return trMessage(*part.nested);
    case MessagePart::Kind::Reason: {
        // A reason worded whole (one of the system's, or the program's own).
        const QByteArray wholeKey = key(part.text.c_str());
        QString exact = QCoreApplication::translate("Core", wholeKey.constData());
        if (exact != QString::fromUtf8(wholeKey))
            return exact;
        const std::string& reason = part.systemReason;
        if (!part.step.empty() && !reason.empty()) {
            // The step's own words, as the platform's failures are listed for translation.
            const QString reasonText = QCoreApplication::translate("Core", reason.c_str());
            if (part.file.empty())
                return QCoreApplication::translate("Core", (part.step + ": %1").c_str())
                    .arg(reasonText);
            const QString format =
                QCoreApplication::translate("Core", (part.step + " \"%1\": %2").c_str());
            return format.arg(fromCore(part.file), reasonText);
        }
        // A text the system or a library worded (Windows' own reasons): shown as written.
        return fromCoreLines(part.text);
    }
    case MessagePart::Kind::Data:
        break;
    }
    return fromCoreLines(part.text);
}

} // namespace

QString trMessage(const Message& message)
{
    const QString format =
        QCoreApplication::translate("Core", key(messageText(message.id()).english).constData());
    const auto& parts = message.parts();
    if (message.id() == MsgId::Sequence) {
        QString out;
        for (const MessagePart& part : parts)
            out += trPart(part);
        return out;
    }
    // Each part replaces its own place once, so a "%2" inside a name stays as written.
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(format[i + 1].unicode() - u'0');
            if (n <= parts.size()) {
                out += trPart(parts[n - 1]);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace korvan::ui

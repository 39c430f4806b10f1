/*
 * Renders messages as English and lets a message travel inside a platform::Status and come back
 * out whole. One table, generated from Messages.def, serves lookup by identifier and, reversed, by
 * English format. A failure made here stores its message in the status; a MessagePart built from a
 * status recovers that message, or rebuilds one from the status's format, so nested failures stay
 * structured. Rendering then walks the parts recursively into one string.
 */
#include "host/Message.h"

#include <optional>
#include <unordered_map>

namespace korvan {

namespace {

// The MsgId enum expands the same list, so an entry's position equals its id's value; messageText
// indexes by that.
constexpr MessageText kTable[] = {
#define KORVAN_MESSAGE(id, english) {MsgId::id, #id, english},
#include "host/Messages.def"
#undef KORVAN_MESSAGE
};

struct MessageWords : platform::StatusWords
{
    explicit MessageWords(Message m) : message(std::move(m)) {}
    Message message;
};

// The identifier whose English is `format`: the platform words its own failures by formats
// that are also the core's messages.
std::optional<MsgId> idOfFormat(std::string_view format)
{
    // Built on first use. When two messages share the same English, emplace keeps the first in
    // table order.
    static const std::unordered_map<std::string_view, MsgId> ids = [] {
        std::unordered_map<std::string_view, MsgId> out;
        for (const MessageText& m : kTable)
            out.emplace(m.english, m.id);
        return out;
    }();
    const auto it = ids.find(format);
    return it == ids.end() ? std::nullopt : std::optional<MsgId>(it->second);
}

} // namespace

MessagePart::MessagePart(const platform::Status& failure)
    : kind(Kind::Reason), text(failure.message()), systemReason(failure.reason()),
      step(failure.what()), file(failure.path())
{
    // A message carried by the status wins over a format lookup; with neither, the part stays a
    // Reason holding plain text.
    if (const Message* told = messageOf(failure)) {
        kind = Kind::Nested;
        nested = std::make_shared<const Message>(*told);
    } else if (const auto id =
                   failure.format().empty() ? std::nullopt : idOfFormat(failure.format())) {
        Message worded(*id);
        for (const std::string& place : failure.places())
            worded.add(place);
        // The cause goes after the places, so with two places it is the third part. Its own causes
        // are converted the same way, recursively.
        if (failure.cause())
            worded.add(MessagePart(*failure.cause()));
        kind = Kind::Nested;
        nested = std::make_shared<const Message>(std::move(worded));
    }
}

platform::Status failure(Message message, std::errc code)
{
    return failure(std::move(message), platform::Status::message("", code));
}

platform::Status failure(Message message, const platform::Status& cause)
{
    // Rendered before the message is moved from below.
    std::string text = english(message);
    return platform::Status::worded(cause.code(), std::move(text),
                                    std::make_shared<const MessageWords>(std::move(message)));
}

const Message* messageOf(const platform::Status& status)
{
    // Null when there are no words or they are of another type. The pointer returned points into
    // the status's words, so it must not outlive them.
    const auto* words = dynamic_cast<const MessageWords*>(status.words().get());
    return words ? &words->message : nullptr;
}

MessagePart::MessagePart(Message message)
    : kind(Kind::Nested), nested(std::make_shared<const Message>(std::move(message)))
{
}

MessagePart MessagePart::reason(std::string text, std::string systemReason)
{
    MessagePart part(std::move(text));
    part.kind = Kind::Reason;
    part.systemReason = std::move(systemReason);
    return part;
}

std::span<const MessageText> messageTable()
{
    return kTable;
}

const MessageText& messageText(MsgId id)
{
    return kTable[static_cast<std::size_t>(id)];
}

namespace {

// Appends in place, without a text for each part: an apply logs a message for every move.
void appendEnglish(std::string& out, const Message& message);

void appendEnglish(std::string& out, const MessagePart& part)
{
    if (part.kind == MessagePart::Kind::Nested)
        appendEnglish(out, *part.nested);
    else
        out += part.text;
}

void appendEnglish(std::string& out, const Message& message)
{
    const auto& parts = message.parts();
    // A Sequence has no format to fill: its parts are joined in order with nothing between.
    if (message.id() == MsgId::Sequence) {
        for (const MessagePart& part : parts)
            appendEnglish(out, part);
        return;
    }
    text::appendPlaces(out, messageText(message.id()).english, parts.size(),
                       [&](std::string& to, std::size_t n) { appendEnglish(to, parts[n]); });
}

} // namespace

std::string english(const MessagePart& part)
{
    return part.kind == MessagePart::Kind::Nested ? english(*part.nested) : part.text;
}

std::string english(const Message& message)
{
    std::string out;
    appendEnglish(out, message);
    return out;
}

} // namespace korvan

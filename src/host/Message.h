// What the core tells a person, as data: an identifier and the parts that fill its numbered
// places. The English of each identifier is in Messages.def; a host renders it (English in
// the terminal and the tests, translated in the window) and never reads the English back.
#pragma once

#include "platform/Status.h"
#include "text/Places.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvan {

enum class MsgId : unsigned short
{
#define KORVAN_MESSAGE(id, english) id,
#include "host/Messages.def"
#undef KORVAN_MESSAGE
};

struct MessageText
{
    MsgId id;
    const char* name;    // the identifier as written
    const char* english; // with %1 .. %9 where the parts go
};

// Every message in the order of Messages.def.
std::span<const MessageText> messageTable();
const MessageText& messageText(MsgId id);

class Message;

// One part of a message: data shown as it stands (a name, a path, a count, a list of
// files), a reason (a Status's text, whose system reason a translating host translates), or
// a message of its own.
struct MessagePart
{
    enum class Kind
    {
        Data,
        Reason,
        Nested
    };
    Kind kind = Kind::Data;
    std::string text;
    // A reason: the system's reason that closes `text`, if it does; and, for a Status that
    // has them, the step that failed and its file ("Cannot write", "C:\\TA\\x").
    std::string systemReason;
    std::string step, file;
    std::shared_ptr<const Message> nested;

    MessagePart(std::string data) : text(std::move(data)) {}
    MessagePart(std::string_view data) : text(data) {}
    MessagePart(const char* data) : text(data) {}
    template <typename N>
    requires std::is_integral_v<N> MessagePart(N number) : text(std::to_string(number)) {}
    MessagePart(const platform::Status& failure);
    MessagePart(Message message);
    // A reason given as text: a translating host looks the whole of it up, else the system
    // reason that closes it.
    static MessagePart reason(std::string text, std::string systemReason = {});
};

class Message
{
public:
    template <typename... Parts> explicit Message(MsgId id, Parts&&... parts) : id_(id)
    {
        parts_.reserve(sizeof...(Parts));
        (parts_.emplace_back(std::forward<Parts>(parts)), ...);
    }

    MsgId id() const { return id_; }
    const std::vector<MessagePart>& parts() const { return parts_; }
    Message& add(MessagePart part)
    {
        parts_.push_back(std::move(part));
        return *this;
    }

private:
    MsgId id_;
    std::vector<MessagePart> parts_;
};

// A text that is data (a name, an author's description) where a message is taken: shown as
// it stands, never translated.
inline Message dataMessage(std::string text)
{
    return Message(MsgId::Sequence, std::move(text));
}

using text::fillPlaces;

// The message in English, byte for byte as the terminal and the logs show it.
std::string english(const Message& message);
std::string english(const MessagePart& part);

// A failure told by a message: its text is the message's English, and a message that takes
// it as a part is rendered with the message itself (translated in the window).
platform::Status failure(Message message, std::errc code = std::errc::io_error);
// The same with the code of `cause`, which the message usually names as one of its parts.
platform::Status failure(Message message, const platform::Status& cause);
// The message a status was told by, or null for one the platform worded.
const Message* messageOf(const platform::Status& status);

} // namespace korvan

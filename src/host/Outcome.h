// How a step of the core went, told as a message: a value (or plain success), or the message
// that says why there is none. A failure of the platform becomes the message of its Status,
// so it keeps its step, file and reason.
#pragma once

#include "host/Message.h"
#include "platform/Status.h"

#include <optional>
#include <utility>

namespace korvan {

template <typename T> class [[nodiscard]] Outcome
{
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(Message failure) : failure_(std::move(failure)) {}
    Outcome(const platform::Status& failure) : failure_(MsgId::Sequence, failure) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only on a failure.
    const Message& failure() const { return failure_; }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    Message failure_{MsgId::Empty};
};

template <> class [[nodiscard]] Outcome<void>
{
public:
    Outcome() = default;
    Outcome(Message failure) : failure_(std::move(failure)) {}
    // Success when the Status is.
    Outcome(const platform::Status& status)
    {
        if (!status)
            failure_.emplace(MsgId::Sequence, status);
    }

    bool ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only on a failure.
    const Message& failure() const { return *failure_; }

private:
    std::optional<Message> failure_;
};

} // namespace korvan

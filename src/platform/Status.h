// How a call went: success, or the system's error code with a message naming the file.
// Passed up by value from the platform layer to the engine, so that every failure reaches
// the person with its real reason; nothing is kept in a per-thread "last error".
#pragma once

#include "platform/Wording.h"
#include "text/Places.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace korvan::platform {

// How a layer above words a failure in its own terms (the core's messages): kept with the
// status it words and read back by that layer, so the text is never parsed again.
class StatusWords
{
public:
    virtual ~StatusWords() = default;
};

class [[nodiscard]] Status
{
public:
    Status() = default; // success

    static Status success() { return {}; }

    // A failure of the system: code is errno (outside Windows) or GetLastError() (Windows).
    static Status system(int code, std::string_view what, std::string_view path)
    {
        return fromCode(std::error_code(code, std::system_category()), what, path);
    }
    // A failure the program itself finds (a target that exists, a short copy...).
    static Status generic(std::errc code, std::string_view what, std::string_view path)
    {
        return fromCode(std::make_error_code(code), what, path);
    }
    static Status fromCode(std::error_code code, std::string_view what, std::string_view path)
    {
        return withReason(code, what, path, code.message());
    }
    // The same with the system's reason in its own words (Windows' text for its code), where
    // the code is the portable condition it means.
    static Status withReason(std::error_code code, std::string_view what, std::string_view path,
                             std::string reason)
    {
        std::string text(what);
        if (!path.empty())
            text += " \"" + std::string(path) + "\"";
        text += ": " + reason;
        Status s(code ? code : std::make_error_code(std::errc::io_error), std::move(text));
        s.what_ = what;
        s.path_ = path;
        if (reason != s.code_.message())
            s.reason_ = std::move(reason);
        return s;
    }
    // A failure told in words alone; carries a generic code so it never reads as success.
    static Status message(std::string text, std::errc code = std::errc::io_error)
    {
        return Status(std::make_error_code(code), std::move(text));
    }

    // A failure the program finds itself, told by one of the formats of platform/Wording.h
    // with its places filled (a file, a figure); a host words the format in its language.
    static Status formatted(std::errc code, const char* format,
                            std::vector<std::string> places = {})
    {
        Status s(std::make_error_code(code), fill(format, places, nullptr));
        s.format_ = format;
        s.places_ = std::move(places);
        return s;
    }
    // The same, with `cause` (a failure, its code kept) filling the last place.
    static Status formatted(const char* format, std::vector<std::string> places,
                            const Status& cause)
    {
        Status s(cause.failed_ ? cause.code_ : std::make_error_code(std::errc::io_error),
                 fill(format, places, &cause));
        s.format_ = format;
        s.places_ = std::move(places);
        s.cause_ = std::make_shared<const Status>(cause);
        return s;
    }
    // A failure told in words another layer also keeps in its own form (`words`).
    static Status worded(std::error_code code, std::string text,
                         std::shared_ptr<const StatusWords> words)
    {
        Status s(code ? code : std::make_error_code(std::errc::io_error), std::move(text));
        s.words_ = std::move(words);
        return s;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return !failed_; }

    const std::error_code& code() const { return code_; }
    // Matches portable conditions: status.is(std::errc::no_space_on_device).
    bool is(std::errc condition) const { return failed_ && code_ == condition; }

    // The whole text: what failed, the file, and the system's reason. Empty on success.
    const std::string& message() const { return message_; }
    // The system's reason alone ("No space left on device").
    std::string reason() const
    {
        return !failed_ ? std::string() : reason_.empty() ? code_.message() : reason_;
    }
    // The step and the file the message names, for a host that words it in another
    // language; empty when the message is not of that form.
    const std::string& what() const { return what_; }
    const std::string& path() const { return path_; }
    // The format that worded the failure (empty when it did not come from one), its places,
    // and the failure that fills the last place, if any.
    std::string_view format() const { return format_ ? format_ : std::string_view(); }
    const std::vector<std::string>& places() const { return places_; }
    const std::shared_ptr<const Status>& cause() const { return cause_; }
    // The failure in the form of the layer that worded it, if one did.
    const std::shared_ptr<const StatusWords>& words() const { return words_; }

    // The same failure told by the system's reason alone, where the step and the file are
    // said already.
    Status reasonAlone() const
    {
        if (!failed_)
            return *this;
        Status s(code_, reason());
        s.reason_ = reason_;
        return s;
    }

private:
    Status(std::error_code code, std::string text)
        : failed_(true), code_(code), message_(std::move(text))
    {
    }

    static std::string fill(std::string_view format, const std::vector<std::string>& places,
                            const Status* cause)
    {
        return text::fillPlaces(format, places.size() + (cause ? 1 : 0), [&](std::size_t i) {
            return i < places.size() ? places[i] : cause->message_;
        });
    }

    bool failed_ = false;
    std::error_code code_;
    std::string message_;
    std::string what_, path_;
    std::string reason_;           // the system's own words, where they are not the code's
    const char* format_ = nullptr; // one of Wording.h's, which live as long as the program
    std::vector<std::string> places_;
    std::shared_ptr<const Status> cause_;
    std::shared_ptr<const StatusWords> words_;
};

// A value, or the Status that says why there is none.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status failure) : status_(std::move(failure))
    {
        if (status_.ok())
            status_ = Status::formatted(std::errc::io_error, wording::kNoValue);
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }

    const Status& status() const { return status_; }
    const std::string& message() const { return status_.message(); }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    template <typename U> T value_or(U&& fallback) const&
    {
        return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
    }
    // For callers still written against std::optional.
    std::optional<T> toOptional() const& { return value_; }
    std::optional<T> toOptional() && { return std::move(value_); }

private:
    std::optional<T> value_;
    Status status_;
};

} // namespace korvan::platform

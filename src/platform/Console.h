// Text for a person at a console. Korvan writes UTF-8; a Windows console shows bytes in its
// code page, and the C runtime converts what goes to it by its own locale besides.
#pragma once

#include <memory>

namespace korvan::platform {

// While it lives, standard output and standard error show at a console as the UTF-8 they
// are: on Windows, the streams that go to a console go through a pipe to a thread that
// writes the text to the console in UTF-16, in the order written. Output to a file or a pipe
// stays the same UTF-8 bytes; on other systems nothing changes. Made first in main().
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
    // Whether a console's text goes the UTF-16 way.
    bool forwarding() const;

private:
    struct Forwarder;
    std::unique_ptr<Forwarder> forwarder_;
};

} // namespace korvan::platform

// Text for a person at a console. Korvan writes UTF-8; a Windows console shows the bytes in
// its output code page, which is seldom UTF-8.
#pragma once

namespace korvan::platform {

// While it lives, a console that standard output or standard error writes to shows UTF-8
// (on Windows its output code page is UTF-8, the one it had comes back afterwards, also when
// the program is stopped by Ctrl+C or the console's closing). Output sent to a file or a
// pipe is the same UTF-8 bytes either way; on other systems it changes nothing.
class Utf8Console
{
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
    // Whether the code page was changed and is to be given back.
    bool switched() const;

private:
    unsigned previous_ = 0; // the code page to give back; 0 when nothing was changed
};

} // namespace korvan::platform

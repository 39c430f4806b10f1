#include "text/CommandLine.h"

namespace korvan::text {

std::string quoteWindowsArgument(std::string_view arg)
{
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string_view::npos)
        return std::string(arg);
    std::string out = "\"";
    size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each one is doubled, and the quote
        // itself escaped.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

std::vector<std::string> argumentsLeft(const std::vector<std::string>& all,
                                       std::span<char* const> given, std::span<char* const> left)
{
    std::vector<std::string> out;
    const bool matched = given.size() == all.size() + 1;
    size_t at = 1;
    for (size_t j = 1; j < left.size(); ++j) {
        size_t i = at;
        while (matched && i < given.size() && given[i] != left[j])
            ++i;
        if (matched && i < given.size()) {
            out.push_back(all[i - 1]);
            at = i + 1;
        } else {
            out.emplace_back(left[j]);
        }
    }
    return out;
}

} // namespace korvan::text

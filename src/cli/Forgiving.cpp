/*
 * Helps a person who typed a name slightly wrong and keeps messages readable. An edit distance and
 * a substring test rank the known names against the given one, and the best few become a "Did you
 * mean" hint. The release lookup first tries the exact name, then one that differs only in case,
 * and falls back on that hint. A separate function rewrites program paths for display.
 */
#include "cli/Forgiving.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace korvan::cli {

namespace {

// Letters inserted, removed or changed to turn one name into the other, ignoring case.
std::size_t distance(const std::string& a, const std::string& b)
{
    // Keeps one row of the edit-distance table. Before row[j] is overwritten it still holds the
    // value from the row above, and `diagonal` keeps the one above and to the left. "lst" against
    // "list" gives 1; two swapped letters count as 2. An empty name gives the length of the other.
    const std::string x = platform::asciiLower(a), y = platform::asciiLower(b);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// Accepts capital digits only, so "\xab" is treated as a path and not as an escape.
bool isHex(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

} // namespace

int usageError(std::FILE* err, const std::string& problem)
{
    std::fprintf(err, "%s\n%s\n", problem.c_str(), kHelpHint);
    return 2;
}

std::vector<std::string> closestNames(const std::vector<std::string>& candidates,
                                      const std::string& given, std::size_t most)
{
    // Three letters are the least for the substring test below; with one or two, nearly every name
    // would hold the text.
    const std::string lower = platform::asciiLower(given);
    // A slip of a letter or two in a short name, more in a long one.
    const std::size_t allowed = std::max<std::size_t>(1, given.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const auto& name : candidates) {
        const std::size_t d = distance(name, given);
        const std::string other = platform::asciiLower(name);
        const bool holds = lower.size() >= 3 && (other.find(lower) != std::string::npos ||
                                                 lower.find(other) != std::string::npos);
        // With "prof" against "profile" the distance is 3 and only 1 is allowed, but the name
        // holds the text. Its rank is capped at 1, so it sorts among the near misses and not
        // behind them.
        if (d <= allowed || holds)
            near.emplace_back(holds ? std::min(d, allowed) : d, name);
    }
    // Stable, so names of equal rank keep the order of the candidates.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& n : near)
        if (names.size() < most)
            names.push_back(n.second);
    return names;
}

std::string didYouMean(const std::vector<std::string>& candidates, const std::string& given)
{
    const auto names = closestNames(candidates, given);
    if (names.empty())
        return {};
    std::string text = " Did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Two names are joined as "A" or "B", three as "A", "B" or "C".
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += "\"" + platform::printable(names[i]) + "\"";
    }
    return text + "?";
}

std::optional<std::string> findRelease(const std::vector<std::string>& listed,
                                       catalogue::ReleaseKind kind, const std::string& given,
                                       std::FILE* err)
{
    // The exact match goes first so that either of two folders differing only in case can still be
    // named.
    if (std::find(listed.begin(), listed.end(), given) != listed.end())
        return given;
    // Release folders are found ignoring case everywhere else, so a name typed in another
    // case is the same release, unless two folders differ only in case.
    std::vector<std::string> same;
    for (const auto& name : listed)
        if (platform::equalsIgnoreCase(name, given))
            same.push_back(name);
    const auto& k = catalogue::info(kind);
    if (same.size() == 1)
        return same.front();
    if (same.size() > 1) {
        std::fprintf(err,
                     "More than one %s is called \"%s\" ignoring case: write it exactly as "
                     "korvan-cli list %s shows it.\n",
                     k.longWord, platform::printable(given).c_str(),
                     platform::asciiLower(k.shortWord).c_str());
        return std::nullopt;
    }
    const std::string hint = didYouMean(listed, given);
    // Without a close name the message points to the list command instead. The temporary strings
    // behind the c_str() calls live until the fprintf call is complete.
    std::fprintf(
        err, "There is no %s \"%s\" in the data directory.%s\n", k.longWord,
        platform::printable(given).c_str(),
        hint.empty()
            ? (" korvan-cli list " + platform::asciiLower(k.shortWord) + " shows them all.").c_str()
            : hint.c_str());
    return std::nullopt;
}

std::string nativeSeparators(const std::string& text)
{
    // Asks the platform once how it shows a "\"; where that is "\" itself the text is returned as
    // it is.
    static const char separator = platform::shownPath("\\").front();
    if (separator == '\\')
        return text;
    std::string shown = text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\')
            continue;
        // A "\" that ends a word is a sign, as in 'may not hold "\"', not a separator.
        const char next = i + 1 < shown.size() ? shown[i + 1] : ' ';
        // An escape needs "\x" and two hex digits, all within the text: "\x1B" stays, while "\xyz"
        // becomes "/xyz".
        const bool escape =
            next == 'x' && i + 3 < shown.size() && isHex(shown[i + 2]) && isHex(shown[i + 3]);
        if (!escape && next != '"' && next != ' ' && next != '\r' && next != '\n')
            shown[i] = separator;
    }
    return shown;
}

} // namespace korvan::cli

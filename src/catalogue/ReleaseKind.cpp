/*
 * Finds a release kind by its words in the kKinds table and gives back the texts that go with it.
 * The lookups scan the rows and take the first match; a word that fits none comes back as nullopt,
 * which the functions built on them turn into an empty text, an empty message or the word itself.
 */
#include "catalogue/ReleaseKind.h"

#include "platform/Platform.h"

namespace korvan::catalogue {

const std::array<KindInfo, 6>& kinds()
{
    return kKinds;
}

std::optional<ReleaseKind> kindFromShortWord(std::string_view word)
{
    for (const auto& k : kinds())
        if (word == k.shortWord)
            return k.kind;
    return std::nullopt;
}

std::optional<ReleaseKind> kindFromCaption(std::string_view caption)
{
    for (const auto& k : kinds())
        if (caption == k.tabCaption)
            return k.kind;
    return std::nullopt;
}

std::optional<ReleaseKind> kindFromName(std::string_view name)
{
    for (const auto& k : kinds())
        if (platform::equalsIgnoreCase(name, k.shortWord) ||
            platform::equalsIgnoreCase(name, k.longWord) ||
            platform::equalsIgnoreCase(name, k.tabCaption))
            return k.kind;
    return std::nullopt;
}

std::string folderPrefix(ReleaseKind kind)
{
    // Gives "TC-" for building a path, while matchPrefix holds the lower-case "tc-" for comparing
    // names.
    return std::string(info(kind).shortWord) + "-";
}

std::string getShortSelType(std::string_view tabCaption)
{
    auto kind = kindFromCaption(tabCaption);
    return kind ? info(*kind).shortWord : "";
}

std::string getLongSelType(std::string_view tabCaption)
{
    if (tabCaption.empty())
        return {};
    // "Maps" becomes "Map"; the caption is not looked up, so any other text loses its last
    // character too.
    return std::string(tabCaption.substr(0, tabCaption.size() - 1));
}

std::string messageNameOf(std::optional<ReleaseKind> kind)
{
    return kind ? info(*kind).messageName : "";
}

Message shortWordMessage(std::string_view word)
{
    const auto kind = kindFromShortWord(word);
    return kind ? Message(info(*kind).shortMsg) : dataMessage(std::string(word));
}

Message messageNameMessageOf(std::optional<ReleaseKind> kind)
{
    return Message(kind ? info(*kind).nameMsg : MsgId::Empty);
}

} // namespace korvan::catalogue

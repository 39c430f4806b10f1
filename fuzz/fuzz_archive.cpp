// Fuzzes the download reader: any bytes are opened as a download (zip, 7z, rar, tar with its
// compressions, or a bare HPI archive), every entry is read to its end, and the directory is
// scanned as an install would scan it. Every path the scan plans to write must be one the
// entry check lets through, and stay below the release folder.
#include "import/ArchiveInstall.h"
#include "import/ArchiveSource.h"
#include "platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace korvan::importer;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    korvan::Message error(korvan::MsgId::Empty);
    if (auto source = ArchiveSource::openMemory(bytes, "fuzz.ufo", error)) {
        ArchiveEntry entry;
        std::uint64_t total = 0;
        while (source->next(entry, error)) {
            entryRefusal(entry);
            std::string_view piece;
            // Bombs in the corpus must not run the fuzzer out of memory or time.
            while (total < (64u << 20) && source->read(piece, error) && !piece.empty())
                total += piece.size();
        }
    }
    auto source = ArchiveSource::openMemory(bytes, "fuzz.ufo", error);
    if (!source)
        return 0;
    const auto plan = scanArchive(*source, "fuzz.ufo", bytes.size(), error);
    if (!plan)
        return 0;
    for (const auto& file : plan->files) {
        check(korvan::platform::isSafeRelativePath(file.target));
        ArchiveEntry e;
        e.path = file.source;
        check(!entryRefusal(e));
    }
    for (const auto& folder : plan->folders)
        check(korvan::platform::isSafeRelativePath(folder));
    return 0;
}

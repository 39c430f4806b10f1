// Fuzzes the HPI reader and the LZ77 codec. An input that starts with "HAPI" is read as an
// archive: every entry is listed, looked up and extracted, on one thread and on worker
// threads (which must agree, bytes and reasons, entry by entry), and an archive that reads
// cleanly is written again by the writer and must read back the same. Any other input is an
// LZ77 stream (two bytes of output size first): the decoder must agree with a plain ring
// decoder, and what it decodes must survive the encoder and decoder again.
#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "conflict/Lz77.h"
#include "platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvan::conflict;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The window decoder as the format describes it.
bool ringDecode(const std::uint8_t* in, std::size_t inSize, std::string& out, std::size_t outSize)
{
    std::uint8_t window[4096] = {};
    std::size_t w = 1, ip = 0;
    out.clear();
    for (;;) {
        if (ip >= inSize)
            return false;
        unsigned tag = in[ip++];
        for (int bit = 0; bit < 8; ++bit, tag >>= 1) {
            if (!(tag & 1)) {
                if (ip >= inSize || out.size() >= outSize)
                    return false;
                window[w] = in[ip];
                out += static_cast<char>(in[ip++]);
                w = (w + 1) & 0xFFF;
                continue;
            }
            if (inSize - ip < 2)
                return false;
            const unsigned v = in[ip] | (in[ip + 1] << 8);
            ip += 2;
            std::size_t off = v >> 4;
            if (off == 0)
                return out.size() == outSize;
            for (unsigned k = 0; k < (v & 15) + 2; ++k) {
                if (out.size() >= outSize)
                    return false;
                const std::uint8_t x = window[off];
                out += static_cast<char>(x);
                window[w] = x;
                w = (w + 1) & 0xFFF;
                off = (off + 1) & 0xFFF;
            }
        }
    }
}

void fuzzLz77(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    const std::size_t outSize = data[0] | (data[1] << 8);
    std::string fast(outSize, '\0');
    const bool fastOk =
        lz77::decode(data + 2, size - 2, reinterpret_cast<std::uint8_t*>(fast.data()), outSize);
    std::string slow;
    const bool slowOk = ringDecode(data + 2, size - 2, slow, outSize);
    check(fastOk == slowOk);
    if (!fastOk)
        return;
    check(fast == slow);
    std::string stream;
    lz77::encode(reinterpret_cast<const std::uint8_t*>(fast.data()), fast.size(), stream);
    std::string again(outSize, '\0');
    check(lz77::decode(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size(),
                       reinterpret_cast<std::uint8_t*>(again.data()), outSize));
    check(again == fast);
}

// Every file of the archive on worker threads, as "bytes" or "!reason", in entry order.
std::vector<std::string> extractThreaded(HpiArchive& archive, std::size_t budget)
{
    WorkerPool pool(3);
    // A small window, so the queue waits for room as well.
    ExtractQueue queue(pool, archive, 65536);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        if (archive.isFolder(i) || archive.fileSizeOf(i) > budget)
            continue;
        budget -= archive.fileSizeOf(i);
        queue.extract(i, [&out](ExtractQueue::File& file) {
            std::string bytes;
            for (const auto& piece : file.pieces)
                bytes += piece;
            out.push_back(file.ok ? bytes : "!" + file.error);
        });
    }
    queue.finish();
    return out;
}

void fuzzArchive(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    auto archive = HpiArchive::open(std::make_unique<std::istringstream>(
                                        std::string(reinterpret_cast<const char*>(data), size)),
                                    error);
    if (!archive) {
        check(!error.empty());
        return;
    }
    // Bounds the work on inputs whose many entries share one large file.
    std::size_t budget = std::size_t{64} << 20;
    bool clean = archive->warnings().empty();
    std::map<std::string, std::string> files;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < archive->entryCount(); ++i) {
        const HpiEntry e = archive->entry(i);
        check(e.path == archive->path(i));
        if (auto found = archive->find(e.path))
            check(korvan::platform::equalsIgnoreCase(archive->path(*found), e.path));
        clean = clean && e.safePath;
        if (e.folder) {
            folders.push_back(e.path);
            continue;
        }
        if (e.size > budget) {
            clean = false;
            continue;
        }
        std::string bytes;
        if (archive->extract(i, bytes, error)) {
            check(bytes.size() == e.size);
            budget -= bytes.size();
            clean = clean && files.emplace(e.path, std::move(bytes)).second;
        } else {
            check(bytes.empty() && !error.empty());
            clean = false;
        }
    }
    // The same files on worker threads: the same bytes, or the same reason.
    {
        std::size_t left = std::size_t{64} << 20;
        std::vector<std::string> serial;
        for (std::size_t i = 0; i < archive->entryCount(); ++i) {
            if (archive->isFolder(i) || archive->fileSizeOf(i) > left)
                continue;
            left -= archive->fileSizeOf(i);
            std::string bytes;
            serial.push_back(archive->extract(i, bytes, error) ? bytes : "!" + error);
        }
        check(extractThreaded(*archive, std::size_t{64} << 20) == serial);
    }
    if (!clean || budget < (std::size_t{63} << 20))
        return;

    // Read cleanly: the writer must make an archive that reads back the same.
    std::vector<HpiWriteEntry> entries;
    for (const auto& f : folders)
        entries.push_back({f, {}, true});
    for (const auto& [path, bytes] : files)
        entries.push_back({path, bytes, false});
    HpiWriteOptions options;
    options.method = static_cast<HpiMethod>(data[size - 1] % 3);
    options.key = data[size - 2];
    options.encryptChunks = (data[size - 3] & 1) != 0;
    const std::string rewritten = buildHpi(entries, options, &error);
    check(!rewritten.empty());
    auto again = HpiArchive::open(std::make_unique<std::istringstream>(rewritten), error);
    check(again != nullptr);
    std::map<std::string, std::string> files2;
    std::size_t folders2 = 0;
    for (std::size_t i = 0; i < again->entryCount(); ++i) {
        if (again->isFolder(i)) {
            ++folders2;
            continue;
        }
        std::string bytes;
        check(again->extract(i, bytes, error));
        files2[again->path(i)] = bytes;
    }
    check(files2 == files);
    check(folders2 == folders.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 4 && std::memcmp(data, "HAPI", 4) == 0)
        fuzzArchive(data, size);
    else
        fuzzLz77(data, size);
    return 0;
}

/*
 * Answers the questions about names and stamps that need no system call of their own, and includes
 * the platform's part by macro. One path is stamped as a batch of one through stampNames, and many
 * folders are shared among threads that call the same function. Upper-casing works on text alone:
 * each character is decoded, mapped and encoded again.
 */
#include "platform/SystemInfo.h"

#include "platform/Paths.h"
#include "platform/detail/Native.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace stdfs = std::filesystem;

#ifdef _WIN32
#include "windows/SystemInfo.inc"
#else
#include "posix/SystemInfo.inc"
#endif

namespace korvan::platform {

std::string upcaseName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte gives 0 and is copied as it is.
        const std::size_t len = b < 0x80         ? 1
                                : (b >> 5) == 6  ? 2
                                : (b >> 4) == 14 ? 3
                                : (b >> 3) == 30 ? 4
                                                 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = len != 0 && i + len <= name.size();
        for (std::size_t k = 1; valid && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(name[i + k]);
            valid = (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valid) {
            // Moves on by a single byte, so a good character right after a broken sequence is
            // still read.
            out += name[i++];
            continue;
        }
        c = upcaseCodePoint(c);
        // The length follows the mapped value, not the input: C3 A4 decodes to E4, maps to C4 and
        // goes out as C3 84.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        i += len;
    }
    return out;
}

FileStamp stampOf(std::string_view programPath)
{
    const size_t cut = programPath.find_last_of('\\');
    if (cut == std::string_view::npos)
        return stampNames("", {programPath}).front();
    return stampNames(programPath.substr(0, cut), {programPath.substr(cut + 1)}).front();
}

std::vector<std::vector<FileStamp>> stampFolders(const std::vector<NamesInFolder>& batch)
{
    std::vector<std::vector<FileStamp>> stamps(batch.size());
    size_t names = 0;
    for (const auto& f : batch)
        names += f.names.size();
    constexpr size_t kNamesPerThread = 2000; // below this a thread costs more than it saves
    // 5000 names ask for 5000 / 2000 + 1 = 3 threads. hardware_concurrency may return 0, which
    // counts as 1.
    const size_t threads = std::min<size_t>(
        {8, std::max(1u, std::thread::hardware_concurrency()), names / kNamesPerThread + 1});
    std::atomic<size_t> next{0};
    // The counter hands each index to one thread, and the results were sized beforehand, so no two
    // threads write the same element and no lock is needed.
    auto work = [&] {
        for (size_t i = next++; i < batch.size(); i = next++)
            stamps[i] = stampNames(batch[i].folder, batch[i].names);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (auto& h : helpers)
        h.join();
    return stamps;
}

} // namespace korvan::platform

/*
 * Hashes text and files with SHA-256 and turns digests into hexadecimal and back. The hashing
 * class comes from the system's include; both file functions end in sha256OfNative, which feeds it
 * piece by piece.
 */
#include "platform/Digest.h"

#include "platform/Paths.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#ifdef _WIN32
#include "windows/Digest.inc"
#else
#include "posix/Digest.inc"
#endif

namespace korvan::platform {

Sha256Digest sha256(std::string_view bytes)
{
    Sha256 h;
    h.update(bytes);
    return h.finish();
}

std::string toHex(const Sha256Digest& digest)
{
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (std::uint8_t b : digest) {
        // High half first: the byte 0xAF gives "af".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::optional<Sha256Digest> fromHex(std::string_view hex)
{
    if (hex.size() != 64)
        return std::nullopt;
    // Upper-case digits give -1 as well, so only the form toHex writes is accepted.
    auto value = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    Sha256Digest out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = value(hex[2 * i]), lo = value(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

Result<Sha256Digest> sha256OfFile(std::string_view programPath)
{
    return sha256OfNative(toNative(programPath));
}

Result<Sha256Digest> sha256OfNative(const NativePath& native)
{
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return Status::generic(std::errc::no_such_file_or_directory, "Cannot read",
                               toProgramPath(native));
    Sha256 h;
    // One buffer a thread: a fresh megabyte for each of many small files costs more than
    // their hashing.
    thread_local std::vector<char> buffer(std::size_t{1} << 20);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and ends the loop, yet its gcount bytes still
        // belong to the file; an empty file adds 0 bytes.
        h.update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error lands here.
    if (in.bad())
        return Status::generic(std::errc::io_error, "Cannot read", toProgramPath(native));
    return h.finish();
}

} // namespace korvan::platform

// Helpers shared by the archive tests: archives read from memory, every entry read out,
// little-endian fields patched, and the shared fixtures found.
#pragma once

#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace korvan::test {

// The stream takes its own copy of the bytes and is handed over to the archive, so the caller may
// change or drop its string afterwards. On failure the pointer is null and error holds the reason.
inline std::unique_ptr<conflict::HpiArchive> openBytes(const std::string& bytes, std::string& error)
{
    return conflict::HpiArchive::open(std::make_unique<std::istringstream>(bytes), error);
}

// Every entry: files as path -> bytes, folders as path + "\" -> "".
inline std::map<std::string, std::string> readAll(conflict::HpiArchive& archive)
{
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        // The added backslash keeps a folder apart from a file in the same map.
        if (archive.isFolder(i)) {
            out[archive.path(i) + "\\"] = "";
            continue;
        }
        std::string bytes, error;
        // A failed extraction becomes the entry's value, so a comparison with the expected bytes
        // fails and shows the reason.
        out[archive.path(i)] = archive.extract(i, bytes, error) ? bytes : "<error: " + error + ">";
    }
    return out;
}

// Goes through unsigned char because a plain char may be negative and would spread its sign over
// the upper bits. at() throws when fewer than four bytes remain.
inline std::uint32_t get32(const std::string& b, std::size_t at)
{
    auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b.at(i)));
    };
    return u(at) | (u(at + 1) << 8) | (u(at + 2) << 16) | (u(at + 3) << 24);
}

// Overwrites four bytes in place, lowest first: 0x01020304 is stored as 04 03 02 01. The string
// never grows.
inline void set32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Deterministic bytes: text-like (compressible) or noise.
inline std::string sampleBytes(std::size_t size, unsigned seed, bool text = true)
{
    // The standard fixes the output of mt19937 for a given seed, so the same arguments give the
    // same bytes on any platform.
    std::mt19937 rng(seed);
    std::string out;
    out.reserve(size);
    static const char* words[] = {"[WEAPON]", "{",           "}",           "ID=",  "damage=",
                                  "range=",   "reloadtime=", "weapontype=", "0",    "12",
                                  "350",      "laser",       ";",           "\r\n", "\t"};
    while (out.size() < size) {
        if (text)
            out += words[rng() % (sizeof words / sizeof *words)];
        else
            out += static_cast<char>(rng() & 0xFF);
    }
    // The last word may run past the size, so the text can end in the middle of one.
    out.resize(size);
    return out;
}

} // namespace korvan::test

// FNV-1a, the one hash of names and texts: whole, piece by piece, or over the lower-case
// bytes so that names equal but for case hash alike.
#pragma once

#include "text/Case.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvan::text {

inline constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ull;
inline constexpr std::uint64_t kFnvPrime = 1099511628211ull;

struct Fnv1a
{
    std::uint64_t h = kFnvOffsetBasis;

    void addByte(unsigned char c) { h = (h ^ c) * kFnvPrime; }
    Fnv1a& add(std::string_view text)
    {
        for (const char c : text)
            addByte(static_cast<unsigned char>(c));
        return *this;
    }
    Fnv1a& addFolded(std::string_view text)
    {
        for (const char c : text)
            addByte(static_cast<unsigned char>(lowerByte(c)));
        return *this;
    }
};

inline std::uint64_t foldedHash(std::string_view text)
{
    return Fnv1a{}.addFolded(text).h;
}

// For tables keyed by name ignoring case (with equalsIgnoreCase as their equality). Not
// noexcept on purpose: the standard tables then keep each entry's hash beside it and do not
// hash again while they grow or walk a bucket.
struct NoCaseHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return static_cast<std::size_t>(foldedHash(text));
    }
};

} // namespace korvan::text

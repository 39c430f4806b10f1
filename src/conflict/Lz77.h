// The LZ77 variant of the game's archives: a 4096-byte window whose write index starts at 1,
// tag bytes read least significant bit first, back-references of 2 to 17 bytes, and an end
// marker made of a back-reference to window index 0. Each chunk starts with a fresh window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvan::conflict::lz77 {

// Decodes one chunk's stream into exactly `outSize` bytes at `out`. False when the input
// runs out before the end marker, when the output would pass `outSize`, or when the
// stream ends short of it. Bytes after the end marker are ignored. Never asks.
bool decode(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize);

// Appends the stream of `size` bytes to `out` (a greedy matcher with one step of lazy
// evaluation over the last 4095 bytes), ending with the end marker. Never asks.
void encode(const std::uint8_t* in, std::size_t size, std::string& out);

} // namespace korvan::conflict::lz77

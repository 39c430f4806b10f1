// SHA-256, from the system's own well-kept implementation: OpenSSL's libcrypto outside
// Windows, the CNG provider (bcrypt) on Windows.
#pragma once

#include "platform/Paths.h"
#include "platform/Status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvan::platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* data, std::size_t size);
    void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }
    // The digest of everything given; the object starts afresh afterwards.
    Sha256Digest finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Sha256Digest sha256(std::string_view bytes);
// 64 lower-case hexadecimal digits, and back (nothing for any other text).
std::string toHex(const Sha256Digest& digest);
std::optional<Sha256Digest> fromHex(std::string_view hex);

// The digest of a file's bytes (a program path), read in pieces.
Result<Sha256Digest> sha256OfFile(std::string_view programPath);
// The same for a native path already resolved, as threads hashing many files use it.
Result<Sha256Digest> sha256OfNative(const NativePath& native);

} // namespace korvan::platform

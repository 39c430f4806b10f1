#include "conflict/Lz77.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace korvan::conflict::lz77 {

namespace {

constexpr std::size_t kWindowMask = 0xFFF;
constexpr std::size_t kMaxDistance = 4095;
constexpr std::size_t kMinMatch = 2;
constexpr std::size_t kMaxMatch = 17;
// Enough to find nearly every useful match in text and model data, and bounded so a long
// run of one byte pair stays fast.
constexpr int kChainLimit = 48;

// Items grouped eight to a tag byte, bit set for a back-reference.
class Emitter
{
public:
    explicit Emitter(std::string& out) : out_(out) {}
    void literal(std::uint8_t byte)
    {
        tag(false);
        out_.push_back(static_cast<char>(byte));
    }
    void reference(std::size_t windowIndex, std::size_t length)
    {
        tag(true);
        const unsigned v =
            static_cast<unsigned>(windowIndex << 4) | static_cast<unsigned>(length - kMinMatch);
        out_.push_back(static_cast<char>(v & 0xFF));
        out_.push_back(static_cast<char>(v >> 8));
    }
    void end()
    {
        tag(true);
        out_.push_back('\0');
        out_.push_back('\0');
    }

private:
    void tag(bool reference)
    {
        if (bit_ == 8) {
            tagAt_ = out_.size();
            out_.push_back('\0');
            bit_ = 0;
        }
        if (reference)
            out_[tagAt_] =
                static_cast<char>(static_cast<std::uint8_t>(out_[tagAt_]) | (1u << bit_));
        ++bit_;
    }
    std::string& out_;
    std::size_t tagAt_ = 0;
    int bit_ = 8;
};

// Hash chains keyed on the next two bytes, newest position first.
class Matcher
{
public:
    Matcher(const std::uint8_t* in, std::size_t size)
        : in_(in), size_(size), head_(65536, -1), prev_(size, -1)
    {
    }

    void insert(std::size_t i)
    {
        if (i + 1 >= size_)
            return;
        const unsigned key = in_[i] | (in_[i + 1] << 8);
        prev_[i] = head_[key];
        head_[key] = static_cast<std::int32_t>(i);
    }

    // The longest earlier match for position i (0 when none of two bytes or more).
    std::size_t longest(std::size_t i, std::size_t& from) const
    {
        if (i + kMinMatch > size_)
            return 0;
        const std::size_t limit = std::min(kMaxMatch, size_ - i);
        const unsigned key = in_[i] | (in_[i + 1] << 8);
        std::size_t best = 0;
        int tries = 0;
        for (std::int32_t c = head_[key]; c >= 0 && tries < kChainLimit; c = prev_[c], ++tries) {
            const auto cand = static_cast<std::size_t>(c);
            if (i - cand > kMaxDistance)
                break;
            // A match may not start where the window index is 0: that pair is the end marker.
            if (((cand + 1) & kWindowMask) == 0)
                continue;
            std::size_t len = kMinMatch;
            while (len < limit && in_[cand + len] == in_[i + len])
                ++len;
            if (len > best) {
                best = len;
                from = cand;
                if (len == limit)
                    break;
            }
        }
        return best;
    }

private:
    const std::uint8_t* in_;
    std::size_t size_;
    std::vector<std::int32_t> head_;
    std::vector<std::int32_t> prev_;
};

} // namespace

// Above the complexity gate: the decoder's inner loop, each bound checked where its byte is
// read; split, every token would pay a call (bench/ watches the decode).
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
bool decode(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize)
{
    std::size_t ip = 0;
    std::size_t op = 0;
    for (;;) {
        if (ip >= inSize)
            return false;
        unsigned tag = in[ip++];
        for (int bit = 0; bit < 8; ++bit, tag >>= 1) {
            if ((tag & 1) == 0) {
                if (ip >= inSize || op >= outSize)
                    return false;
                out[op++] = in[ip++];
                continue;
            }
            if (inSize - ip < 2)
                return false;
            const unsigned v = in[ip] | (in[ip + 1] << 8);
            ip += 2;
            const std::size_t off = v >> 4;
            if (off == 0)
                return op == outSize;
            const std::size_t count = (v & 0x0F) + kMinMatch;
            if (outSize - op < count)
                return false;
            // Output byte q sits at window index (q + 1) & 0xFFF, so the window index names
            // a fixed distance back in the output; 0 means a whole window back.
            std::size_t dist = (((op + 1) & kWindowMask) - off) & kWindowMask;
            if (dist == 0)
                dist = kWindowMask + 1;
            std::size_t zeros = 0;
            if (dist > op) {
                // Window slots this chunk has not written yet hold zeros.
                zeros = std::min(count, dist - op);
                std::memset(out + op, 0, zeros);
            }
            if (zeros < count) {
                // Past the zeros the source lies inside this chunk's output.
                const std::uint8_t* from = out + (op + zeros - dist);
                std::uint8_t* to = out + op + zeros;
                const std::size_t rest = count - zeros;
                if (dist >= 8 && outSize - (op + zeros) >= 24) {
                    // Whole words, three at most: each reads only bytes written before it
                    // (8 back or more), and what passes `rest` is written over by what
                    // comes next; the room left at the end keeps it inside the output.
                    std::size_t k = 0;
                    do {
                        std::uint64_t word;
                        std::memcpy(&word, from + k, 8);
                        std::memcpy(to + k, &word, 8);
                        k += 8;
                    } while (k < rest);
                } else if (dist == 1) {
                    std::memset(to, *from, rest);
                } else {
                    // Overlapping: each byte may be one this copy has just written.
                    for (std::size_t k = 0; k < rest; ++k)
                        to[k] = from[k];
                }
            }
            op += count;
        }
    }
}

void encode(const std::uint8_t* in, std::size_t size, std::string& out)
{
    Emitter emit(out);
    Matcher matcher(in, size);
    std::size_t i = 0;
    std::size_t len = 0;
    std::size_t from = 0;
    bool pending = false; // len/from already hold the match at i
    while (i < size) {
        if (!pending)
            len = matcher.longest(i, from);
        pending = false;
        if (len < kMinMatch) {
            matcher.insert(i);
            emit.literal(in[i]);
            ++i;
            continue;
        }
        matcher.insert(i);
        if (len < kMaxMatch && i + 1 < size) {
            std::size_t nextFrom = 0;
            const std::size_t nextLen = matcher.longest(i + 1, nextFrom);
            if (nextLen > len) {
                emit.literal(in[i]);
                ++i;
                len = nextLen;
                from = nextFrom;
                pending = true;
                continue;
            }
        }
        emit.reference((from + 1) & kWindowMask, len);
        for (std::size_t k = 1; k < len; ++k)
            matcher.insert(i + k);
        i += len;
    }
    emit.end();
}

} // namespace korvan::conflict::lz77

/*
 * Checks the SHA-256 code against published digests, hashing each message once in a single call
 * and once through an object fed piece by piece. The same digests, as hex text, also test the way
 * back from text to bytes, and malformed text must be refused.
 */
#include "platform/Digest.h"

#include <gtest/gtest.h>

using korvan::platform::Sha256;
using korvan::platform::toHex;

// The standard's own examples, and a message fed in uneven pieces.
TEST(Sha256, givesTheStandardsDigests)
{
    struct Case
    {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toHex(korvan::platform::sha256(c.message)), c.digest);
        Sha256 pieces;
        // The pieces grow as 1, 4, 13, 40 and so on, and substr clips the last: the 56-letter
        // message goes in as 1, 4, 13 and 38.
        for (size_t at = 0, step = 1; at < c.message.size(); at += step, step = step * 3 + 1)
            pieces.update(std::string_view(c.message).substr(at, step));
        EXPECT_EQ(toHex(pieces.finish()), c.digest);
        // finish() starts afresh.
        EXPECT_EQ(toHex(pieces.finish()), cases[0].digest);
        EXPECT_EQ(korvan::platform::fromHex(c.digest).value(), korvan::platform::sha256(c.message));
    }
    EXPECT_FALSE(korvan::platform::fromHex(std::string(64, 'g')));
    EXPECT_FALSE(korvan::platform::fromHex("abc"));
}

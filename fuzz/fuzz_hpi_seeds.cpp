// Writes the fuzzer's seed corpus into a folder (a native path): small archives of every
// method, header key and chunk flag, with and without a trailer, and LZ77 streams.
#include "conflict/HpiWriter.h"
#include "conflict/Lz77.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace korvan::conflict;

namespace {

// Binary mode keeps CR LF and compressed bytes as they are on every platform. The temporary stream
// closes at the end of the statement, so each seed is complete before the next begins.
void save(const std::string& dir, const std::string& name, const std::string& bytes)
{
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

// Deterministic filler of exactly `size` bytes, so every run makes the same seeds. As i * 7 drops
// out modulo 7, the index is (i / 3) % 7: i = 0..2 gives "[LASER]" three times, i = 3..5 gives "{"
// three times. Such repeats give the compressors matches to find, and the resize cuts the last
// word short.
std::string text(std::size_t size)
{
    static const char* words[] = {"[LASER]", "{", "ID=12;", "damage=", "range=350;", "\r\n", "\t"};
    std::string out;
    for (unsigned i = 0; out.size() < size; ++i)
        out += words[(i * 7 + i / 3) % 7];
    out.resize(size);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_hpi_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Edge cases share one tree: an empty file, a one-byte file, a folder with no files and a name
    // holding a byte outside ASCII.
    const std::vector<HpiWriteEntry> tree = {
        {"weapons\\laser.tdf", text(700)},
        {"guis\\ARMCOM1.GUI", text(300)},
        {"anims\\sub\\empty.txt", ""},
        {"anims\\one.txt", "A"},
        {"emptydir", {}, true},
        {"ai\\Insurrecci\xF3n.txt", "x"},
    };
    // Ends at 30: 3 methods by 4 keys by 2 flags make 24 archives, then 2 multi-chunk archives and
    // 4 streams.
    int count = 0;
    for (auto method : {HpiMethod::Stored, HpiMethod::Lz77, HpiMethod::Zlib}) {
        for (int key : {0, 1, 0x7D, 0xFF}) {
            for (bool enc : {false, true}) {
                HpiWriteOptions options;
                options.method = method;
                options.key = static_cast<std::uint8_t>(key);
                options.encryptChunks = enc;
                options.trailer = key == 0x7D ? "Packed for the fuzzer." : "";
                save(dir,
                     std::string("archive-") + methodName(method) + "-key" + std::to_string(key) +
                         (enc ? "-enc" : "-plain") + ".hpi",
                     buildHpi(tree, options));
                ++count;
            }
        }
    }
    // Two chunks (the second one byte), and a file that is only folders deep down.
    for (auto method : {HpiMethod::Lz77, HpiMethod::Zlib}) {
        HpiWriteOptions options;
        options.method = method;
        save(dir, std::string("multichunk-") + methodName(method) + ".hpi",
             buildHpi({{"big.bin", std::string(65537, '\0')}, {"a\\b\\c\\d\\e.txt", "deep"}},
                      options));
        ++count;
    }
    // The last size outgrows the 4096-byte window, so its decoding wraps around.
    for (std::size_t size : {1, 17, 300, 5000}) {
        const std::string plain = text(size);
        std::string stream;
        // Output size, low byte first, as fuzzLz77 reads it: 300 is 0x012C and is stored as 2C 01.
        stream += static_cast<char>(size & 0xFF);
        stream += static_cast<char>(size >> 8);
        lz77::encode(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size(), stream);
        save(dir, "lz77-" + std::to_string(size) + ".bin", stream);
        ++count;
    }
    std::printf("%d seeds in %s\n", count, dir.c_str());
    return 0;
}

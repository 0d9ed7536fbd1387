// Throughput of the storage engine's hashes, ciphers and ZLIB module, with
// zlib's own crc32, compress2 and uncompress on the same data beside them.
#include "storage/algo/comp_algo_zlib.h"
#include "storage/algo/enc_blowfish.h"
#include "storage/algo/enc_gost.h"
#include "storage/algo/enc_twofish.h"
#include "storage/algo/hash_crc32.h"
#include "storage/algo/hash_md4.h"
#include "storage/algo/hash_ripemd160.h"
#include "storage/algo/hash_sha.h"
#include "storage/algo/memory_stream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

using namespace storage;

namespace {

// Every size here must stay within 32 bits, because the lengths are cast to std::int32_t for the
// modules and to uInt for zlib's crc32. The largest, 64u << 20, is 67,108,864.
constexpr std::size_t HashSize = 64u << 20;
constexpr std::size_t CipherSize = 4u << 20;
constexpr std::size_t ZlibSize = 16u << 20;

// A xorshift generator keeps the low byte of each 32-bit state. The fixed start value gives the
// same bytes in each run, and it must not be zero, because a zero state stays zero.
std::vector<std::uint8_t> RandomBytes(std::size_t Size) {
    std::vector<std::uint8_t> bytes(Size);
    std::uint32_t x = 2463534242u;
    for (auto &b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

// Record-like data: words of a small vocabulary with numbers, which deflate
// packs to roughly a quarter.
std::vector<std::uint8_t> RecordLikeBytes(std::size_t Size) {
    // The count of twelve is repeated in x % 12 below, so a change to the list needs the same
    // change there.
    static const char *words[] = {"program ", "window ", "region ", "schedule ", "play ", "spot ",
                                  "2026-12-21 ", "video.mp4 ", "picture ", "text ", "clock ", "weather "};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Size);
    std::uint32_t x = 88172645u;
    while (bytes.size() < Size) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const char *w = words[x % 12];
        // The size test inside the copy cuts the last word short, so the result has exactly Size
        // bytes.
        for (const char *p = w; *p && bytes.size() < Size; ++p) bytes.push_back(static_cast<std::uint8_t>(*p));
        // The digits come from higher bits of the same state that chose the word. A state of 74500
        // picks word 4, "play ", and as it divides by 5 it adds the digits 1, 8, 1, 0. The guard
        // keeps the four digits from passing Size.
        if (x % 5 == 0 && bytes.size() + 4 < Size) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>('0' + (x >> (8 + 4 * i)) % 10));
        }
    }
    return bytes;
}

// Built on the first call and then shared, so the hashes and zlib's crc32 read the same bytes.
// Callers take the reference before their timed loop, which keeps the generation out of the
// figures.
const std::vector<std::uint8_t> &HashData() {
    static const auto data = RandomBytes(HashSize);
    return data;
}

// Each iteration makes a new hash object, so construction, Start and Finish are timed along with
// Update. Handing a digest byte to DoNotOptimize stops the compiler from dropping the result.
template <class T>
void BM_Hash(benchmark::State &state) {
    const auto &data = HashData();
    for (auto _ : state) {
        T hash;
        hash.Start();
        hash.Update(data.data(), static_cast<std::int32_t>(data.size()));
        hash.Finish();
        benchmark::DoNotOptimize(hash.DigestData()[0]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// Passing 0 starts a new checksum each time, so no iteration continues from the one before.
void BM_ZlibCrc32(benchmark::State &state) {
    const auto &data = HashData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

BENCHMARK(BM_Hash<THash_SHA>)->Name("SHA-0")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hash<THash_MD4>)->Name("MD4")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hash<THash_RipeMD160>)->Name("RIPEMD-160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hash<THash_CRC32>)->Name("CRC-32 (ours)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCrc32)->Name("CRC-32 (zlib)")->Unit(benchmark::kMillisecond);

// The buffer is encrypted in place, so each iteration works on the output of the one before, at an
// unchanged length. The key is set up once before the loop and is not part of the time.
template <class T>
void BM_Cipher(benchmark::State &state) {
    static const auto data = RandomBytes(CipherSize);
    std::vector<std::uint8_t> buffer = data;
    T cipher;
    cipher.InitKey("benchmark password", nullptr);
    cipher.Mode = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        cipher.EncryptData(buffer.data(), buffer.data(), static_cast<std::int32_t>(buffer.size()));
        benchmark::DoNotOptimize(buffer[0]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

// DenseRange(0, 4) runs each cipher five times, and state.range(0) carries the number into Mode.
BENCHMARK(BM_Cipher<TEnc_Blowfish>)->Name("Blowfish/mode")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cipher<TEnc_Twofish>)->Name("Twofish/mode")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cipher<TEnc_Gost>)->Name("Gost/mode")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

const std::vector<std::uint8_t> &ZlibData() {
    static const auto data = RecordLikeBytes(ZlibSize);
    return data;
}

// The ratio is packed size over source size, taken from dest as the last iteration left it; 4 MiB
// out of 16 MiB would show as 0.25.
void BM_ModuleDeflate(benchmark::State &state) {
    TMemoryStream source, dest;
    source.WriteBuffer(ZlibData().data(), static_cast<std::int64_t>(ZlibData().size()));
    TCompAlgo_Zlib module(nullptr);
    for (auto _ : state) module.EncodeData(&source, &dest, 0);
    state.counters["ratio"] = static_cast<double>(dest.GetSize()) / static_cast<double>(source.GetSize());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ZlibData().size()));
}

void BM_PlainDeflate(benchmark::State &state) {
    const auto &data = ZlibData();
    // compressBound is the worst-case packed size, so compress2 cannot run out of room.
    std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(data.size())));
    for (auto _ : state) {
        // The length goes in as the capacity and comes out as the packed size, so it is set again
        // on each pass. Otherwise the second pass would be offered only the room the first one
        // used.
        uLongf length = static_cast<uLongf>(out.size());
        compress2(out.data(), &length, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out[0]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// The data is packed once before the loop, so only decoding is timed. Throughput counts unpacked
// bytes, which puts it on the same scale as the deflate figures.
void BM_ModuleInflate(benchmark::State &state) {
    TMemoryStream source, stored, dest;
    source.WriteBuffer(ZlibData().data(), static_cast<std::int64_t>(ZlibData().size()));
    TCompAlgo_Zlib module(nullptr);
    module.EncodeData(&source, &stored, 0);
    for (auto _ : state) module.DecodeData(&stored, &dest, 0);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ZlibData().size()));
}

void BM_PlainInflate(benchmark::State &state) {
    const auto &data = ZlibData();
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(data.size())));
    uLongf packedLength = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedLength, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    std::vector<std::uint8_t> out(data.size());
    for (auto _ : state) {
        // As with compress2, this is capacity on entry and unpacked length on return, so it starts
        // from the full buffer each time.
        uLongf length = static_cast<uLongf>(out.size());
        uncompress(out.data(), &length, packed.data(), packedLength);
        benchmark::DoNotOptimize(out[0]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

BENCHMARK(BM_ModuleDeflate)->Name("deflate (ZLIB module)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDeflate)->Name("deflate (plain zlib)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleInflate)->Name("inflate (ZLIB module)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainInflate)->Name("inflate (plain zlib)")->Unit(benchmark::kMillisecond);

}  // namespace

// The registrations above run as static initialisers, so they are complete before this main starts
// them.
BENCHMARK_MAIN();

/*
 * Packs a stream with zlib and unpacks it again. Stored data starts with a four-byte signed
 * length, lowest byte first: a positive one is the expanded size and a zlib stream follows, a
 * negative one means that the bytes follow unpacked. EncodeData chooses the unpacked form when
 * packing gains nothing, and DecodeData tells the two apart by the sign. Empty input gives empty
 * output without a prefix. The zlib states and the output buffer are kept in the object between
 * calls, so one object handles one coding at a time.
 */
#include "storage/algo/comp_algo_zlib.h"

#include "storage/algo/compression_errors.h"
#include "storage/algo/memory_stream.h"
#include "storage/algo/stream.h"
#include "storage/algo/stream_errors.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace storage {

namespace {

constexpr std::size_t OutputBufferSize = 64 * 1024;
constexpr std::int64_t InputSliceSize = 64 * 1024;
// Deflate never packs more than 1032 bytes of input into one stored byte, so
// a larger claimed size can only come from damaged data.
constexpr std::int64_t MaxDeflateRatio = 1032;

void ClearStream(TStream &Stream) {
    Stream.SetSize(0);
    Stream.SetPosition(0);
}

// Writes the lowest byte first, through an unsigned copy so that the shifts also suit negative
// values: 1000 becomes E8 03 00 00 and -1000 becomes 18 FC FF FF.
void WriteInt32(TStream &Stream, std::int32_t Value) {
    std::uint8_t bytes[4];
    const auto v = static_cast<std::uint32_t>(Value);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
    Stream.WriteBuffer(bytes, 4);
}

// The whole content of Source from its first byte: the memory of a memory
// stream as it is, any other stream read into Holder.
const std::uint8_t *WholeContent(TStream &Source, std::vector<std::uint8_t> &Holder) {
    // This pointer belongs to the stream and holds only while the stream's memory is left alone;
    // in the other case Holder must outlive its use.
    if (auto *memory = dynamic_cast<TMemoryStream *>(&Source)) return memory->Memory();
    Holder.resize(static_cast<std::size_t>(Source.GetSize()));
    Source.SetPosition(0);
    Source.ReadBuffer(Holder.data(), static_cast<std::int64_t>(Holder.size()));
    return Holder.data();
}

}  // namespace

// A deflate state set up for one zlib level, reset before each use.
struct TCompAlgo_Zlib::TDeflater {
    z_stream Stream{};
    int Level = 0;
    bool Used = false;

    explicit TDeflater(int level) : Level(level)
    {
        if (deflateInit(&Stream, level) != Z_OK) throw ECompressionError();
    }
    ~TDeflater() { deflateEnd(&Stream); }
    // zlib's internal state points back to its z_stream, so a copied or moved struct would not
    // work.
    TDeflater(const TDeflater &) = delete;
    TDeflater &operator=(const TDeflater &) = delete;

    z_stream &Start()
    {
        // A freshly initialised state needs no reset. Later uses do, also after a coding that was
        // broken off by an exception.
        if (Used && deflateReset(&Stream) != Z_OK) throw ECompressionError();
        Used = true;
        Stream.next_in = nullptr;
        Stream.avail_in = 0;
        return Stream;
    }
};

// The unpacking counterpart of TDeflater. It has no level, since a zlib stream can be expanded
// without knowing the level it was packed with.
struct TCompAlgo_Zlib::TInflater {
    z_stream Stream{};
    bool Used = false;

    TInflater()
    {
        if (inflateInit(&Stream) != Z_OK) throw EDecompressionError();
    }
    ~TInflater() { inflateEnd(&Stream); }
    TInflater(const TInflater &) = delete;
    TInflater &operator=(const TInflater &) = delete;

    z_stream &Start()
    {
        if (Used && inflateReset(&Stream) != Z_OK) throw EDecompressionError();
        Used = true;
        // The buffers are the caller's; none is left from the last use.
        Stream.next_in = nullptr;
        Stream.avail_in = 0;
        return Stream;
    }
};

TCompAlgo_Zlib::TCompAlgo_Zlib(void *Owner) : TCompressAlgo(Owner) {}

// Defined here, where TDeflater and TInflater are complete types, as deleting the owned states
// requires.
TCompAlgo_Zlib::~TCompAlgo_Zlib() = default;

// Lower codes pack harder: 0 is zlib's best, 1 its default, 2 and 3 its fastest. Any other code
// packs nothing, and the zlib framing then makes the result larger than the input, so EncodeData
// ends up storing the plain bytes.
int TCompAlgo_Zlib::ZlibLevel(std::uint8_t LevelCode) {
    switch (LevelCode) {
    case 0: return Z_BEST_COMPRESSION;
    case 1: return Z_DEFAULT_COMPRESSION;
    case 2:
    case 3: return Z_BEST_SPEED;
    default: return Z_NO_COMPRESSION;
    }
}

void TCompAlgo_Zlib::EncodeData(TStream *Source, TStream *Dest, std::int32_t) {
    const std::int64_t size = Source->GetSize();
    // Dest is emptied before Source is read, so the two must be different streams.
    ClearStream(*Dest);
    if (size == 0) return;
    // The prefix holds the size as a signed 32-bit number, and its negative must fit as well.
    if (size > std::numeric_limits<std::int32_t>::max()) throw ECompressionError();

    std::vector<std::uint8_t> holder;
    const std::uint8_t *input = WholeContent(*Source, holder);
    WriteInt32(*Dest, static_cast<std::int32_t>(size));

    const int level = ZlibLevel(Level);
    // The level is fixed when a state is set up, so another level needs a new state. The old one
    // is released first, so that both never exist together.
    if (!deflater_ || deflater_->Level != level) {
        deflater_.reset();
        deflater_ = std::make_unique<TDeflater>(level);
    }
    // A coding that stopped part way leaves the state to the next reset.
    z_stream &zs = deflater_->Start();
    std::vector<std::uint8_t> &output = output_;
    output.resize(OutputBufferSize);
    zs.next_in = const_cast<Bytef *>(input);
    zs.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        zs.next_out = output.data();
        zs.avail_out = static_cast<uInt>(output.size());
        // All the input is handed over at once, hence Z_FINISH from the first call on; further
        // rounds only fetch output that did not fit into the buffer.
        status = deflate(&zs, Z_FINISH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) throw ECompressionError();
        const std::size_t produced = output.size() - zs.avail_out;
        Dest->WriteBuffer(output.data(), static_cast<std::int64_t>(produced));
        // Reports only when the buffer was filled, so data that packs to less than 64 KB finishes
        // without a report.
        if (zs.avail_out == 0) FireEncodeProgress(ProgressPercent(static_cast<std::int64_t>(zs.total_in), size));
        // Z_BUF_ERROR is tolerated above, but without any new output another round would never
        // end.
        if (status == Z_BUF_ERROR && produced == 0) throw ECompressionError();
    }

    // Compares the input with the packed bytes without their prefix; a tie counts as no gain. If
    // 10 bytes pack to 18, Dest is rewritten as the prefix -10 and the 10 bytes, 14 in all. The
    // input is still intact, as it lies in Source or holder.
    if (size <= Dest->GetSize() - 4) {
        ClearStream(*Dest);
        WriteInt32(*Dest, static_cast<std::int32_t>(-size));
        Dest->WriteBuffer(input, size);
    }
}

void TCompAlgo_Zlib::DecodeData(TStream *Source, TStream *Dest, std::int32_t) {
    const std::int64_t size = Source->GetSize();
    if (size == 0) {
        ClearStream(*Dest);
        return;
    }
    Source->SetPosition(0);
    std::uint8_t prefix[4];
    Source->ReadBuffer(prefix, 4);
    const auto claimed = static_cast<std::int32_t>(static_cast<std::uint32_t>(prefix[0]) |
                                                   (static_cast<std::uint32_t>(prefix[1]) << 8) |
                                                   (static_cast<std::uint32_t>(prefix[2]) << 16) |
                                                   (static_cast<std::uint32_t>(prefix[3]) << 24));
    const std::int64_t stored = size - 4;
    if (claimed < 0) {
        ClearStream(*Dest);
        // Source stands just behind the prefix here, so this copies exactly the stored bytes.
        Dest->CopyFrom(*Source, stored);
        return;
    }
    // Checked before the target is sized, so that a damaged prefix cannot ask for a huge block:
    // 100 stored bytes allow at most 103200.
    if (claimed > MaxDeflateRatio * stored) throw EDecompressionError();

    std::vector<std::uint8_t> holder;
    const std::uint8_t *input = WholeContent(*Source, holder) + 4;
    // A memory stream takes the expanded bytes straight into its own memory;
    // any other Dest is loaded from a temporary one at the end.
    TMemoryStream temporary;
    auto *memoryDest = dynamic_cast<TMemoryStream *>(Dest);
    // If Dest is Source itself, clearing it would destroy the input, so that case goes through the
    // temporary stream as well.
    TMemoryStream &target = memoryDest != nullptr && memoryDest != Source ? *memoryDest : temporary;
    ClearStream(target);
    // The full size is set up front because inflate writes directly into the target's memory.
    target.SetSize(claimed);

    if (!inflater_) inflater_ = std::make_unique<TInflater>();
    z_stream &zs = inflater_->Start();
    // The input goes in slices, for progress; the output space is the whole
    // expanded size at once, so back-references never need zlib's window.
    std::int64_t fed = 0;
    const auto total = static_cast<std::size_t>(claimed);
    std::size_t done = 0;
    while (done < total) {
        // A new slice is supplied only after the last one is used up. 150000 stored bytes go in as
        // 65536, 65536 and 18928.
        if (zs.avail_in == 0 && fed < stored) {
            const std::int64_t slice = std::min<std::int64_t>(InputSliceSize, stored - fed);
            zs.next_in = const_cast<Bytef *>(input + fed);
            zs.avail_in = static_cast<uInt>(slice);
            fed += slice;
        }
        zs.next_out = target.Memory() + done;
        zs.avail_out = static_cast<uInt>(total - done);
        const int status = inflate(&zs, Z_NO_FLUSH);
        done = total - zs.avail_out;
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR) {
            throw EDecompressionError();
        }
        FireDecodeProgress(ProgressPercent(static_cast<std::int64_t>(zs.total_in), size));
        const bool inputExhausted = zs.avail_in == 0 && fed == stored;
        // The stream ended, or the input ran out, before the promised size was reached, so the
        // data is cut short. Z_BUF_ERROR with input still to come only means that the next slice
        // is needed.
        if (done < total && (status == Z_STREAM_END || (status == Z_BUF_ERROR && inputExhausted))) {
            throw EReadError();
        }
    }
    if (&target == &temporary) {
        ClearStream(*Dest);
        Dest->WriteBuffer(temporary.Memory(), claimed);
    }
    // Leaves Dest at its start, ready for the caller to read the expanded data.
    Dest->SetPosition(0);
}

}  // namespace storage

/*
 * Encodes a target as a VCDIFF delta against a source, and rebuilds the target from source and
 * delta. Encoding cuts the target into windows; for each, a hash index of the source proposes
 * matches, and the resulting ADD and COPY instructions, literal bytes and addresses are gathered
 * in three sections behind a header. Decoding reads one window header at a time and runs its
 * instructions, appending to the target. Both directions depend on the same code table and on an
 * address cache updated in the same order; a change to one side alone makes deltas unreadable. The
 * file functions load their inputs whole and replace the output by renaming.
 */
#include "online/vcdiff_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gzip_file.h"

namespace {

// The encoder writes these bytes first and the decoder refuses a delta that starts with anything
// else.
constexpr uint8_t MAGIC[4] = {0xD6, 0xC3, 0xC4, 0x00};

// Header and window indicator bits.
constexpr uint8_t VCD_DECOMPRESS = 0x01;
constexpr uint8_t VCD_CODETABLE = 0x02;
constexpr uint8_t VCD_APPHEADER = 0x04;
// These belong to the indicator byte of a window, not of the file header, which is why the values
// 0x01 and 0x02 and 0x04 occur again.
constexpr uint8_t VCD_SOURCE = 0x01;
constexpr uint8_t VCD_TARGET = 0x02;
constexpr uint8_t VCD_ADLER32 = 0x04;  // xdelta3's checksum of the window

enum INSTRUCTION_TYPE : uint8_t { NOOP = 0, ADD = 1, RUN = 2, COPY = 3 };

// The cache sizes fix the numbering of the address modes: 0 self, 1 here, 2 to 5 the near slots, 6
// to 8 the same slots. The code table is laid out by these numbers, so other sizes would need
// another table.
constexpr int32_t NEAR_SLOTS = 4;
constexpr int32_t SAME_SLOTS = 3;
constexpr int32_t MODE_SELF = 0;
constexpr int32_t MODE_HERE = 1;
constexpr int32_t MODE_COUNT = 2 + NEAR_SLOTS + SAME_SLOTS;

// Up to two instructions packed in one code byte. A size of 0 means that the real size follows as
// a varint in the instructions section; type NOOP marks an unused second half.
struct CODE_ENTRY {
    uint8_t type1, size1, mode1, type2, size2, mode2;
};

// The default code table, built as the standard lays it out.
std::array<CODE_ENTRY, 256> make_default_code_table()
{
    // The order of the loops is the format. It gives RUN at 0, ADD at 1 to 18, COPY at 19 to 162
    // with 16 codes a mode, ADD with COPY at 163 to 246 and COPY with ADD at 247 to 255.
    // single_code() and add_copy_code() compute their results from these starts.
    std::array<CODE_ENTRY, 256> table{};
    int32_t i = 0;
    table[i++] = {RUN, 0, 0, NOOP, 0, 0};
    for (uint8_t size = 0; size <= 17; ++size)
        table[i++] = {ADD, size, 0, NOOP, 0, 0};
    for (uint8_t mode = 0; mode < MODE_COUNT; ++mode) {
        table[i++] = {COPY, 0, mode, NOOP, 0, 0};
        for (uint8_t size = 4; size <= 18; ++size)
            table[i++] = {COPY, size, mode, NOOP, 0, 0};
    }
    for (uint8_t mode = 0; mode <= 5; ++mode)
        for (uint8_t add = 1; add <= 4; ++add)
            for (uint8_t copy = 4; copy <= 6; ++copy)
                table[i++] = {ADD, add, 0, COPY, copy, mode};
    for (uint8_t mode = 6; mode < MODE_COUNT; ++mode)
        for (uint8_t add = 1; add <= 4; ++add)
            table[i++] = {ADD, add, 0, COPY, 4, mode};
    for (uint8_t mode = 0; mode < MODE_COUNT; ++mode)
        table[i++] = {COPY, 4, mode, ADD, 1, 0};
    return table;
}

// Built on first use and shared by all decoders from then on.
const std::array<CODE_ENTRY, 256>& default_code_table()
{
    static const std::array<CODE_ENTRY, 256> table = make_default_code_table();
    return table;
}

// The code of the default table for a single instruction (size 0: the
// size follows), and for an ADD followed by a COPY.
int32_t single_code(uint8_t type, uint64_t size, int32_t mode, bool* size_follows)
{
    *size_follows = false;
    if (type == ADD && size >= 1 && size <= 17)
        return 1 + int32_t(size);
    // Sixteen codes a mode, the first of them for a size that follows: a COPY of 10 bytes in mode
    // 2 is 19 + 32 + 7 = 58. Sizes outside 4 to 18 fall through to that first code.
    if (type == COPY && size >= 4 && size <= 18)
        return 19 + mode * 16 + int32_t(size - 3);
    *size_follows = true;
    return type == RUN ? 0 : type == ADD ? 1 : 19 + mode * 16;
}

// Returns -1 where the table has no such pair, and the caller then writes two codes. Modes 0 to 5
// have 12 pairs each: an ADD of 2 with a COPY of 5 in mode 1 is 163 + 12 + 3 + 1 = 179. The same
// modes pair only with a COPY of 4.
int32_t add_copy_code(uint64_t add_size, uint64_t copy_size, int32_t mode)
{
    if (add_size < 1 || add_size > 4)
        return -1;
    if (mode <= 5 && copy_size >= 4 && copy_size <= 6)
        return 163 + mode * 12 + int32_t(add_size - 1) * 3 + int32_t(copy_size - 4);
    if (mode >= 6 && copy_size == 4)
        return 235 + (mode - 6) * 4 + int32_t(add_size - 1);
    return -1;
}

// Seven bits a byte, highest group first, with the top bit set on all but the last. The groups
// come out lowest first and are therefore turned round: 300 becomes 0x82 0x2C. Ten bytes hold any
// 64-bit value.
void put_varint(std::string* out, uint64_t value)
{
    uint8_t bytes[10];
    int32_t n = 0;
    bytes[n++] = uint8_t(value & 0x7F);
    while ((value >>= 7) != 0)
        bytes[n++] = uint8_t(0x80 | (value & 0x7F));
    while (n > 0)
        out->push_back(char(bytes[--n]));
}

// Must agree with what put_varint() writes, as encode() compares costs by it: 127 takes one byte,
// 128 two and 16384 three.
int32_t varint_length(uint64_t value)
{
    int32_t n = 1;
    while ((value >>= 7) != 0)
        ++n;
    return n;
}

// The address cache both sides keep, reset at each window.
class ADDRESS_CACHE {
public:
    // The zeroes count as real entries for address 0. A first copy from address 0 is therefore
    // found in the same cache and coded as mode 6 with byte 0, and a decoder starting from the
    // same zeroes reads it back.
    void reset()
    {
        near.fill(0);
        same.fill(0);
        next_slot = 0;
    }
    // Called once for each COPY, after its address is coded or decoded, with the plain address
    // whatever the mode. The near slots are overwritten in turn, the oldest first; the same slot
    // is the address modulo 768.
    void update(uint64_t address)
    {
        near[size_t(next_slot)] = address;
        next_slot = (next_slot + 1) % NEAR_SLOTS;
        same[size_t(address % (SAME_SLOTS * 256))] = address;
    }
    // The cheapest mode for the address at here; its value (a byte for
    // the same modes) goes to the addresses section.
    int32_t encode(uint64_t address, uint64_t here, std::string* addresses)
    {
        // Address 1500 falls in slot 732. If that slot holds 1500, the address is coded as mode 6
        // + 2 = 8 with the single byte 220, because 2 * 256 + 220 = 732.
        const uint64_t slot = address % (SAME_SLOTS * 256);
        if (same[size_t(slot)] == address) {
            addresses->push_back(char(slot % 256));
            update(address);
            return 2 + NEAR_SLOTS + int32_t(slot / 256);
        }
        int32_t best_mode = MODE_SELF;
        uint64_t best_value = address;
        // The address must not lie beyond here, or this difference would wrap. For address 100000
        // at here 100050 it is 50, one byte instead of the three that the address itself takes.
        const uint64_t from_here = here - address;
        if (varint_length(from_here) < varint_length(best_value)) {
            best_mode = MODE_HERE;
            best_value = from_here;
        }
        for (int32_t i = 0; i < NEAR_SLOTS; ++i) {
            // Only a strictly shorter value replaces the best so far, so the lower mode wins a
            // tie. Lower modes also have more paired codes than the same modes.
            if (address >= near[size_t(i)] && varint_length(address - near[size_t(i)]) < varint_length(best_value)) {
                best_mode = 2 + i;
                best_value = address - near[size_t(i)];
            }
        }
        put_varint(addresses, best_value);
        update(address);
        return best_mode;
    }

    std::array<uint64_t, NEAR_SLOTS> near{};
    std::array<uint64_t, SAME_SLOTS * 256> same{};
    int32_t next_slot = 0;
};

// ---- Encoding -----------------------------------------------------------

// A window's three sections, with the last ADD kept open so that a COPY
// after it may share its code.
struct WINDOW_SECTIONS {
    std::string data, instructions, addresses;
    ADDRESS_CACHE cache;
    uint64_t pending_add = 0;  // an ADD of at most 4 bytes not yet coded

    // Writes the held ADD's code. This has to happen before another instruction is written, or the
    // instructions would no longer follow the order of the bytes in data.
    void flush_add()
    {
        if (pending_add == 0)
            return;
        bool size_follows = false;
        instructions.push_back(char(single_code(ADD, pending_add, 0, &size_follows)));
        if (size_follows)
            put_varint(&instructions, pending_add);
        pending_add = 0;
    }
    void add(const char* bytes, uint64_t size)
    {
        flush_add();
        // The bytes go into data at once even when the instruction is held back; only its code may
        // still change, when a COPY joins it.
        data.append(bytes, size);
        if (size <= 4) {
            pending_add = size;
            return;
        }
        bool size_follows = false;
        instructions.push_back(char(single_code(ADD, size, 0, &size_follows)));
        if (size_follows)
            put_varint(&instructions, size);
    }
    void copy(uint64_t address, uint64_t size, uint64_t here)
    {
        std::string address_bytes;
        // The mode is needed before the code can be chosen, since both the pair and the single
        // code depend on it. This call also updates the cache, so it must run exactly once for
        // each COPY.
        const int32_t mode = cache.encode(address, here, &address_bytes);
        const int32_t paired = pending_add ? add_copy_code(pending_add, size, mode) : -1;
        if (paired >= 0) {
            instructions.push_back(char(paired));
            pending_add = 0;
        } else {
            flush_add();
            bool size_follows = false;
            instructions.push_back(char(single_code(COPY, size, mode, &size_follows)));
            if (size_follows)
                put_varint(&instructions, size);
        }
        addresses += address_bytes;
    }
};

// The dictionary's positions by a hash of their first eight bytes, at every
// eighth position: a match of sixteen or more bytes then always has an
// indexed start within its first eight.
class SOURCE_INDEX {
public:
    static constexpr int32_t STEP = 8;

    // Keeps a reference to the source, which has to outlive the index. The table gets about two
    // slots for each indexed position, between 2^10 and 2^24: a source of 1048576 bytes has 131072
    // positions and gets 2^18 slots.
    explicit SOURCE_INDEX(const std::string& source) : source(source)
    {
        int32_t bits = 10;
        while (bits < 24 && (uint64_t(1) << bits) < uint64_t(source.size() / STEP) * 2)
            ++bits;
        shift = 64 - bits;
        // UINT32_MAX marks an empty slot. Where two positions share a slot, the later one replaces
        // the earlier.
        table.assign(size_t(1) << bits, UINT32_MAX);
        for (size_t at = 0; at + STEP <= source.size(); at += STEP)
            table[hash(source.data() + at)] = uint32_t(at);
    }
    // Reads eight bytes, so the caller must have that many left. The multiplication mixes the word
    // into its high bits, and the shift keeps just enough of those to number a slot.
    size_t hash(const char* bytes) const
    {
        uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return size_t((word * 0x9E3779B97F4A7C15ull) >> shift);
    }
    uint32_t find(const char* bytes) const { return table[hash(bytes)]; }

    const std::string& source;
    std::vector<uint32_t> table;
    int32_t shift = 54;
};

constexpr uint64_t MIN_MATCH = 16;
// A copy at the last copy's offset pays for itself sooner: its address is
// one near-cache byte.
constexpr uint64_t MIN_SAME_OFFSET_MATCH = 6;

// Counts equal leading bytes, at most limit. The first difference between two words is found from
// the lowest set bit of their XOR, which is the first byte in memory on a little-endian machine: a
// lowest bit at 26 means that three bytes match.
uint64_t match_length(const char* a, const char* b, uint64_t limit)
{
    uint64_t n = 0;
    while (n + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y)
            return n + uint64_t(__builtin_ctzll(x ^ y) / 8);
        n += 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

// The index must have been built from this same source. Each window starts with an empty cache and
// no known offset, and its copies name source bytes only, so it can be coded without looking at
// the windows before it.
void encode_window(const std::string& source, const SOURCE_INDEX& index, const char* target, uint64_t size,
                   uint64_t window_start, std::string* delta)
{
    WINDOW_SECTIONS sections;
    sections.cache.reset();
    const uint64_t source_size = source.size();
    uint64_t literal_from = 0;   // first byte of the window not yet coded
    int64_t last_offset = 0;     // source position minus target position of the last copy
    bool have_offset = false;
    uint64_t at = 0;
    // Codes the literal bytes waiting before the copy, then the copy itself, and moves past it.
    // The source segment takes addresses 0 to source_size - 1, so a source position is its own
    // address and the window's byte at is source_size + at.
    auto emit_copy = [&](uint64_t source_at, uint64_t length) {
        if (at > literal_from)
            sections.add(target + literal_from, at - literal_from);
        sections.copy(source_at, length, source_size + at);
        last_offset = int64_t(source_at) - int64_t(window_start + at);
        have_offset = true;
        at += length;
        literal_from = at;
    };
    while (at < size) {
        const uint64_t absolute = window_start + at;
        // Tries to carry on where the last copy left off, as after a small edit. With ten bytes
        // inserted, target 510 matches source 500 and the offset is -10, so target 600 is tried
        // against source 590. The sum is signed because it can fall below 0.
        if (have_offset && int64_t(absolute) + last_offset >= 0 &&
            uint64_t(int64_t(absolute) + last_offset) < source_size) {
            const uint64_t source_at = uint64_t(int64_t(absolute) + last_offset);
            const uint64_t length = match_length(target + at, source.data() + source_at,
                                                 std::min(size - at, source_size - source_at));
            if (length >= MIN_SAME_OFFSET_MATCH) {
                emit_copy(source_at, length);
                continue;
            }
        }
        if (at + SOURCE_INDEX::STEP <= size && source_size >= SOURCE_INDEX::STEP) {
            const uint32_t candidate = index.find(target + at);
            // A slot only suggests a position, as different words can share it, so the bytes are
            // compared. A match under 16 bytes is passed over and the byte stays a literal for
            // now.
            if (candidate != UINT32_MAX) {
                uint64_t source_at = candidate;
                uint64_t length = match_length(target + at, source.data() + source_at,
                                               std::min(size - at, source_size - source_at));
                if (length >= MIN_MATCH) {
                    // Taken back over the literal bytes before it that match too.
                    while (at > literal_from && source_at > 0 && target[at - 1] == source[source_at - 1]) {
                        // Stops at literal_from, because the bytes before it are already coded.
                        // This regains the up to seven bytes that were passed before an indexed
                        // position came up.
                        --at;
                        --source_at;
                        ++length;
                    }
                    emit_copy(source_at, length);
                    continue;
                }
            }
        }
        ++at;
    }
    if (size > literal_from)
        sections.add(target + literal_from, size - literal_from);
    // A last ADD of four bytes or fewer is still held here. Without this its bytes would be in
    // data with no instruction to use them.
    sections.flush_add();

    // Built apart from the delta because its total length is written in front of it.
    std::string encoding;
    put_varint(&encoding, size);
    encoding.push_back(0);  // no section is compressed
    put_varint(&encoding, sections.data.size());
    put_varint(&encoding, sections.instructions.size());
    put_varint(&encoding, sections.addresses.size());
    encoding += sections.data;
    encoding += sections.instructions;
    encoding += sections.addresses;

    delta->push_back(char(source_size > 0 ? VCD_SOURCE : 0));
    // An empty source gives a window without a segment; no match is found then and the whole
    // window becomes one ADD.
    if (source_size > 0) {
        put_varint(delta, source_size);
        put_varint(delta, 0);
    }
    put_varint(delta, encoding.size());
    *delta += encoding;
}

// ---- Decoding -----------------------------------------------------------

class READER {
public:
    // A view of the bytes, which must outlive it. A failed read returns false and leaves the value
    // untouched, so callers have to check each result.
    READER(const uint8_t* at, size_t size) : at(at), end(at + size) {}
    size_t left() const { return size_t(end - at); }
    bool byte(uint8_t* value)
    {
        if (at >= end)
            return false;
        *value = *at++;
        return true;
    }
    // A value of at most 63 bits, so sums of two never wrap.
    bool varint(uint64_t* value)
    {
        uint64_t result = 0;
        for (int32_t i = 0; i < 9; ++i) {
            uint8_t b = 0;
            if (!byte(&b))
                return false;
            result = (result << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                *value = result;
                return true;
            }
        }
        return false;
    }
    bool skip(uint64_t count)
    {
        // Compared before the pointer moves, as a count taken from the delta may be far larger
        // than what is left.
        if (count > left())
            return false;
        at += count;
        return true;
    }
    const uint8_t* at;
    const uint8_t* end;
};

// The segment is the stretch that copies may read besides the window's own output: part of the
// source, or of the target written so far. It stays empty when neither flag is set, and adler
// counts only with its flag.
struct WINDOW_HEADER {
    uint8_t indicator = 0;
    uint64_t segment_size = 0, segment_position = 0;
    uint64_t target_size = 0;
    uint64_t data_size = 0, instructions_size = 0, addresses_size = 0;
    uint32_t adler = 0;
};

int32_t read_window_header(READER* in, WINDOW_HEADER* w, uint64_t source_size, uint64_t target_so_far,
                           const uint8_t** sections_start)
{
    // An unknown bit could stand for a field that is not expected here, and everything after it
    // would be misread, so it is refused. A window also cannot take its segment from both places.
    if (!in->byte(&w->indicator) || (w->indicator & ~(VCD_SOURCE | VCD_TARGET | VCD_ADLER32)) != 0 ||
        (w->indicator & (VCD_SOURCE | VCD_TARGET)) == (VCD_SOURCE | VCD_TARGET))
        return VCDIFF_BAD_WINDOW;
    if (w->indicator & (VCD_SOURCE | VCD_TARGET)) {
        // The position is compared with limit minus size, after size is known to fit: with a limit
        // of 100 and a size of 40, position 60 is accepted and 61 refused. A target segment
        // reaches only as far as earlier windows have written.
        const uint64_t limit = (w->indicator & VCD_SOURCE) ? source_size : target_so_far;
        if (!in->varint(&w->segment_size) || !in->varint(&w->segment_position) || w->segment_size > limit ||
            w->segment_position > limit - w->segment_size)
            return VCDIFF_BAD_WINDOW;
    }
    uint64_t encoding_size = 0;
    if (!in->varint(&encoding_size) || encoding_size > in->left())
        return VCDIFF_BAD_WINDOW;
    const uint8_t* encoding_end = in->at + encoding_size;
    uint8_t delta_indicator = 0;
    if (!in->varint(&w->target_size) || !in->byte(&delta_indicator))
        return VCDIFF_BAD_WINDOW;
    // Refused before any output is made, since run() reserves this many bytes at once.
    if (w->target_size > uint64_t(VCDIFF_MAX_WINDOW_BYTES))
        return VCDIFF_TOO_LARGE;
    if (delta_indicator != 0)
        return VCDIFF_BAD_HEADER;  // a secondary compressor we do not run
    if (!in->varint(&w->data_size) || !in->varint(&w->instructions_size) || !in->varint(&w->addresses_size))
        return VCDIFF_BAD_WINDOW;
    if (w->indicator & VCD_ADLER32) {
        uint8_t b[4];
        for (uint8_t& x : b)
            if (!in->byte(&x))
                return VCDIFF_BAD_WINDOW;
        // Stored highest byte first, whatever the byte order of the machine.
        w->adler = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
    // The three sections fill the rest of the window's encoding exactly.
    const uint64_t sections = w->data_size + w->instructions_size + w->addresses_size;
    if (in->at > encoding_end || sections != uint64_t(encoding_end - in->at))
        return VCDIFF_BAD_WINDOW;
    *sections_start = in->at;
    // Leaves the reader on the indicator byte of the next window, or at the end of the delta.
    in->at = encoding_end;
    return VCDIFF_OK;
}

class WINDOW_DECODER {
public:
    // Keeps references to the header, segment and target, which must stay in place until run()
    // returns. The target may already hold earlier windows; window_start remembers where this one
    // begins.
    WINDOW_DECODER(const WINDOW_HEADER& w, const uint8_t* segment, const uint8_t* sections, std::string* target)
        : w(w), segment(segment), data(sections, w.data_size),
          instructions(sections + w.data_size, w.instructions_size),
          addresses(sections + w.data_size + w.instructions_size, w.addresses_size), target(target),
          window_start(target->size())
    {
        cache.reset();
    }

    int32_t run()
    {
        const auto& table = default_code_table();
        target->reserve(window_start + w.target_size);
        while (instructions.left() > 0) {
            uint8_t code = 0;
            instructions.byte(&code);
            const CODE_ENTRY& entry = table[code];
            // Both halves go through execute() in order; a code with one instruction has NOOP as
            // its second half, which does nothing.
            if (int32_t r = execute(entry.type1, entry.size1, entry.mode1); r != VCDIFF_OK)
                return r;
            if (int32_t r = execute(entry.type2, entry.size2, entry.mode2); r != VCDIFF_OK)
                return r;
        }
        // A well-formed window produces exactly its stated size and leaves no literal or address
        // unused.
        if (written() != w.target_size || data.left() != 0 || addresses.left() != 0)
            return VCDIFF_BAD_WINDOW;
        // The sum covers this window's output alone, not the target from its beginning.
        if (w.indicator & VCD_ADLER32) {
            const uLong sum = adler32(1L, reinterpret_cast<const Bytef*>(target->data() + window_start),
                                      uInt(w.target_size));
            if (uint32_t(sum) != w.adler)
                return VCDIFF_BAD_CHECKSUM;
        }
        return VCDIFF_OK;
    }

private:
    uint64_t written() const { return target->size() - window_start; }

    int32_t execute(uint8_t type, uint8_t table_size, uint8_t mode)
    {
        if (type == NOOP)
            return VCDIFF_OK;
        uint64_t size = table_size;
        // The size is read here, ahead of data or address, because it sits directly behind its
        // code in the instructions.
        if (size == 0 && !instructions.varint(&size))
            return VCDIFF_BAD_INSTRUCTION;
        // Holds written() at or below target_size, which in turn keeps this subtraction from
        // wrapping at the next instruction.
        if (size > w.target_size - written())
            return VCDIFF_BAD_INSTRUCTION;
        if (type == ADD) {
            if (size > data.left())
                return VCDIFF_BAD_INSTRUCTION;
            target->append(reinterpret_cast<const char*>(data.at), size);
            data.skip(size);
            return VCDIFF_OK;
        }
        if (type == RUN) {
            uint8_t b = 0;
            if (!data.byte(&b))
                return VCDIFF_BAD_INSTRUCTION;
            // A run stores one byte in data whatever its length.
            target->append(size, char(b));
            return VCDIFF_OK;
        }
        uint64_t address = 0;
        if (!decode_address(mode, &address))
            return VCDIFF_BAD_INSTRUCTION;
        copy(address, size);
        return VCDIFF_OK;
    }

    bool decode_address(uint8_t mode, uint64_t* address)
    {
        // The window's own output is addressed directly behind the segment: with a segment of 1000
        // bytes and 20 written, here is 1020 and byte 5 of the output has address 1005.
        const uint64_t here = w.segment_size + written();
        uint64_t value = 0;
        // The reverse of encode(): mode 8 with byte 220 reads slot 2 * 256 + 220 = 732.
        if (mode >= 2 + NEAR_SLOTS) {
            uint8_t b = 0;
            if (!addresses.byte(&b))
                return false;
            value = cache.same[size_t((mode - 2 - NEAR_SLOTS) * 256 + b)];
        } else {
            if (!addresses.varint(&value))
                return false;
            if (mode == MODE_HERE) {
                if (value > here)
                    return false;
                value = here - value;
            } else if (mode >= 2) {
                value += cache.near[size_t(mode - 2)];
            }
        }
        // Only what lies before the copy's own first byte may be named.
        if (value >= here)
            return false;
        // Done only for an accepted address and with its final value, as the encoder does it, so
        // both caches stay equal for the next COPY.
        cache.update(value);
        *address = value;
        return true;
    }

    void copy(uint64_t address, uint64_t size)
    {
        // Wholly inside the segment, so one append will do. Other copies may begin in the segment
        // and run on into the window's output.
        if (address + size <= w.segment_size) {
            target->append(reinterpret_cast<const char*>(segment + address), size);
            return;
        }
        // Overlapping copies repeat bytes made by this very copy, so one at a time.
        for (uint64_t i = 0; i < size; ++i) {
            // With a segment of 10 bytes and "abc" written, a copy of 7 from address 10 gives
            // "abcabca": from the fourth byte on it reads what it has just appended.
            const uint64_t a = address + i;
            const char c = a < w.segment_size ? char(segment[a]) : (*target)[size_t(window_start + a - w.segment_size)];
            target->push_back(c);
        }
    }

    const WINDOW_HEADER& w;
    const uint8_t* segment;
    READER data, instructions, addresses;
    std::string* target;
    size_t window_start;
    ADDRESS_CACHE cache;
};

// ---- Files --------------------------------------------------------------

bool read_file(const char* path, std::string* bytes, int64_t limit)
{
    bytes->clear();
    if (!path || !*path)
        return false;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    struct stat info {};
    // Only a regular file has a size that can be relied on for the buffer, and the limit is
    // applied before that buffer is made.
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > limit) {
        std::fclose(file);
        return false;
    }
    bytes->resize(size_t(info.st_size));
    const bool read = bytes->empty() || std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    // A file that grew since its size was taken still has a byte here, and one that shrank gave a
    // short read; both count as failures rather than returning part of it.
    const bool at_end = std::fgetc(file) == EOF;
    std::fclose(file);
    return read && at_end;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can be opened as a
// directory in each case.
std::string folder_of(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Written beside the final name, synced and renamed: a reader sees the old
// file or the whole new one, never a part.
bool write_file(const char* path, const std::string& bytes)
{
    if (!path || !*path)
        return false;
    // In the same folder as the final name, because a rename replaces a file in one step only
    // within one file system. mkstemp fills in the last six characters in place.
    std::string temporary = std::string(path) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from done; an interrupted
        // call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += size_t(n);
    }
    // mkstemp creates the file for its owner alone, hence the change of mode. The sync comes
    // before the rename so that the final name does not come to stand for data still unwritten.
    ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // close() stands first so that the descriptor is closed even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path) == 0) {
        // Syncs the folder so that the rename itself lasts through a crash. The new file is
        // already in place, so a failure here does not change the result.
        const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            fsync(folder);
            ::close(folder);
        }
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

}  // namespace

// The delta is overwritten from the start, so it must not be the same string as source or target.
// The index is built once and serves every window.
void vcdiff_encode(const std::string& source, const std::string& target, std::string* delta)
{
    delta->assign(reinterpret_cast<const char*>(MAGIC), sizeof MAGIC);
    delta->push_back(0);  // no secondary compressor, no code table, no application header
    const SOURCE_INDEX index(source);
    // An empty target still gets one (empty) window: some decoders take a
    // delta without windows for a damaged one.
    uint64_t start = 0;
    do {
        // All windows are full except possibly the last: a target of two and a half windows gives
        // three.
        const uint64_t size = std::min<uint64_t>(target.size() - start, uint64_t(VCDIFF_ENCODE_WINDOW_BYTES));
        encode_window(source, index, target.data() + start, size, start, delta);
        start += size;
    } while (start < target.size());
}

// The target is emptied first and again on failure, so a caller sees either the whole result or an
// empty string; the code tells an empty target from an error.
int32_t vcdiff_decode(const std::string& source, const std::string& delta, std::string* target, int64_t target_limit)
{
    target->clear();
    READER in(reinterpret_cast<const uint8_t*>(delta.data()), delta.size());
    uint8_t magic[4] = {}, indicator = 0;
    for (uint8_t& b : magic)
        if (!in.byte(&b))
            return VCDIFF_BAD_HEADER;
    // A secondary compressor or a code table of its own would change how the windows are read, so
    // both are refused. An application header does not, and is stepped over.
    if (std::memcmp(magic, MAGIC, sizeof MAGIC) != 0 || !in.byte(&indicator) ||
        (indicator & ~(VCD_DECOMPRESS | VCD_CODETABLE | VCD_APPHEADER)) != 0 ||
        (indicator & (VCD_DECOMPRESS | VCD_CODETABLE)) != 0)
        return VCDIFF_BAD_HEADER;
    if (indicator & VCD_APPHEADER) {
        uint64_t length = 0;
        if (!in.varint(&length) || !in.skip(length))
            return VCDIFF_BAD_HEADER;
    }
    // Every encoder writes at least one window: a delta cut after its
    // header would otherwise read as an empty file.
    int32_t result = in.left() > 0 ? VCDIFF_OK : VCDIFF_BAD_WINDOW;
    while (result == VCDIFF_OK && in.left() > 0) {
        WINDOW_HEADER w;
        const uint8_t* sections = nullptr;
        result = read_window_header(&in, &w, source.size(), target->size(), &sections);
        if (result != VCDIFF_OK)
            break;
        // Tested for each window before it runs, counting what earlier windows wrote, so many
        // small windows cannot add up past the limit.
        if (int64_t(target->size() + w.target_size) > target_limit) {
            result = VCDIFF_TOO_LARGE;
            break;
        }
        // A window copying from earlier target data gets its own copy of
        // that segment: the target grows while the window runs.
        std::string earlier;
        const uint8_t* segment = reinterpret_cast<const uint8_t*>(source.data()) + w.segment_position;
        if (w.indicator & VCD_TARGET) {
            earlier = target->substr(size_t(w.segment_position), size_t(w.segment_size));
            segment = reinterpret_cast<const uint8_t*>(earlier.data());
        }
        result = WINDOW_DECODER(w, segment, sections, target).run();
    }
    if (result != VCDIFF_OK)
        target->clear();
    return result;
}

// Both inputs are in memory before anything is written, so the delta's path may even name one of
// them.
int32_t vcdiff_encode_file(const char* dictionary_path, const char* delta_path, const char* target_path)
{
    std::string source, target, delta;
    if (!read_file(dictionary_path, &source, gunzip_output_limit) ||
        !read_file(target_path, &target, gunzip_output_limit))
        return VCDIFF_CANNOT_READ;
    vcdiff_encode(source, target, &delta);
    return write_file(delta_path, delta) ? VCDIFF_OK : VCDIFF_CANNOT_WRITE;
}

int32_t vcdiff_decode_file(const char* dictionary_path, const char* delta_path, const char* target_path)
{
    std::string source, delta, target;
    if (!read_file(dictionary_path, &source, gunzip_output_limit) ||
        !read_file(delta_path, &delta, gunzip_output_limit))
        return VCDIFF_CANNOT_READ;
    // Nothing is written unless the whole delta decodes, so a damaged one leaves an existing
    // target file as it was.
    if (const int32_t result = vcdiff_decode(source, delta, &target, gunzip_output_limit); result != VCDIFF_OK)
        return result;
    return write_file(target_path, target) ? VCDIFF_OK : VCDIFF_CANNOT_WRITE;
}

#pragma once
// Slots of one size for a kind of large record that long walks read one
// field of at a time (a player is about five kilobytes, and a market walk
// reads a few lines of each of some thousand of them). Scattered over the
// ordinary heap in small pages, every record read costs its own address
// translation as well as its own cache line; here the records lie together
// in chunks the system is asked to back with large pages, so the
// translations of a whole league's records fit in the processor's table.
//
// A slot is taken by the record's own operator new and given back by its
// operator delete. When no chunk can be mapped, the arena takes the slot
// from the ordinary heap instead; give_back tells the two apart by address.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class RECORD_ARENA {
public:
    // slot_bytes: the record's size; chunk_bytes: how much each chunk
    // reserves (rounded up to whole large pages).
    RECORD_ARENA(size_t slot_bytes, size_t chunk_bytes);
    ~RECORD_ARENA();
    RECORD_ARENA(const RECORD_ARENA&) = delete;
    RECORD_ARENA& operator=(const RECORD_ARENA&) = delete;

    // A slot for bytes (at most the slot size; larger asks go to the
    // ordinary heap). Never null: the ordinary heap's own failure is its
    // usual one.
    void* take(size_t bytes);
    // The same, null where the ordinary heap has nothing either.
    void* take_or_null(size_t bytes) noexcept;
    // A slot from take, or nothing for null.
    void give_back(void* slot);

    // Whether the slot lies in one of the arena's chunks.
    bool holds(const void* slot) const;
    // The slot size, rounded up to whole cache lines.
    size_t slot_size() const { return slot_bytes; }
    // Chunks mapped so far.
    int32_t chunk_count() const;

    // The size of a large page, which chunks are aligned to and made of.
    static constexpr size_t LARGE_PAGE = size_t(2) << 20;
    // Whether records go to chunks at all: a build with the address checker
    // keeps them on the ordinary heap, the only one it watches for
    // use-after-free, double deletes and leaks.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool MAPS_CHUNKS = false;
#else
    static constexpr bool MAPS_CHUNKS = true;
#endif

private:
    struct CHUNK {
        char* begin = nullptr;
        char* end = nullptr;
    };
    bool map_chunk();
    void* take_slot(size_t bytes);
    bool holds_locked(const void* slot) const;

    size_t slot_bytes;
    size_t chunk_bytes;
    mutable std::mutex lock;
    std::vector<CHUNK> chunks;
    char* next = nullptr;  // the first slot never taken of the last chunk
    char* limit = nullptr;
    void* free_slots = nullptr;  // given back, each holding the next one's address
    bool mapping_failed = false;
};

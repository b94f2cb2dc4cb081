#include "platform/record_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace {

constexpr size_t CACHE_LINE = 64;

size_t round_up(size_t n, size_t step)
{
    return (n + step - 1) / step * step;
}

}  // namespace

RECORD_ARENA::RECORD_ARENA(size_t slot_bytes, size_t chunk_bytes)
    : slot_bytes(round_up(std::max(slot_bytes, sizeof(void*)), CACHE_LINE)),
      chunk_bytes(round_up(std::max(chunk_bytes, this->slot_bytes), LARGE_PAGE))
{
}

RECORD_ARENA::~RECORD_ARENA()
{
    for (const CHUNK& chunk : chunks)
        munmap(chunk.begin, size_t(chunk.end - chunk.begin));
}

bool RECORD_ARENA::map_chunk()
{
    // Room for the chunk's entry first, so that a full heap cannot leave a
    // chunk mapped and unlisted.
    chunks.reserve(chunks.size() + 1);
    // Mapped one large page longer than asked, so that an aligned run of
    // the asked length lies inside; the rest is handed back at once.
    const size_t mapped = chunk_bytes + LARGE_PAGE;
    void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at == MAP_FAILED)
        return false;
    char* raw = static_cast<char*>(at);
    char* begin = reinterpret_cast<char*>(round_up(reinterpret_cast<uintptr_t>(raw), LARGE_PAGE));
    char* end = begin + chunk_bytes;
    if (begin > raw)
        munmap(raw, size_t(begin - raw));
    if (raw + mapped > end)
        munmap(end, size_t(raw + mapped - end));
    // Only advice: where the system keeps small pages the arena works as
    // before, its records merely packed together.
    madvise(begin, chunk_bytes, MADV_HUGEPAGE);
    chunks.push_back({begin, end});
    next = begin;
    limit = end;
    return true;
}

void* RECORD_ARENA::take(size_t bytes)
{
    void* slot = take_slot(bytes);
    return slot ? slot : ::operator new(bytes);
}

void* RECORD_ARENA::take_or_null(size_t bytes) noexcept
{
    void* slot = nullptr;
    try {
        slot = take_slot(bytes);
    } catch (...) {
        // Only the chunks' list can fail to grow, when the heap is full.
        slot = nullptr;
    }
    return slot ? slot : ::operator new(bytes, std::nothrow);
}

// A slot of a chunk, or null when the record must go to the ordinary heap.
void* RECORD_ARENA::take_slot(size_t bytes)
{
    if (MAPS_CHUNKS && bytes <= slot_bytes) {
        std::lock_guard<std::mutex> guard(lock);
        if (free_slots) {
            void* slot = free_slots;
            free_slots = *static_cast<void**>(slot);
            return slot;
        }
        const bool room = next && size_t(limit - next) >= slot_bytes;
        // A chunk that cannot be mapped is not asked for again: every later
        // record goes to the ordinary heap.
        if (!room && !mapping_failed && !map_chunk())
            mapping_failed = true;
        if (room || !mapping_failed) {
            void* slot = next;
            next += slot_bytes;
            return slot;
        }
    }
    return nullptr;
}

void RECORD_ARENA::give_back(void* slot)
{
    if (!slot)
        return;
    std::lock_guard<std::mutex> guard(lock);
    if (!holds_locked(slot)) {
        ::operator delete(slot);
        return;
    }
    *static_cast<void**>(slot) = free_slots;
    free_slots = slot;
}

bool RECORD_ARENA::holds(const void* slot) const
{
    std::lock_guard<std::mutex> guard(lock);
    return holds_locked(slot);
}

bool RECORD_ARENA::holds_locked(const void* slot) const
{
    const char* at = static_cast<const char*>(slot);
    for (const CHUNK& chunk : chunks)
        if (at >= chunk.begin && at < chunk.end)
            return true;
    return false;
}

int32_t RECORD_ARENA::chunk_count() const
{
    std::lock_guard<std::mutex> guard(lock);
    return int32_t(chunks.size());
}

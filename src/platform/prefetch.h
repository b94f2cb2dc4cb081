#pragma once
// Asks the processor to start loading memory that a loop will read a few
// steps later. The daily passes walk thousands of large records spread over
// the heap, and wait on memory far more than they compute.
//
// GCC counts a prefetch as no effect at all and drops loops, or calls of
// functions, that only prefetch: an empty volatile statement keeps them. A
// prefetch never faults, but an offset from a null pointer is undefined:
// callers pass records that exist.

#include <cstddef>
#include <cstdint>
#include <utility>

// Every cache line of the size bytes at p (null with size 0).
inline void prefetch_bytes(const void* p, size_t size)
{
    const char* bytes = static_cast<const char*>(p);
    for (size_t offset = 0; offset < size; offset += 64) {
        __builtin_prefetch(bytes + offset);
        asm volatile("");
    }
}

// Whether SIZE bytes that begin at a multiple of align (a power of two, as
// every alignment is) may end on a line past those of their first byte and
// every 64 bytes after it. The latest such a span can begin in its line is
// 64 - align bytes in (0 for an alignment of a line or more), and the later
// it begins the later it ends: it may end past them only if it does from
// there. An int32_t, a pointer or another member no longer than its
// alignment never does; a byte array may.
constexpr bool span_may_end_past_its_lines(size_t size, size_t align)
{
    const size_t latest_begin = align >= 64 ? 0 : 64 - align;
    return (latest_begin + size - 1) / 64 > (size - 1) / 64;
}

// The alignment a pointer of the type promises; none for a bare address.
template <class T>
inline constexpr size_t pointee_alignment = alignof(T);
template <>
inline constexpr size_t pointee_alignment<void> = 1;

// Every cache line of the SIZE bytes at p, without a loop: a walk that asks
// for a few lines of each of thousands of records pays a loop's count and
// branch per line otherwise. The lines are asked at p, every 64 bytes after
// it and, when its alignment lets the span end past those, at its last
// byte: wherever the bytes start, that covers them. A member of four bytes
// then costs one request, not two.
template <size_t SIZE, class T>
inline void prefetch_fixed_span(const T* p)
{
    static_assert(SIZE > 0);
    const char* bytes = reinterpret_cast<const char*>(p);
    [bytes]<size_t... LINE>(std::index_sequence<LINE...>) {
        (__builtin_prefetch(bytes + LINE * 64), ...);
        asm volatile("");
    }(std::make_index_sequence<(SIZE - 1) / 64 + 1>{});
    if constexpr (span_may_end_past_its_lines(SIZE, pointee_alignment<T>)) {
        __builtin_prefetch(bytes + SIZE - 1);
        asm volatile("");
    }
}

// Whether a member at offset, size bytes long, lies inside a record's span
// BEGIN..END-1: a look-ahead over fixed spans states with it that each
// member its walk reads is asked for.
constexpr bool span_holds(size_t begin, size_t end, size_t offset, size_t size)
{
    return begin <= offset && offset + size <= end;
}

// Every line that bytes BEGIN..END-1 of a record take when the record
// begins on a line, as the slots of a records' arena do (whole lines each):
// one prefetch a line, none for a last byte on a line already asked. A
// record of the ordinary heap lies off by less than a line; its last bytes
// may then come in only when read.
//
// The record is given by its address as a number, which may be 0 (no
// record): the sum of a number is defined where an offset from a null
// pointer is not, and a prefetch never faults. A walk over a list that may
// hold an empty place then asks for the place ahead without testing it.
template <size_t BEGIN, size_t END>
inline void prefetch_record_lines_at(uintptr_t record)
{
    static_assert(BEGIN < END);
    [record]<size_t... LINE>(std::index_sequence<LINE...>) {
        (__builtin_prefetch(reinterpret_cast<const void*>(record + (BEGIN / 64 + LINE) * 64)), ...);
        asm volatile("");
    }(std::make_index_sequence<(END - 1) / 64 - BEGIN / 64 + 1>{});
}

// The same for a record that exists.
template <size_t BEGIN, size_t END>
inline void prefetch_record_lines(const char* record)
{
    prefetch_record_lines_at<BEGIN, END>(reinterpret_cast<uintptr_t>(record));
}

// A walk over count places in order that asks for what it reads of a place
// AHEAD places before it gets there: ask(i) for the first places before the
// walk, then ask(i + AHEAD) before each visit(i). A list's records lie
// spread over the heap, and such walks wait on them far more than they
// compute. count is taken once: visit may clear its own place, never one
// ahead of it.
template <size_t AHEAD, class ASK, class VISIT>
inline void walk_asking_ahead(size_t count, ASK&& ask, VISIT&& visit)
{
    for (size_t i = 0; i < count && i < AHEAD; ++i)
        ask(i);
    for (size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count)
            ask(i + AHEAD);
        visit(i);
    }
}

// Every line of one member of a record: a walk that asks for members one by
// one follows whatever order they are declared in.
template <class T>
inline void prefetch_member(const T& member)
{
    prefetch_fixed_span<sizeof(T)>(&member);
}

// A member of a record that a look-ahead asks for: where it begins in the
// record and how long it is.
struct RECORD_SPAN {
    size_t begin;
    size_t size;
};

// The span of a member of a record type, for a list of spans. A record type
// with a base draws -Winvalid-offsetof, which such a list turns off around
// itself: the compiler lays a class with a base out in a fixed way, so a
// member's place is still its constant.
#define RECORD_SPAN_OF(TYPE, member) \
    RECORD_SPAN { offsetof(TYPE, member), sizeof(static_cast<TYPE*>(nullptr)->member) }

// The lines the spans take in a record that begins on a line (as the
// players' arena lays them out), each once: at is the first byte of a span
// asked in the line, so that a record off a line still has that span's
// line asked. Members asked together often share a line, and a walk asks
// them of thousands of records.
template <size_t N>
struct RECORD_LINES {
    size_t at[N] = {};
    size_t count = 0;
};

template <const auto& SPANS>
constexpr auto record_lines()
{
    constexpr size_t most = [] {
        size_t lines = 0;
        for (const RECORD_SPAN& s : SPANS)
            lines += (s.begin + s.size - 1) / 64 - s.begin / 64 + 1;
        return lines;
    }();
    RECORD_LINES<most> lines;
    for (const RECORD_SPAN& s : SPANS)
        for (size_t line = s.begin / 64; line <= (s.begin + s.size - 1) / 64; ++line) {
            bool asked = false;
            for (size_t k = 0; k < lines.count; ++k)
                asked = asked || lines.at[k] / 64 == line;
            if (!asked)
                lines.at[lines.count++] = line * 64 > s.begin ? line * 64 : s.begin;
        }
    return lines;
}

// Asks for each line of the record at p that the spans take, once.
template <const auto& SPANS>
[[gnu::always_inline]] inline void prefetch_record_spans(const void* p)
{
    static constexpr auto lines = record_lines<SPANS>();
    const char* const record = static_cast<const char*>(p);
    [record]<size_t... K>(std::index_sequence<K...>) {
        (__builtin_prefetch(record + lines.at[K]), ...);
        asm volatile("");
    }(std::make_index_sequence<lines.count>{});
}

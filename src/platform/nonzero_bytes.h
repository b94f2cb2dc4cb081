#pragma once
// Which bytes of a word are not 0, found for all of them at once.

#include <cstdint>
#include <type_traits>

// The top bit of each byte of x that is not 0, every other bit clear: a
// byte's low seven bits plus 0x7f carry into its top bit when any of them
// is set, and its own top bit is or-ed in; no carry crosses into the next
// byte.
template <typename WORD>
constexpr WORD nonzero_byte_tops(WORD x)
{
    static_assert(std::is_unsigned_v<WORD>);
    constexpr WORD seven = WORD(0x7f7f7f7f7f7f7f7fULL);
    return WORD((((x & seven) + seven) | x) & WORD(~seven));
}

static_assert(nonzero_byte_tops(uint64_t(0x0001800000ff7f00ULL)) == 0x0080800000808000ULL);
static_assert(nonzero_byte_tops(uint32_t(0x01000080U)) == 0x80000080U);

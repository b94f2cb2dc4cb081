#pragma once
// A table kept beside the clubs, one entry by club id, grown as ids come.
// A damaged file's club id must not make it claim that much memory: an id
// past any world's range has no entry (null), and whoever keeps something
// in it keeps nothing for that club.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int32_t CLUB_TABLE_LIMIT = 1 << 16;

template <typename ENTRY>
ENTRY* club_table_entry(std::vector<ENTRY>& table, int32_t team_id)
{
    if (team_id < 0 || team_id >= CLUB_TABLE_LIMIT)
        return nullptr;
    const size_t at = size_t(team_id);
    if (at >= table.size())
        table.resize(at + 1);
    return &table[at];
}

#pragma once
// Roster-list ids gathered once for a walk over many players. Asked of every
// player, the lists' own questions go through all 200 slots of a list, and
// the organisation's disabled list through that of every team down the
// affiliate tree; the gathered set holds only the ids listed. It is a
// snapshot: a walk that moves players on or off the lists it stands for keeps
// it in step with insert and erase. A set that could not hold every id is
// not complete, and its owner then asks the lists themselves.
//
// Most ids asked of a set are not in it (the disabled list of an
// organisation, the active roster of its 200 players): a bit per id, by the
// id's last ten bits, answers most of them before the search. A bit is never
// cleared by an erase, as another id may share it: a bit set only sends the
// question on to the search.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/database/database.h"
#include "model/team/roster_list_append.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"

// No slot of the list holds an id.
inline bool roster_list_empty(const int32_t (&slots)[TEAM_ROSTER_SLOTS])
{
    return no_id_in(slots);
}

class ROSTER_ID_SET {
public:
    static constexpr int32_t CAPACITY = 256;
    // As deep as TEAM::is_on_60_day_dl walks the affiliate tree: a damaged
    // file could make two teams each other's affiliate.
    static constexpr int MAX_AFFILIATE_DEPTH = 8;

    // The ids of one list.
    void gather(const int32_t (&slots)[TEAM_ROSTER_SLOTS])
    {
        clear();
        add_list(slots);
    }

    // The 60-day lists of the team and of its affiliates down the tree: the
    // ids TEAM::is_on_60_day_dl(id, false) finds.
    void gather_organisation_dl(const TEAM& team)
    {
        clear();
        add_organisation_dl(team, 0);
    }

    bool complete() const { return complete_; }
    // No id gathered nor inserted: contains answers false for every id.
    bool empty() const { return count_ == 0 && complete_; }

    // The ids are kept in order: a question is a binary search.
    bool contains(int32_t id) const
    {
        return id != 0 && may_hold(id) && std::binary_search(ids_, ids_ + count_, id);
    }

    void insert(int32_t id)
    {
        int32_t* at = std::lower_bound(ids_, ids_ + count_, id);
        if (id == 0 || (at != ids_ + count_ && *at == id))
            return;
        if (count_ == CAPACITY) {
            complete_ = false;
            return;
        }
        std::copy_backward(at, ids_ + count_, ids_ + count_ + 1);
        *at = id;
        ++count_;
        mark(id);
    }

    void erase(int32_t id)
    {
        int32_t* at = std::lower_bound(ids_, ids_ + count_, id);
        if (at != ids_ + count_ && *at == id) {
            std::copy(at + 1, ids_ + count_, at);
            --count_;
        }
    }

private:
    static constexpr uint32_t FILTER_BITS = 1024;

    void clear()
    {
        count_ = 0;
        complete_ = true;
        std::fill(std::begin(filter_), std::end(filter_), uint64_t(0));
    }

    void mark(int32_t id)
    {
        const uint32_t bit = uint32_t(id) % FILTER_BITS;
        filter_[bit / 64] |= uint64_t(1) << (bit % 64);
    }

    bool may_hold(int32_t id) const
    {
        const uint32_t bit = uint32_t(id) % FILTER_BITS;
        return (filter_[bit / 64] >> (bit % 64)) & 1;
    }

    // The list's ids are taken in one batch, sorted and merged in: most
    // lists hold a few dozen ids in their 200 slots.
    void add_list(const int32_t (&slots)[TEAM_ROSTER_SLOTS])
    {
        int32_t batch[TEAM_ROSTER_SLOTS];
        int32_t n = 0;
        for_each_listed_id(slots, [&](int32_t id) { batch[n++] = id; });
        if (n == 0)
            return;
        std::sort(batch, batch + n);
        n = int32_t(std::unique(batch, batch + n) - batch);
        // Marked whether or not the set keeps them all: a bit set only sends
        // the question on to the search.
        for (int32_t i = 0; i < n; ++i)
            mark(batch[i]);
        if (count_ == 0 && n <= CAPACITY) {
            std::copy(batch, batch + n, ids_);
            count_ = n;
            return;
        }
        int32_t merged[CAPACITY + TEAM_ROSTER_SLOTS];
        int32_t m = int32_t(std::set_union(ids_, ids_ + count_, batch, batch + n, merged) - merged);
        // A set that cannot hold them all is not complete: its owner then
        // asks the lists themselves, whichever ids it kept.
        if (m > CAPACITY) {
            complete_ = false;
            m = CAPACITY;
        }
        std::copy(merged, merged + m, ids_);
        count_ = m;
    }

    void add_organisation_dl(const TEAM& team, int depth)
    {
        if (!roster_list_empty(team.rosters[ROSTER_DL60]))
            add_list(team.rosters[ROSTER_DL60]);
        // An affiliate with no club below it, most of the calls, ends here.
        if (depth >= MAX_AFFILIATE_DEPTH || !current_database || affiliate_slots_empty(team))
            return;
        for (int32_t affiliate_id : team.affiliates) {
            const TEAM* affiliate = affiliate_id > 0 ? current_database->get_team(affiliate_id) : nullptr;
            if (affiliate && affiliate != &team)
                add_organisation_dl(*affiliate, depth + 1);
        }
    }

    int32_t ids_[CAPACITY];
    int32_t count_ = 0;
    bool complete_ = true;
    uint64_t filter_[FILTER_BITS / 64] = {};
};

#pragma once
// Marks of the roster lists an organisation's players stand on, for a walk
// that asks them of every player: set once per pass on the listed ids, each
// question is then one read by the player's id. They pay where the lists are
// long (the active and 40-man rosters); a near-empty list is as quickly
// asked through a ROSTER_ID_SET. Each walk keeps its own marks, open for the
// walk only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/team/roster_list_append.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/roster_id_set.h"

// The lists an organisation's players stand on, marked for one pass over
// them: each list's ids are marked with the pass's number, and a player is
// then asked by one read of his mark instead of a search of every list. The
// marks are kept between passes, a new number making the old ones stale. A
// pass begun while another is open, or an id beyond the players, is asked of
// the lists themselves.
class LIST_MARKS {
public:
    static constexpr uint32_t ACTIVE = 1;
    static constexpr uint32_t FORTY_MAN = 2;
    static constexpr uint32_t DISABLED = 4;
    // As deep as TEAM::is_on_60_day_dl walks the affiliate tree.
    static constexpr int MAX_AFFILIATE_DEPTH = 8;

    // Opens a pass over the ids 1..last_id; false while one is open.
    bool open(int32_t last_id)
    {
        if (busy_ || last_id < 0)
            return false;
        busy_ = true;
        if (marks_.size() < size_t(last_id) + 1)
            marks_.resize(size_t(last_id) + 1, 0);
        last_id_ = last_id;
        renew();
        return true;
    }

    // Leaves every mark of the pass stale: the lists are marked afresh.
    void renew()
    {
        if (++pass_ >= (uint32_t(1) << PASS_SHIFT)) {
            std::fill(marks_.begin(), marks_.end(), 0u);
            pass_ = 1;
        }
    }

    void close() { busy_ = false; }

    bool covers(int32_t id) const { return id >= 1 && id <= last_id_; }

    void mark_list(const int32_t (&slots)[TEAM_ROSTER_SLOTS], uint32_t kind)
    {
        for_each_listed_id(slots, [&](int32_t id) { mark(id, kind); });
    }

    // One id, as a walk that fills a list marks each id it puts.
    void mark(int32_t id, uint32_t kind)
    {
        if (!covers(id))
            return;
        uint32_t& m = marks_[size_t(id)];
        if ((m >> KIND_BITS) != pass_)
            m = pass_ << KIND_BITS;
        m |= kind;
    }

    // The 60-day lists of the team and of its affiliates down the tree.
    void mark_organisation_dl(const TEAM& team, int depth = 0)
    {
        if (!roster_list_empty(team.rosters[ROSTER_DL60]))
            mark_list(team.rosters[ROSTER_DL60], DISABLED);
        // An affiliate with no club below it, most of the calls, ends here:
        // one test of its slots instead of a look at each.
        if (depth >= MAX_AFFILIATE_DEPTH || !current_database || affiliate_slots_empty(team))
            return;
        for (int32_t affiliate_id : team.affiliates) {
            const TEAM* affiliate = affiliate_id > 0 ? current_database->get_team(affiliate_id) : nullptr;
            if (affiliate && affiliate != &team)
                mark_organisation_dl(*affiliate, depth + 1);
        }
    }

    // The kinds of list he is marked on in this pass (a covered id).
    uint32_t kinds(int32_t id) const
    {
        const uint32_t m = marks_[size_t(id)];
        return (m >> KIND_BITS) == pass_ ? m & KIND_MASK : 0;
    }

    void unmark(int32_t id)
    {
        if (covers(id) && (marks_[size_t(id)] >> KIND_BITS) == pass_)
            marks_[size_t(id)] = pass_ << KIND_BITS;
    }

private:
    static constexpr uint32_t KIND_BITS = 3;
    static constexpr uint32_t KIND_MASK = (uint32_t(1) << KIND_BITS) - 1;
    static constexpr uint32_t PASS_SHIFT = 32 - KIND_BITS;

    std::vector<uint32_t> marks_;  // by player id: the pass above, the kinds below
    uint32_t pass_ = 0;
    int32_t last_id_ = 0;
    bool busy_ = false;
};

#pragma once
// The league's foreigner rules for one club (or none), worked out once for a
// run of checks: LEAGUE::check_foreigner_rules asks the same of one player.

#include <cstdint>
#include <vector>

#include "platform/ptrarray.h"

class DATABASE;
class LEAGUE;
class PLAYER;
class TEAM;

// The rules in force (the association's block when the league belongs to
// one, else the league's own) are read when the check is made; the league's
// home nations and the club's counts of foreigners are worked out the first
// time a check needs them and kept. So a check is valid only while nothing it
// read changes: no league, association or region setting (the league's
// roster ages among them), and neither the club's full roster list nor its
// members' nations or positions. A pass makes one for a walk over the market
// that signs and moves nobody.
class FOREIGNER_CHECK {
public:
    // team_id 0 or naming no club: no club's limits apply.
    FOREIGNER_CHECK(const LEAGUE& league, int32_t team_id);
    FOREIGNER_CHECK(const FOREIGNER_CHECK&) = delete;
    FOREIGNER_CHECK& operator=(const FOREIGNER_CHECK&) = delete;

    // As LEAGUE::check_foreigner_rules for the player of that id (false for
    // an id naming no player). Every scan asks it of every free agent for
    // every club: where no limit counts and no age bound applies (most
    // leagues) the answer is whether he exists, and his record is not read.
    bool allows(int32_t player_id, bool count_team, bool international) const
    {
        if (answers_by_existence(count_team, international))
            return exists(player_id);
        return checked_allows(player_id, count_team, international);
    }
    // Whether allows asks, for these flags, only whether the player exists:
    // it reads only the rules the check was made with, so a walk that asks
    // the same flags of every player decides it once and asks exists.
    bool answers_by_existence(bool count_team, bool international) const
    {
        return limit != -1 && (limit <= 0 || !count_team) && (international || ages_free);
    }
    // Whether the id names a player of the database (read at each call).
    bool exists(int32_t player_id) const
    {
        return players && player_id > 0 && players->get(player_id - 1) != nullptr;
    }
    bool allows(const PLAYER& player, bool count_team, bool international) const;

private:
    bool checked_allows(int32_t player_id, bool count_team, bool international) const;
    const TEAM* club() const;
    bool is_foreign(const PLAYER& player) const;
    void count_club_foreigners() const;

    const LEAGUE& league;
    DATABASE* database;
    const PTRARRAY* players = nullptr;  // the database's, read at each check
    int32_t team_id;
    int16_t limit = 0;
    uint16_t pitcher_limit = 0;
    uint16_t hitter_limit = 0;
    bool by_team_nation = false;
    bool ages_free = false;  // the league bounds no roster place by age

    mutable const TEAM* team = nullptr;
    mutable bool team_known = false;
    mutable std::vector<int32_t> home_nation_ids;
    mutable bool nations_known = false;
    mutable bool counted = false;
    mutable int32_t listed = 0;
    mutable int32_t foreigners = 0;
    mutable int32_t foreign_pitchers = 0;
    mutable int32_t foreign_hitters = 0;
};

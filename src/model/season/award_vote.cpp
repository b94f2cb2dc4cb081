// The user's vote of the season awards (see award_vote.h).

#include "model/season/award_vote.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/season/award_ballots.h"
#include "model/world/world.h"

namespace {

// The league event types that give these same awards on their own days. finish_award_vote marks
// all four done, so a type missing here would leave its event pending after the vote.
constexpr int32_t SEASON_AWARD_EVENTS[] = {LEAGUE_EVENT_HITTER_AWARD, LEAGUE_EVENT_PITCHER_AWARD,
                                           LEAGUE_EVENT_ROOKIE_AWARD, LEAGUE_EVENT_DEFENSE_AWARD};
// The awards of the ballots the computer ranks, by vote award.
constexpr AWARD_BALLOT_KIND BALLOT_OF[] = {AWARD_BALLOT_HITTER, AWARD_BALLOT_PITCHER, AWARD_BALLOT_ROOKIE};

// The picked player, or null for an empty slot or an id that names no
// living record (a stored page may outlive him).
PLAYER* picked(int32_t player_id)
{
    // Without a current database every pick counts as empty, so callers need no test of their own.
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

// A league with three sub-leagues votes for the first two. With none, the loops over this count do
// not run.
int32_t voted_sub_leagues(const LEAGUE& league)
{
    return std::clamp<int32_t>(league.sub_leagues.count, 0, AWARD_VOTE_SUB_LEAGUES);
}

// Checks the first places and the nine positions, not the second and third places or the custom
// award. record_sub_league dereferences these same picks untested, so a slot dropped from this
// check could give it a null player.
bool vote_complete(const LEAGUE& league, const AWARD_VOTE& vote)
{
    for (int32_t s = 0; s < voted_sub_leagues(league); ++s) {
        for (int32_t award = AWARD_VOTE_HITTER; award <= AWARD_VOTE_ROOKIE; ++award)
            if (!picked(vote.award(award, s, 0)))
                return false;
        for (int32_t position = 1; position <= AWARD_VOTE_POSITIONS; ++position)
            if (!picked(vote.defense(s, position)))
                return false;
    }
    return true;
}

// Call only after vote_complete returned true for the same vote.
void record_sub_league(LEAGUE& league, const AWARD_VOTE& vote, int32_t s)
{
    for (int32_t award = AWARD_VOTE_HITTER; award <= AWARD_VOTE_ROOKIE; ++award) {
        PLAYER* winner = picked(vote.award(award, s, 0));
        // The news quotes his season as a whole.
        winner->calc_batting_stats(league.league_id, 0, 0, 1, ANY_SUB_LEAGUE);
        winner->calc_pitching_stats(league.league_id, 0, 0, 1, ANY_SUB_LEAGUE);
        // BALLOT_OF has entries for awards 0 to 2 only, which is why the custom award stays out of
        // this loop.
        announce_season_award(league, BALLOT_OF[award], *winner, s);
    }
    // The custom pick is optional: an empty one is skipped.
    if (PLAYER* custom = picked(vote.award(AWARD_VOTE_CUSTOM, s, 0)))
        custom->add_award(league.league_id, s, AWARD_CUSTOM, 0);
    // Each announce_defense_winner call adds one line to this text, so it is sent once, after the
    // ninth position.
    std::string summary = "\n";
    for (int32_t position = 1; position <= AWARD_VOTE_POSITIONS; ++position)
        announce_defense_winner(league, *picked(vote.defense(s, position)), s, position, &summary);
    send_defense_award_news(summary.c_str(), &league, s);
}

}  // namespace

int32_t AWARD_VOTE::award_slot(int32_t award, int32_t sub_league, int32_t place)
{
    if (award < 0 || award >= AWARD_VOTE_AWARDS || sub_league < 0 || sub_league >= AWARD_VOTE_SUB_LEAGUES ||
        place < 0 || place >= AWARD_VOTE_PLACES)
        return -1;
    // The award changes fastest, then the place, then the sub-league: rookie (2), sub-league 1,
    // place 2 gives (1 * 3 + 2) * 4 + 2 = 22. Stored pages rely on this order.
    return (sub_league * AWARD_VOTE_PLACES + place) * AWARD_VOTE_AWARDS + award;
}

int32_t AWARD_VOTE::defense_slot(int32_t sub_league, int32_t position)
{
    if (sub_league < 0 || sub_league >= AWARD_VOTE_SUB_LEAGUES || position < 1 || position > AWARD_VOTE_POSITIONS)
        return -1;
    // Positions count from 1, hence the - 1. Sub-league 1, position 9 gives 24 + 9 + 9 - 1 = 41,
    // the last slot.
    return AWARD_VOTE_AWARD_SLOTS + sub_league * AWARD_VOTE_POSITIONS + position - 1;
}

int32_t AWARD_VOTE::box_of(int32_t slot)
{
    if (slot < 0 || slot >= AWARD_VOTE_SLOTS)
        return -1;
    // The remainder undoes award_slot: 22 % 4 = 2, the rookie box.
    return slot < AWARD_VOTE_AWARD_SLOTS ? slot % AWARD_VOTE_AWARDS : AWARD_VOTE_DEFENSE_BOX;
}

int32_t AWARD_VOTE::award(int32_t award, int32_t sub_league, int32_t place) const
{
    const int32_t slot = award_slot(award, sub_league, place);
    // A slot outside the picks reads as 0, just like an empty one.
    return slot < 0 ? 0 : slots[slot];
}

int32_t AWARD_VOTE::defense(int32_t sub_league, int32_t position) const
{
    const int32_t slot = defense_slot(sub_league, position);
    return slot < 0 ? 0 : slots[slot];
}

void AWARD_VOTE::set_award(int32_t award, int32_t sub_league, int32_t place, int32_t player_id)
{
    // Values outside the ranges are dropped silently, so no write can land in another award's
    // slot.
    if (const int32_t slot = award_slot(award, sub_league, place); slot >= 0)
        slots[slot] = player_id;
}

void AWARD_VOTE::set_defense(int32_t sub_league, int32_t position, int32_t player_id)
{
    if (const int32_t slot = defense_slot(sub_league, position); slot >= 0)
        slots[slot] = player_id;
}

bool award_vote_open(const LEAGUE& league)
{
    // finish_award_vote sets awards_chosen, which makes a second finish return AWARD_VOTE_CLOSED.
    return league.league_state == LEAGUE_STATE_OFFSEASON && !league.awards_chosen;
}

void computer_award_vote(LEAGUE& league, AWARD_VOTE* vote)
{
    if (!vote)
        return;
    for (int32_t s = 0; s < voted_sub_leagues(league); ++s) {
        for (int32_t award = AWARD_VOTE_HITTER; award <= AWARD_VOTE_ROOKIE; ++award) {
            const std::vector<PLAYER*> ranked = computer_award_ballot(league, BALLOT_OF[award], s, AWARD_VOTE_PLACES);
            for (size_t place = 0; place < ranked.size(); ++place)
                vote->set_award(award, s, int32_t(place), ranked[place]->id);
        }
        for (int32_t position = 1; position <= AWARD_VOTE_POSITIONS; ++position)
            if (const PLAYER* best = computer_defense_pick(league, s, position))
                vote->set_defense(s, position, best->id);
    }
}

AWARD_VOTE_FINISH finish_award_vote(LEAGUE& league, const AWARD_VOTE& vote)
{
    // Both refusals come before the first change, so a refused vote leaves events, flag and
    // players as they were.
    if (!award_vote_open(league) || !current_database)
        return AWARD_VOTE_CLOSED;
    if (!vote_complete(league, vote))
        return AWARD_VOTE_INCOMPLETE;
    // Done first: the day loop must not give the awards a second time.
    if (WORLD* world = current_database->world)
        for (int32_t type : SEASON_AWARD_EVENTS)
            world->mark_events_done(league.league_id, type);
    league.awards_chosen = 1;
    for (int32_t s = 0; s < voted_sub_leagues(league); ++s)
        record_sub_league(league, vote, s);
    return AWARD_VOTE_FINISHED;
}

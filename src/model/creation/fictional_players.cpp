/*
 * Turns one request for made-up players into players in the database and a line of text naming the
 * first of them. The request is checked in full before anything is made, in the order league,
 * count, choices, so a refusal leaves both the database and the caller's report as they were.
 * After that each turn of the loop settles the quality, makes a player, names him and adds him.
 */
#include "model/creation/fictional_players.h"

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

constexpr int32_t NAMED_IN_REPORT = 9;
constexpr int32_t STAR_CHANCE_IN = 7;
constexpr int32_t PLAYER_TYPE_AMATEUR = 1;

// A plain pitcher and the designated hitter fall in the gaps between the ranges: a pitcher has to
// be asked for by his role.
bool valid_position(int32_t position)
{
    return position == 0 || (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD) ||
           (position >= ROLE_STARTER && position <= ROLE_CLOSER);
}

bool valid_choices(const FICTIONAL_PLAYER_CHOICES& c)
{
    return valid_position(c.position) && c.player_type >= 0 && c.player_type <= 4 && c.age_band >= 0 &&
           c.age_band <= 6 && c.development >= 0 && c.development <= 3 && c.quality >= 0 && c.quality <= 6;
}

// "SP John Smith": a pitcher by his role, anyone else by his position.
std::string report_entry(const PLAYER& player)
{
    const int32_t shown = player.position == POSITION_PITCHER ? int32_t(player.role) : int32_t(player.position);
    return std::string(position_text(shown)) + " " + player.get_full_name(false).c_str();
}

}  // namespace

int32_t fictional_player_quality(int32_t position, int32_t quality)
{
    // Pitching roles are numbered above the designated hitter, so one comparison keeps them out,
    // while a random position (0) passes. The draw stands last so that other requests use up no
    // random number.
    if (quality == FICTIONAL_QUALITY_STAR && position < POSITION_DH && random_1_to_n(STAR_CHANCE_IN) == 1)
        return FICTIONAL_QUALITY_ABOVE_LEGEND;
    return quality;
}

FICTIONAL_PLAYERS_RESULT create_fictional_players(DATABASE* database, const FICTIONAL_PLAYER_CHOICES& choices,
                                                  std::string* report)
{
    // A null database or world ends as NO_LEAGUE too.
    LEAGUE* league = database && database->world ? database->world->get_league(choices.league_id) : nullptr;
    if (!league || league->deleted)
        return FICTIONAL_PLAYERS_RESULT::NO_LEAGUE;
    if (choices.count < 1 || choices.count > MOST_FICTIONAL_PLAYERS)
        return FICTIONAL_PLAYERS_RESULT::BAD_COUNT;
    if (!valid_choices(choices))
        return FICTIONAL_PLAYERS_RESULT::BAD_CHOICE;
    std::string text = "Created: ";
    for (int32_t i = 1; i <= choices.count; ++i) {
        // Settled anew for each player, so a batch of stars can mix levels 5 and 7.
        const int32_t quality = fictional_player_quality(choices.position, choices.quality);
        PLAYER* player = create_random_player(choices.position, database, league, choices.player_type, choices.age_band,
                                              choices.development, quality, false,
                                              choices.player_type == PLAYER_TYPE_AMATEUR);
        // Ends the batch early; players already added stay, and the result is still CREATED.
        if (!player)
            break;
        player->draft_eligible = choices.draft_eligible ? 1 : 0;
        if (i <= NAMED_IN_REPORT)
            text += (i > 1 ? ", " : "") + report_entry(*player);
        else if (i == NAMED_IN_REPORT + 1)
            text += "...";
        database->add_player(player);
        SCOUTING_REPORT::make_general_report(player->id);
    }
    text += ".";
    if (report)
        *report = text;
    return FICTIONAL_PLAYERS_RESULT::CREATED;
}

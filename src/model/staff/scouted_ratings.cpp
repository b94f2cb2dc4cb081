/*
 * Fills the ratings a player is displayed with from one of three sources: his own ratings when
 * scouting does not apply, the given scout's report, or nothing but cleared fields when that scout
 * has none. The fields are on the player himself, so each load replaces the view loaded before. A
 * report is applied in a fixed order: copy the scouted groups, derive the listed values, then lift
 * potentials if the settings ask for it. A team's view is chosen separately and gives the scout id
 * to load with.
 */
#include "model/staff/scouted_ratings.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Kinds count from 1 and the report's array from 0, so kind 1 is read from from[0]. The array must
// hold PITCH_KINDS entries.
void copy_pitches(PITCH_RATINGS& to, const uint8_t* from)
{
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
        pitch_rating_of(to, kind) = from[kind - 1];
}

// Keeps the lowest 8 bits and does not cap: 255 stays 255, but 300 becomes 44.
uint8_t low_byte(int32_t value)
{
    return static_cast<uint8_t>(value & 0xff);
}

// Only ever raises: a talent of 40 with a current 55 becomes 55, while 60 stays 60.
template <typename T>
void raise_to(T& talent, T current)
{
    talent = std::max(talent, current);
}

void apply_report(const SCOUTING_REPORT& report, PLAYER* player, bool keep_copied_stuff)
{
    const SCOUTED_RATINGS& r = report.ratings;
    copy_batting_group(player->batting_ratings_overall, r.batting_overall);
    copy_batting_group(player->batting_ratings_vsr, r.batting_vsr);
    copy_batting_group(player->batting_ratings_vsl, r.batting_vsl);
    copy_batting_group(player->batting_ratings_talent, r.batting_talent);
    player->batting_ratings_misc = r.batting_misc;
    copy_pitching_group(player->pitching_ratings_overall, r.pitching_overall);
    copy_pitching_group(player->pitching_ratings_vsr, r.pitching_vsr);
    copy_pitching_group(player->pitching_ratings_vsl, r.pitching_vsl);
    copy_pitching_group(player->pitching_ratings_talent, r.pitching_talent);
    copy_pitches(player->pitching_ratings_pitches, r.pitches);
    copy_pitches(player->pitching_ratings_pitches_talent, r.pitches_talent);
    player->fielding_ratings = r.fielding;
    player->running_ratings = r.running;
    // Hold is not scouted: the displayed one is the true one.
    player->pitching_ratings_misc = player->internal_pitching_ratings_misc;
    // These three must follow the copy of the whole struct above, which would otherwise put the
    // true values back over the scouted ones.
    player->pitching_ratings_misc.velocity = low_byte(r.velocity);
    player->pitching_ratings_misc.stamina = low_byte(r.stamina);
    player->pitching_ratings_misc.ground_fly = low_byte(r.ground_fly);

    // These calls are not given the report, so the copied fields must already be in place on the
    // player.
    player->fold_listed_movement();
    player->calc_listed_stuff(keep_copied_stuff);
    player->blend_listed_pitches();

    const DATABASE* database = current_database;
    // Comes last, because it compares the ratings as the calls above leave them. Without a
    // database or world the potentials stay as scouted.
    if (database && database->world && !database->world->settings.show_potential_below_actual) {
        PITCHING_RATINGS& t = player->pitching_ratings_talent;
        const PITCHING_RATINGS& o = player->pitching_ratings_overall;
        raise_to(t.stuff, o.stuff);
        raise_to(t.movement, o.movement);
        raise_to(t.control, o.control);
        for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
            raise_to(pitch_rating_of(player->pitching_ratings_pitches_talent, kind),
                     pitch_rating_of(player->pitching_ratings_pitches, kind));
    }
}

}  // namespace

void SCOUTING_REPORT::apply_to_player() const
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (player)
        apply_report(*this, player, false);
}

// Writes to the object passed in and does not look up player_id, so the caller decides which
// object changes.
void SCOUTING_REPORT::apply_to_player_copy(PLAYER* player) const
{
    if (player)
        apply_report(*this, player, true);
}

bool PLAYER::clear_displayed_ratings(PLAYER* player)
{
    if (!player)
        return false;
    player->batting_ratings_overall = {};
    player->batting_ratings_vsr = {};
    player->batting_ratings_vsl = {};
    player->batting_ratings_talent = {};
    player->batting_ratings_misc = {};
    player->pitching_ratings_overall = {};
    player->pitching_ratings_vsr = {};
    player->pitching_ratings_vsl = {};
    player->pitching_ratings_talent = {};
    player->pitching_ratings_misc = {};
    player->pitching_ratings_pitches = {};
    player->pitching_ratings_pitches_talent = {};
    player->fielding_ratings = {};
    player->running_ratings = {};
    return true;
}

// False covers two cases: no such player, where nothing is touched, and no report by this scout,
// where the player's displayed ratings have been cleared.
bool load_scouted_ratings(int32_t player_id, int32_t scout_id)
{
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(player_id) : nullptr;
    if (!player)
        return false;
    const WORLD* world = database->world;
    // On this branch scout_id plays no part: any scout gives the same view.
    if (!world || !world->settings.complete_scouting || world->settings.scouting_accuracy == 3) {
        player->copy_ratings_to_listed();
        return true;
    }
    if (const SCOUTING_REPORT* report = database->find_scouting_report(scout_id, player_id)) {
        report->apply_to_player();
        return true;
    }
    // The fields may still hold another scout's view from an earlier load, which would otherwise
    // pass for this one's.
    PLAYER::clear_displayed_ratings(player);
    return false;
}

// A missing database, an unknown team or a director id of 0 or less all end at the agency, so the
// caller gets a scout id in each case.
int32_t scouted_view_of_team(int32_t team_id)
{
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    const int32_t director = team ? team->get_scouting_director() : 0;
    return director > 0 ? director : SCOUT_ID_AGENCY;
}

// What a storyline article does to its actors when it is sent: the team's
// fans, market, focus and chemistry, the main player's health, discipline,
// career, popularity, roster state and ratings, and any main person's
// weight.

#include "model/text/storyline_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/codes.h"
#include "model/contracts/scouted_working_values.h"
#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/player_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "model/transactions/release_and_waivers.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/clamp16.h"

namespace {

constexpr uint8_t LEAGUE_TRANSACTION_RETIREMENT = 6;
constexpr int32_t MORALE_EVENT_GOOD_CHEMISTRY = 33;
constexpr int32_t MORALE_EVENT_BAD_CHEMISTRY = 34;
constexpr int32_t MORALE_EVENT_FINED = 35;
// Length in days that injure gives an ordinary injury when the main league replays historical
// transactions, in place of the length the storyline asks for.
constexpr int16_t REPLAYED_INJURY_DAYS = 400;

// These values are subscripts into the effects' rating_modifiers, so their order has to match the
// order in which that array is filled. Inserting or moving an entry would send a storyline's
// change to a different rating.
enum RATING_MODIFIER {
    MODIFIER_INTELLIGENCE,
    MODIFIER_LEADER,
    MODIFIER_WORK_ETHIC,
    MODIFIER_GREED,
    MODIFIER_LOYALTY,
    MODIFIER_PLAY_FOR_WINNER,
    MODIFIER_SPEED,
    MODIFIER_DEFENSE,
    MODIFIER_STAMINA,
    MODIFIER_CONTROL,
    MODIFIER_MOVEMENT,
    MODIFIER_VELOCITY,
    MODIFIER_CONTACT,
    MODIFIER_POWER,
    MODIFIER_EYE,
};

// A second set of subscripts, for other_modifiers, counting from 0 again. The two enums must not
// be mixed: index 2 is work ethic in one array and weight in the other.
enum OTHER_MODIFIER {
    MODIFIER_LOCAL_POPULARITY,
    MODIFIER_NATIONAL_POPULARITY,
    MODIFIER_WEIGHT,
    MODIFIER_FAN_INTEREST,
    MODIFIER_FAN_LOYALTY,
    MODIFIER_MARKET_SIZE,
};

// Skipping a modifier of 0 matters, because apply_storyline_modifier clamps even then: without the
// test, a value already outside low..high would be pulled in by an article that never mentioned
// it. Both bounds must fit VALUE, since the clamped result is cast back to it; a uint8_t rating
// can take the 250 used for power.
template <class VALUE>
void modify(VALUE* value, int32_t m, int32_t low, int32_t high)
{
    if (m != 0)
        *value = static_cast<VALUE>(apply_storyline_modifier(*value, m, low, high));
}

void apply_team_effects(TEAM* team, const STORYLINE_EFFECTS& effects)
{
    TEAM_FINANCES& finances = team->finances;
    // The fans' mood moves the interest's modifier, which is kept within
    // -50..50 around the interest itself.
    modify(&finances.fan_modifier, effects.other_modifiers[MODIFIER_FAN_INTEREST], -50, 50);
    // On a scale this short, modifiers 1 to 3 all move one point: 3 asks for 15 percent of 6,
    // which is 0.9 and rounds to 1. With 4 the loyalty is set to 6, with 5 to 7.
    modify(&finances.fan_loyalty, effects.other_modifiers[MODIFIER_FAN_LOYALTY], 1, 7);
    modify(&finances.market, effects.other_modifiers[MODIFIER_MARKET_SIZE], 1, 20);
    // 0 is the block without the attribute: it leaves the focus alone.
    if ((effects.team_focus_changes == 1 || effects.team_focus_changes == 2) &&
        team->team_focus != effects.team_focus_changes) {
        team->team_focus = effects.team_focus_changes;
        // Marked only when the focus really changes; a storyline naming the focus the team already
        // has leaves the mark untouched.
        team->focus_set_this_season = 1;
    }
    if (effects.team_chemistry == 1)
        team->apply_morale_event_to_roster(MORALE_EVENT_GOOD_CHEMISTRY);
    else if (effects.team_chemistry == 2)
        team->apply_morale_event_to_roster(MORALE_EVENT_BAD_CHEMISTRY);
}

// The computer's roster management may act for the team (its organisation's
// signings rights, the human manager's settings, no replayed history).
bool roster_moves_allowed(DATABASE* database, const TEAM* team)
{
    // A farm team is judged by its parent's permission. A team without a parent, or whose parent
    // id finds no team, is asked itself.
    const TEAM* organisation = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
    return (organisation ? organisation : team)->ai_may_manage(AI_KIND_MINOR_SIGNINGS);
}

void injure(DATABASE* database, PLAYER* player, const STORYLINE_EFFECTS& effects)
{
    WORLD* world = database->world;
    // The injury is marked, dated and its served days restarted even if the player is already
    // hurt. The description and length give way only to a longer injury: with 30 days left, a new
    // one of 10 days keeps the old text and the 30 days.
    player->injury_is_injured = 1;
    player->injury_date = world->current_date;
    player->injury_days_served = 0;
    player->injury_career_ending = effects.cei;
    if (effects.injury_length > player->injury_left) {
        player->injury_text = effects.injury_description;
        player->injury_length = effects.injury_length;
        player->injury_left = effects.injury_length;
    }
    const LEAGUE* main = DATABASE::get_main_league(database);
    // Has to follow the length comparison, since it overrides either outcome. A career-ending
    // injury keeps the length settled above.
    if (!effects.cei && main && main->historical_league && main->use_historical_transactions) {
        player->injury_length = REPLAYED_INJURY_DAYS;
        player->injury_left = REPLAYED_INJURY_DAYS;
    }
    player->write_injury_news(false, "");
}

// The team passed in is the one the player had before retiring. It may be null, in which case the
// league comes from the player and the transaction is logged with team 0.
void retire(DATABASE* database, PLAYER* player, TEAM* team)
{
    if (team)
        become_free_agent(team, player, false);
    player->retired = 1;
    player->retirement_year = static_cast<int16_t>(database->world->current_date.year);
    player->add_history_line("Retired from professional baseball.", HISTORY_GENERAL);
    // Walks backwards because remove_at shortens the list; going forwards, the entry that moves
    // into the freed place would be skipped. The loop doesn't stop at the first match, so repeated
    // entries go too.
    for (int32_t i = database->active_players.count - 1; i >= 0; --i) {
        if (database->active_players.get(i) == player)
            database->active_players.remove_at(i);
    }
    LEAGUE* league = database->get_league(team ? team->league_id : player->league_id);
    if (league)
        add_league_transaction(league, player->id, team ? team->team_id : 0, LEAGUE_TRANSACTION_RETIREMENT, 0,
                               nullptr);
}

// The player's own record is written in every case, while the news line needs a team and the
// letter also needs that team to be human-run with a manager who can be found.
void suspend(DATABASE* database, PLAYER* player, TEAM* team, int32_t games)
{
    player->suspended = 1;
    player->suspension_games = static_cast<int16_t>(games);
    const std::string count = std::to_string(games);
    player->add_history_line(("Was suspended for " + count + " games.").c_str(), HISTORY_GENERAL);
    if (!team)
        return;
    const std::string line = std::string(player->get_html_link()) + " got suspended for " + count + " games.";
    team->add_news_line(line.c_str(), true);
    if (team->human_team && database->get_human_manager(team->human_id))
        compose_suspension(player, false);
}

void apply_rating_effects(PLAYER* player, const int32_t* m)
{
    modify(&player->personality_intelligence, m[MODIFIER_INTELLIGENCE], 1, 200);
    modify(&player->personality_leader, m[MODIFIER_LEADER], 1, 200);
    modify(&player->personality_work_ethic, m[MODIFIER_WORK_ETHIC], 1, 200);
    modify(&player->personality_greed, m[MODIFIER_GREED], 1, 200);
    modify(&player->personality_loyalty, m[MODIFIER_LOYALTY], 1, 200);
    modify(&player->personality_play_for_winner, m[MODIFIER_PLAY_FOR_WINNER], 1, 200);
    modify(&player->running_ratings.speed, m[MODIFIER_SPEED], 1, 200);
    // One defense modifier drives all nine fielding ratings, but each moves from its own value. A
    // modifier of 2 adds 22 to each, 10 percent of the range 219 rounded, up to the cap of 220.
    FIELDING_RATINGS& f = player->fielding_ratings;
    for (uint8_t* rating : {&f.infield_range, &f.infield_arm, &f.turn_doubleplay, &f.outfield_range,
                            &f.outfield_arm, &f.catcher_arm, &f.catcher_ability, &f.infield_error,
                            &f.outfield_error})
        modify(rating, m[MODIFIER_DEFENSE], 1, 220);
    modify(&player->pitching_ratings_misc.stamina, m[MODIFIER_STAMINA], 1, 200);
    for (PITCHING_RATINGS* group : {&player->pitching_ratings_overall, &player->pitching_ratings_talent}) {
        modify(&group->control, m[MODIFIER_CONTROL], 1, 180);
        modify(&group->movement, m[MODIFIER_MOVEMENT], 1, 180);
    }
    modify(&player->pitching_ratings_misc.velocity, m[MODIFIER_VELOCITY], 1, 20);
    for (BATTING_RATINGS* group : {&player->batting_ratings_overall, &player->batting_ratings_vsr,
                                   &player->batting_ratings_vsl, &player->batting_ratings_talent}) {
        modify(&group->contact, m[MODIFIER_CONTACT], 1, 170);
        modify(&group->eye, m[MODIFIER_EYE], 1, 200);
    }
    // Power is changed in the overall and talent groups only, unlike contact and eye, which also
    // change in the two split groups.
    for (BATTING_RATINGS* group : {&player->batting_ratings_overall, &player->batting_ratings_talent})
        modify(&group->power, m[MODIFIER_POWER], 1, 250);
}

void apply_talent_effect(DATABASE* database, PLAYER* player, int32_t m)
{
    if (m == 0 || (database->world->settings.draft_eligible_development_disabled && player->draft_eligible))
        return;
    // The two calls below take no player: they work on the one set up here, so this must come
    // first. If the setup fails, nothing changes and neither counter moves.
    if (!set_development_context(player))
        return;
    // Strength has just two grades: -1 and -2 pass false, -3 and below pass true, and the boost
    // splits the same way at 3.
    if (m < 0) {
        apply_injury_rating_effects(m <= -3, 0);
        ++database->talent_decrease_sl_count;
    } else {
        apply_talent_boost(m >= 3);
        ++database->talent_increase_sl_count;
    }
}

// The order of steps matters. Retirement can take the player off his team, so the later
// team-dependent steps work with the team looked up again afterwards, and the ratings change
// before the talent effect runs on them.
void apply_player_effects(DATABASE* database, PLAYER* player, const STORYLINE_EFFECTS& effects)
{
    const WORLD_SETTINGS& settings = database->world->settings;
    TEAM* team = database->get_team(player->team_id);
    // An injury takes precedence: if the effects hold both, the suspension branch is not reached,
    // even when injuries are switched off in the settings.
    if (effects.injury) {
        if (settings.injuries_enabled)
            injure(database, player, effects);
    } else if (effects.suspension && settings.suspensions_enabled) {
        player->suspended = 1;
        // This kind of suspension borrows the injury fields: injury_length is the number of games
        // missed and injury_description the reason.
        player->suspension_games = effects.injury_length;
        const std::string line = "Misses " + std::to_string(effects.injury_length) + " games, reason: " +
                                 effects.injury_description.c_str();
        player->add_history_line(line.c_str(), HISTORY_GENERAL);
    }
    if (effects.retirement) {
        retire(database, player, team);
        team = database->get_team(player->team_id);
    }
    // The storyline's mood lands in the general morale component, which
    // compute_morale adds to the events and the other components.
    if (effects.morale != 0)
        player->morale = clamp16(player->morale + effects.morale);
    // A separate effect with its own count. When both kinds are present, this one runs later and
    // its number of games replaces the first.
    if (effects.suspension_games > 0)
        suspend(database, player, team, effects.suspension_games);
    modify(&player->local_pop, effects.other_modifiers[MODIFIER_LOCAL_POPULARITY], 0, 6);
    modify(&player->national_pop, effects.other_modifiers[MODIFIER_NATIONAL_POPULARITY], 0, 6);
    if (team && (effects.trading_block || effects.released) && roster_moves_allowed(database, team)) {
        if (effects.trading_block)
            player->trade_status = ON_TRADING_BLOCK;
        if (effects.released) {
            // The career-ending flag is raised only for the duration of release_player and then
            // put back, so the release leaves the player's real injury state as it was.
            const uint8_t career_ending = player->injury_career_ending;
            player->injury_career_ending = 1;
            team->release_player(player, true);
            player->injury_career_ending = career_ending;
        }
    }
    if (effects.waives_ntc)
        player->contract.no_trade = 0;
    if (effects.fine_player)
        player->add_morale_event(MORALE_EVENT_FINED);
    apply_rating_effects(player, effects.rating_modifiers);
    apply_talent_effect(database, player, effects.talent);
    // A storyline may start in the middle of the clubs' shopping or the
    // managers' moves, whose kept answers assume that ratings stand still.
    renew_open_keep_scopes();
}

}  // namespace

int32_t apply_storyline_modifier(int32_t value, int32_t m, int32_t low, int32_t high)
{
    const double range = static_cast<double>(high) - low;
    double result = value;
    if (m >= 5) {
        result = high;
    } else if (m <= -5) {
        result = low;
    } else if (m == 4) {
        result = std::trunc(high - range / 100.0 * 15.0);
    } else if (m == -4) {
        result = std::trunc(low + range / 100.0 * 15.0);
    } else if (m != 0) {
        const double step = std::max(1.0, std::round(std::abs(m) * 5.0 * range / 100.0));
        result = m > 0 ? value + step : value - step;
    }
    return static_cast<int32_t>(std::clamp(result, static_cast<double>(low), static_cast<double>(high)));
}

// Reads the engine's current team, person and effects, so these must be set before the call. Team
// and person are handled independently, and either may be null. Only players get the player
// effects, while the weight change reaches a person of any type.
void apply_storyline_effects(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine || !engine->effects || !database->world)
        return;
    const STORYLINE_EFFECTS& effects = *engine->effects;
    if (engine->team)
        apply_team_effects(engine->team, effects);
    PERSON* person = engine->person;
    if (person && person->person_type == PERSON_TYPE_PLAYER)
        apply_player_effects(database, static_cast<PLAYER*>(person), effects);
    const int32_t weight_modifier = effects.other_modifiers[MODIFIER_WEIGHT];
    if (person && weight_modifier != 0) {
        // Weight moves by 5 percent of itself per modifier point rather than through
        // apply_storyline_modifier, so 5 is no jump to a limit. At weight 200, a 2 adds 20 and a
        // -1 takes off 10.
        const int32_t delta = static_cast<int32_t>(std::round(person->weight * weight_modifier * 5.0 / 100.0));
        person->weight = static_cast<int16_t>(std::clamp<int32_t>(person->weight + delta, 1, INT16_MAX));
        // The gain waits beside the weight until the development charges it
        // to the player's mobility; a loss lowers what waits.
        person->pending_weight_gain = clamp16(person->pending_weight_gain + delta);
    }
}

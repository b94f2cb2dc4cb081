/*
 * Turns a loaded 2012 world into one standing on 30 March 2013, the day before opening day, by
 * changing the current database in place. run_season_adjustment checks its conditions before the
 * first write, then moves dates and events, repairs the players one by one, resets the leagues and
 * lets the rosters settle over several rounds. Finances, coaches, reports and the exported file
 * come after that. The world's date has to be set before the players are repaired, because ages
 * are counted up to it. Gaps in player records are filled with random rolls, so the result depends
 * on the generator's state.
 */
#include "model/exchange/season_adjustment.h"

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/creation/creation_context.h"
#include "model/creation/development.h"
#include "model/creation/fielding_rolls.h"
#include "model/creation/personal_rolls.h"
#include "model/creation/running_rolls.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/roster_text_files.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/season_schedule.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/player_history_text.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t MAJOR_LEAGUE_ID = 100;
// Decides what happens to an event: one of this year is carried into NEW_SEASON, one of an earlier
// year is marked over, and a later one is left as it is.
constexpr int32_t OLD_SEASON = 2012;
constexpr int32_t NEW_SEASON = 2013;
constexpr int32_t ROSTER_ROUNDS = 5;

// The new season's day and month, its day 0 where 2013's month is shorter.
void move_to_new_season(CALENDAR_DATE& date)
{
    // An unset date stays unset, so that it does not turn into one with a year alone. A draft on 4
    // June 2012 becomes 4 June 2013.
    if (date.is_set())
        date.set_year(NEW_SEASON);
}

// Carries five dates over by year alone, keeping the preset's day and month, and pins both start
// dates to 31 March whatever the preset says. The major league passes through here twice, from
// set_major_league and from the loop over the leagues.
void set_league_dates(LEAGUE* league)
{
    for (CALENDAR_DATE* date : {&league->draft_date, &league->rule_5_draft_date, &league->roster_expand_date,
                                &league->trade_deadline_date, &league->allstar_date})
        move_to_new_season(*date);
    league->start_date.set_date(3, NEW_SEASON, 31);
    league->preferred_start_date.set_date(3, NEW_SEASON, 31);
}

void set_major_league(LEAGUE* league)
{
    league->league_state = 0;
    set_league_dates(league);
    // set_league_dates moves the year alone, so a preset date of 10 July would end as 10 July
    // 2013; the new day has to be set outright.
    league->allstar_date.set_date(7, NEW_SEASON, 16);
    league->intl_fa_reveal_date.set_date(7, NEW_SEASON, 1);
    league->season_year = NEW_SEASON;
    league->historical_year = NEW_SEASON;
    league->postseason_roster_rules = 1;
    // The real major leagues' 2012 totals, which the new season's rates are
    // measured against.
    league->league_totals_babip = 0.29969085728584;
    // These figures belong together and must be changed as a set: (h - hr) / (ab - k - hr) = 37129
    // / 123891 gives the babip above.
    league->league_totals_ab = 165251;
    league->league_totals_h = 42063;
    league->league_totals_d = 8261;
    league->league_totals_t = 927;
    league->league_totals_hr = 4934;
    league->league_totals_bb = 14709;
    league->league_totals_hp = 1494;
    league->league_totals_k = 36426;
    // Equals ab + bb + hp: 165251 + 14709 + 1494 = 181454, so sacrifices are not counted in it.
    league->league_totals_pa = 181454;
}

// Works in place from left to right. The search resumes four characters after a hit, which fits a
// replacement of four characters: the new text is stepped over and a hit directly behind it is
// still found. In "2012-2012" the hits are at 0 and 5.
void replace_all(std::string* text, const char* from, const char* to)
{
    const std::string what(from);
    for (size_t at = text->find(what); at != std::string::npos; at = text->find(what, at + 4))
        text->replace(at, what.size(), to);
}

// Takes the events of all leagues, not just the major one. A 2012 event has its year changed in
// the date and in the name, at each place it occurs: "2012 Hall of Fame ceremony, the 2012 class"
// reads 2013 twice.
void move_events(WORLD* world)
{
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event)
            continue;
        if (event->start_date.year == OLD_SEASON) {
            move_to_new_season(event->start_date);
            std::string name = event->name.c_str();
            replace_all(&name, "2012", "2013");
            event->name.set(name.c_str());
            // Opening day gets the same fixed 31 March that set_league_dates gives the leagues.
            // Moving the year alone would keep the old day, and the two would disagree.
            if (event->type == EVENT_OPENING_DAY)
                event->start_date.set_date(3, NEW_SEASON, 31);
        } else if (event->start_date.year < OLD_SEASON) {
            event->event_over = 1;
        }
    }
}

// Two lines of the same year, level, team and split (and, for fielding,
// position) are one season told twice: the later goes.
template <typename LINE, typename SAME>
void remove_duplicate_lines(PTRARRAY* lines, SAME same)
{
    for (int32_t i = 0; i < lines->count; ++i) {
        const auto* kept = static_cast<const LINE*>(lines->get(i));
        if (!kept)
            continue;
        // Going from the end, a removal shifts only lines already compared with this one, and kept
        // stays at i. For lines of 2012, 2012 and 2011 that agree in the other keys, i = 0 drops
        // index 1 and leaves one line for each year.
        for (int32_t j = lines->count - 1; j > i; --j) {
            const auto* other = static_cast<const LINE*>(lines->get(j));
            if (other && kept->year == other->year && kept->level_id == other->level_id &&
                kept->team_id == other->team_id && kept->split_id == other->split_id && same(*kept, *other))
                lines->remove_at(j);
        }
    }
}

// Batting and pitching lines have no key beyond the four shared ones. Fielding compares the
// position too: a season spent at two positions gives two genuine lines, and without that test the
// second would be lost.
void remove_duplicate_lines(PLAYER* player)
{
    auto any = [](const auto&, const auto&) { return true; };
    remove_duplicate_lines<BASIC_BATTING_STATS>(&player->batting_lines, any);
    remove_duplicate_lines<BASIC_PITCHING_STATS>(&player->pitching_lines, any);
    remove_duplicate_lines<BASIC_FIELDING_STATS>(
        &player->fielding_lines,
        [](const BASIC_FIELDING_STATS& a, const BASIC_FIELDING_STATS& b) { return a.position == b.position; });
}

// Counts full years up to the given day. Someone born on 18 November 1975 is 37 on 30 March 2013,
// as that year's birthday is still to come.
void set_age(PLAYER* player, const CALENDAR_DATE& today)
{
    player->age = static_cast<int16_t>(player->date_of_birth.years_between(today));
    // Below 16 the birth year becomes 2013 - 21 = 1992 and the age is counted again: 21 for a
    // birthday up to 30 March, 20 for a later one.
    if (player->age < 16) {
        // The record keeps no draft age: a player made too young is taken
        // as one drafted at 0 years past 21.
        player->date_of_birth.set_year(today.year - 21);
        player->age = static_cast<int16_t>(player->date_of_birth.years_between(today));
    }
}

void clamp_modifiers(PLAYER* player)
{
    const bool pitcher = player->position == 1;
    const double low = pitcher ? 0.9 : 0.7;
    const double high = pitcher ? 1.1 : 1.3;
    for (double* split : {&player->split_contact, &player->split_power, &player->split_babip,
                          &player->split_strikeouts, &player->split_gap, &player->split_eye})
        *split = std::clamp(*split, low, high);
    if (pitcher) {
        // A pitcher's movement and control are computed from stuff, so their old values are lost.
        // Both end nearer to 1 than stuff does: a stuff of 1.5 is cut to 1.3, movement becomes (2
        // * 1.3 + 1) / 3 = 1.2 and control (1.3 + 1) / 2 = 1.15.
        const double m = std::clamp(player->split_stuff, 0.7, 1.3);
        player->split_stuff = m;
        player->split_movement = (2 * m + 1) / 3;
        player->split_control = (m + 1) / 2;
    }
}

// One non-zero value among the nine internal ratings is enough. repair_player rolls new ratings
// only when all of them are 0, so a partly filled record is kept.
bool has_fielding_ratings(const PLAYER& player)
{
    const FIELDING_RATINGS& f = player.internal_fielding_ratings;
    return f.infield_range || f.infield_arm || f.turn_doubleplay || f.outfield_range || f.outfield_arm ||
           f.catcher_arm || f.catcher_ability || f.infield_error || f.outfield_error;
}

// Runs for deleted players too, since the caller skips only empty slots. A gap is recognised by a
// 0, or by too few pitches, and filled; a number, personality or fielding rating already there is
// kept.
void repair_player(DATABASE* database, PLAYER* player, const CALENDAR_DATE& today)
{
    remove_duplicate_lines(player);
    set_age(player, today);
    // The preset's scouting and morale history starts again: his own
    // reports, his dated events, the reports teams and scouting sets hold
    // on him, and his streaks.
    player->clear_scouting_reports();
    player->clear_compressed_scouting_reports();
    player->events.clear();
    database->delete_player_scouting_reports(player->id);
    player->streaks.remove_all();
    // 0 stands for no number yet. The roll does not look at team-mates, so two players of a club
    // can get the same number.
    if (player->uniform_number == 0)
        player->uniform_number = static_cast<uint8_t>(rand_in_range(1, 50));
    // A leader value of 0 is taken to mean that the personality is missing as a whole. Four traits
    // are then overwritten with 70 plus a roll, so whatever roll_personality gave those four does
    // not last.
    if (player->personality_leader == 0) {
        roll_personality(*player, 0);
        for (uint8_t* value : {&player->personality_greed, &player->personality_work_ethic,
                               &player->personality_intelligence, &player->personality_leader})
            *value = static_cast<uint8_t>(70 + rand_1_to_n(60));
    }
    // A pitcher with no pitch or just one gets a repertoire, generated from his overall stuff.
    if (player->position == 1 && player->count_pitches(false) < 2)
        player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, true, 0, false, false,
                                          player->internal_pitching_ratings_overall.stuff);
    clamp_modifiers(player);
    // The three calls form a chain: the splits are derived from the overall ratings, the platoon
    // differences are applied to them, and the overall ratings are then computed back so that both
    // sets agree.
    player->derive_split_ratings_from_overall();
    player->apply_platoon_splits();
    player->calc_overall_ratings_from_splits();
    if (player->position != 1 && !has_fielding_ratings(*player)) {
        CREATION_CONTEXT context;
        CREATION_MODIFIERS modifiers;
        roll_fielding_ratings(context, *player, modifiers);
        roll_bunt_and_hitter_type(*player, context);
        // The rolls above fill the internal ratings. Without these copies the player's other set
        // would keep its old values.
        player->fielding_ratings = player->internal_fielding_ratings;
        player->running_ratings = player->internal_running_ratings;
        player->batting_ratings_misc = player->internal_batting_ratings_misc;
    }
    set_development_context(player);
    // Comes last so that the values rest on the repaired ratings.
    player->calc_values();
}

// The manager's first three tendencies in record order (stealing, running,
// pinch running): the first to 9, the second and third to 5 and 3 where
// they are 0.
void adjust_manager_settings(const DATABASE* database, const TEAM* team)
{
    // Manager id 0 means the club has none. Repeating the call gives the same values, so each
    // settling round can make it: 2, 0, 4 becomes 9, 5, 4 and stays there.
    COACH* manager = team->manager != 0 ? database->get_coach(team->manager) : nullptr;
    if (!manager || manager->deleted)
        return;
    manager->stealing = 9;
    if (manager->running == 0)
        manager->running = 5;
    if (manager->pinchrun == 0)
        manager->pinchrun = 3;
}

// Nothing of an old negotiation goes into the new season: his contract
// offers (withdrawn, the best-offer mark gone), his draft signing offers
// with their count, and the demands the draft and free-agent views noted.
void clear_negotiation_state(PLAYER* player)
{
    player->clear_contract_offers();
    player->clear_draft_signing_offers();
    player->draft_demand = 0;
    player->rumored_demand = 0;
}

// The players of a club of a league still played (every club's players
// together are its organisation's).
void clear_organisation_negotiations(DATABASE* database, WORLD* world)
{
    // Goes through the player table and not the clubs' rosters, so a player counts by his team_id
    // even if no roster lists him. Players with team_id 0, or of a deleted club or league, are not
    // touched here.
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted || player->team_id == 0)
            continue;
        const TEAM* team = database->get_team(player->team_id);
        const LEAGUE* league = team ? world->get_league(team->league_id) : nullptr;
        if (team && !team->deleted && league && !league->deleted)
            clear_negotiation_state(player);
    }
}

// A round manages the rosters, clears negotiations and club texts, recomputes the league values
// and manages the rosters again, so the next round starts from the new values. The caller holds
// the major league in state 2 meanwhile.
void settle_rosters(DATABASE* database, WORLD* world)
{
    for (int32_t round = 0; round < ROSTER_ROUNDS; ++round) {
        world->auto_manage_all_rosters(0);
        clear_organisation_negotiations(database, world);
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(database->teams.get(i));
            const LEAGUE* league = team ? world->get_league(team->league_id) : nullptr;
            if (!team || team->deleted || !league || league->deleted)
                continue;
            adjust_manager_settings(database, team);
            team->major_transactions_text.set("");
            team->transactions_text.set("");
            team->league_news_text.set("");
            team->major_league_news_text.set("");
            team->build_active_list(true);
            // Clubs without a parent get this pass directly, so it also reaches a club that the
            // automatic management leaves alone.
            if (team->parent_team_id == 0)
                team->update_roster_status_flags();
        }
        world->update_league_values();
        world->auto_manage_all_rosters(0);
    }
}

void free_coaches(DATABASE* database)
{
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database->coaches.get(i));
        if (!coach || coach->team_id == 0)
            continue;
        const TEAM* team = database->get_team(coach->team_id);
        // A coach whose club is gone, or gives him no post (role 0), has no contract to keep, so
        // salary, years and extension are zeroed.
        if (!team || team->get_staff_role(coach->id) == 0) {
            coach->contract_salary = 0;
            coach->contract_years = 0;
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
        coach->free_agent = 1;
        coach->last_team_id = coach->team_id;
        coach->last_league_id = coach->league_id;
        coach->invalidate_picture();
    }
}

// Nothing of his history is on disk: no file, or one without a line. A
// file that holds bytes but cannot be read is not taken for empty.
bool history_is_empty(const FOLDER* folder, int32_t player_id)
{
    char name[64];
    FOLDER_FILE_INFO info;
    // Bytes on disk settle the matter before the text is asked for, since a failed read would look
    // just like an empty text.
    if (make_txt_file_name(TXT_PLAYER_HISTORY, player_id, 0, name, sizeof(name)) &&
        folder->get_file_info(name, &info) && info.size != 0)
        return false;
    return get_player_history_raw_text(folder, player_id).is_empty();
}

// Each player's general report is brought up to date (or made), and a
// history file with nothing in it goes with its queued lines. The queue is
// written out first, so a line not yet on disk is not taken for an empty
// history.
void refresh_reports_and_histories(DATABASE* database)
{
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        if (!player || player->deleted)
            continue;
        SCOUTING_REPORT::make_general_report(player->id);
        // Without a player text folder no history is judged or removed, though the general report
        // is still made.
        if (database->player_text_folder && history_is_empty(database->player_text_folder, player->id))
            DATABASE::remove_player_history(player->id);
    }
}

}  // namespace

bool run_season_adjustment(KELM_STRING* refusal)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!gs_developer_tools) {
        if (refusal)
            refusal->set("The season adjustment is a developer tool.");
        return false;
    }
    // A missing database or world gives a null league here, so the refusal below covers those
    // cases too and the rest can use both pointers unchecked.
    LEAGUE* major = world ? world->get_league(MAJOR_LEAGUE_ID) : nullptr;
    if (!major || major->deleted) {
        if (refusal)
            refusal->set("The season adjustment needs the major league of id 100: nothing was changed.");
        return false;
    }

    // The first write. No step from here on reports a failure, so the function returns true once
    // it gets this far.
    world->current_date.set_date(3, NEW_SEASON, 30);
    major->calculate_league_values();
    set_major_league(major);
    move_events(world);

    const CALENDAR_DATE today = world->current_date;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.get(i)))
            repair_player(database, player, today);

    PTRARRAY teams;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        league->league_state = 0;
        league->season_year = NEW_SEASON;
        set_league_dates(league);
        if (league == major)
            league->allstar_date.set_date(7, NEW_SEASON, 16);
        // Created after the dates are set, so that the new opening day falls on the league's 31
        // March.
        create_season_events(league, false);
        league->calculate_league_values();
        // Clubs of a league under a parent get their roster lists built here, before
        // settle_rosters manages the organisations.
        if (league->parent_league_id != 0) {
            league->get_teams(&teams, true);
            for (int32_t k = 0; k < teams.count; ++k)
                if (auto* team = static_cast<TEAM*>(teams.get(k)))
                    team->build_roster_list();
        }
    }

    // State 2 lasts only while the rosters settle; the league then returns to the 0 that the loop
    // above gave it.
    major->league_state = 2;
    settle_rosters(database, world);
    major->league_state = 0;
    major->get_teams(&teams, true);
    // Finances and budgets wait until the rosters have settled, so that they rest on the players
    // the clubs end up with.
    major->set_initial_team_finances(nullptr, false, false);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            team->init_budget();

    free_coaches(database);
    refresh_reports_and_histories(database);
    clear_contract_offers(database);
    world->update_scouting_reports(0, 1);
    major->rank_prospects();
    // Written last, so that the file reflects the finished world.
    export_player_id_text_file(major, "pitches.csv");
    return true;
}

// The frame of a season: its end at the offseason start (books closed,
// history stored, transaction logs rotated), the reset when the next
// preseason begins (counters, season lines and the other logs rotated),
// and the daily owner check.

#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/league/standings.h"
#include "model/mail/season_turn_news.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/creation/random_coaches.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

// Milestone codes that end_season hands to record_career_milestone.
constexpr int32_t MILESTONE_SEASON_HOME_RUNS = 6;
constexpr int32_t MILESTONE_SEASON_RBI = 7;
constexpr int32_t MILESTONE_SEASON_WINS = 8;

// The day that must come up in a draw from 1 to 365. Its value does not matter; being fixed, it
// gives an owner one chance in 365 per check.
constexpr int32_t OWNER_FATE_DAY = 77;

// Null without a current database or a world, so callers have to test the result.
const WORLD_SETTINGS* world_settings()
{
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

// A pointer to member lets one function read whichever keep option the caller names. Without
// settings it answers "All", so that no log is deleted on a guess.
uint8_t keep_option(uint8_t WORLD_SETTINGS::*option)
{
    const WORLD_SETTINGS* settings = world_settings();
    return settings ? settings->*option : static_cast<uint8_t>(LOG_AGE_ALL);
}

// Deletes the closed-year files the keep option lets go: the year itself
// with "None", two years back with "from last 2 years", ten with "from last
// 10 years", nothing with "All".
void delete_expired_log(int kind, int32_t owner, int32_t year, uint8_t keep)
{
    switch (keep) {
    case LOG_AGE_NONE:
        delete_txt_file(kind, owner, year);
        break;
    case LOG_AGE_LAST_2_YEARS:
        // Only this one year's file goes: closing 2014 removes 2012 and leaves 2013 and 2014.
        // Older files are not searched for, so the window holds only if the call is made for each
        // year.
        delete_txt_file(kind, owner, year - 2);
        break;
    case LOG_AGE_LAST_10_YEARS:
        delete_txt_file(kind, owner, year - 10);
        break;
    // "All" lands here, and so does a value not listed above: nothing is deleted.
    default:
        break;
    }
}

// The rename comes first because the deletion looks for the file under its year. With "None", the
// file just renamed is the one that goes.
void rotate_log(int kind, int32_t owner, int32_t year, uint8_t keep)
{
    rename_txt_file(kind, owner, year);
    delete_expired_log(kind, owner, year, keep);
}

// Brings cached log lines to disk before the files are renamed; otherwise lines of the closing
// season could miss the file that carries its year. Does nothing when there is no cache.
void flush_text_logs()
{
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
}

// The league a league of the family answers to: its parent, or itself.
int32_t top_league_id(int32_t league_id)
{
    // An unknown league, or no database, gives 0.
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return 0;
    // Climbs one step only: a league 12 with parent 4 gives 4, and league 4 gives 4 itself.
    return league->parent_league_id > 0 ? league->parent_league_id : league_id;
}

// Empties the target and adds the source to it. The two must be different objects, or the figures
// would be cleared before they are read.
void copy_fielding(FIELDING_STATS& to, const FIELDING_STATS& from)
{
    to.clear();
    to.add(from);
}

// Searches from the newest entry back, so a recent season is found quickly and the latest of
// several matches wins. Year and league must both match, as a team's history may hold other
// leagues' entries. Returns null when there is none.
TEAM_HISTORY* find_season_entry(const TEAM& team, int32_t year, int32_t league_id)
{
    for (int32_t i = team.history.count - 1; i >= 0; --i) {
        auto* entry = static_cast<TEAM_HISTORY*>(team.history.get(i));
        if (entry && entry->year == year && entry->league_id == league_id)
            return entry;
    }
    return nullptr;
}

}  // namespace

// The order matters. Players come first, then the logs, then the wild-card figures ahead of the
// normal standings. store_season_history runs last, so it copies the recalculated standings and
// the finances as the option and bonus steps leave them.
void LEAGUE::end_season()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    const int32_t year = season_year;
    const bool top_level = parent_league_id == 0;

    flush_text_logs();

    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        // A player counts if he appeared here this year, is under this league now, or, for a
        // top-level league, sits in one of its minor leagues. The last two catch players without a
        // single game.
        bool belongs = player->played_in_league_this_year(league_id, false) || player->league_id == league_id
                       || (top_level && top_league_id(player->league_id) == league_id);
        if (!belongs)
            continue;
        // These yearly flags and offers concern the whole family of leagues, so the top-level
        // league resets them. A minor league's own end goes straight to the totals.
        if (top_level) {
            player->update_national_popularity();
            player->update_local_popularity();
            player->must_be_active = 0;
            player->rule_5_original_team_id = 0;
            player->was_traded = 0;
            player->clear_contract_offers();
            player->update_expected_role();
        }
        // Fills batting_totals and pitching_totals, which the milestone checks below read, so both
        // calls have to come first.
        player->calc_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
        player->calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
        int32_t wins = player->pitching_totals.w;
        int32_t home_runs = player->batting_totals.hr;
        int32_t rbi = player->batting_totals.rbi;
        // Tested as a whole first, so the team lookup runs only for players who earned something.
        // The checks inside are separate: 50 home runs with 150 rbi record two milestones, while
        // 49 home runs record none.
        if (wins >= 20 || home_runs >= 50 || rbi >= 150) {
            int32_t team_id = player->find_team_in_league(league_id, ANY_SUB_LEAGUE);
            int16_t y = static_cast<int16_t>(year);
            if (wins >= 20)
                record_career_milestone(player->id, MILESTONE_SEASON_WINS, team_id, y, static_cast<int16_t>(wins));
            if (home_runs >= 50)
                record_career_milestone(player->id, MILESTONE_SEASON_HOME_RUNS, team_id, y,
                                        static_cast<int16_t>(home_runs));
            if (rbi >= 150)
                record_career_milestone(player->id, MILESTONE_SEASON_RBI, team_id, y, static_cast<int16_t>(rbi));
        }
    }

    write_development_report();

    uint8_t keep_transactions = keep_option(&WORLD_SETTINGS::keep_transaction_logs);
    rotate_log(TXT_LEAGUE_TRANSACTIONS, league_id, year, keep_transactions);
    rotate_log(TXT_LEAGUE_ALL_TRANSACTIONS, league_id, year, keep_transactions);

    PTRARRAY teams;
    get_teams(&teams, true);
    // Works in the same standing fields as the normal table. The loop below saves what it needs
    // from them before calculate_standings fills them again; swapping these steps would store the
    // wrong games behind.
    calculate_wildcard_standings(this);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        // Exactly 5.0 games behind still counts as a contender and 5.5 does not, unless the team
        // is in position 0.
        team->wild_card_contender = (team->standing.gb <= 5.0 || team->standing.pos == 0) ? 1 : 0;
        team->wild_card_contender_mark = 0;
        team->wild_card_games_behind = team->standing.gb;
    }
    calculate_standings(this);

    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        team->reset_playoff_eligibility();
        convert_player_position(team);
        team->release_foreigner_rule_violators();
        team->update_team_focus(true);
        team->clinch_snapshot = 0;
        rotate_log(TXT_TEAM_TRANSACTIONS, team->team_id, year, keep_transactions);
        rotate_log(TXT_TEAM_ALL_TRANSACTIONS, team->team_id, year, keep_transactions);
    }

    decide_contract_options();
    pay_incentive_bonuses();
    clear_league_transactions();
    store_season_history();
}

// Rotated logs take the year that season_year holds on entry. The award winners are written to the
// history while the season's lines and totals still exist, because the steps after that wipe them.
void LEAGUE::reset_for_new_season()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    const int32_t year = season_year;
    const bool top_level = parent_league_id == 0;

    flush_text_logs();
    record_award_winners_in_history();

    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        // Runs for each player in the database, whatever his present league, so that someone who
        // has moved on loses his lines here as well.
        player->delete_stats_for_league(league_id);
        int32_t own_top = top_league_id(player->league_id);
        if ((top_level && own_top == league_id) || player->free_agent) {
            player->dl_days_this_year = 0;
            // A claim under way or days still to run keep him on waivers.
            if (player->is_on_waivers && player->days_on_waivers_left == 0 && player->claimed_team_id == 0)
                player->is_on_waivers = 0;
            // This year's days are copied before they are zeroed: 100 days become 100 for last
            // year and 0 for the new one. The other way round, the count would be lost.
            player->mlb_service_days_last_year = player->mlb_service_days_this_year;
            player->mlb_service_days_this_year = 0;
            note_service_time_changed();
            player->secondary_service_days_this_year = 0;
        }
        // The last league is checked too, so a player who has left the family does not carry its
        // playoff marks into the new season.
        if (own_top == league_id || top_league_id(player->last_league_id) == league_id) {
            player->playoff_reserve = 0;
            player->playoff_eligible = 0;
        }
    }

    uint8_t keep_news = keep_option(&WORLD_SETTINGS::keep_news_logs);
    uint8_t keep_injuries = keep_option(&WORLD_SETTINGS::keep_injury_logs);
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        team->clear_season_stats();
        team->delete_game_results();
        // Files are renamed to the year before the expiry deletes by year, as in rotate_log.
        // Injuries have their own keep option, while development files follow the news option.
        rename_txt_file(TXT_TEAM_INJURIES, team->team_id, year);
        rename_txt_file(TXT_TEAM_DEVELOPMENT, team->team_id, year);
        rename_txt_file(TXT_TEAM_NEWS, team->team_id, year);
        delete_expired_log(TXT_TEAM_INJURIES, team->team_id, year, keep_injuries);
        delete_expired_log(TXT_TEAM_NEWS, team->team_id, year, keep_news);
        delete_expired_log(TXT_TEAM_DEVELOPMENT, team->team_id, year, keep_news);
    }

    clear_season_totals();
    clear_playoff_series();
    // An association id of 0 or less means the league belongs to none; an id that is not found is
    // passed over as well.
    if (ASSOCIATION* association = association_id > 0 ? database->get_association(association_id) : nullptr)
        association->reset_series();
    reset_season_games(0);

    rename_txt_file(TXT_LEAGUE_NEWS, league_id, year);
    rename_txt_file(TXT_LEAGUE_INJURIES, league_id, year);
    delete_expired_log(TXT_LEAGUE_INJURIES, league_id, year, keep_injuries);
    delete_expired_log(TXT_LEAGUE_NEWS, league_id, year, keep_news);

    reset_option_use();
}

// season_rates_due is a bit mask of lines whose rates are still to be worked out: bit 0 stands for
// season_batting[0] and so on, and the bit after the last batting line for the pitching line.
// Missing lines are skipped.
void LEAGUE::derive_due_season_rates()
{
    if (!season_rates_due)
        return;
    for (int line = 0; line < LEAGUE_BATTING_LINES; line++)
        if ((season_rates_due >> line & 1) && season_batting[line])
            season_batting[line]->derive_added_rates();
    if ((season_rates_due >> LEAGUE_BATTING_LINES & 1) && season_pitching)
        season_pitching->derive_added_rates();
    // Clears the whole mask, including bits of missing lines, so a second call returns at once.
    season_rates_due = 0;
}

// Outstanding rates are derived first, so that the pitching copy kept as last season's is complete
// and no mark is left for a cleared line. The pitching objects and the batting and fielding lines
// must exist, as they are used without a null check.
void LEAGUE::clear_season_totals()
{
    derive_due_season_rates();
    // Copies the finished season's pitching before it is cleared a few steps below.
    last_season_pitching->assign(*season_pitching);
    for (BATTING_STATS* line : season_batting)
        line->clear();
    season_pitching->clear();
    for (FIELDING_STATS* line : season_fielding)
        line->clear();
    season_totals_counter = 0;
    outfield_assists_count = 0;
    line_drive_dp_count = 0;
    // The unstored regular-season counters belong to the same season.
    season_stolen_bases = 0;
    season_caught_stealing = 0;
    double_plays_total = 0;
}

void LEAGUE::reset_option_use()
{
    if (!current_database)
        return;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        if (player && player->played_in_league_this_year(league_id, true))
            player->option_used_this_year = 0;
    }
}

// For each team with a known owner, draws whether he dies today and, if so, installs a successor.
// The chance is one in 365 per call, multiplied by a share that grows with age, so it is meant to
// run once a day.
void LEAGUE::check_owner_succession()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team || team->owner <= 0)
            continue;
        COACH* owner = database->get_coach(team->owner);
        if (!owner)
            continue;
        // Drawn before the age test, so a young owner uses up a random number as well. Moving it
        // behind the test would change the sequence of later draws.
        int32_t d = random_1_to_n(365);
        if (d != OWNER_FATE_DAY || owner->age <= 60)
            continue;
        int32_t b = random_1_to_n(100);
        // At 61 this gives 2 in 100, at 80 it gives 21 in 100.
        bool passes_away = b <= owner->age - 59;
        // Owners over 80 get a second chance of one in three: at 81, 22 percent plus a third of
        // the other 78 makes 48. The draw stands left of the age test, so it is also made for
        // those of 61 to 80.
        if (!passes_away)
            passes_away = random_1_to_n(3) == 1 && owner->age > 80;
        if (!passes_away)
            continue;
        COACH* son = create_owner_successor(current_database, owner);
        // Without a successor nothing has been changed yet, and the old owner simply stays.
        if (!son)
            continue;
        // The successor is registered with the database before his id is written into the team.
        database->set_coach(son);
        team->owner = son->id;
        son->team_id = team->team_id;
        son->organization_id = team->team_id;
        son->league_id = league_id;
        son->is_changed = 1;
        son->free_agent = 0;
        owner->make_free_agent();
        owner->retired = 1;
        // Only a mark: the object stays in place, and the news call below still receives the old
        // owner.
        owner->deleted = 1;
        owner->release_picture();
        send_owner_change_news(team, owner, son);
    }
}

// The league's entry of the year (playoffs, champion, the sub-leagues'
// totals) is stored once; the teams' entries (placement, lines, standings,
// money) are filled again.
void LEAGUE::store_season_history()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    // Guards the league's entry against being added twice when this runs again for the same year.
    if (!find_history(season_year))
        add_season_history();
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        TEAM_HISTORY* entry = find_season_entry(*team, season_year, league_id);
        if (!entry) {
            // find_season_entry matches year and league, so a new entry needs both before the next
            // call can find it: the year is set here, the league just below for old and new
            // entries alike.
            entry = new TEAM_HISTORY(team->team_id);
            entry->year = season_year;
            team->history.add(entry);
        }
        entry->league_id = league_id;
        entry->sub_league_id = team->sub_league_id;
        entry->batting_stats.assign(team->season_stats.batting);
        entry->pitching_stats.assign(team->season_stats.pitching);
        copy_fielding(entry->fielding_stats, team->season_stats.fielding);
        // These have to be the normal standings and not the wild-card ones, which is why
        // end_season calls calculate_standings before it comes here.
        entry->g = team->standing.g;
        entry->w = team->standing.w;
        entry->l = team->standing.l;
        entry->pos = team->standing.pos;
        entry->pct = team->standing.pct;
        entry->gb = team->standing.gb;
        entry->streak = team->standing.streak;
        entry->magic_number = team->standing.magic_number;
        // The season's money as the games booked it: the year-end rollover
        // that follows starts the coming season's block from 0.
        entry->finances = team->finances;
        entry->name = team->name;
        entry->nickname = team->nickname;
        entry->abbr = team->abbr;
        entry->made_playoffs = team_in_playoffs(team->team_id) ? 1 : 0;
        // A champion id of 0 means no champion, so no team is marked as the winner then.
        entry->won_playoffs = champion_team_id != 0 && champion_team_id == team->team_id ? 1 : 0;
    }
}

void LEAGUE::record_award_winners_in_history()
{
    record_history_awards();
}

// The season's transaction lines; the text logs keep their own copy.
void LEAGUE::clear_league_transactions()
{
    transactions.remove_all();
}

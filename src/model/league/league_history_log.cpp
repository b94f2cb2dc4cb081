// A league's season history, its history notes and its transaction log.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/txt_file_cache.h"

namespace {

// The award id that store_award files under award_10_winner.
constexpr uint8_t AWARD_10 = 10;

// The date stamped on new notes and transactions. Without a database or a world it is a
// default-constructed CALENDAR_DATE, so callers need no check of their own.
CALENDAR_DATE world_now()
{
    CALENDAR_DATE date;
    if (current_database && current_database->world)
        date = current_database->world->current_date;
    return date;
}

// Finds the human manager of a club. The result is null when the id is not positive, names no
// team, or the team has no human in charge, so callers may pass 0 or any other id that names no
// club.
HUMAN_MANAGER* manager_of(int32_t team_id)
{
    TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team || !team->human_team || team->human_id <= 0)
        return nullptr;
    return current_database->get_human_manager(team->human_id);
}

// Files one award in the slot chosen by its id and sub-league. Single-winner slots are
// overwritten, so of two matching awards the later one scanned stays. Ids without a case are
// ignored.
void store_award(LEAGUE_HISTORY* history, const PLAYER_AWARD& award, int32_t player_id)
{
    // Used as an index into two-element arrays below, so anything but 0 and 1 is dropped first.
    const int32_t s = award.sub_league_id;
    if (s < 0 || s >= LEAGUE_HISTORY_SUB_LEAGUES)
        return;
    switch (award.award_id) {
    case AWARD_HITTER: history->hitter_award_winner[s] = player_id; break;
    case AWARD_PITCHER: history->pitcher_award_winner[s] = player_id; break;
    case AWARD_ROOKIE: history->rookie_award_winner[s] = player_id; break;
    case AWARD_10: history->award_10_winner[s] = player_id; break;
    case AWARD_DEFENSE:
        // The position is the second index of a ten-column row, so 10 and above is not stored.
        if (award.position < LEAGUE_HISTORY_DEFENSE_AWARDS)
            history->defense_award_winners[s][award.position] = player_id;
        break;
    case AWARD_ALLSTAR:
        // The first thirty found; a larger squad is not kept.
        for (int32_t& slot : history->allstars[s])
            if (slot == 0) {
                // Zero marks a free slot. This break leaves only the loop, and the one after it
                // leaves the switch; without it the player would fill all the remaining slots.
                slot = player_id;
                break;
            }
        break;
    default: break;
    }
}

}  // namespace

// Freezes the season into a new entry at the end of histories. Run it while season_year, the
// series and the team statistics still belong to the finished season, and before
// record_history_awards, which needs the entry. Each call appends another entry, so one call per
// season is expected.
void LEAGUE::add_season_history()
{
    // The structure is this league's own: no world lookup is needed, and a
    // league its world does not list keeps it too.
    auto* history = new LEAGUE_HISTORY();
    // Set after construction on purpose: passing the id to the constructor would already copy the
    // structure through the world, and the next line would append it a second time.
    history->league_id = league_id;
    history->copy_structure_of(*this);
    history->year = season_year;
    for (int32_t i = 0; i < playoff_series.count; ++i) {
        auto* series = static_cast<PLAYOFF_SERIES*>(playoff_series.get(i));
        // The entry's list deletes its series, so it needs objects of its own; with shared
        // pointers, deleting the entry would destroy the league's series too.
        if (series)
            history->playoff_series.add(new PLAYOFF_SERIES(*series));
    }
    history->playoff_mode = playoff_mode;
    history->playoff_round = playoff_round;
    history->playoff_rounds = playoff_rounds;
    history->playoff_wildcards = playoff_wildcards;
    history->split_season = split_season;
    history->asg_home_field = asg_home_field;
    history->allstar_winner_sub_league = allstar_winner_sub_league;
    history->champion_team_id = champion_team_id;
    // League and history size their round arrays with separate constants, so the loop stops at the
    // smaller one.
    for (int32_t r = 0; r < LEAGUE_HISTORY_ROUNDS && r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        history->round_best_of[r] = round_best_of[r];
        history->round_names[r].set(round_names[r].c_str());
    }
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Only 1 selects the second slot. Any other value, such as 2 or -1, counts towards slot 0,
        // which keeps the index inside the two-element arrays.
        const int32_t s = team->sub_league_id == 1 ? 1 : 0;
        history->batting[s].add_stats(team->season_stats.batting);
        history->pitching[s].add_stats(team->season_stats.pitching);
        history->fielding[s].add(team->season_stats.fielding);
    }
    // A position without a season line is left at its initial totals. The double bound again
    // covers two separately sized arrays.
    for (int32_t p = 0; p < LEAGUE_HISTORY_POSITIONS && p < LEAGUE_FIELDING_LINES; ++p)
        if (season_fielding[p])
            history->position_fielding[p].add(*season_fielding[p]);
    histories.add(history);
}

// Scans the awards of all players in the database and files those of this league and season in the
// season's entry. Without an entry for season_year nothing is recorded. All-stars go into the
// first free slots, so a second run over the same entry could list a player twice.
void LEAGUE::record_history_awards()
{
    LEAGUE_HISTORY* history = nullptr;
    // The test of history in the condition ends the search at the first entry of that year.
    for (int32_t i = 0; i < histories.count && !history; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORY*>(histories.get(i));
        if (entry && entry->year == season_year)
            history = entry;
    }
    if (!history || !current_database)
        return;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        // The null test sits in the loop condition, so an empty player slot simply gives no
        // iterations.
        for (int32_t a = 0; player && a < player->awards.count; ++a) {
            auto* award = static_cast<PLAYER_AWARD*>(player->awards.get(a));
            // A player can hold awards from other leagues and seasons, so both have to match.
            if (award && award->league_id == league_id && award->season == season_year)
                store_award(history, *award, player->id);
        }
    }
}

void LEAGUE::add_history_note(const char* text, uint8_t kind, uint8_t extra)
{
    auto* note = new LEAGUE_HISTORY_NOTE;
    note->date = world_now();
    note->text.set(text ? text : "");
    note->kind = kind;
    note->extra = extra;
    history_notes.add(note);
}

// Frees the note but does not take it out of history_notes. To drop a listed note use
// remove_history_note, or the list would keep a dangling pointer.
void LEAGUE::delete_history_note(LEAGUE_HISTORY_NOTE* note)
{
    delete note;
}

namespace {

// Order for the sort: a negative result puts the first note ahead, so 2001 against 1995 gives -1.
// Equal dates are tested first, because is_later_than is false for them in both directions and
// they would otherwise compare as 1 either way round.
int compare_notes_latest_first(const void* a, const void* b, void*)
{
    const CALENDAR_DATE& first = static_cast<const LEAGUE_HISTORY_NOTE*>(a)->date;
    const CALENDAR_DATE& second = static_cast<const LEAGUE_HISTORY_NOTE*>(b)->date;
    if (first.equals(second))
        return 0;
    return first.is_later_than(second) ? -1 : 1;
}

}  // namespace

// Empty slots are removed from the end towards the front, so a removal does not shift slots still
// to be visited. Sorting moves notes to other indices; an index taken before this call may name
// another note after it.
void LEAGUE::sort_history_notes_latest_first()
{
    // A null slot (never written by the readers) would stop the compare.
    for (int32_t i = history_notes.count - 1; i >= 0; --i)
        if (!history_notes.get(i))
            history_notes.remove_at(i);
    history_notes.sort(&compare_notes_latest_first);
}

// Replaces the whole date, time of day included. The list is not sorted again, so the note keeps
// its index until sort_history_notes_latest_first runs.
bool LEAGUE::set_history_note_date(int32_t index, const CALENDAR_DATE& date)
{
    auto* note = static_cast<LEAGUE_HISTORY_NOTE*>(history_notes.get(index));
    if (!note)
        return false;
    note->date = date;
    return true;
}

bool LEAGUE::set_history_note_text(int32_t index, const char* text)
{
    auto* note = static_cast<LEAGUE_HISTORY_NOTE*>(history_notes.get(index));
    if (!note)
        return false;
    const std::string whole = text ? text : "";
    // Longer text is cut to HISTORY_NOTE_TEXT_MAX chars; substr accepts a limit beyond the end, so
    // short text passes whole.
    note->text.set(whole.substr(0, size_t(HISTORY_NOTE_TEXT_MAX)).c_str());
    return true;
}

bool LEAGUE::remove_history_note(int32_t index)
{
    auto* note = static_cast<LEAGUE_HISTORY_NOTE*>(history_notes.get(index));
    if (!note)
        return false;
    // The list owns its notes; freeing goes through its callback.
    return history_notes.remove_at(index);
}

void LEAGUE::clear_game_record_books()
{
    if (game_records)
        game_records->clear();
    // The league's own book is already cleared at this point; only the team books need the
    // database. Teams are matched by league_id, so books in other leagues are left alone.
    if (!current_database)
        return;
    const PTRARRAY& teams = current_database->teams;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team && team->league_id == league_id)
            team->record_book.clear();
    }
}

// Empties the four in-memory lists only. The game record books and the lines sent to the text file
// cache are not touched.
void LEAGUE::clear_history()
{
    histories.remove_all();
    accomplishments.remove_all();
    history_notes.remove_all();
    transactions.remove_all();
}

// Logs a transaction with the league and passes it to the human managers concerned, with 0 for the
// club of team_id and 1 for the other club. A type 3 between two human clubs reaches both
// managers; a type 0 reaches only the first. Ids that name no club do not prevent the league's own
// line.
void add_league_transaction(LEAGUE* league, int32_t player_id, int32_t team_id, uint8_t type, int32_t other_team_id,
                            const char* text)
{
    if (!league)
        return;
    auto* line = new LEAGUE_TRANS;
    line->date = world_now();
    line->player_id = player_id;
    line->team_id = team_id;
    line->type = type;
    line->other_team_id = other_team_id;
    line->text.set(text ? text : "");
    league->transactions.add(line);
    HUMAN_MANAGER* manager = manager_of(team_id);
    if (manager)
        manager->add_transaction(*line, 0);
    // A plain move (type 0) concerns only its own club.
    HUMAN_MANAGER* other = type != 0 ? manager_of(other_team_id) : nullptr;
    if (other)
        other->add_transaction(*line, 1);
}

namespace {

// Common path of the three text logs. It returns true even when the text is empty or there is no
// cache, so the result does not tell whether a line was written.
bool log_league_line(const char* text, int kind, int32_t league_id, bool dated)
{
    if (!text || !text[0] || !gs_txt_file_cache)
        return true;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The condition groups as (dated && world), so a null date is passed both for undated logs and
    // when there is no world.
    gs_txt_file_cache->add_line_to_txt_file(text, kind, league_id, dated && world ? &world->current_date : nullptr);
    return true;
}

}  // namespace

bool LEAGUE::add_transaction_line(const char* text)
{
    return log_league_line(text, TXT_LEAGUE_TRANSACTIONS, league_id, true);
}

bool LEAGUE::add_all_transactions_line(const char* text)
{
    return log_league_line(text, TXT_LEAGUE_ALL_TRANSACTIONS, league_id, true);
}

// Unlike the two transaction logs, this one passes no date.
bool LEAGUE::add_draft_log_line(const char* text)
{
    return log_league_line(text, TXT_LEAGUE_DRAFT_LOG, league_id, false);
}

// Fills the league's total lines for one sub-league and year, from the live team statistics for
// the current season and from the stored entries for earlier ones. The totals are cleared first,
// so a year without an entry leaves them empty, not at the previous result.
void LEAGUE::calc_season_totals(int32_t year, int32_t sub_league_index)
{
    if (!total_batting || !total_pitching || !total_fielding)
        return;
    total_batting->clear();
    total_pitching->clear();
    total_fielding->clear();
    if (year == season_year) {
        PTRARRAY teams;
        get_teams_of_sub_league(&teams, sub_league_index);
        for (int32_t i = 0; i < teams.count; ++i) {
            auto* team = static_cast<TEAM*>(teams.get(i));
            total_batting->add_stats(team->season_stats.batting);
            total_pitching->add_stats(team->season_stats.pitching);
            total_fielding->add(team->season_stats.fielding);
        }
        // Leaves before the histories are searched. Once the current season has its entry, going
        // on would add the same statistics again, turning 50 hits into 100.
        return;
    }
    // The stored totals have two slots, so an index such as 7 ends here with cleared totals.
    if (sub_league_index < 0 || sub_league_index >= LEAGUE_HISTORY_SUB_LEAGUES)
        return;
    for (int32_t i = 0; i < histories.count; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORY*>(histories.get(i));
        if (!entry || entry->year != year)
            continue;
        total_batting->add_stats(entry->batting[sub_league_index]);
        total_pitching->add_stats(entry->pitching[sub_league_index]);
        total_fielding->add(entry->fielding[sub_league_index]);
    }
}

// Answers from the first entry of that year. Zero means that there is no such entry or that the
// entry holds no champion.
int32_t LEAGUE::get_champion(int32_t year) const
{
    for (int32_t i = 0; i < histories.count; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORY*>(histories.get(i));
        if (entry && entry->year == year)
            return entry->champion_team_id;
    }
    return 0;
}

// Finds the finalist that came from the given sub-league. The entry stores only the overall
// champion, so the losing finalist has to be taken from the series of the last round. Returns 0
// when no finalist fits.
int32_t LEAGUE::get_sub_league_winner(int32_t year, int32_t sub_league_index) const
{
    // With a single sub-league its winner is the champion, whatever index is passed.
    if (sub_leagues.count == 1)
        return get_champion(year);
    for (int32_t i = 0; i < histories.count; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORY*>(histories.get(i));
        if (!entry || entry->year != year)
            continue;
        for (int32_t s = entry->playoff_series.count - 1; s >= 0; --s) {
            auto* series = static_cast<PLAYOFF_SERIES*>(entry->playoff_series.get(s));
            // Rounds count from 0, so with playoff_rounds at 2 the final is round 1 and the series
            // of round 0 is passed over.
            if (!series || series->round != entry->playoff_rounds - 1)
                continue;
            for (int32_t id : {series->team_id0, series->team_id1}) {
                const TEAM* team = current_database && id > 0 ? current_database->get_team(id) : nullptr;
                // Compares the sub-league the team had in that year, not its present one, since a
                // club may have changed sides.
                if (team && team->get_sub_league_of_year(year) == sub_league_index)
                    return id;
            }
        }
    }
    return 0;
}

// Entries are appended season by season, so slot 0 holds the earliest. With no entries the current
// season is the first year.
int32_t LEAGUE::get_first_history_year() const
{
    auto* first = static_cast<LEAGUE_HISTORY*>(histories.get(0));
    return first ? first->year : season_year;
}

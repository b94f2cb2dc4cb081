// The player steps of a historical import, for both importers: the league's
// rosters of the import season (every listed player on his real club, or
// clubs filled with players of all eras by a fixed position plan), and the
// debut class of a season (onto the clubs or into the amateur draft pool)
// with the players' photos. The order of the random draws is behaviour: a
// seeded import gives the same rosters every time.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <type_traits>

#include "model/creation/personal_rolls.h"
#include "model/database/database.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/historical/league_totals.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"

namespace {

// Column of the player's id in a row of master_rows, read by has_usable_id. An id of fewer than
// SHORTEST_ID characters counts as no id, so pick_row passes such a row over.
constexpr int32_t M_ID = 1;
constexpr int32_t SHORTEST_ID = 2;
constexpr int32_t HIGHEST_YEAR = 9999;
// Used by the all-eras paths only: a player who comes out at 16 or younger after his birth year
// was moved is given a birth year 22 years back instead.
constexpr int32_t YOUNG_AGE = 16;
constexpr int32_t YOUNG_MOVED_AGE = 22;
// Used for players who come in with their real careers: an age below 15 after the move is taken as
// unusable, and the birth year is then rebuilt from MOVED_AGE plus the years of experience.
constexpr int32_t YOUNGEST_AGE = 15;
constexpr int32_t MOVED_AGE = 21;
constexpr int32_t COLLEGE_AGE = 20;
constexpr int32_t YOUNG_PROTECTION_AGE = 18;
constexpr int32_t PRONE_ROLL = 50;
constexpr int32_t FIRST_NON_FIELDING_CODE = 11;

constexpr const char* WAIT_TITLE = "Please wait...";

// ---- The shared sub-steps

void set_birth_year(PLAYER* player, int32_t year)
{
    const auto y16 = static_cast<int16_t>(year);
    player->date_of_birth.set_year(std::clamp<int32_t>(y16, 0, HIGHEST_YEAR));
}

// Full years from birth to the date, with 0 for a date before the birth. The result is only
// returned; the caller stores it.
int16_t age_against(const PLAYER* player, const CALENDAR_DATE& date)
{
    return static_cast<int16_t>(std::max(0, player->date_of_birth.years_between(date)));
}

CALENDAR_DATE new_year_of(int32_t year)
{
    CALENDAR_DATE date;
    // The year is the middle argument of set_date, between the month and the day.
    date.set_date(1, std::clamp(year, 0, HIGHEST_YEAR), 1);
    return date;
}

// The fielding lines of his season, positions 1 to 10, into the league's
// totals by position.
void add_fielding_totals(FIELDING_STATS (&totals)[HISTORICAL_FIELDING_POSITIONS], const PTRARRAY& lines,
                         int32_t year)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        // Lines of other seasons are skipped, as are codes of 11 and up. Code 0 passes the test
        // too, so the array must hold at least 11 entries, indexed by the code itself.
        if (!line || line->year != year || line->position < 0 || line->position >= FIRST_NON_FIELDING_CODE)
            continue;
        totals[line->position].add_with_zone_rating(*line);
    }
}

template <typename ROW>
bool has_usable_id(const ROW* row)
{
    return row && std::strlen(row_text(row, M_ID)) >= SHORTEST_ID;
}

// A row of master_rows for a slot, picked at random and taken out of the
// list, so no row serves twice. The search runs on from the drawn row,
// wrapping once to the first; null when no row qualifies (or the list is
// empty).
template <typename ROW, typename TEST>
const ROW* pick_row(PTRARRAY* rows, TEST qualifies)
{
    const int32_t n = rows->count;
    if (n <= 0)
        return nullptr;
    // One draw is made per call even when no row turns out to qualify, but none for an empty list.
    // Adding or dropping a draw here shifts every later draw of a seeded import.
    int32_t k = rand_1_to_n(n) - 1;
    int32_t wraps = 0;
    // The loop ends at the second wrap, so the rows before the drawn one are reached whatever the
    // start. With 5 rows and a start at index 3 the order is 3, 4, 0, 1, 2, 3, 4. The count n
    // stays valid because the function returns as soon as it removes a row.
    while (wraps < 2) {
        const ROW* row = static_cast<const ROW*>(rows->get(k));
        if (has_usable_id(row) && qualifies(row)) {
            rows->remove_at(k);
            return row;
        }
        if (++k >= n) {
            k = 0;
            ++wraps;
        }
    }
    return nullptr;
}

// The rows of the comma-separated importer are owned by its list; a row
// taken out is freed by the step that took it.
void release_row(const PTRARRAY* row)
{
    auto* owned = const_cast<PTRARRAY*>(row);
    free_csv_field_list(owned);
    delete owned;
}

// Does nothing, so that the shared templates can call release_row for both row types.
void release_row(const DB_ENTRY*)
{
    // The entries list owns the container's rows.
}

// ---- The position plan of the all-eras rosters

struct SLOT_PLAN {
    int32_t code;
    int32_t players;
};

// X of the plan: the extra bench players a staff of few relievers leaves room for.
int32_t extra_bench(const LEAGUE& league)
{
    int32_t x = 0;
    if (league.strategy_relievers < 1) {
        x = 1 - league.strategy_relievers;
        if (league.strategy_stamina >= 0)
            x += league.strategy_stamina + 1;
    }
    if (league.rotation_size == 1)
        ++x;
    return x;
}

}  // namespace

// Players the plan wants for a slot; slots outside 2 to 15 give 0. A rotation of 5 with no extra
// bench gives 6 in slot 11, 7 in slot 12 and 3 each in slots 13 and 14. All slots add up to 44
// whatever the settings, as long as slot 12 does not fall below zero.
int32_t historical_roster_slot_count(const LEAGUE& league, int32_t slot)
{
    const int32_t x = extra_bench(league);
    const int32_t rotation = league.rotation_size;
    switch (slot) {
    case 2:
        return 2;
    case 10:
        return 1;
    case 11:
        return rotation + 1;
    case 12:
        // Each extra bench player comes off this slot and goes to slot 13 or 14. The two halves
        // there round down from x + 6 and x + 7, so together they make exactly x + 6: an x of 1
        // gives 3 and 4.
        return 12 - rotation - x;
    case 13:
        return (x + 6) / 2;
    case 14:
        return (x + 7) / 2;
    case 15:
        return 15;
    default:
        return slot >= 3 && slot <= 9 ? 1 : 0;
    }
}

namespace {

// The position a player of the slot is tested for, drawn anew for each
// player where the plan leaves it open.
int32_t slot_position(int32_t slot)
{
    switch (slot) {
    case 10:
        return rand_1_to_n(8) + 1;
    case 13:
        return rand_1_to_n(4) + 2;
    case 14:
        return rand_1_to_n(3) + 6;
    case 15:
        // Two draws: the first decides evenly between the codes 2 to 9 and the codes 11 and 12,
        // the second picks the code within that group.
        return rand_1_to_n(100) - 1 >= 50 ? rand_1_to_n(8) + 1 : rand_1_to_n(2) + 10;
    default:
        return slot;
    }
}

template <typename IMPORTER>
void fill_all_eras_rosters(IMPORTER* importer, const LEAGUE& league, const PTRARRAY& teams, PTRARRAY* imported)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    const int32_t hist_year = database->historical_import.hist_year;
    open_progress_bar_dialog(WAIT_TITLE, "Importing Players", teams.count, false);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        // A null team skips the whole plan and so uses no random draws, while the progress bar
        // still advances for it.
        for (int32_t slot = 2; team && slot <= 15; ++slot) {
            const int32_t players = historical_roster_slot_count(league, slot);
            for (int32_t p = 0; p < players; ++p) {
                // Drawn before the row is picked, and again for each player of the slot. Swapping
                // the two would change what a seed produces.
                const int32_t position = slot_position(slot);
                const ROW* row = pick_row<ROW>(&importer->master_rows, [position](const ROW* candidate) {
                    return IMPORTER::fits_position(candidate, position);
                });
                // When nobody left fits, the place stays empty; the plan goes on with the next
                // player and does not try another position.
                if (!row)
                    continue;
                PLAYER* player = importer->create_player(row, true, false, 0);
                // The row has already left master_rows, so it is freed here whether or not a
                // player came of it.
                release_row(row);
                if (!player)
                    continue;
                imported->add(player);
                // Keeps him as old as he was in the season his statistics come from: born in 1920
                // with a 1950 season and imported for 1985, he is now born in 1955.
                set_birth_year(player, player->date_of_birth.year + hist_year - player->historical_stats_year);
                player->age = age_against(player, new_year_of(hist_year));
                if (player->age <= YOUNG_AGE && database == creation_database)
                    set_birth_year(player, hist_year - YOUNG_MOVED_AGE);
                team->add_player_to_roster_lists(player);
            }
        }
        step_progress_bar();
    }
}

// Every occurrence, from the end.
void remove_from_active_list(DATABASE* database, const PLAYER* player)
{
    PTRARRAY& active = database->active_players;
    // Going backwards, a removal only shifts entries that were already checked, so none is
    // skipped.
    for (int32_t i = active.count - 1; i >= 0; --i)
        if (active.get(i) == player)
            active.remove_at(i);
}

template <typename IMPORTER>
void place_real_rosters(IMPORTER* importer, const PTRARRAY& teams, PTRARRAY* imported)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    const int32_t league_id = database->historical_import.hist_league_id;
    open_progress_bar_dialog(WAIT_TITLE, "Importing Players", importer->master_rows.count / 10, false);
    for (int32_t i = 0; i < importer->master_rows.count; ++i) {
        if (i % 10 == 0)
            step_progress_bar();
        const ROW* row = static_cast<const ROW*>(importer->master_rows.get(i));
        // The row stays in master_rows, unlike in the all-eras path, so it is not released here.
        PLAYER* player = importer->create_player(row, false, false, 0);
        if (!player)
            continue;
        imported->add(player);
        // Set before the search for a club, because the flag is read again below to tell who is
        // still a free agent.
        player->free_agent = 1;
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            // Clubs are matched by abbreviation here, while the debut class compares the team's
            // historical_id. The first match wins.
            if (team && std::strcmp(team->abbr.c_str(), player->historical_team_id.c_str()) == 0) {
                team->add_player_to_roster_lists(player);
                break;
            }
        }
        if (player->free_agent)
            player->last_league_id = league_id;
        // A player without a team for the season is retired and leaves the active list, but stays
        // in the imported list. The later steps therefore test the retired flag before they touch
        // his fielding.
        if (player->historical_team_id.is_empty()) {
            player->retired = 1;
            remove_from_active_list(database, player);
        }
    }
}

template <typename IMPORTER>
bool import_rosters_of(IMPORTER* importer)
{
    DATABASE* database = importer->database;
    if (!database || !database->world)
        return false;
    WORLD* world = database->world;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    LEAGUE* league = world->get_league(options.hist_league_id);
    if (!league)
        return false;
    PTRARRAY imported(100);
    PTRARRAY teams(32);
    if (database == creation_database)
        league->get_teams_from_creation_database(&teams);
    else
        league->get_teams(&teams, true);

    if (options.hist_all_eras)
        fill_all_eras_rosters(importer, *league, teams, &imported);
    else
        place_real_rosters(importer, teams, &imported);
    close_progress_bar_dialog();

    open_progress_bar_dialog(WAIT_TITLE, "Calculating Player Ratings", 0, false);
    // All lines are added up before the first player is finished below, so finish_player_fielding
    // gets the importer with complete totals. Merging the two loops would rate the first players
    // against partial sums.
    for (int32_t i = 0; i < imported.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(imported.get(i));
        if (!player->retired)
            add_fielding_totals(importer->scratch_fielding, player->fielding_lines, player->historical_stats_year);
    }
    const CALENDAR_DATE today = world->current_date;
    for (int32_t i = 0; i < imported.count; ++i) {
        auto* player = static_cast<PLAYER*>(imported.get(i));
        if (!player->retired) {
            finish_player_fielding(importer, player);
            if (options.hist_all_eras)
                player->reset_stats_for_league(options.hist_league_id);
        }
        // Until here dates belong to the import season. Outside the creation database they now
        // move to the current year, retired players included: with a 1985 import and a world in
        // 2024, a birth year of 1955 becomes 1994 and the age stays about the same.
        if (database != creation_database) {
            set_birth_year(player, player->date_of_birth.year + today.year - options.hist_year);
            player->age = age_against(player, today);
        }
    }
    close_progress_bar_dialog();
    return true;
}

// ---- The debut class

// His photo's file name stem: first_last in lower case, without dots,
// blanks as underscores, and nothing that could name another folder.
KELM_STRING photo_name(const PLAYER* player)
{
    std::string text = std::string(player->get_first_name().c_str()) + "_" + player->get_last_name().c_str();
    std::string stem;
    for (char c : text) {
        if (c == '.')
            continue;
        stem.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    KELM_STRING name(stem.c_str());
    make_valid_file_name(&name, false);
    return name;
}

// Tries the png first and stops at the first copy that succeeds, so the jpg is used only when the
// png fails. The copy keeps its name, and a missing photo is passed over silently.
void copy_photo(const DATABASE* database, const PLAYER* player)
{
    if (player->historical_id.is_empty() || !database->photos_folder || !database->person_pictures_folder)
        return;
    const KELM_STRING stem = photo_name(player);
    for (const char* extension : {".png", ".jpg"}) {
        const std::string name = std::string(stem.c_str()) + extension;
        if (database->photos_folder->copy_file(name.c_str(), database->person_pictures_folder, name.c_str()))
            return;
    }
}

// Must run before sign_player: run afterwards, it would mark a signed player as a free agent
// again.
void start_as_prospect(PLAYER* player)
{
    player->free_agent = 1;
    player->clear_roster_status();
}

template <typename IMPORTER>
void import_all_eras_class(IMPORTER* importer, LEAGUE* league, const PTRARRAY& teams, bool to_teams,
                           PTRARRAY* imported)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const CALENDAR_DATE today = database->world->current_date;
    // Stays 0 when the league has no amateur draft, in which case no player is imported.
    int32_t wanted = 0;
    if (DRAFT* draft = league->amateur_draft) {
        draft->build_eligible_player_list();
        // Only the gap in the pool is filled: 30 teams with 5 rounds need 150 players, and 40
        // already eligible leave 110. A full pool makes this zero or negative, and the loop below
        // does not run.
        wanted = league->count_teams(-1) * league->draft_generate_rounds - draft->eligible_players.count;
    }
    open_progress_bar_dialog(WAIT_TITLE, "Importing Players", std::max(0, wanted / 4), false);
    for (int32_t n = 0; n < wanted; ++n) {
        if (n % 4 == 0)
            step_progress_bar();
        const ROW* row = pick_row<ROW>(&importer->master_rows, [](const ROW*) { return true; });
        // Any row with a usable id would have done, so a null means none is left and further tries
        // are pointless. A row that gives no player is different: it uses up one of the wanted
        // places and the loop goes on.
        if (!row)
            break;
        PLAYER* player = importer->create_player(row, true, true, 0);
        release_row(row);
        if (!player)
            continue;
        imported->add(player);
        // Moves his career to the import season as for the rosters, but a player bound for the
        // draft pool is made one year younger, since he is not joining a club yet.
        set_birth_year(player, player->date_of_birth.year + options.hist_year - player->historical_stats_year
                                   + (to_teams ? 0 : 1));
        player->age = age_against(player, new_year_of(options.hist_year));
        // When the league plays another year than the import season, the age just worked out is
        // carried over: an age of 21 in a 2024 season gives a birth year of 2003. The age is then
        // counted again as of today.
        if (league->season_year != options.hist_year) {
            set_birth_year(player, league->season_year - player->age);
            player->age = age_against(player, today);
        }
        if (player->age <= YOUNG_AGE) {
            set_birth_year(player, today.year - YOUNG_MOVED_AGE);
            player->age = age_against(player, new_year_of(options.hist_year));
        }
        player->college = player->age >= COLLEGE_AGE ? 1 : 0;
        if (player->prone_overall > PRONE_ROLL)
            roll_injury_proneness(*player, false);
        start_as_prospect(player);
        if (to_teams) {
            // The club is drawn at random because an all-eras player has no club of his own here.
            // With rookies_as_free_agents set, or without teams, no draw is made and he stays a
            // free agent.
            if (!league->rookies_as_free_agents && teams.count > 0)
                if (auto* team = static_cast<TEAM*>(teams.get(rand_1_to_n(teams.count) - 1)))
                    team->sign_player(player);
            player->draft_eligible = 0;
            // Five years for a player of 18 or younger, four for an older one, as in baseball's
            // Rule 5.
            player->years_protected_from_rule_5 = player->age <= YOUNG_PROTECTION_AGE ? 5 : 4;
        } else {
            player->draft_eligible = 1;
            player->draft_league_id = options.hist_league_id;
        }
    }
}

template <typename IMPORTER>
void import_debut_class(IMPORTER* importer, const PTRARRAY& teams, bool to_teams, const LEAGUE* league,
                        PTRARRAY* imported)
{
    using ROW = typename ROW_OF<IMPORTER>::type;
    DATABASE* database = importer->database;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const CALENDAR_DATE today = database->world->current_date;
    open_progress_bar_dialog(WAIT_TITLE, "Importing Players", importer->master_rows.count / 4, false);
    for (int32_t i = 0; i < importer->master_rows.count; ++i) {
        if (i % 4 == 0)
            step_progress_bar();
        PLAYER* player = importer->create_player(static_cast<const ROW*>(importer->master_rows.get(i)), false,
                                                 false, 0);
        if (!player)
            continue;
        if (player->prone_overall > PRONE_ROLL)
            roll_injury_proneness(*player, false);
        imported->add(player);
        start_as_prospect(player);
        if (to_teams) {
            // He goes to the first club whose historical_id equals his team's. Without a match, or
            // with rookies_as_free_agents set, he stays a free agent.
            if (!league->rookies_as_free_agents) {
                for (int32_t t = 0; t < teams.count; ++t) {
                    auto* team = static_cast<TEAM*>(teams.get(t));
                    if (team && std::strcmp(team->historical_id.c_str(), player->historical_team_id.c_str()) == 0) {
                        team->sign_player(player);
                        break;
                    }
                }
            }
            player->draft_eligible = 0;
            // Read before the birth year is moved below, so this uses the age create_player left
            // on him.
            player->years_protected_from_rule_5 = player->age <= YOUNG_PROTECTION_AGE ? 5 : 4;
            set_birth_year(player, player->date_of_birth.year + today.year - options.hist_year);
        } else {
            player->draft_eligible = 1;
            player->draft_league_id = options.hist_league_id;
            // The extra year makes a draft pool player one year younger than one who goes straight
            // to a club.
            set_birth_year(player, player->date_of_birth.year + today.year - options.hist_year + 1);
        }
        player->age = age_against(player, today);
        if (player->age < YOUNGEST_AGE) {
            // In 2024 a player with 2 years of experience gets 2024 - 2 - 21 = 2001, so the years
            // he has already played are added on top of the age of 21.
            set_birth_year(player, today.year - player->experience - MOVED_AGE);
            player->age = age_against(player, today);
        }
        player->college = player->age >= COLLEGE_AGE ? 1 : 0;
    }
}

template <typename IMPORTER>
bool import_players_of(IMPORTER* importer, bool to_teams)
{
    DATABASE* database = importer->database;
    if (!database || !database->world)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    // Set before the league averages are imported, since import_league_averages is given no league
    // and can only find one through the importer.
    importer->league_id = options.hist_league_id;
    LEAGUE* league = database->world->get_league(options.hist_league_id);
    if (!league)
        return false;
    PTRARRAY teams(32);
    league->get_teams(&teams, true);
    importer->import_league_averages(false);
    constexpr bool container = std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>;
    // The season before the current one while league_state is 0 or 1, otherwise the current
    // season.
    const int32_t reference_year = league->season_year - (league->league_state <= 1 ? 1 : 0);

    PTRARRAY imported(100);
    // Taken before the import, because the all-eras path empties master_rows as it picks. The
    // debut path reports success by this flag, even if no row gave a player.
    const bool had_rows = importer->master_rows.count > 0;
    if (options.hist_all_eras)
        import_all_eras_class(importer, league, teams, to_teams, &imported);
    else
        import_debut_class(importer, teams, to_teams, league, &imported);
    close_progress_bar_dialog();

    open_progress_bar_dialog(WAIT_TITLE, "Calculating Player Ratings", 0, false);
    // The totals cover every active player of the database, not just the new class, so newcomers
    // are measured together with those already there. The container importer counts one common
    // season, the other each player's own historical_stats_year.
    for (int32_t i = 0; i < database->active_players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database->active_players.get(i)))
            add_fielding_totals(importer->scratch_fielding, player->real_fielding_lines,
                                container ? reference_year : player->historical_stats_year);
    for (int32_t i = 0; i < imported.count; ++i) {
        auto* player = static_cast<PLAYER*>(imported.get(i));
        // The fielding is finished first, so that the values and then the scouting report are made
        // from the completed player.
        finish_player_fielding(importer, player);
        player->calc_values();
        SCOUTING_REPORT::make_general_report(player->id);
    }
    close_progress_bar_dialog();
    if (league->recalc_ratings)
        calculate_league_totals_for(league, &imported);

    open_progress_bar_dialog(WAIT_TITLE, "Copying Images", imported.count / 2, false);
    for (int32_t i = 0; i < imported.count; ++i) {
        if (i % 2 == 0)
            step_progress_bar();
        auto* player = static_cast<PLAYER*>(imported.get(i));
        copy_photo(database, player);
        // Has to wait until the fielding totals above are done, since they may select his lines by
        // this year. It steps back one year for each new player while the league is before its
        // offseason.
        if (league->league_state < LEAGUE_STATE_OFFSEASON)
            --player->historical_stats_year;
    }
    close_progress_bar_dialog();
    return options.hist_all_eras ? imported.count > 0 : had_rows;
}

}  // namespace

// Moves a player's age from a historical season to today by the same rule as the debut class. With
// season 1985 and today in 2024, a birth year of 1964 becomes 2003; a result under 15 is replaced
// using his experience. The player must not be null.
void move_historical_age(PLAYER* player, int32_t season_year, const CALENDAR_DATE& today)
{
    set_birth_year(player, player->date_of_birth.year + today.year - season_year);
    player->age = age_against(player, today);
    if (player->age < YOUNGEST_AGE) {
        set_birth_year(player, today.year - player->experience - MOVED_AGE);
        player->age = age_against(player, today);
    }
}

bool HISTORICAL_IMPORTER::import_rosters()
{
    // The database may be null at this point, hence the test; import_rosters_of then returns
    // false.
    observe_historical_step("HISTORICAL_IMPORTER::import_rosters", league_id,
                            database ? database->historical_import.hist_year : 0);
    return import_rosters_of(this);
}

bool DB_HISTORICAL_IMPORTER::import_rosters()
{
    observe_historical_step("DB_HISTORICAL_IMPORTER::import_rosters", league_id,
                            database ? database->historical_import.hist_year : 0);
    return import_rosters_of(this);
}

bool HISTORICAL_IMPORTER::import_players(uint8_t flag)
{
    // Reports the league from the settings, because the importer's own league_id is set only
    // later, in import_players_of.
    observe_historical_step("HISTORICAL_IMPORTER::import_players",
                            database ? database->historical_import.hist_league_id : 0,
                            database ? database->historical_import.hist_year : 0);
    // Any nonzero flag sends the class to the clubs, zero to the draft pool.
    return import_players_of(this, flag != 0);
}

bool DB_HISTORICAL_IMPORTER::import_players(uint8_t flag)
{
    observe_historical_step("DB_HISTORICAL_IMPORTER::import_players",
                            database ? database->historical_import.hist_league_id : 0,
                            database ? database->historical_import.hist_year : 0);
    return import_players_of(this, flag != 0);
}

std::string historical_photo_name(const PLAYER* player)
{
    // The temporary name lives until the returned string has been built, so its c_str() is still
    // valid here. A null player gives an empty name.
    return player ? photo_name(player).c_str() : "";
}

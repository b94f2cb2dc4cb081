// The team home page's tables: the injury report, the position players, the
// next five games, the two lineups of the team's sub-league and the pitching
// staff by role.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/games_tables.h"
#include "reports/team/team_home_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Used as the filter argument in the stat calculations wherever a table sets no limit of its own.
constexpr int32_t ANY = 0;
constexpr size_t INJURY_NAME_SHOWN = 30;
constexpr int32_t UPCOMING_GAMES = 5;

// The three templates of a table: start, line and end.
struct TABLE_TEMPLATES {
    TEMPLATES_ENGINE* start;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* end;
    // The stem yields all three file names: "team_injuries_report" gives
    // "team_injuries_report_table_start.tpl", "team_injuries_report_line.tpl" and
    // "team_injuries_report_table_end.tpl". The struct has no destructor and frees nothing, so the
    // engines must outlive it.
    explicit TABLE_TEMPLATES(const std::string& stem)
        : start(report_template((stem + "_table_start.tpl").c_str())),
          line(report_template((stem + "_line.tpl").c_str())),
          end(report_template((stem + "_table_end.tpl").c_str()))
    {
    }
    // Has to hold before open() or close() is called, as both use their pointers without a test.
    bool ready() const { return start && line && end; }
    // Appends to g_report_box_text rather than replacing it, so the caller empties that buffer
    // first. A caller that gives title must give title_upper too, because only title is tested.
    void open(const char* title = nullptr, const char* title_upper = nullptr)
    {
        start->clear_token_values();
        if (title) {
            start->set_token("TITLE", title);
            start->set_token("TITLE_UPPER", title_upper);
        }
        g_report_box_text.append(start->get_text());
    }
    void close()
    {
        end->clear_token_values();
        g_report_box_text.append(end->get_text());
    }
};

// Treats an id of 0 or below as nobody and also copes with no database being loaded, so callers
// need only test the result for null.
PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// The text has up to two parts. A player on the list with 12 days left and the 60-day flag set
// gives "12 day(s) left (60-day DL)"; with 0 days left the first part becomes "On DL, eligible for
// return".
std::string dl_status_text(const TEAM& team, const PLAYER& player)
{
    if (!team.is_on_disabled_list(player.id, false))
        return "Not on DL";
    std::string text = player.injury_dl_left == 0 ? std::string("On DL, eligible for return")
                                                  : std::string(int_to_text(player.injury_dl_left)) + " day(s) left";
    if (player.is_on_dl60)
        text += " (60-day DL)";
    return text;
}

// The order of the tests matters: a career-ending injury wins over whatever injury_left holds, and
// DIAGNOSIS_PENDING is a marker, not a length of time, so it must be caught before duration_text.
const char* out_for_text(const PLAYER& player)
{
    if (player.injury_career_ending)
        return "Career Over!";
    if (player.injury_left == DIAGNOSIS_PENDING)
        return "Diagnosis pending";
    return duration_text(player.injury_left, false);
}

// A candidate row of the pitching staff table. The id may be 0 or match no player, in which case
// add_pitching_staff_table leaves the row out.
struct STAFF_ROW {
    int32_t player_id;
    const char* role;
    // Handed to calc_fatigue_state, so readiness is worked out for the job of this row.
    bool starter;
};

// Returns 22 candidates in the order they are printed: 6 rotation slots, 14 from the role groups
// and 2 closers. Unfilled places stay in the list and are dropped by the caller.
std::vector<STAFF_ROW> staff_rows(TEAM* team)
{
    std::vector<STAFF_ROW> rows;
    for (int slot = 0; slot < 6; ++slot)
        rows.push_back({team->pitching_slots[slot], "Starter", true});
    // The order of the entries, not the role number, sets the order on the page. The count is how
    // many pitchers are asked for, with n starting at 1: {5, 4, ...} asks for the first to the
    // fourth pitcher of role 5.
    const struct {
        int32_t role;
        int32_t count;
        const char* text;
    } groups[] = {{2, 2, "Emergency Starter"}, {4, 2, "Mopup"}, {5, 4, "Middle Reliever"},
                  {3, 2, "Specialist"},        {6, 4, "Setup Reliever"}};
    for (const auto& group : groups)
        for (int32_t n = 1; n <= group.count; ++n)
            rows.push_back({team->get_nth_pitcher_of_role(group.role, n), group.text, false});
    // A closer where the team names one, else its stopper.
    for (int32_t n = 1; n <= 2; ++n) {
        // The fallback is chosen for each n on its own. With one pitcher in role 8 and two in role
        // 7, the first row takes the role 8 pitcher and the second row takes the second pitcher of
        // role 7.
        const int32_t closer = team->get_nth_pitcher_of_role(8, n);
        rows.push_back({closer ? closer : team->get_nth_pitcher_of_role(7, n), "Closer", false});
    }
    return rows;
}

}  // namespace

// Shortens long names without splitting a word. The limit is where the search for a cut begins,
// not a maximum length, and a null name gives an empty text.
std::string shown_injury_name(const char* name)
{
    std::string text = name ? name : "";
    if (text.size() > INJURY_NAME_SHOWN) {
        // The search starts at index 30 and runs forward. A 40-character name with its next blank
        // at index 33 keeps 33 characters and gains "...", 36 in all; a name with no blank from
        // index 30 on stays whole.
        const size_t blank = text.find(' ', INJURY_NAME_SHOWN);
        if (blank != std::string::npos)
            text.replace(blank, std::string::npos, "...");
    }
    return text;
}

// The two lower limits are exclusive and the two upper ones inclusive: exactly 10 is "Exhausted",
// exactly 35 and 50 are "Tired", 75 is "Slightly Tired" and anything above it is "Rested".
const char* readiness_status_text(double percent_ready)
{
    if (percent_ready < 10)
        return "Totally Exhausted";
    if (percent_ready < 35)
        return "Exhausted";
    if (percent_ready <= 50)
        return "Tired";
    if (percent_ready <= 75)
        return "Slightly Tired";
    return "Rested";
}

// Sets INJURIES only when there is something to report. On an early return the page token is left
// as it was and the shared buffer is empty.
void add_team_injuries_table(TEMPLATES_ENGINE* page, TEAM* team)
{
    g_report_box_text.set("");
    TABLE_TEMPLATES table("team_injuries_report");
    if (!table.ready())
        return;
    // Must run before player_list is read, since the position player tables fill that same list
    // with the active players instead.
    team->build_roster_list();
    const PTRARRAY& list = team->player_list;
    bool any = false;
    // A first pass decides whether the table is wanted at all, before the heading goes into the
    // buffer; it stops at the first match.
    for (int32_t i = 0; i < list.count && !any; ++i)
        if (const auto* player = static_cast<const PLAYER*>(list.get(i)))
            any = player->injury_is_injured || player->injury_dl_left > 0;
    if (!any)
        return;
    table.open();
    int32_t made = 0;
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(list.get(i));
        if (!player || !player->injury_is_injured)
            continue;
        TEMPLATES_ENGINE* line = table.line;
        line->clear_token_values();
        line->set_token("Player_ID", int_to_text(player->id));
        line->set_text_token("Player_Name",
                             (std::string(position_text(player->position)) + " " + player->get_full_name(false).c_str())
                                 .c_str());
        line->set_text_token("Injury", shown_injury_name(player->get_injury_name()).c_str());
        line->set_token("OutFor", out_for_text(*player));
        line->set_token("DLS", dl_status_text(*team, *player).c_str());
        // The counter moves only when a row is written, so skipped players do not disturb the
        // striping: rows get "g", "", "g" and so on.
        line->set_token("CLASS", made++ % 2 == 0 ? "g" : "");
        g_report_box_text.append(line->get_text());
    }
    table.close();
    page->set_token("INJURIES", g_report_box_text.c_str());
}

// Walks the active list once per group, so each table keeps the order of that list. A group
// without players still gets its heading and end.
void add_position_player_tables(TEMPLATES_ENGINE* page, TEAM* team)
{
    TABLE_TEMPLATES table("team_position_players");
    if (!table.ready())
        return;
    team->build_active_list(false);
    // Both limits are inclusive, and a player in position 1 falls in none of the groups. The
    // upper-case text is a heading and also the name of the page token, so changing it means
    // changing the page template as well.
    const struct {
        int32_t lowest;
        int32_t highest;
        const char* title;
        const char* upper;
    } groups[] = {{2, 2, "Catchers", "CATCHERS"}, {3, 6, "Infielders", "INFIELDERS"},
                  {7, 255, "Outfielders", "OUTFIELDERS"}};
    int32_t made = 0;  // LINE runs on through the three tables
    for (const auto& group : groups) {
        // The buffer was handed to the page at the end of the round before; without this the
        // infielders' table would begin with the catchers.
        g_report_box_text.set("");
        table.open(group.title, group.upper);
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (!player || player->position < group.lowest || player->position > group.highest)
                continue;
            // The third argument is ANY here, whereas the lineup and staff tables pass team_id.
            // The call has to come before the totals are read below.
            player->calc_batting_stats(team->league_id, ANY, ANY, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
            const BATTING_STATS& stats = player->batting_totals;
            TEMPLATES_ENGINE* line = table.line;
            line->clear_token_values();
            line->set_token("NUMBER", int_to_text(player->uniform_number));
            line->set_token("B", bats_text(player->bats, false));
            line->set_token("PLAYER_ID", int_to_text(player->id));
            line->set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
            line->set_token("POS", position_text(player->position));
            const struct {
                const char* name;
                int32_t value;
            } counts[] = {{"G", stats.g},   {"AB", stats.ab}, {"H", stats.h},   {"HR", stats.hr},
                          {"RBI", stats.rbi}, {"R", stats.r},   {"BB", stats.bb}, {"K", stats.k}};
            for (const auto& count : counts)
                line->set_token(count.name, int_to_text(count.value));
            line->set_token("AVG", average_to_text_3(stats.avg));
            line->set_token("OBP", average_to_text_3(stats.obp));
            line->set_token("SLG", average_to_text_3(stats.slg));
            line->set_token("LINE", made++ % 2 == 0 ? "1" : "2");
            g_report_box_text.append(line->get_text());
        }
        table.close();
        page->set_token(group.upper, g_report_box_text.c_str());
    }
}

// Fills one template again for each game and stores its text under UPCOMINGGAME1 to UPCOMINGGAME5.
// With fewer games ahead, the remaining tokens are not set.
void add_upcoming_games(TEMPLATES_ENGINE* page, const TEAM& team)
{
    TEMPLATES_ENGINE* game_box = report_template("team_upcoming_game.tpl");
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!game_box || !world)
        return;
    // Days ahead are counted from the start of today.
    CALENDAR_DATE today = world->current_date;
    // This changes a local copy, so the clock of the world keeps its time of day.
    today.hour = today.minute = today.second = 0;
    int32_t shown = 0;
    // Takes the first five matches in list order and does no sorting, so the games come out by
    // date only if scheduled_games is held by date.
    for (int32_t i = 0; i < world->scheduled_games.count && shown < UPCOMING_GAMES; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || game->deleted || (game->home_team != team.team_id && game->away_team != team.team_id))
            continue;
        const CALENDAR_DATE date = game->get_date();
        // A game dated today counts as upcoming; games without a date and earlier ones are passed
        // over.
        if (!date.is_set() || !(date.is_later_than(today) || date.equals(today)))
            continue;
        const bool away = game->away_team == team.team_id;
        TEAM* opponent = database->get_team(away ? game->home_team : game->away_team);
        if (!opponent)
            continue;
        // Counted only once the opponent is known, so a skipped game leaves no gap in the token
        // numbers.
        ++shown;
        // The same template serves each game, so without this a game with no known starter would
        // show the pitcher of the game before.
        game_box->clear_token_values();
        game_box->set_token("TITLE", (std::string(get_weekday_abbreviation(date)) + " " + int_to_text(game->month) +
                                      "/" + int_to_text(game->day))
                                         .c_str());
        game_box->set_token("TEAM_ID", int_to_text(opponent->team_id));
        game_box->set_text_token("TEAM_ABBR", opponent->abbr.c_str());
        game_box->set_text_token("TEAM_NAME", opponent->get_team_name_alt(false));
        game_box->set_text_token("TEAM_NAME_NICK", opponent->get_team_name_alt(true));
        KELM_STRING logo;
        opponent->get_logo_file_name(&logo, true);
        game_box->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
        // The starter is asked for by days ahead: 0 for a game today, 3 for one three days from
        // now. When none is found, the three PLAYER_ tokens stay unset.
        PLAYER* starter = find_player(opponent->get_probable_starter(date.days_since(today)));
        if (starter) {
            starter->calc_pitching_stats(opponent->league_id, ANY, ANY, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
            game_box->set_text_token("PLAYER_URL", starter->make_html_file_name().c_str());
            game_box->set_text_token("PLAYER_NAME", (std::string(bats_text(starter->throws, false)) + "HP " +
                                                     starter->get_short_name(true).c_str())
                                                        .c_str());
            // Won-lost record and ERA in one text: 12 wins, 5 losses and an ERA of 3.41 give
            // "12-5, 3.41".
            game_box->set_token("PLAYER_INFO", (std::string(int_to_text(starter->pitching_totals.w)) + "-" +
                                                int_to_text(starter->pitching_totals.l) + ", " +
                                                double_to_text_2(starter->pitching_totals.era))
                                                   .c_str());
        }
        game_box->set_token("VS_AT", away ? "@" : "vs");
        page->set_token(("UPCOMINGGAME" + std::to_string(shown)).c_str(), game_box->get_text());
    }
}

// Shows two of the stored lineups, against right-handed and then left-handed pitching, as LINEUP1
// and LINEUP2.
void add_lineups_overview(TEMPLATES_ENGINE* page, TEAM* team, const LEAGUE& league)
{
    TABLE_TEMPLATES table("team_lineups_overview");
    if (!table.ready())
        return;
    team->build_roster_list();
    // The rows must stay in the order of team->lineups, because the same index picks the heading
    // and the lineup.
    static const char* const TITLES[TEAM_LINEUP_KINDS][2] = {{"Lineup vs RHP", "LINEUP VS RHP"},
                                                             {"Lineup vs LHP", "LINEUP VS LHP"},
                                                             {"Lineup vs RHP+DH", "LINEUP VS RHP+DH"},
                                                             {"Lineup vs LHP+DH", "LINEUP VS LHP+DH"}};
    // The DH lineups sit two places after the others: a sub-league with the DH shows kinds 2 and
    // 3, one without it kinds 0 and 1.
    const int32_t first = league.sub_league_uses_dh(team->sub_league_id) ? 2 : 0;
    for (int32_t shown = 0; shown < 2; ++shown) {
        const int32_t kind = first + shown;
        g_report_box_text.set("");
        table.open(TITLES[kind][0], TITLES[kind][1]);
        for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot) {
            const LINEUP_SPOT& spot = team->lineups[kind][slot];
            TEMPLATES_ENGINE* line = table.line;
            line->clear_token_values();
            line->set_token("Nr", int_to_text(slot + 1));
            if (PLAYER* player = find_player(spot.player_id)) {
                player->calc_batting_stats(team->league_id, ANY, team->team_id, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
                line->set_token("PLAYER_ID", int_to_text(player->id));
                // The name links only where a player stands: an empty slot
                // names no page.
                line->set_token("PLAYER_NAME", ("<a href=\"../players/" + std::string(player->make_html_file_name().c_str()) +
                                                "\">" + escape_html_text(player->get_full_name(false).c_str()) + "</a>")
                                                   .c_str());
                line->set_token("B", bats_text(player->bats, false));
                // Taken from the lineup spot and not from the player, so someone playing away from
                // his usual position is shown where he stands in this lineup.
                line->set_token("POS", position_text(spot.position));
                line->set_token("AVG", average_to_text_3(player->batting_totals.avg));
                line->set_token("HR", int_to_text(player->batting_totals.hr));
                line->set_token("RBI", int_to_text(player->batting_totals.rbi));
                line->set_token("SB", int_to_text(player->batting_totals.sb));
            } else {
                // An empty spot keeps its row and number, so each lineup has TEAM_LINEUP_SPOTS
                // rows; its other player tokens stay cleared.
                line->set_token("PLAYER_NAME", "-");
            }
            line->set_token("LINE", slot % 2 == 0 ? "1" : "2");
            g_report_box_text.append(line->get_text());
        }
        table.close();
        page->set_token(shown == 0 ? "LINEUP1" : "LINEUP2", g_report_box_text.c_str());
    }
}

// Unlike the injury report, this table is set on the page even when no pitcher is found, with just
// its heading and end.
void add_pitching_staff_table(TEMPLATES_ENGINE* page, TEAM* team)
{
    g_report_box_text.set("");
    TABLE_TEMPLATES table("team_pitching_staff");
    if (!table.ready())
        return;
    team->build_roster_list();
    table.open();
    int32_t made = 0;
    for (const STAFF_ROW& row : staff_rows(team)) {
        // Empty slots and unfilled roles end here, before the row counter moves, so the striping
        // stays even.
        PLAYER* player = find_player(row.player_id);
        if (!player)
            continue;
        player->calc_pitching_stats(team->league_id, ANY, team->team_id, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
        const PITCHING_STATS& stats = player->pitching_totals;
        TEMPLATES_ENGINE* line = table.line;
        line->clear_token_values();
        line->set_token("Player_ID", int_to_text(player->id));
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        line->set_token("Role", row.role);
        line->set_token("Throws", bats_text(player->throws, false));
        const struct {
            const char* name;
            int32_t value;
        } counts[] = {{"G", stats.g}, {"GS", stats.gs}, {"W", stats.w}, {"L", stats.l}, {"SV", stats.s}};
        for (const auto& count : counts)
            line->set_token(count.name, int_to_text(count.value));
        line->set_token("ERA", double_to_text_2(stats.era));
        line->set_token("WHIP", double_to_text_2(stats.whip));
        const char* status = nullptr;
        // An injury takes precedence over tiredness; readiness is worked out only for pitchers who
        // are not injured.
        if (player->injury_is_injured) {
            status = player->injury_dtd_injury ? "Day-to-Day" : "Out";
        } else {
            FATIGUE_STATE fatigue;
            player->calc_fatigue_state(&fatigue, row.starter);
            status = readiness_status_text(fatigue.percent_ready);
        }
        line->set_token("STATUS", status);
        line->set_token("CLASS", made++ % 2 == 0 ? "g" : "");
        g_report_box_text.append(line->get_text());
    }
    table.close();
    page->set_token("PITCHING_STAFF", g_report_box_text.c_str());
}

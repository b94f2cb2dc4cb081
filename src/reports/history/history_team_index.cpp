/*
 * Writes two history pages, a club's season-by-season index with a totals line and a league's list
 * of active and earlier franchises, and supplies the team lookups that go with them. Each block
 * takes a template from report_template, clears its tokens, sets new ones and appends the result
 * to the DATA_FILE. The figures of a row come from the team's own display_standing and
 * display_stats, refilled by load_year_stats or calc_league_record, so a row must be finished
 * before the next refill. Builders return false for a team or league they cannot find, and also
 * when the file reports an error at the end.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/number_texts.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_team_pages.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// The history array holds untyped pointers, hence the cast. Callers test the result for null, and
// history_team_years even asks for index -1 when the history is empty.
const TEAM_HISTORY* entry_at(const TEAM& team, int32_t index)
{
    return static_cast<const TEAM_HISTORY*>(team.history.get(index));
}

// A linear search in which the first entry of the year wins. Null means the season has no entry
// yet, as with the running one, and add_history_team_index then falls back on the team's live
// finances.
const TEAM_HISTORY* find_entry(const TEAM& team, int32_t year)
{
    for (int32_t i = 0; i < team.history.count; ++i)
        if (const TEAM_HISTORY* entry = entry_at(team, i); entry && entry->year == year)
            return entry;
    return nullptr;
}

// What the season's books came to: revenues less expenses (other revenue
// stays out), summed in 64 bits so a rich club's season cannot wrap.
int64_t season_balance(const TEAM_FINANCES& f)
{
    // The cast on the first operand widens the whole sum from left to right. A gate of 5000 and
    // player expenses of 2000, all else zero, give 3000.
    return int64_t(f.gate_revenue) + f.media_revenue + f.merchandising_revenue + f.revenue_sharing +
           f.playoff_revenue - int64_t(f.player_expenses) - f.staff_expenses - f.stadium_expenses;
}

// The mask drops the top byte, so 0xFF00204A becomes "#00204A". Seven characters and the
// terminator fit the buffer easily.
std::string color_text(uint32_t color)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color & 0xFFFFFFu));
    return text;
}

// Call it after clear_token_values, which would otherwise wipe the titles again.
void set_page_titles(TEMPLATES_ENGINE* start)
{
    start->set_text_token("TITLE", history_page_title());
    start->set_text_token("TITLE_UPPER", history_upper(history_page_title()).c_str());
    start->set_text_token("SUBTITLE", history_page_subtitle());
    start->set_text_token("SUBTITLE_UPPER", history_upper(history_page_subtitle()).c_str());
}

// The teams of the league's list, all-star teams left out, active or
// inactive ones as asked, in name order (A to Z by bytes, equal names by
// the lower id).
std::vector<TEAM*> league_teams(int32_t league_id, bool inactive)
{
    std::vector<TEAM*> teams;
    const PTRARRAY& all = current_database->teams;
    for (int32_t i = 0; i < all.count; ++i) {
        auto* team = static_cast<TEAM*>(all.get(i));
        // Membership goes by has_played_in_league, not by the current league_id, so a club that
        // has since moved to another league can still be listed here.
        if (team && !team->allstar_team && bool(team->deleted) == inactive && team->has_played_in_league(league_id))
            teams.push_back(team);
    }
    // The "< 0" turns the three-way comparison into the strict order a sort needs; "<= 0" would
    // call equal names smaller than each other.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    return teams;
}

void append_all_teams_table(DATA_FILE* file, LEAGUE* league, const std::vector<TEAM*>& teams, const char* title,
                            const std::string& title_upper)
{
    TEMPLATES_ENGINE* start = report_template("history_all_teams_table_start.tpl");
    start->clear_token_values();
    // An empty title_upper leaves the token unset, which is how the second table of the page goes
    // without the large title.
    if (!title_upper.empty())
        start->set_text_token("TITLE_UPPER", title_upper.c_str());
    start->append_buffer_to_file(file);
    TEMPLATES_ENGINE* head = report_template("history_all_teams_headline.tpl");
    head->clear_token_values();
    head->set_token("Title", title);
    head->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template("history_all_teams_line.tpl");
    const int32_t L = league->league_id;
    bool shaded = true;
    for (TEAM* team : teams) {
        // Must run before the row is filled: record refers to display_standing inside the team,
        // and this call sets it for the league asked for.
        team->calc_league_record(L);
        const TEAM_STANDING& record = team->display_standing;
        // False for an inactive club and for one that now plays elsewhere, so get_last_season_year
        // can tell them from a club still playing here. An inactive club with the one season 2001
        // shows "2001-2001".
        const bool in_league = team->league_id == L && !team->deleted;
        line->clear_token_values();
        line->set_token("Years", (ld(team->get_first_season_year(L)) + "-" +
                                  ld(team->get_last_season_year(L, in_league)))
                                     .c_str());
        line->set_token("Record", (ld(record.w) + "-" + ld(record.l)).c_str());
        line->set_token("WinPct", average_to_text_3(record.pct));
        // In the record calc_league_record leaves behind, streak supplies the Playoffs column and
        // magic_number the Champion column.
        line->set_token("Playoffs", ld(record.streak).c_str());
        line->set_token("Champion", ld(record.magic_number).c_str());
        line->set_text_token("OtherNames", team_other_names(*team).c_str());
        line->set_token("TEAM_BG_COLOR", color_text(team->get_background_color()).c_str());
        line->set_token("TEAM_FG_COLOR", color_text(team->get_text_color()).c_str());
        line->set_image_tokens("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
        line->set_token("Team_ID", ld(team->team_id).c_str());
        std::string name = team->get_team_name_alt(true);
        if (team->deleted)
            name += " (Inactive)";
        // Names go through set_text_token, which escapes them: "Apex <&>" reaches the page as
        // "Apex &lt;&amp;&gt;". Values set by set_token go out as they are.
        line->set_text_token("Team_Name", name.c_str());
        // The class is set on the first, third, fifth row and so on. The others rely on
        // clear_token_values at the top of the loop, since the same template object serves every
        // row.
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        line->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* end = report_template("history_all_teams_table_end.tpl");
    end->clear_token_values();
    end->append_buffer_to_file(file);
}

}  // namespace

TEAM* history_team(int32_t team_id, LEAGUE** league)
{
    // Team ids start at 1 and the array at 0, so id 1 is slot 0 and the highest valid id equals
    // the count.
    if (!current_database || !current_database->world || team_id < 1 || team_id > current_database->teams.count)
        return nullptr;
    auto* team = static_cast<TEAM*>(current_database->teams.get(team_id - 1));
    if (!team)
        return nullptr;
    LEAGUE* found = current_database->world->get_league(team->league_id);
    if (!found)
        return nullptr;
    // The out parameter is optional and is written on success alone.
    if (league)
        *league = found;
    return team;
}

void history_team_years(const TEAM& team, const LEAGUE& league, int32_t* first, int32_t* last)
{
    // Entries are taken to lie in season order, the oldest at index 0. With entries for 2001 to
    // 2003 and a league in 2010, an active club runs from 2001 to 2010 and an inactive one stops
    // at 2003.
    const TEAM_HISTORY* oldest = entry_at(team, 0);
    const TEAM_HISTORY* newest = entry_at(team, team.history.count - 1);
    const auto* league_oldest = static_cast<const LEAGUE_HISTORY*>(league.histories.get(0));
    *first = oldest ? oldest->year : league_oldest ? league_oldest->year : league.season_year;
    *last = team.deleted && newest ? newest->year : league.season_year;
}

std::string team_other_names(const TEAM& team)
{
    const std::string current = std::string(team.name.c_str()) + " " + team.nickname.c_str();
    std::string names, added_last;
    bool any = false;
    for (int32_t i = 0; i < team.history.count; ++i) {
        const TEAM_HISTORY* entry = entry_at(team, i);
        if (!entry || entry->league_id != team.league_id)
            continue;
        const std::string name = std::string(entry->name.c_str()) + " " + entry->nickname.c_str();
        // Skipping today's name leaves added_last alone. With C as the current name, the seasons
        // A, C, A give "A", while A, B, A give "A, B, A", because a repeat is compared with the
        // last name added and not with the whole list.
        if (name == current || (any && name == added_last))
            continue;
        if (any)
            names += ", ";
        names += name;
        added_last = name;
        any = true;
    }
    return names;
}

bool add_history_team_index(DATA_FILE* file, int32_t team_id)
{
    LEAGUE* league = nullptr;
    // A non-null team implies that league was set too, so league needs no test of its own below.
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    int32_t first = 0, last = 0;
    history_team_years(*team, *league, &first, &last);
    add_team_menu(file, league, team, 1, 0);
    add_history_teams_sub_menu2(file, team, 1, false, ("_" + ld(first)).c_str());

    TEMPLATES_ENGINE* start = report_template("history_team_index_table_start.tpl");
    start->clear_token_values();
    set_page_titles(start);
    start->append_buffer_to_file(file);
    TEMPLATES_ENGINE* head = report_template("history_team_index_headline.tpl");
    head->clear_token_values();
    head->append_buffer_to_file(file);

    TEMPLATES_ENGINE* line = report_template("history_team_index_line.tpl");
    int32_t wins = 0, losses = 0, expected_wins = 0, expected_losses = 0, playoffs = 0, titles = 0;
    int64_t attendance = 0, balance = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    bool shaded = true;
    for (int32_t year = first; year <= last; ++year) {
        // Refills the display data that record, b and p refer to; the values of the year before
        // are gone after this call.
        team->load_year_stats(year);
        const TEAM_HISTORY* entry = find_entry(*team, year);
        const TEAM_STANDING& record = team->display_standing;
        const BATTING_STATS& b = team->display_stats.batting;
        const PITCHING_STATS& p = team->display_stats.pitching;
        const int32_t games = record.g;
        // Rounded to whole wins, with the losses as the remainder, so both add up to the games
        // played. Over 162 games, 700 runs scored and 700 allowed give 81-81, and 700 to 0 gives
        // 162-0.
        const int32_t expected = int32_t(std::lround(pythagorean_win_pct(b.r, p.r) * games));
        batting.add_stats(b);
        pitching.add_stats(p);
        // A season without a history entry is shown with the club's current books and gets no
        // playoff or title mark.
        const TEAM_FINANCES& money = entry ? entry->finances : team->finances;
        const int32_t seen = money.attendance;
        const int64_t books = season_balance(money);
        const bool made = entry && entry->made_playoffs;
        const bool won = entry && entry->won_playoffs;
        wins += record.w;
        losses += record.l;
        expected_wins += expected;
        expected_losses += games - expected;
        playoffs += made;
        titles += won;
        attendance += seen;
        balance += books;

        line->clear_token_values();
        line->set_token("Year", ld(year).c_str());
        line->set_token("Team_ID", ld(team->team_id).c_str());
        line->set_token("W", short_to_text(record.w));
        line->set_token("L", short_to_text(record.l));
        line->set_token("WPct", average_to_text_3(record.pct));
        line->set_token("Finish", ordinal_text(record.pos));
        line->set_token("GB", games_behind_text(record.gb).c_str());
        line->set_token("ExpRecord", (ld(expected) + "-" + ld(games - expected)).c_str());
        line->set_token("Diff", ld(record.w - expected).c_str());
        line->set_token("Avg", average_to_text_3(b.avg));
        line->set_token("ERA", double_to_text_2(p.era));
        line->set_token("BABIP", average_to_text_3(p.babip));
        line->set_token("Playoffs", made ? "X" : " ");
        line->set_token("Champion", won ? "X" : " ");
        line->set_token("Attendance", int_to_text_with_commas(seen));
        line->set_token("Payroll", DATABASE::format_money(current_database, money.player_expenses));
        line->set_token("Balance", DATABASE::format_money(current_database, books));
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        line->append_buffer_to_file(file);
    }

    TEMPLATES_ENGINE* end = report_template("history_team_index_table_end.tpl");
    end->clear_token_values();
    end->set_token("TotalW", ld(wins).c_str());
    end->set_token("TotalL", ld(losses).c_str());
    // Without a decision the token stays unset instead of dividing by zero. 241 wins and 245
    // losses give .496.
    if (wins + losses > 0)
        end->set_token("TotalWPct", average_to_text_3(double(wins) / (wins + losses)));
    // The sum of the rounded yearly figures, so it agrees with the rows above it: 162, 0 and 81
    // expected wins make 243.
    end->set_token("TotalExpRecord", (ld(expected_wins) + "-" + ld(expected_losses)).c_str());
    end->set_token("TotalDiff", ld(wins - expected_wins).c_str());
    end->set_token("TotalAvg", average_to_text_3(batting.avg));
    end->set_token("TotalERA", double_to_text_2(pitching.era));
    end->set_token("TotalBABIP", average_to_text_3(pitching.babip));
    end->set_token("TotalPlayoffs", ld(playoffs).c_str());
    end->set_token("TotalChampion", ld(titles).c_str());
    // Whole 64-bit sums: decades of attendance or money pass 2^31.
    end->set_token("TotalAttendance", int_to_text_with_commas(attendance));
    // Payroll has no total; the cell gets a non-breaking space, passed through set_token so that
    // the entity is not escaped.
    end->set_token("TotalPayroll", "&nbsp;");
    end->set_token("TotalBalance", DATABASE::format_money(current_database, balance));
    end->append_buffer_to_file(file);
    return !file->has_error();
}

bool add_history_all_teams(DATA_FILE* file, int32_t league_id)
{
    LEAGUE* league = file && current_database && current_database->world
                         ? current_database->world->get_league(league_id)
                         : nullptr;
    if (!league)
        return false;
    std::string title = std::string(league->name.c_str()) + " TEAM INDEX";
    append_all_teams_table(file, league, league_teams(league_id, false), "Active Franchises",
                           history_upper(title.c_str()));
    // The second table is left out altogether when the league has no inactive club.
    const std::vector<TEAM*> earlier = league_teams(league_id, true);
    if (!earlier.empty())
        append_all_teams_table(file, league, earlier, "Earlier Franchises", "");
    return !file->has_error();
}

std::vector<PLAYER*> history_team_season_pool(int32_t team_id, int32_t year)
{
    std::vector<PLAYER*> pool;
    const TEAM* team = current_database->get_team(team_id);
    // The team's involvement list, when there is one, merely narrows the candidates. The test on
    // the player's own lines decides, so the result does not depend on whether the lists are
    // built. Needs current_database to be set.
    for (PLAYER* player : involved_or_every_player(team ? team->player_involvement_cache : nullptr, year))
        if (player->has_line_for_year_and_team(year, team_id))
            pool.push_back(player);
    return pool;
}

/*
 * Turns one team's finances into template tokens and, for a single club, wraps the result in a
 * full page. The content builder leaves its text in the shared g_report_box_text, and the page
 * function takes it from there into the page's CONTENT token, so nothing may write to that text in
 * between. Both seasons go through the same helper, which tells their tokens apart by a suffix on
 * the name. Amounts go in as they are, names through the escaping setter.
 */
#include "reports/team/team_financial_report.h"

#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/label_texts.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "reports/games_tables.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int DATE_STYLE = 2;
constexpr int32_t HIGHEST_PAID = 5;
constexpr const char* TITLE = "Team Financial Report";
// A non-breaking space written as markup, so it has to go in through set_token, unescaped.
constexpr const char* NO_VALUE = "&#160;";

const char* money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// An unknown focus gives an empty text, so the cell stays blank instead of showing a wrong word.
const char* focus_text(int32_t focus)
{
    switch (focus) {
    case 0: return "Neutral";
    case 1: return "Win Now!";
    case 2: return "Rebuilding";
    default: return "";
    }
}

// The attendance over the games, rounded half away from zero; nothing to
// show without a game.
const char* per_game_text(int64_t attendance, double games)
{
    // Written as a negation so that a NaN also ends here and never reaches the division. An
    // attendance of 1001 over 2 games is 500.5 and shows as 501.
    if (!(games > 0.0))
        return NO_VALUE;
    return int_to_text_with_commas(std::llround(static_cast<double>(attendance) / games));
}

// Sets a pair of tokens from one amount, so figure and colour cannot disagree: CASHCurr gets the
// money, CASHCurrColor its colour.
void set_money_with_colour(TEMPLATES_ENGINE* content, const std::string& name, int64_t amount)
{
    content->set_token((name + "Color").c_str(), money_colour_text(amount));
    content->set_token(name.c_str(), money(amount));
}

// One season's block: the attendance, revenues and expenses as they stand,
// the balance worked out from them.
void set_season(TEMPLATES_ENGINE* content, const TEAM_FINANCES& f, const char* season, const char* per_game)
{
    const std::string s = season;
    content->set_token(("Attendance" + s).c_str(), int_to_text_with_commas(f.attendance));
    content->set_token(("AttendancePerGame" + s).c_str(), per_game);
    content->set_token(("GateRevenue" + s).c_str(), money(f.gate_revenue));
    content->set_token(("PlayoffRevenue" + s).c_str(), money(f.playoff_revenue));
    content->set_token(("MediaRevenue" + s).c_str(), money(f.media_revenue));
    content->set_token(("MerchandisingRevenue" + s).c_str(), money(f.merchandising_revenue));
    content->set_token(("RevenueSharing" + s).c_str(), money(f.revenue_sharing));
    set_money_with_colour(content, "CASH" + s, f.cash);
    content->set_token(("PlayerExpenses" + s).c_str(), money(f.player_expenses));
    content->set_token(("StaffExpenses" + s).c_str(), money(f.staff_expenses));
    // The balance is taken from the whole finance block, not from the rows above, so it need not
    // equal the sum of what the page shows.
    set_money_with_colour(content, "BALANCE" + s, books_balance(f));
}

void set_highest_paid(TEMPLATES_ENGINE* content, TEAM* team)
{
    // Refills the team's own player_list, which the sort then reorders in place; a caller must not
    // be walking that list meanwhile.
    team->build_organization_list(false);
    sort_list(&team->player_list, compare_players_by_salary, 0);
    // With fewer than five players the remaining tokens stay unset, and their places come out
    // empty.
    for (int32_t i = 0; i < HIGHEST_PAID && i < team->player_list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(team->player_list.get(i));
        if (!player)
            continue;
        // The number is the place in the sorted list, so a null entry leaves a gap and does not
        // move the others up.
        const std::string n = std::to_string(i + 1);
        content->set_token(("HighestPaidPlayerID" + n).c_str(), long_to_text(player->id));
        content->set_text_token(("HighestPaidPlayerName" + n).c_str(),
                                (n + ") " + player->get_full_name(false).c_str()).c_str());
        content->set_token(("HighestPaidPlayerSalary" + n).c_str(), money(player->get_current_salary()));
    }
}

}  // namespace

const char* money_colour_text(int64_t amount)
{
    return amount < 0 ? "#FF0000" : amount == 0 ? "#000000" : "#02CC49";
}

void make_team_financial_content(TEAM* team, LEAGUE* league, TEMPLATES_ENGINE* content)
{
    // Emptied before the checks, so a caller that passes a null cannot pick up the block of the
    // team before.
    g_report_box_text.set("");
    if (!team || !league || !content)
        return;
    // The template keeps its values between uses. Without this, a club with three players would
    // show the fourth and fifth of the previous club.
    content->clear_token_values();
    std::string name = team->get_team_name_alt(true);
    // Clubs below the top level carry it behind their name, for example (AAA) for level 2.
    if (team->level != 1)
        name += std::string(" (") + league_level_text(team->level, false) + ")";
    content->set_text_token("TEAM_NAME", name.c_str());
    content->set_token("TITLE", TITLE);
    content->set_token("TEAM_BG_COLOR", team_colour_text(team->get_background_color()).c_str());
    content->set_token("TEAM_FG_COLOR", team_colour_text(team->get_text_color()).c_str());
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world)
        content->set_text_token("DATE", get_date_string(world->current_date, DATE_STYLE).c_str());
    KELM_STRING logo;
    team->get_logo_file_name(&logo, true);
    content->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
    content->set_token("TEAM_ID", long_to_text(team->team_id));
    content->set_token("Focus", focus_text(team->team_focus));
    content->set_token("StaffPayroll", money(team->compute_staff_payroll()));
    content->set_token("PlayerPayroll", money(team->compute_player_payroll(false, false, nullptr)));
    content->set_token("CurrentBudget", money(team->finances.budget));
    set_money_with_colour(content, "ProjectedBalance", team->compute_free_budget(nullptr, true));
    content->set_token("AveragePlayerSalary", money(team->compute_average_salary()));
    content->set_token("LeagueAverageSalary", money(league->average_major_league_salary()));
    set_highest_paid(content, team);
    WIN_LOSS_RECORD home;
    // Only the returned number of games is used here; the record itself is not shown.
    const int32_t home_games = team->calc_split_record(&home, 0, SPLIT_HOME);
    set_season(content, team->finances, "Curr",
               home_games < 1 ? NO_VALUE : per_game_text(team->finances.attendance, home_games));
    // The last season's home games: half the schedule.
    set_season(content, team->finances_last_season, "LastSeason",
               per_game_text(team->finances_last_season.attendance, league->rules_schedule_games_per_team * 0.5));
    // The text is made from the tokens as they stand now, so every token must be set above this
    // line.
    g_report_box_text.set(content->get_text());
}

void make_team_financial_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    // Set first, so that each early return below already reports a page that was not written.
    if (written)
        *written = false;
    g_report_box_text.set("");
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_financial_report.html";
    frame.template_name = "team_financial_report_page.tpl";
    frame.title = TITLE;
    frame.wrong_id_text = "Wrong Team ID in team report!";
    frame.no_league_text = "No league found for team!";
    if (!open_team_page(&frame, out, team_id))
        return;
    if (TEMPLATES_ENGINE* content = report_template("team_financial_report_content.tpl"))
        make_team_financial_content(frame.team, frame.league, content);
    // The block is finished markup with its names already escaped; escaping it again would show
    // its tags as text.
    frame.page->set_token("CONTENT", g_report_box_text.c_str());
    const bool whole = finish_team_page(&frame, "make_team_financial_report");
    if (written)
        *written = whole;
}

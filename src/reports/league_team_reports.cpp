/*
 * Writes the batting, pitching or fielding report of a league, all three through make_team_report
 * with a different row of KINDS. The standings are calculated first, because division_tables sorts
 * the teams by them and prints them in each team line. While the team lines of a sub-league are
 * written their statistics are added up, and the sums follow in a table of their own after its
 * last division. Team and totals rows share one line template, which is cleared before each row.
 */
#include "reports/league_team_reports.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/team/defensive_efficiency.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/league_standings_page.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

enum class REPORT { BATTING, PITCHING, FIELDING };

// What differs between the reports. file_ending follows "league_<id>", and division_prefix is
// completed with "header.tpl", "line.tpl" or "footer.tpl". title_ending begins with a blank
// because it is joined directly to the division's name.
struct REPORT_KIND {
    REPORT report;
    const char* file_ending;
    const char* page_template;
    const char* division_prefix;
    const char* title;
    const char* title_ending;
    const char* generator;
};

// The public functions at the end of the file pick their row by position, 0 to 2, so a new order
// here needs new indexes there.
constexpr REPORT_KIND KINDS[] = {
    {REPORT::BATTING, "_batting_report.html", "league_batting_report.tpl", "league_batting_report_division_",
     "Batting Report", " Batting", "make_league_batting_report"},
    {REPORT::PITCHING, "_pitching_report.html", "league_pitching_report.tpl", "league_pitching_report_division_",
     "Pitching Report", " Pitching", "make_league_pitching_report"},
    {REPORT::FIELDING, "_fielding_report.html", "league_fielding_report.tpl", "league_fielding_report_division_",
     "Fielding Report", " Fielding", "make_league_fielding_report"},
};

struct DIVISION_PARTS {
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* footer = nullptr;
};

// The sub-league's sums; the add of each line recomputes its rates.
struct TOTALS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;

    // One object serves the whole league and is emptied for each sub-league; otherwise the second
    // one's totals would include the first one's teams.
    void clear()
    {
        batting.clear();
        pitching.clear();
        fielding.clear();
    }
};

// A template that isn't found leaves a null member. The functions that append rows don't test for
// it, so make_team_report has to do so before it builds the tables.
DIVISION_PARTS division_parts(const char* prefix)
{
    auto part = [prefix](const char* ending) { return report_template((std::string(prefix) + ending).c_str()); };
    return {part("header.tpl"), part("line.tpl"), part("footer.tpl")};
}

// Expects the raw title: the capitals are made first, and set_text_token then escapes both forms.
// row_title is "Team" above a division and empty above the totals.
void append_header(const DIVISION_PARTS& parts, const std::string& title, const char* row_title, std::string* out)
{
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    parts.header->clear_token_values();
    parts.header->set_text_token("TITLE", title.c_str());
    parts.header->set_text_token("TITLE_UPPER", upper.c_str());
    parts.header->set_token("ROW_TITLE", row_title);
    *out += parts.header->get_text();
}

void append_footer(const DIVISION_PARTS& parts, std::string* out)
{
    parts.footer->clear_token_values();
    *out += parts.footer->get_text();
}

void set_batting_columns(TEMPLATES_ENGINE* line, const BATTING_STATS& b)
{
    line->set_token("AVG", average_to_text_3(b.avg));
    line->set_token("HR", int_to_text(b.hr));
    line->set_token("R", int_to_text(b.r));
    line->set_token("AB", int_to_text(b.ab));
    line->set_token("H", int_to_text(b.h));
    line->set_token("2B", int_to_text(b.d));
    line->set_token("3B", int_to_text(b.t));
    line->set_token("BB", int_to_text(b.bb));
    line->set_token("K", int_to_text(b.k));
    line->set_token("OBP", average_to_text_3(b.obp));
    line->set_token("SLG", average_to_text_3(b.slg));
    line->set_token("OPS", average_to_text_3(b.ops));
    line->set_token("SB", int_to_text(b.sb));
}

void set_pitching_columns(TEMPLATES_ENGINE* line, const PITCHING_STATS& p)
{
    line->set_token("ERA", double_to_text_2(p.era));
    line->set_token("S", int_to_text(p.s));
    line->set_token("IP", team_report_innings_text(p.ip, p.ipf).c_str());
    line->set_token("HA", int_to_text(p.ha));
    line->set_token("R", int_to_text(p.r));
    line->set_token("ER", int_to_text(p.er));
    line->set_token("HRA", int_to_text(p.hra));
    line->set_token("BB", int_to_text(p.bb));
    line->set_token("K", int_to_text(p.k));
    line->set_token("OAVG", average_to_text_3(p.avg));
    line->set_token("CG", int_to_text(p.cg));
    line->set_token("SHO", int_to_text(p.sho));
}

// The pitching line is needed for "DEF" alone, which is worked out from both records. This is why
// the fielding report also sums up pitching.
void set_fielding_columns(TEMPLATES_ENGINE* line, const FIELDING_STATS& f, const PITCHING_STATS& p)
{
    line->set_token("PO", int_to_text(f.po));
    line->set_token("A", int_to_text(f.a));
    line->set_token("TC", int_to_text(f.tc));
    line->set_token("DP", int_to_text(f.dp));
    line->set_token("TP", int_to_text(f.tp));
    line->set_token("E", int_to_text(f.e));
    line->set_token("FPCT", average_to_text_3(f.pct));
    line->set_token("DEF", average_to_text_3(defensive_efficiency(p, f)));
}

// Callers pass all three records, and the report decides which are read. Only fielding reads two
// of them.
void set_report_columns(REPORT report, TEMPLATES_ENGINE* line, const BATTING_STATS& b, const PITCHING_STATS& p,
                        const FIELDING_STATS& f)
{
    if (report == REPORT::BATTING)
        set_batting_columns(line, b);
    else if (report == REPORT::PITCHING)
        set_pitching_columns(line, p);
    else
        set_fielding_columns(line, f, p);
}

void append_team_line(REPORT report, const DIVISION_PARTS& parts, const TEAM& team, bool first_stripe,
                      std::string* out)
{
    TEMPLATES_ENGINE* line = parts.line;
    // The engine still holds the row before, and a token not set again would carry over into this
    // one.
    line->clear_token_values();
    line->set_token("LINE", first_stripe ? "1" : "2");
    // The plain file name. The link below puts "../teams/" in front, since the report itself lies
    // in the leagues folder.
    const std::string url = "team_" + std::to_string(team.team_id) + ".html";
    const std::string name = std::string(team.name.c_str()) + " " + team.nickname.c_str();
    line->set_token("TEAM_URL", url.c_str());
    line->set_text_token("TEAM_NAME", name.c_str());
    // The team cell links the club; the totals line has no club to link.
    KELM_STRING shown(name.c_str());
    // The link is markup and goes in through set_token, which would leave an "&" or "<" in a
    // club's name as it is. So the name is escaped by hand here, while TEAM_NAME above gets the
    // raw text through set_text_token.
    shown.escape_html();
    line->set_token("TEAM_LINK", ("<a href=\"../teams/" + url + "\">" + shown.c_str() + "</a>").c_str());
    const TEAM_STANDING& standing = team.standing;
    line->set_token("W", short_to_text(standing.w));
    line->set_token("L", short_to_text(standing.l));
    line->set_token("PCT", average_to_text_3(standing.pct));
    line->set_token("GB", games_behind_text(standing.gb).c_str());
    const TEAM_SEASON_STATS& stats = team.season_stats;
    set_report_columns(report, line, stats.batting, stats.pitching, stats.fielding);
    // Added up from the team's players and not taken from the season line, so it is set here and
    // not in set_fielding_columns.
    if (report == REPORT::FIELDING)
        line->set_token("ZR", team_report_zone_rating_text(team.sum_player_fielding_value()).c_str());
    *out += line->get_text();
}

void append_totals_line(REPORT report, const DIVISION_PARTS& parts, const TOTALS& totals, std::string* out)
{
    TEMPLATES_ENGINE* line = parts.line;
    line->clear_token_values();
    line->set_token("LINE", "1");
    // A sum of teams has no page, record or games behind of its own, so these cells are blank.
    for (const char* empty : {"TEAM_URL", "W", "L", "PCT", "GB"})
        line->set_token(empty, "");
    // The batting template takes the word TOTALS from ROW_TITLE, the other two from the team's
    // name and link tokens.
    if (report == REPORT::BATTING) {
        line->set_token("TEAM_NAME", "");
        line->set_token("ROW_TITLE", "TOTALS");
    } else {
        line->set_token("TEAM_NAME", "TOTALS");
        line->set_token("TEAM_LINK", "TOTALS");
    }
    set_report_columns(report, line, totals.batting, totals.pitching, totals.fielding);
    *out += line->get_text();
}

// Sums only the records that the report prints. Fielding needs the pitching sum as well, or "DEF"
// of the totals line would be worked out without it.
void add_to_totals(REPORT report, const TEAM& team, TOTALS* totals)
{
    if (report == REPORT::BATTING) {
        totals->batting.add_stats(team.season_stats.batting);
    } else if (report == REPORT::PITCHING) {
        totals->pitching.add_stats(team.season_stats.pitching);
    } else {
        totals->fielding.add(team.season_stats.fielding);
        totals->pitching.add_stats(team.season_stats.pitching);
    }
}

std::string division_tables(const REPORT_KIND& kind, const DIVISION_PARTS& parts, LEAGUE* league)
{
    std::string text;
    TOTALS totals;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        // Must come before the first division, because the sums run on through all divisions of
        // the sub-league.
        totals.clear();
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division)
                continue;
            append_header(parts, std::string(sub_league->name.c_str()) + " " + division->name.c_str() + kind.title_ending,
                          "Team", &text);
            std::vector<TEAM*> teams;
            // An id in the division without a team in the database is passed over, so it gets no
            // line and adds nothing to the totals.
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                if (TEAM* team = current_database->get_team(division->get_team_id(t)))
                    teams.push_back(team);
            // Sorts a local list and leaves the division's own order alone. The sort is stable, so
            // teams that the comparison holds equal stay in the order of the division.
            std::stable_sort(teams.begin(), teams.end(), standings_before_by_gb);
            // Restarts with each division, so the top team of a table has stripe 1.
            bool first_stripe = true;
            for (const TEAM* team : teams) {
                append_team_line(kind.report, parts, *team, first_stripe, &text);
                first_stripe = !first_stripe;
                add_to_totals(kind.report, *team, &totals);
            }
            append_footer(parts, &text);
        }
        // Written for each sub-league, even one without divisions, whose totals are then those of
        // cleared records.
        append_header(parts, std::string(sub_league->name.c_str()) + " Totals", "", &text);
        append_totals_line(kind.report, parts, totals, &text);
        append_footer(parts, &text);
    }
    return text;
}

// The common path of the three reports. written, if given, is false from the start and becomes
// true only when the finished page has been written whole.
KELM_STRING make_team_report(const REPORT_KIND& kind, int32_t league_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + kind.file_ending).c_str());
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    // For an unknown league the batting report returns an empty name, the other two the name the
    // file would have had.
    if (!league)
        return kind.report == REPORT::BATTING ? KELM_STRING("") : file_name;
    // Has to run before the tables are built: the order of the teams and their W, L, PCT and GB
    // columns come from the standings it refreshes.
    calculate_standings(league);
    TEMPLATES_ENGINE* page = report_template(kind.page_template);
    const DIVISION_PARTS parts = division_parts(kind.division_prefix);
    // All four templates are needed. One missing ends the report here, and with caching off the
    // others are dropped as well.
    if (!page || !parts.header || !parts.line || !parts.footer) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    fill_league_page_header(page, kind.title, league);
    // The title is fixed text from KINDS and needs no escaping, unlike the league's name on the
    // next line.
    page->set_token("TITLE", kind.title);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_token("CONTENT", division_tables(kind, parts, league).c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), kind.generator);
    if (written)
        *written = whole;
    return file_name;
}

}  // namespace

// Joins the two numbers without carrying outs over into innings: 6 and 2 give "6.2", which means
// six innings and two outs.
std::string team_report_innings_text(int32_t innings, int32_t outs)
{
    return std::to_string(innings) + "." + std::to_string(outs);
}

std::string team_report_zone_rating_text(double zone_rating)
{
    char text[48];
    // printf writes a minus sign by itself, so only the plus is added: 3.4 gives "+3.4", -1.2
    // gives "-1.2" and 0 gives "0.0". The size limit cuts off a longer text rather than letting it
    // run past the buffer.
    std::snprintf(text, sizeof text, zone_rating > 0.0 ? "+%.1f" : "%.1f", zone_rating);
    return text;
}

KELM_STRING make_league_batting_report(int32_t league_id, bool* written)
{
    return make_team_report(KINDS[0], league_id, written);
}

KELM_STRING make_league_pitching_report(int32_t league_id, bool* written)
{
    return make_team_report(KINDS[1], league_id, written);
}

KELM_STRING make_league_fielding_report(int32_t league_id, bool* written)
{
    return make_team_report(KINDS[2], league_id, written);
}

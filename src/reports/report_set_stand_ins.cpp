#include "reports/report_set_stand_ins.h"

#include <cstdio>

namespace {

KELM_STRING league_page_name(int32_t league_id, const char* ending, bool* written)
{
    if (written)
        *written = false;
    char name[96];
    std::snprintf(name, sizeof name, "league_%d%s", league_id, ending);
    return KELM_STRING(name);
}

}  // namespace

// Least version: the news network's start page; writes nothing yet.
KELM_STRING make_duz_home_page(bool* written)
{
    if (written)
        *written = false;
    return KELM_STRING("index.html");
}

// Least version: the injury report; writes nothing yet.
KELM_STRING make_league_injuries_report(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_injuries_report.html", written);
}

// Least version: the team batting report; writes nothing yet.
KELM_STRING make_league_batting_report(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_batting_report.html", written);
}

// Least version: the team pitching report; writes nothing yet.
KELM_STRING make_league_pitching_report(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_pitching_report.html", written);
}

// Least version: the team fielding report; writes nothing yet.
KELM_STRING make_league_fielding_report(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_fielding_report.html", written);
}

// Least version: the available coaches page; writes nothing yet.
KELM_STRING make_league_available_coaches_page(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_available_coaches_page.html", written);
}

// Least version: the team vs team standings; writes nothing yet.
KELM_STRING make_league_team_vs_team_page(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_team_vs_team.html", written);
}

// Least version: the free agents reports; write nothing yet.
KELM_STRING make_league_free_agents_report(int32_t league_id, bool upcoming, int16_t kind, bool* written)
{
    char ending[64];
    std::snprintf(ending, sizeof ending, "_%sfree_agents_report_%d.html", upcoming ? "upcoming_" : "",
                  kind == -1 ? 0 : int(kind));
    return league_page_name(league_id, ending, written);
}

// Least version: the rookie draft pool; writes nothing yet and names the
// first slice only, so a caller walking the slices stops after it.
KELM_STRING make_league_rookie_draft_pool_report(bool batters, int32_t league_id, int32_t first_entry, bool* written)
{
    if (first_entry > 0) {
        if (written)
            *written = false;
        return KELM_STRING("");
    }
    return league_page_name(league_id, batters ? "_rookie_draft_pool_batter_report.html"
                                               : "_rookie_draft_pool_pitcher_report.html",
                            written);
}

// Least version: the news article page; writes nothing yet.
KELM_STRING make_league_news_article_page(int32_t league_id, int32_t message_id, bool* written)
{
    char ending[48];
    std::snprintf(ending, sizeof ending, "_news_%d.html", message_id);
    return league_page_name(league_id, ending, written);
}

// Least version: person pictures are not made yet; never cancelled.
bool generate_player_pictures(int32_t, int32_t)
{
    return true;
}

// Least version: coach pictures are not made yet; never cancelled.
bool generate_coach_pictures(int32_t, int32_t)
{
    return true;
}

// Least version: manager pictures are not made yet; never cancelled.
bool generate_manager_pictures(int32_t, int32_t)
{
    return true;
}

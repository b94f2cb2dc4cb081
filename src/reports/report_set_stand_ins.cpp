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

// Least version: the top game performances; writes nothing yet.
KELM_STRING make_league_top_game_performances_page(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_top_game_performances.html", written);
}

// Least version: the league financial report; writes nothing yet.
KELM_STRING make_league_financial_report(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_financial_report.html", written);
}

// Least version: the schedule evaluation; writes nothing yet.
KELM_STRING evaluate_schedule(int32_t league_id, bool* written)
{
    return league_page_name(league_id, "_schedule_evaluation.html", written);
}

// Least version: the preseason predictions; writes nothing yet.
KELM_STRING make_league_preseason_prediction_report(int32_t league_id, bool, bool* written)
{
    return league_page_name(league_id, "_preseason_prediction_report.html", written);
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

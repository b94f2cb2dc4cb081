/*
 * Defines the two shared choice records; the setters test a value against the enum's codes before
 * storing it, so a ranking of 3 leaves the old one in place.
 */
#include "ui/app/team_screen_selections.h"

TEAM_SCREEN_SELECTIONS team_screen_selections;

DEPTH_CHART_CHOICES depth_chart_choices;

bool choose_depth_chart_selection(int32_t value)
{
    if (value != DEPTH_CHART_PROSPECTS_ONLY && value != DEPTH_CHART_ENTIRE_ORGANISATION)
        return false;
    depth_chart_choices.selection = value;
    return true;
}

bool choose_depth_chart_ranking(int32_t value)
{
    if (value < DEPTH_CHART_BY_PROSPECT_RANK || value > DEPTH_CHART_BY_CURRENT)
        return false;
    depth_chart_choices.ranking = value;
    return true;
}

#pragma once
// The season calendar of the leagues (the three WORLD operations are
// declared in world.h): the hooks into reports, the rule that says which
// league runs a draft that an association may hold for all its leagues
// together, and the expansion protection lists, which the morning and the
// stop check of the day both complete.

#include <cstdint>

class LEAGUE;
class TEAM;
class WORLD;

// Calls up into the report set. Null hooks are skipped.
struct SEASON_EVENT_SERVICES {
    // Writes the league's preseason prediction report.
    void (*make_league_preseason_prediction_report)(LEAGUE* league) = nullptr;
};
void set_season_event_services(const SEASON_EVENT_SERVICES& services);

// True when this league runs the draft (the Rule 5 draft with rule5 set)
// itself: the draft is its own (draft_association_id 0), or its association
// is unknown or does not hold that draft for all its leagues, or the league
// is the association's first league. Otherwise the first league runs it for
// all.
bool league_runs_draft(WORLD* world, const LEAGUE* league, int32_t draft_association_id, bool rule5);

// How often the league creates free agents when its offseason starts: twice
// for a feeder league; once for a top league that neither holds an amateur
// draft nor imports real rookies (which it does up to the 2012 season);
// once for a minor league whose parent is a historical league that imports
// its rookies into the draft (not as free agents); otherwise never.
int32_t offseason_free_agent_runs(WORLD* world, const LEAGUE* league);

// The team has handed in one of its two expansion protection lists; a new
// expansion club protects nobody and counts as done.
bool has_submitted_protection_list(const TEAM* team);
// The computer hands in the protection lists of the league's teams it may
// act for. True when every team of the league has one in.
bool submit_protection_lists(const LEAGUE* league);

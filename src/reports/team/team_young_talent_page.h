#pragma once
// The organisation's top prospects, "team_<id>_top_prospects.html": its
// twenty best prospects, ranked at report time or by the league's stored
// ranking, in a batters and a pitchers table, each line with its place in
// the twenty.

#include <cstdint>

#include "platform/kelm_string.h"

class PTRARRAY;

// Sets out (may be null) to the file name first; a wrong team id shows
// "Wrong Team ID in team report!" and writes nothing. written (may be
// null) tells whether the whole page reached the disk.
void make_team_top_prospects_page(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// The organisation's prospects best first into list (emptied first; the
// players are not owned): under 26 on 1 January of the world's year, under
// 45 days of major-league service and, unless the prospect list is dynamic,
// ranked by the league before.
void build_team_prospect_list(PTRARRAY* list, int32_t team_id);

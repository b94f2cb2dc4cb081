#pragma once
// The frame the team's report pages share (the home page keeps its own
// header form): the file name set first, a wrong team id reported in a box
// with nothing written, the title, the team's colours, the date and the team
// header, then the page's own body, the footer, the write and, with
// "cache_templates" off, the template caches cleared.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class DATABASE;
class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;
class WORLD;

// "#%06X" of the colour's low 24 bits.
std::string team_colour_text(uint32_t colour);

struct TEAM_REPORT_FRAME {
    const char* file_suffix = "";    // "_stats.html"
    const char* template_name = "";  // the page template
    const char* title = "";          // TITLE and the header's title
    const char* wrong_id_text = "";  // the box for a bad team id
    // The box for a team without a league (none: the page is left out
    // silently).
    const char* no_league_text = nullptr;
    // Filled by open_team_page.
    std::string file_name;
    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    TEMPLATES_ENGINE* page = nullptr;
};

// out (may be null) := "team_" + id + the suffix. A team id below 1, above
// the team count or naming an empty slot shows the wrong-id box and returns
// false, the caches left alone; so does a team without a league when the
// page names a box for it. False too (the caches cleared with
// "cache_templates" off) without a league, a page template or a teams
// folder. Otherwise the page holds its head, title, colours, date and
// header, ready for its body.
bool open_team_page(TEAM_REPORT_FRAME* frame, KELM_STRING* out, int32_t team_id);

// The footer, the write into the teams folder, the caches; false when the
// page did not reach the disk whole (logged under the generator's name).
bool finish_team_page(TEAM_REPORT_FRAME* frame, const char* generator);

#pragma once
// A team's anchor (TEAM::get_html_link) as kept for it, for a caller that
// copies it at once: no ring of results to fill.

#include <string>

class TEAM;

// Valid until the next call for any team.
const std::string& team_anchor(const TEAM& team, bool with_nickname);

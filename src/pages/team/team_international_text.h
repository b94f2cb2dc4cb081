#pragma once
// The international complex view's text of the complex's rules for a team.

#include <string>

class LEAGUE;
class TEAM;

// The rules text with the organisation's name, the league's complex limit
// and where its players go at 20: the lowest affiliate, or without
// affiliates the reserve roster.
std::string international_complex_text(const TEAM& team, const LEAGUE& league);

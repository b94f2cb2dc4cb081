#pragma once
// Generated logos for leagues and clubs that have none: a recoloured logo
// template of "logo_templates" in $MYCUSTDATA (its red, green and blue
// channels mark three colour areas), or discs in the club colours, with the
// lettering on top; saved as the logo file with its scaled copies.

#include <string>

class DATABASE;
class FOLDER;
class LEAGUE;
class TEAM;

// The template folder, "logo_templates" of $MYCUSTDATA, created when
// missing; false when $MYCUSTDATA is not there.
bool open_logo_templates_folder(FOLDER* folder);

// The font id of a logo font name ("amaze", "ball", "gothic", "college",
// "b_bold", "bold"), or -1: the application registers its lookup of fonts by
// name at start-up; until then (or with null) no font is usable and no logo
// is drawn.
using LOGO_FONT_LOOKUP = int (*)(const char* name);
void set_logo_font_lookup(LOGO_FONT_LOOKUP lookup);
// The logo font names without a loaded font, separated by ", "; empty when
// every one is there.
std::string missing_logo_fonts();

// Paints a logo for the league, saves it as the league's logo file and
// installs it; true on success. False without a usable font, or when the
// file cannot be written (an error box names it; the old logo stays).
bool create_random_league_logo(DATABASE* database, LEAGUE* league);

// The same for a team, in the team logo folder.
bool create_random_team_logo(DATABASE* database, TEAM* team);

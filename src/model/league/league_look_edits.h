#pragma once
// Changes a user makes to how a league looks: its two colours and its logo
// file in the league's logo folder (found, installed from a file the user
// chose, or deleted so that a new one is made).

#include <cstdint>

#include "model/team/team_look_edits.h"  // PICTURE_FILE_RESULT
#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class LEAGUE;

// Both colours, made opaque; false for no league or a deleted one.
bool set_league_colours(LEAGUE* league, uint32_t background, uint32_t text);

// The league's logo found among the league's and the user's logos, else a
// new random one painted; true when the league has a logo afterwards.
bool find_or_make_league_logo(DATABASE* database, LEAGUE* league);

// Installs the chosen file (png or jpg) as the 150 x 150 logo with its
// scaled copies; the first two colours the chosen name carries become the
// background and the text colour. Nothing of the league changes on a
// failure, and the installed logo stays.
int32_t install_league_logo_file(DATABASE* database, LEAGUE* league, const FOLDER* source_folder,
                                 const char* source_name);

// Deletes the league's logo file (a missing one is no failure) and drops
// the cached pictures; the name goes in file_name for the caller's message.
int32_t delete_league_logo_file(DATABASE* database, LEAGUE* league, KELM_STRING* file_name);

#pragma once
// Changes a user makes to how a team looks: its eight editable colours,
// its picture flags, and the logo and uniform picture files of the league
// folder (installed from a file the user chose, or deleted so that they are
// made again). Every file name is one plain name of its folder.

#include <cstdint>

#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class TEAM;

// The colours of the colour editor, in its row order.
enum TEAM_COLOUR_ROW : int32_t {
    TEAM_ROW_BACKGROUND = 0,
    TEAM_ROW_TEXT,
    TEAM_ROW_CAP_MAIN,
    TEAM_ROW_CAP_VISOR,
    TEAM_ROW_JERSEY_MAIN,
    TEAM_ROW_JERSEY_SECONDARY,
    TEAM_ROW_PIN_STRIPES,
    TEAM_ROW_JERSEY_AWAY,
    TEAM_COLOUR_ROWS,
};

// The eight colours as the editor starts with them: the uniform getters
// fill an unset colour with its default.
void read_team_colours(TEAM& team, uint32_t colours[TEAM_COLOUR_ROWS]);
// Writes all eight, each made opaque. False for no team or a deleted one.
bool set_team_colours(TEAM* team, const uint32_t colours[TEAM_COLOUR_ROWS]);

bool set_team_beards_allowed(TEAM* team, bool allowed);
// The side's cap or jersey style: a template id of the loaded styles, or -1
// for the team's own file. False for any other id, which changes nothing.
bool set_team_uniform_style(TEAM* team, bool jersey, bool away, int32_t style_id);
// The side's cap or jersey texture picture freed, so that the next picture
// is built anew; with the source, the path it was loaded from is emptied
// too.
bool forget_team_texture(TEAM* team, bool jersey, bool away, bool with_source);
bool set_team_auto_update_pictures(TEAM* team, bool on);

// The team's picture files of the league folder.
enum TEAM_PICTURE_FILE : int32_t {
    TEAM_PICTURE_LOGO = 0,     // team_logos
    TEAM_PICTURE_CAP_LOGO,     // ballcaps
    TEAM_PICTURE_JERSEY_LOGO,  // jerseys
    TEAM_PICTURE_CAP,          // ballcaps, of a side
    TEAM_PICTURE_JERSEY,       // jerseys, of a side
    TEAM_PICTURE_FILES,
};

// The file's folder and plain name (with ".png"); false without the
// folder, or when the team's names make no plain file name.
bool team_picture_file(const DATABASE* database, const TEAM& team, TEAM_PICTURE_FILE which, bool away,
                       const FOLDER** folder, KELM_STRING* name);

enum PICTURE_FILE_RESULT : int32_t {
    PICTURE_FILE_DONE = 0,
    PICTURE_FILE_NO_GAME,       // no game, no team, or no such folder
    PICTURE_FILE_BAD_NAME,      // a name that would lead out of its folder
    PICTURE_FILE_NOT_DELETED,   // the file is there and could not be deleted
    PICTURE_FILE_NOT_INSTALLED, // the chosen file could not be taken in (its reader said why)
    PICTURE_FILE_NOT_SAVED,     // taken in, but not readable as a picture or not written
};

// Deletes the file (a missing one is no failure); the name goes in
// file_name for the caller's message.
int32_t delete_team_picture_file(DATABASE* database, TEAM* team, TEAM_PICTURE_FILE which, bool away,
                                 KELM_STRING* file_name);

// The logo as if never found: its file, the file of the team's logo name
// and every file starting with that name and "_" (the scaled copies) are
// deleted from team_logos, the logo file and source emptied and the logo
// cache dropped. A stored logo file is taken by its base name only.
int32_t forget_team_logo(DATABASE* database, TEAM* team);

// Every team's file of the kind deleted and made anew: the logo found again
// or drawn (its scaled copies go too), a cap or jersey print built again
// from the team's colours, a cap or jersey texture of both sides dropped so
// that the next picture takes the template again. A file that is there and
// cannot be deleted is reported and the team skipped; the others go on.
// The number of such files; 0 also without a game.
int32_t rebuild_team_picture_files(DATABASE* database, TEAM_PICTURE_FILE which);

// Installs the chosen file (png or jpg) as the team's file: the logo and
// the two uniform logos take the colours the chosen name carries (six hex
// digits or nine decimal ones per "_" part, in the slot order below); the
// logo becomes the 150 x 150 logo with its scaled copies, its source the
// chosen path, and the team's people are marked for new pictures; a cap or
// jersey texture (png, jpg, pcx or raw) is stored as PNG for the side, with
// its source and the side's style set to the team's own file. Colour slots:
// logo: team, text, third, cap main, cap visor, jersey main, secondary, pin
// stripes, away; cap logo: cap main, cap visor; jersey logo: jersey main,
// secondary, pin stripes, away. Nothing of the team changes on a failure.
int32_t install_team_picture_file(DATABASE* database, TEAM* team, TEAM_PICTURE_FILE which, bool away,
                                  const FOLDER* source_folder, const char* source_name);

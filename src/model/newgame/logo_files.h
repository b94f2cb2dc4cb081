#pragma once
// Logo picture files of leagues and teams: finding a user's logo by name and
// season, copying it into the league folder's report images, and keeping the
// scaled copies next to a logo file. The user's logos live in "logos" of
// $MYCUSTDATA; the league's own in the database's team and league logo
// folders. Nothing here shows a message; a copy is logged.

#include <cstdint>

class DATABASE;
class FOLDER;
class IMAGE;
class LEAGUE;
class PTRARRAY;
class TEAM;

// The picture scaled to fit a side x side square with its aspect kept,
// centred on a transparent square; nothing for a picture without pixels.
void fit_logo_into_square(IMAGE* picture, int32_t side);

// The user's logo folder, "logos" of $MYCUSTDATA, created when missing.
// False when $MYCUSTDATA is not there.
bool open_custom_logos_folder(FOLDER* folder);

// Looks for a logo of the league (by its logo file name, then by its name)
// in the league logo folder, then in the user's logos; the first file that
// reads is copied or moved to the league's logo file name, its name's colour
// parts read into the league's colours, and installed. True when one was.
bool find_league_logo(DATABASE* database, LEAGUE* league);

// Keeps only 150 x 150 images in the cache and writes the missing scaled
// copies (base_size.extension for each size of the database's list) of the
// logo file into the folder from the source picture, deleting the old copies
// first when asked. False for an empty name, without a database, or when a
// copy is missing and cannot be made (no source, an extension other than png
// or jpg, a failed write).
bool write_scaled_logo_copies(DATABASE* database, const FOLDER* folder, const char* logo_file,
                              const IMAGE* source, PTRARRAY* cache, bool delete_old_copies);

// Finds the team's logo: a file for the current season among the user's
// logos or the league's, else the team's own file, else a file named after
// the team or its nickname. The logo is stored 150 x 150 under the team's
// logo file name, the colours its file name carries are read into the
// team's colours, and it is installed with its scaled copies. True when a
// logo is installed.
bool get_team_logo(DATABASE* database, TEAM* team);

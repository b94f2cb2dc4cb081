#pragma once
// Logo picture files of leagues: finding a user's logo for a league and
// keeping the scaled copies next to a logo file.
//
// Incomplete: only what loading a league's logo needs so far. The user-logo
// search finds nothing yet, and the scaled copies are not written until the
// database carries its list of logo sizes. These become DATABASE operations
// when the database grows its logo folders.

#include <cstdint>

class DATABASE;
class FOLDER;
class IMAGE;
class LEAGUE;
class PTRARRAY;
class TEAM;

// Looks for a logo of the league among the user's logo files and installs it;
// true when one was installed. Not built yet: always false.
bool find_league_logo(DATABASE* database, LEAGUE* league);

// Keeps only 150 x 150 images in the cache and writes the missing scaled
// copies of the logo file into the folder from the source picture. False for
// an empty name or without a database. The copies themselves are not written
// yet.
bool write_scaled_logo_copies(DATABASE* database, const FOLDER* folder, const char* logo_file,
                              const IMAGE* source, PTRARRAY* cache, bool delete_old_copies);

// Looks for a logo of the team among the user's custom logo files and
// installs it; true when one was installed. Not built yet: always false.
bool get_team_logo(DATABASE* database, TEAM* team);

#pragma once
// A team's in-game strategy table as a file of its own, to carry it to
// another team or saved game: the 828 settings alone, little-endian, in the
// order teams.dat keeps them.

#include <string>

class FOLDER;
class TEAM;

// Writes "<name nickname>.str" (made a valid file name, no leading dot) into
// the league folder, replacing an earlier export only once the new file is
// whole. False when it cannot be written; the earlier file then stays.
bool export_str_file(TEAM* team);
// The full path export_str_file writes for the team; empty without a team,
// a league folder or a usable name.
std::string str_file_path(const TEAM* team);
// Reads the named file of the folder into the team's table: only a whole
// table with every value in -5..5 is taken, anything else changes nothing
// and gives false. Bytes after the table are not read.
bool import_str_file(const FOLDER* folder, TEAM* team, const char* file_name);

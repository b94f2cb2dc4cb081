#pragma once
// The team files of online leagues: "team_<id>.duva" in the league folder,
// carried between an owner's machine and the league's host. Only the file's
// name, its removal and its renaming after an import are kept here yet.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class TEAM;

// "team_" + the team id + ".duva".
std::string team_file_name(const TEAM* team);
// The text of an import result code; "" for 0 and 1 (1 is a file that
// could not be opened), "Unknown error" for a code without a text.
const char* team_file_error_text(int32_t code);
// Deletes the team's file from the league folder; false when nothing was
// deleted.
bool delete_team_file(const TEAM* team);
// Renames the team's file to its name + ".imported_" + YYYYMMDD_HHMMSS of
// the wall clock (or of the given time). False when the file is missing,
// the new name is taken or the rename fails; the file then stays as it was.
bool mark_team_file_imported(const TEAM* team);
bool mark_team_file_imported(const TEAM* team, const CALENDAR_DATE& when);

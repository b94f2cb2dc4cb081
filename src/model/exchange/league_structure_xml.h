#pragma once
// The structure of the loaded world as league_structure.xml of the league
// folder's import_export folder: leagues, sub-leagues, divisions and teams
// with their identities, colours and picture file names.

// Works on current_database; false (after an error box) when the file
// could not be created or written whole.
bool export_league_structure();

// add_model_league_data.sql: the world's leagues, their sub-leagues and the
// teams of each as rows of the models, model_leagues and model_teams tables
// of a database of league models. Every text goes in double quotes with its
// double quotes and backslashes escaped, so no name can end its literal and
// add statements of its own.

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/exchange/stats_text_files.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

std::string quoted(const char* text)
{
    std::string out = "\"";
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '"' || *c == '\\')
            out += '\\';
        out += *c;
    }
    return out + "\"";
}

std::string quoted(const KELM_STRING& text) { return quoted(text.c_str()); }

std::string number(long value)
{
    // A 64-bit long needs at most 19 digits, a sign and the terminator, 21 bytes in all, so 24
    // hold any value.
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

// Gives exactly four values, each led by a comma, so the VALUES list keeps its column count
// whatever the league holds. A league with three sub-leagues has its first two named here, while
// the teams of the third still get their rows from append_league.
std::string sub_league_columns(const LEAGUE& league)
{
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const SUB_LEAGUE* second = league.get_sub_league(1);
    if (league.sub_leagues.count < 2 || !first || !second)
        return ", \"\", \"\", \"\", \"\"";
    return ", " + quoted(first->name) + ", " + quoted(first->abbr) + ", " + quoted(second->name) + ", " +
           quoted(second->abbr);
}

// The league's statements and those of its teams; false at an empty team
// slot, with the statements before it kept.
bool append_league(const LEAGUE& league, std::string* out)
{
    // The level is written as an unsigned short, at most five digits, so eight bytes are enough.
    char level[8];
    std::snprintf(level, sizeof level, "%hu", static_cast<unsigned short>(league.league_level));
    *out += "INSERT INTO model_leagues (leagueid, datleagueid, modelid, name, abbr, level, hierarchyid, "
            "parentleagueid, subleague0name, subleague0abbr, subleague1name, subleague1abbr) VALUES (NULL, " +
            number(league.league_id) + ", @modelid, " + quoted(league.name) + ", " + quoted(league.abbr) + ", " +
            level + ", " + number(league.league_id) + ", " + number(league.parent_league_id) +
            sub_league_columns(league) + ");\n";
    *out += "SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();\n";
    PTRARRAY teams;
    // s is written as subleagueid, so the sub-leagues count from 0. The rows take @leagueid from
    // the SELECT just appended, so a league's teams must follow its own statements, before the
    // next league sets the variable again.
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        league.get_teams_of_sub_league(&teams, s);
        for (int32_t t = 0; t < teams.count; ++t) {
            const auto* team = static_cast<const TEAM*>(teams.get(t));
            if (!team)
                return false;
            *out += "INSERT INTO model_teams (teamid, datteamid, leagueid, subleagueid, name, abbr, nickname) "
                    "VALUES (NULL, " +
                    number(team->team_id) + ", @leagueid, " + number(s) + ", " + quoted(team->name) + ", " +
                    quoted(team->abbr) + ", " + quoted(team->nickname) + ");\n";
        }
    }
    return true;
}

}  // namespace

// Year 0 describes the current game: the title is the league name and historical is 0. Another
// year, say 1900, gives "Major League 1900" and historical 1, but the leagues and teams still come
// from the loaded world.
bool DATABASE::generate_model_league_data_script(int32_t year, bool new_file)
{
    FOLDER folder;
    if (!enter_import_export_folder(this, &folder)) {
        error_msgbox("DATABASE::generate_model_league_data_script - could not create import_export folder in your "
                     "league folder.");
        return false;
    }
    const std::string title = year != 0 ? "Major League " + number(year) : std::string(league_name.c_str());
    std::string out = "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, " +
                      quoted(title.c_str()) + (year != 0 ? ", 1" : ", 0") + ", NOW(), 1);\n";
    // The league rows refer to this variable. It belongs to the server session, as
    // LAST_INSERT_ID() does, so the whole script has to run over one connection.
    out += "SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();\n";
    bool complete = true;
    // An empty league slot ends the list and still counts as complete, while an empty team slot
    // makes append_league return false. Without a world the script holds just the two models
    // statements.
    for (int32_t i = 0; world && i < world->leagues.count && complete; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league)
            break;
        complete = append_league(*league, &out);
    }
    // The file is opened once the text is complete. A script cut short at an empty team slot is
    // still written, and the false result tells the caller.
    TEXT_FILE file;
    if (!file.open(&folder, "add_model_league_data.sql", new_file ? TEXT_FILE_WRITE : TEXT_FILE_APPEND, false))
        return false;
    // The write result is kept aside and close() comes first in the return expression, so the file
    // is closed even after a failed write.
    const bool written = file.write_text(out.c_str());
    return file.close(true) && written && complete;
}

/*
 * Turns a kind and an id into one KML file of the current database. export_kml_files first has
 * collect gather the teams or players and a display name into KML_CONTENTS, then passes these to
 * write_kml, which writes a header, one placemark for each record with a known city, and a footer.
 * The placemark templates are refilled for each record, so clearing, setting tokens and appending
 * must stay in that order. The debug setting is global state that is changed during the write and
 * put back after it.
 */
#include "reports/kml_export.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "platform/xml_text.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The format sets the precision: "%.4f" turns -71.0589 into "-71.0589". Text beyond 63 characters
// is cut by snprintf.
std::string coordinate(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A local file as the viewer takes it: "file:///" and the path with its
// blanks as "%20", escaped for the document.
std::string file_address(const FOLDER* folder, const char* name)
{
    // An empty address leaves the icon blank for a record without a picture name.
    if (!folder || !name || !*name)
        return "";
    std::string address = "file:///";
    const std::string path = folder->get_file_path(name);
    for (const char c : path.substr(path[0] == '/' ? 1 : 0)) {
        if (c == ' ')
            address += "%20";
        else
            address += c;
    }
    return xml_text(address.c_str());
}

// What goes into the file: teams, else players, else the park.
struct KML_CONTENTS {
    PTRARRAY teams;
    PTRARRAY players;
    std::string name;
};

// Folds an empty slot and a deleted league into one null, so the loops over the leagues need a
// single test.
const LEAGUE* live_league(const WORLD* world, int32_t index)
{
    const auto* league = static_cast<const LEAGUE*>(world->leagues.get(index));
    return league && !league->deleted ? league : nullptr;
}

// Adds to what teams already holds, which lets the kinds that span several leagues call it once
// for each.
void add_league_teams(const LEAGUE& league, PTRARRAY* teams)
{
    PTRARRAY list;
    league.get_teams_of_sub_league(&list, -1);
    for (int32_t i = 0; i < list.count; ++i)
        teams->add(list.get(i));
}

// Copies player_list as it stands, without filtering. The caller has to build the list it wants
// first; write_kml drops deleted and hidden players later.
void add_team_players(const TEAM& team, PTRARRAY* players)
{
    for (int32_t i = 0; i < team.player_list.count; ++i)
        players->add(team.player_list.get(i));
}

// False for an id that names no record the kind needs.
bool collect(DATABASE* database, int32_t kind, int32_t id, const PARK* park, KML_CONTENTS* out)
{
    WORLD* world = database->world;
    if (!world)
        return false;
    const LEAGUE* league = nullptr;
    // Looked up before the switch, so the cases below can dereference league and team without a
    // test. A kind added there that uses either one must be added to these conditions too.
    if (kind == KML_LEAGUE_TEAMS || kind == KML_LEAGUE_TREE_TEAMS || kind == KML_LEAGUE_PLAYERS) {
        league = world->get_league(id);
        if (!league)
            return false;
    }
    TEAM* team = nullptr;
    if (kind == KML_TEAM_PLAYERS || kind == KML_ORGANIZATION_PLAYERS) {
        team = database->get_team(id);
        if (!team)
            return false;
    }
    switch (kind) {
    case KML_LEAGUE_TEAMS:
        add_league_teams(*league, &out->teams);
        out->name = std::string("Teams in ") + league->abbr.c_str();
        return true;
    case KML_MAJOR_LEAGUE_TEAMS:
    case KML_ALL_TEAMS:
        // Both kinds share the scan. A major league must have neither a parent nor a feeding
        // league id; for all teams, being live is enough.
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const LEAGUE* each = live_league(world, i);
            if (each && (kind == KML_ALL_TEAMS || (each->parent_league_id == 0 && each->feeding_league_id == 0)))
                add_league_teams(*each, &out->teams);
        }
        out->name = kind == KML_ALL_TEAMS ? "All Teams" : "All Major League Teams";
        return true;
    case KML_LEAGUE_TREE_TEAMS:
        add_league_teams(*league, &out->teams);
        // Goes one level down: with league 2 under 1 and league 3 under 2, exporting 1 takes the
        // teams of 1 and 2. The last test keeps a league that names itself as parent from being
        // added twice.
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const LEAGUE* child = live_league(world, i);
            if (child && child->parent_league_id == league->league_id && child != league)
                add_league_teams(*child, &out->teams);
        }
        out->name = std::string("All Teams in ") + league->abbr.c_str();
        return true;
    case KML_TEAM_PLAYERS:
        // The build must precede the copy, since add_team_players reads the team's own list. It is
        // also why team is not const here.
        team->build_active_list(true);
        add_team_players(*team, &out->players);
        out->name = std::string("Players of ") + team->name.c_str();
        return true;
    case KML_ORGANIZATION_PLAYERS:
        team->build_organization_list(false);
        add_team_players(*team, &out->players);
        out->name = std::string("Players of ") + team->name.c_str() + " Organization";
        return true;
    case KML_LEAGUE_PLAYERS:
    case KML_GAME_PLAYERS:
    case KML_NATION_PLAYERS:
        // Tested before the scan, so the name lookup after it can dereference the nation.
        if (kind == KML_NATION_PLAYERS && !world->get_nation(id))
            return false;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (!player || player->deleted || player->hidden)
                continue;
            // Neither test applies to KML_GAME_PLAYERS, which therefore ignores the id and takes
            // each player that is neither deleted nor hidden.
            if ((kind == KML_LEAGUE_PLAYERS && player->league_id != id) ||
                (kind == KML_NATION_PLAYERS && player->nation_id != id))
                continue;
            out->players.add(player);
        }
        if (kind == KML_LEAGUE_PLAYERS)
            out->name = std::string("Players of ") + league->abbr.c_str();
        else if (kind == KML_NATION_PLAYERS)
            out->name = std::string("Players of ") + world->get_nation(id)->name.c_str();
        else
            out->name = "Players of Game";
        return true;
    case KML_PARK:
        if (!park)
            return false;
        // Both lists stay empty, which leads write_kml to its park branch.
        out->name = park->name.c_str();
        return true;
    default:
        return false;
    }
}

void fill_team(DATABASE* database, const TEAM& team, const CITY& city, TEMPLATES_ENGINE* piece)
{
    // The same engine serves each team in turn; without the clear, a value of the previous team
    // could remain.
    piece->clear_token_values();
    piece->set_token("TITLE", xml_text(team.get_team_name_alt(true)).c_str());
    piece->set_token("DESCRIPTION", xml_text(DATABASE::get_league_name(database, team.league_id)).c_str());
    piece->set_token("LONGITUDE", coordinate("%.4f", city.longitude).c_str());
    piece->set_token("LATITUDE", coordinate("%.4f", city.latitude).c_str());
    // file_address has escaped its result already; a second xml_text would turn "&amp;" into
    // "&amp;amp;".
    piece->set_token("ICON", file_address(database->team_logos_folder, team.logo_file.c_str()).c_str());
}

void fill_player(DATABASE* database, PLAYER* player, const CITY& city, TEMPLATES_ENGINE* piece)
{
    piece->clear_token_values();
    piece->set_token("TITLE", xml_text(player->get_full_name(false).c_str()).c_str());
    // Joined raw and escaped once below, giving for example "Boston, ML League".
    const std::string description = std::string(DATABASE::get_team_name(player->team_id, database, false)) + ", " +
                                    DATABASE::get_league_name(database, player->league_id);
    piece->set_token("DESCRIPTION", xml_text(description.c_str()).c_str());
    piece->set_token("LONGITUDE", coordinate("%.4f", city.longitude).c_str());
    piece->set_token("LATITUDE", coordinate("%.4f", city.latitude).c_str());
    piece->set_token("ICON", file_address(database->standard_picture_folder, player->get_picture_path()).c_str());
}

void fill_park(const PARK& park, TEMPLATES_ENGINE* piece)
{
    piece->clear_token_values();
    piece->set_token("TITLE", xml_text(park.name.c_str()).c_str());
    // Sixteen decimals here against four for a city: four resolve only about ten metres, too
    // coarse to place a ballpark.
    piece->set_token("LONGITUDE", coordinate("%.16f", park.longitude).c_str());
    piece->set_token("LATITUDE", coordinate("%.16f", park.latitude).c_str());
}

// Every piece is loaded before the file is made: a missing template (its
// message shown by the engine) leaves no half-written map.
bool write_kml(DATABASE* database, const KML_CONTENTS& contents, const PARK* park, const char* file_name)
{
    TEMPLATES_ENGINE* header = report_template("kml_header.tpl");
    TEMPLATES_ENGINE* footer = report_template("kml_footer.tpl");
    TEMPLATES_ENGINE* team_piece = report_template("kml_placemark_team.tpl");
    TEMPLATES_ENGINE* player_piece = report_template("kml_placemark_player.tpl");
    TEMPLATES_ENGINE* park_piece = report_template("kml_placemark_park.tpl");
    // All five are required whatever the kind, so a missing park template also fails a team
    // export.
    for (TEMPLATES_ENGINE* piece : {header, footer, team_piece, player_piece, park_piece})
        if (!piece || !piece->is_loaded())
            return false;
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(file_name, database->kml_folder);
    if (!file)
        return false;
    header->clear_token_values();
    bool written = header->append_buffer_to_file(file);
    const WORLD* world = database->world;
    // The filled list picks the branch, not the kind. A list whose records are all skipped still
    // gives a valid file with header and footer, and counts as success.
    if (contents.teams.count > 0) {
        for (int32_t i = 0; i < contents.teams.count; ++i) {
            const auto* team = static_cast<const TEAM*>(contents.teams.get(i));
            // City id 0 means no city; an id the world does not know gives null as well. Both skip
            // the team.
            const CITY* city = team && team->city_id ? world->find_city_by_id(team->city_id) : nullptr;
            if (!city)
                continue;
            fill_team(database, *team, *city, team_piece);
            // The append stands left of "&&" so that it runs even after an earlier failure, while
            // written stays false once any append has failed.
            written = team_piece->append_buffer_to_file(file) && written;
        }
    } else if (contents.players.count > 0) {
        for (int32_t i = 0; i < contents.players.count; ++i) {
            auto* player = static_cast<PLAYER*>(contents.players.get(i));
            // Team and organization lists arrive unfiltered, so deleted and hidden players are
            // dropped here.
            if (!player || player->deleted || player->hidden || !player->city_of_birth_id)
                continue;
            const CITY* city = world->find_city_by_id(player->city_of_birth_id);
            if (!city)
                continue;
            fill_player(database, player, *city, player_piece);
            written = player_piece->append_buffer_to_file(file) && written;
        }
    } else if (park) {
        fill_park(*park, park_piece);
        written = park_piece->append_buffer_to_file(file) && written;
    }
    footer->clear_token_values();
    written = footer->append_buffer_to_file(file) && written;
    // The close comes first so the file is closed even when a write failed, and a failing close
    // makes the result false too.
    return TEMPLATES_ENGINE::close_target_file(file) && written;
}

}  // namespace

bool export_kml_files(int32_t kind, KELM_STRING* file_name, int32_t id, const PARK* park)
{
    // Emptied before the first return, so a failure cannot leave a name from an earlier call.
    if (file_name)
        file_name->set("");
    DATABASE* database = current_database;
    if (!database || !database->kml_folder)
        return false;
    KML_CONTENTS contents;
    if (!collect(database, kind, id, park, &contents))
        return false;
    // Names come from the game's data: made a plain file name, so the map
    // stays inside the kml folder. A park's name is typed by the user in
    // the team editor: it goes through the allow-list.
    KELM_STRING name;
    if (kind == KML_PARK) {
        // collect has already refused a null park, so park can be dereferenced. The extension is
        // added after the cleaning.
        name = file_name_from_outside_text(contents.name.c_str(), "park", park->park_id);
        name.append(".kml");
    } else {
        name.set((contents.name + ".kml").c_str());
        make_valid_file_name(&name, false);
    }

    // The setting is off only during the write. Each return inside write_kml comes back here, so
    // the old value is restored on failure too.
    const bool debug = gs_startup_settings.debug_templates;
    gs_startup_settings.debug_templates = false;
    const bool written = write_kml(database, contents, park, name.c_str());
    gs_startup_settings.debug_templates = debug;
    // Has to wait until write_kml is done, as that function holds engine pointers obtained from
    // report_template.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    if (written && file_name)
        file_name->set(name.c_str());
    return written;
}

// league_structure.xml is 8-bit text (ISO-8859-1), one tab per nesting
// level. Attribute values are escaped for XML, so any name reads back
// through an XML parser; characters above U+00FF become references.

#include "model/exchange/league_structure_xml.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/exchange/stats_text_files.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"
#include "platform/xml_text.h"

namespace {

// One element line being built: its indentation, tag and attributes.
class XML_LINE {
public:
    // The element stays unclosed in text until open() or empty() returns it with an ending. Both
    // return a new string and leave text as it is, so no attribute can follow what they return.
    XML_LINE(int depth, const char* tag) : text(size_t(depth), '\t') { text += std::string("<") + tag; }

    // Attributes appear in the file in the order of the add calls, and returning *this lets those
    // calls chain. Only the value is escaped; name goes in as it stands, so it has to be a valid
    // XML attribute name already.
    XML_LINE& add(const char* name, const char* value)
    {
        text += std::string(" ") + name + "=\"";
        append_xml_text(&text, value);
        text += "\"";
        return *this;
    }
    XML_LINE& add(const char* name, long value)
    {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters and a closing zero,
        // so 24 bytes hold any long.
        char number[24];
        std::snprintf(number, sizeof number, "%ld", value);
        return add(name, number);
    }
    XML_LINE& add_color(const char* name, uint32_t color)
    {
        char value[16];
        // The mask drops the top byte of the stored colour and %06X pads with zeros, so 0xFF0000FF
        // is written as #0000FF. Without the mask the same colour would come out with eight
        // digits.
        std::snprintf(value, sizeof value, "#%06X", unsigned(color & 0xFFFFFFu));
        return add(name, value);
    }
    // ">" for an element with children, " />" for an empty one.
    std::string open() const { return text + ">\n"; }
    std::string empty() const { return text + " />\n"; }

private:
    std::string text;
};

std::string tag_line(int depth, const char* tag) { return std::string(size_t(depth), '\t') + tag + "\n"; }

// Joins the positive ids with commas and skips the other slots, wherever they lie: slots 2, 0, 0,
// 99 give "2,99", and no positive id gives an empty string. The ids are not looked up, so an id
// without a team is listed too.
std::string affiliate_ids_text(const TEAM& team)
{
    std::string ids;
    for (int32_t id : team.affiliates)
        if (id > 0)
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return ids;
}

std::string team_line(TEAM* team)
{
    // These names are worked out by the team and handed back through the pointer, so they need
    // variables that live until the line is built. The last argument of the cap and jersey calls
    // picks the away picture.
    KELM_STRING cap_logo, cap_texture, cap_away, jersey_logo, jersey_texture, jersey_away;
    team->get_cap_logo_file_name(&cap_logo, true);
    team->get_cap_file_name(&cap_texture, false, false);
    team->get_cap_file_name(&cap_away, false, true);
    team->get_jersey_logo_file_name(&jersey_logo, true);
    team->get_jersey_file_name(&jersey_texture, false, false);
    team->get_jersey_file_name(&jersey_away, false, true);
    XML_LINE line(8, "TEAM");
    line.add("name", team->name.c_str())
        .add("nick_name", team->nickname.c_str())
        .add("abbr", team->abbr.c_str())
        .add("id", long(team->team_id))
        .add("parent_team_id", long(team->parent_team_id))
        .add("affiliated_team_ids", affiliate_ids_text(*team).c_str())
        .add_color("bg_color", team->get_background_color())
        .add_color("text_color", team->get_text_color())
        .add_color("ballcaps_main_color", team->get_ballcaps_main_color())
        .add_color("ballcaps_visor_color", team->get_ballcaps_visor_color())
        .add_color("jersey_main_color", team->get_jersey_main_color())
        .add_color("jersey_secondary_color", team->get_jersey_secondary_color())
        .add_color("jersey_pin_stripes_color", team->get_jersey_pin_stripes_color())
        .add("logo_file_name", team->logo_file.c_str())
        .add("caps_logo_file_name", cap_logo.c_str())
        .add("caps_texture_file_name", cap_texture.c_str())
        .add("caps_away_texture_file_name", cap_away.c_str())
        .add("jerseys_logo_file_name", jersey_logo.c_str())
        .add("jerseys_texture_file_name", jersey_texture.c_str())
        .add("jerseys_away_texture_file_name", jersey_away.c_str());
    // A team has no child elements, so its line closes itself and needs no end tag.
    return line.empty();
}

// Appends the division with its teams in the order of team_ids. The TEAMS pair is written even
// when no team qualifies, so a reader finds the same nesting in an empty division.
void append_division(const DATABASE& database, const DIVISION& division, std::string* out)
{
    *out += XML_LINE(6, "DIVISION").add("name", division.name.c_str()).add("id", long(division.id)).open();
    *out += tag_line(7, "<TEAMS>");
    for (int32_t i = 0; i < division.team_ids.count; ++i) {
        const int32_t team_id = division.get_team_id(i);
        // An empty slot (id 0 or less) is not looked up, and an id that finds no team gives null.
        // Both are skipped in the same way as a deleted team.
        TEAM* team = team_id > 0 ? database.get_team(team_id) : nullptr;
        if (team && !team->deleted)
            *out += team_line(team);
    }
    *out += tag_line(7, "</TEAMS>");
    *out += tag_line(6, "</DIVISION>");
}

// Writes one league from its start tag to its end tag. The depths passed to XML_LINE and tag_line
// are fixed: league 2, sub-league 4, division 6, team 8, with the list tags on the odd levels
// between them.
void append_league(const DATABASE& database, const LEAGUE& league, std::string* out)
{
    char feeding[16], level[16];
    // The feeding league is printed as a signed 16-bit number, so -1 stays "-1". The level is
    // printed as an unsigned one, at most 65535, and appears a second time below as text from
    // league_level_text.
    std::snprintf(feeding, sizeof feeding, "%hd", league.feeding_league_id);
    std::snprintf(level, sizeof level, "%hu", static_cast<unsigned short>(league.league_level));
    *out += XML_LINE(2, "LEAGUE")
                .add("name", league.name.c_str())
                .add("abbr", league.abbr.c_str())
                .add("id", long(league.league_id))
                .add("parent_league_id", long(league.parent_league_id))
                .add("feeding_league_id", feeding)
                .add("level_id", level)
                .add("level", league_level_text(league.league_level, true))
                .add_color("bg_color", league.get_background_color())
                .add_color("text_color", league.get_text_color())
                .add("logo_file_name", league.logo_file.c_str())
                .open();
    *out += tag_line(3, "<SUB_LEAGUES>");
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        // A missing sub-league leaves no trace in the file, and the ones after it keep their own
        // ids, since the id comes from the object and not from the loop counter.
        if (!sub)
            continue;
        *out += XML_LINE(4, "SUB_LEAGUE")
                    .add("name", sub->name.c_str())
                    .add("abbr", sub->abbr.c_str())
                    .add("id", long(sub->id))
                    .open();
        *out += tag_line(5, "<DIVISIONS>");
        for (int32_t d = 0; d < sub->divisions.count; ++d)
            if (const DIVISION* division = sub->get_division(d))
                append_division(database, *division, out);
        *out += tag_line(5, "</DIVISIONS>");
        *out += tag_line(4, "</SUB_LEAGUE>");
    }
    *out += tag_line(3, "</SUB_LEAGUES>");
    *out += tag_line(2, "</LEAGUE>");
}

// Builds the whole document in memory, so the file is not touched until the text is complete.
std::string league_structure_text(const DATABASE& database)
{
    // The encoding named here has to match the bytes that write_latin1_file puts out; change one
    // and the other must follow.
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    out += XML_LINE(0, "GAME").add("name", database.league_name.c_str()).open();
    out += tag_line(1, "<LEAGUES>");
    const WORLD* world = database.world;
    // Without a world the loop does not run, and the result is still a well-formed document with
    // an empty LEAGUES element.
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted)
            append_league(database, *league, &out);
    }
    out += tag_line(1, "</LEAGUES>");
    out += tag_line(0, "</GAME>");
    return out;
}

bool write_latin1_file(const FOLDER& folder, const char* name, const std::string& text)
{
    TEXT_FILE file;
    if (!file.open(&folder, name, TEXT_FILE_WRITE, false))
        return false;
    // This has to be set before the text is written, because the XML declaration promises
    // ISO-8859-1 bytes.
    file.utf8 = false;
    const bool written = file.write_text(text.c_str());
    // close() stands first so that it runs even when the write failed; with the operands swapped,
    // a failed write would skip it. The result is true only when both succeeded.
    return file.close(true) && written;
}

}  // namespace

bool export_league_structure()
{
    DATABASE* database = current_database;
    FOLDER folder;
    // The operands run from left to right and stop at the first failure: the database is checked
    // before it is used, and the text is built only once the folder has been entered. Each failure
    // ends in the same error box.
    if (!database || !enter_import_export_folder(database, &folder) ||
        !write_latin1_file(folder, "league_structure.xml", league_structure_text(*database))) {
        error_msgbox("export_league_structure - could not create xml file");
        return false;
    }
    return true;
}

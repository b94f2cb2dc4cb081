// The person's report-page anchor and his history lines.

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/link_markup.h"
#include "platform/txt_file_cache.h"

// The result points into a ring of three static strings: it holds through the next two calls and
// is overwritten by the third, for whichever person that is made. Player 57 links to
// ../players/player_57.html. A type that is neither player, coach nor manager gets the players
// folder and a file name without a prefix. The link text stays empty when either name pointer is
// null.
const char* PERSON::make_html_anchor() const
{
    static std::string ring[3];
    static int next = 0;
    std::string& anchor = ring[next];
    next = (next + 1) % 3;

    const bool coach = person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER;
    anchor = "<a href=\"../";
    anchor += coach ? "coaches/" : "players/";
    if (person_type == PERSON_TYPE_PLAYER)
        anchor += "player_";
    else if (coach)
        anchor += "coach_";
    anchor += std::to_string(id);
    anchor += ".html\">";
    // Names come from imports, the editor and other players' files, and the
    // reports publish them: never raw markup.
    if (first_name && last_name) {
        const std::string full = std::string(get_first_name().c_str()) + " " + get_last_name().c_str();
        anchor += escape_html_text(full.c_str());
    }
    anchor += "</a>";
    return anchor.c_str();
}

// Returns true on every path, also when nothing is written. is_changed is set even without a text
// file cache, so the person counts as changed although no line was stored.
bool PERSON::add_history_line(const char* text, int32_t kind)
{
    if (!text || !text[0])
        return true;
    // Placeholder players keep no history.
    const auto* player = dynamic_cast<const PLAYER*>(this);
    // The cast gives null for a person who is not a PLAYER, so coaches and managers skip this test
    // and keep their history.
    if (player && player->no_history)
        return true;
    static const char* const tags[] = {"[G]", "[A]", "[W]", "[I]", "[S]"};
    // Kinds outside 1 to 4 fall back to the first tag: kind 2 gives [W], while 0, 5 and -1 give
    // [G].
    const std::string line = std::string(kind >= 1 && kind <= 4 ? tags[kind] : tags[0]) + text;
    is_changed = 1;
    if (gs_txt_file_cache) {
        const WORLD* world = current_database ? current_database->world : nullptr;
        gs_txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_PLAYER_HISTORY, id,
                                                world ? &world->current_date : nullptr);
    }
    return true;
}

namespace {

// Shared by the short name and birth place rings. A caller may hold five results of one method at
// once, so a smaller number would break callers that do.
constexpr int NAME_RING_SIZE = 5;

// Names come from imports, the editor and peers' files: the characters that
// open, end or split a link mark never reach it.
KELM_STRING link_tag(const std::string& name, int32_t person_type, int32_t id)
{
    // With the four mark characters taken out, a first name of X:player#1 becomes Xplayer1, and
    // the closing bracket added below is the only one in the tag.
    std::string tag = "<";
    for (char c : name)
        if (c != '<' && c != '>' && c != ':' && c != '#')
            tag += c;
    if (person_type == PERSON_TYPE_PLAYER)
        tag += ":player#";
    else if (person_type == PERSON_TYPE_COACH)
        tag += ":coach#";
    else
        tag += ":manager#";
    tag += std::to_string(id) + ">";
    return KELM_STRING(tag.c_str());
}

// Lower-cased (Latin-1 capitals too), blanks as `blank` (0: dropped), "."
// dropped, and everything a file name must not hold as "_".
std::string file_stem(const std::string& text, char blank)
{
    // With an underscore as blank, "O'Neil Jr." becomes o'neil_jr; with 0 it becomes o'neiljr.
    // Bytes outside the kept set give one underscore each, so a letter of several bytes gives
    // several.
    KELM_STRING lower(text.c_str());
    lower.to_lower();
    std::string out;
    for (const char* p = lower.c_str(); *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            if (blank)
                out += blank;
        } else if (c == '.') {
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '\'' || c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '_';
        }
    }
    return out;
}

}  // namespace

// The name is copied into link_tag's own string, so the tag does not depend on the ring slot
// get_short_name returns.
KELM_STRING PERSON::get_link_tag(bool full_name) const
{
    return link_tag(full_name ? get_full_name(false).c_str() : get_short_name(true).c_str(), person_type, id);
}

KELM_STRING PERSON::get_last_name_link_tag() const { return link_tag(get_last_name().c_str(), person_type, id); }

KELM_STRING PERSON::get_first_name_link_tag() const { return link_tag(get_first_name().c_str(), person_type, id); }

// Returns a reference into a ring of five, overwritten by the fifth call after this one. John
// Smith gives "J. Smith" spaced and "J.Smith" otherwise. A null name pointer gives an empty result
// even when the other name is there; an empty name text falls back to the other name.
const KELM_STRING& PERSON::get_short_name(bool spaced) const
{
    static KELM_STRING ring[NAME_RING_SIZE];
    static int next = 0;
    KELM_STRING& result = ring[next];
    next = (next + 1) % NAME_RING_SIZE;
    // The slot still holds an older person's name, which would be returned if either pointer is
    // null.
    result.set("");
    if (first_name && last_name) {
        // Without a first name a person goes by the last, without a last
        // by the first; a person with neither has no short name (not ".").
        std::string text;
        const char* first = get_first_name().c_str();
        const char* last = get_last_name().c_str();
        if (first[0] && last[0]) {
            text += first[0];
            text += spaced ? ". " : ".";
        }
        text += last[0] ? last : first;
        result.set(text.c_str());
    }
    return result;
}

KELM_STRING PERSON::write_short_name_to_url_buffer() const { return KELM_STRING(get_short_name(true).c_str()); }

KELM_STRING PERSON::write_full_name_to_url_buffer() const { return KELM_STRING(get_full_name(false).c_str()); }

// make_html_anchor builds the same file name by itself, so a change to the prefixes has to be made
// in both or the links miss their pages.
KELM_STRING PERSON::make_html_file_name() const
{
    std::string name;
    if (person_type == PERSON_TYPE_PLAYER)
        name = "player_";
    else if (person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER)
        name = "coach_";
    name += std::to_string(id) + ".html";
    return KELM_STRING(name.c_str());
}

KELM_STRING PERSON::get_photo_name_stem(bool away) const
{
    std::string text = std::string(get_first_name().c_str()) + "_" + get_last_name().c_str();
    if (away)
        text += "_away";
    return KELM_STRING(file_stem(text, '_').c_str());
}

// Sets text even when it returns false. The result is false for a stem of underscores alone: names
// "." and "." leave just the joining "_", which identifies nobody.
bool PERSON::get_name_file_stem(KELM_STRING* text) const
{
    if (!text)
        return false;
    const std::string stem = file_stem(std::string(get_first_name().c_str()) + "_" + get_last_name().c_str(), 0);
    text->set(stem.c_str());
    return stem.find_first_not_of('_') != std::string::npos;
}

bool PERSON::picture_path_in_folder(const char* folder, const char* stem, const char* extension, std::string* path)
{
    // A stem is one plain file name: no folder part, no dot name.
    if (!folder || !folder[0] || !stem || !stem[0] || stem[0] == '.' || !path)
        return false;
    for (const char* p = stem; *p; ++p)
        if (*p == '/' || *p == '\\')
            return false;
    namespace fs = std::filesystem;
    // Works on the text of the path only: the folder need not exist and symbolic links are not
    // followed. Adding an empty part to both sides below makes "/pics" and "/pics/" compare equal.
    // The comparison also covers the extension, which the loop above does not look at: stem "a"
    // with extension "/x" has the parent "/pics/a" and fails.
    const fs::path base = fs::path(folder).lexically_normal();
    const fs::path joined = (base / (std::string(stem) + (extension ? extension : ""))).lexically_normal();
    // The file must be a direct child of the folder.
    if ((joined.parent_path() / "").lexically_normal() != (base / "").lexically_normal())
        return false;
    if (joined.filename().empty() || joined.filename() == "." || joined.filename() == "..")
        return false;
    *path = joined.string();
    return true;
}

// The files go first because their removal depends on face; after delete_face the condition would
// fail and they would stay on disk.
void PERSON::release_picture()
{
    if (face && current_database)
        delete_picture_files(current_database->profile_picture_folder, current_database->standard_picture_folder,
                             false);
    delete_face();
}

bool PERSON::profile_picture_exists() const
{
    const FOLDER* folder = current_database ? current_database->profile_picture_folder : nullptr;
    return folder && folder->file_exists(get_picture_file_name(true, false).c_str());
}

bool PERSON::standard_picture_exists(bool away) const
{
    const FOLDER* folder = current_database ? current_database->standard_picture_folder : nullptr;
    return folder && folder->file_exists(get_picture_file_name(true, away).c_str());
}

namespace {

// The renewal steps shared by the profile and the standard pictures.
bool picture_is_stale(PERSON& person, bool flag, int32_t made_age, int32_t made_team, int32_t made_weight,
                      int32_t made_beard, bool* decided)
{
    *decided = true;
    // decided tells the caller whether the answer is final. It becomes false only at the end, when
    // nothing speaks for a new picture and the caller still has to look for the file.
    PERSON_FACE* face = person.face;
    if (!face || flag)
        return true;
    // Stands after the flag, so a retired person gets a new picture only when one is asked for; a
    // missing file alone does not count.
    if (person.retired)
        return false;
    if (made_age - person.age > 2 || person.age - made_age > 2)
        return true;
    if (made_team != person.team_id)
        return true;
    // Exactly 10 percent off still passes: for a weight of 200, pictures made at 180 to 220 are
    // kept.
    if (made_weight < 0.9 * person.weight || made_weight > 1.1 * person.weight)
        return true;
    if (made_beard != face->beard)
        return true;
    // Here the beard in the picture equals the face's. Clearing it changes the person, not just
    // the answer: the recorded beard then differs, so later calls keep returning true until a
    // picture is made without it.
    if (made_beard > 0 && current_database) {
        const WORLD* world = current_database->world;
        const TEAM* team = current_database->get_team(person.team_id);
        if ((world && !world->settings.beards_enabled) || (team && !team->beards_allowed)) {
            face->beard = 0;
            return true;
        }
    }
    *decided = false;
    return false;
}

}  // namespace

bool PERSON::profile_picture_needs_update()
{
    bool decided = false;
    const PERSON_FACE* f = face;
    const bool stale = f ? picture_is_stale(*this, f->profile_needs_update, f->profile_age, f->profile_team_id,
                                            f->profile_weight, f->profile_beard, &decided)
                         : true;
    if (!f || decided)
        return stale;
    // Reached only when the face data found no reason, so the folder is not searched for pictures
    // already known to be stale.
    return !profile_picture_exists();
}

// Home and away share one recorded age, team, weight and beard; only the flag and the file differ.
bool PERSON::picture_needs_update(bool away)
{
    bool decided = false;
    const PERSON_FACE* f = face;
    const bool stale = f ? picture_is_stale(*this, away ? f->away_needs_update : f->home_needs_update, f->standard_age,
                                            f->standard_team_id, f->standard_weight, f->standard_beard, &decided)
                         : true;
    if (!f || decided)
        return stale;
    return !standard_picture_exists(away);
}

// The result stays until the fifth call after this one. Without a database, a world or a matching
// city in the person's nation it is "Unknown"; a region without a name adds no comma.
const char* PERSON::get_birth_place_text(bool with_region) const
{
    static std::string ring[NAME_RING_SIZE];
    static int next = 0;
    std::string& text = ring[next];
    next = (next + 1) % NAME_RING_SIZE;
    const WORLD* world = current_database ? current_database->world : nullptr;
    const CITY* city = world ? world->get_city(nation_id, city_of_birth_id) : nullptr;
    if (city == nullptr) {
        text = "Unknown";
        return text.c_str();
    }
    text = city->name.c_str();
    if (with_region) {
        const char* state = city->get_state_name();
        if (state[0] != '\0')
            text += std::string(", ") + state;
    }
    return text.c_str();
}

// Without a folder the status stays 0, so the picture can still be worked out once a folder is
// there.
const char* PERSON::get_picture_path()
{
    if (current_database == nullptr || current_database->standard_picture_folder == nullptr)
        return "";
    if (picture_status == 0)
        load_person_picture_for_team(this, false);
    return get_person_picture_name(this, false, false);
}

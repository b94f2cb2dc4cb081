/*
 * Turns the XML answer of the online-league service into fields and lists on the caller's
 * interface object. read_online_answer runs one parser over one answer; start_tag picks a reader
 * by element name, and the reader walks the attribute pairs and stores the ones it knows. A world
 * is held back in the parser from its opening to its closing tag, so that its teams can be
 * attached first; other results go to the interface at once. Because storing happens during the
 * parse, a malformed answer may already have changed the interface when the call returns false.
 */
#include "online/online_league_answer.h"

#include <strings.h>

#include <cstdlib>
#include <memory>

#include "online/online_league_interface.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/xml_parser.h"

namespace {

// Compares whole names without regard to case, so "WorldID" matches "worldid" but "WORLDFILE" does
// not match "WORLD".
bool is(const char* name, const char* wanted)
{
    return strcasecmp(name, wanted) == 0;
}

// Clamps instead of wrapping: "99999999999" gives 2147483647. Text that does not start with a
// number gives 0, which the checks on ids and versions further down then turn away.
int32_t to_int(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int32_t(value);
}

// Goes through to_int first, so both clamps apply: "40000" gives 32767, not a negative number.
int16_t to_short(const char* text)
{
    const int32_t value = to_int(text);
    return value > INT16_MAX ? INT16_MAX : value < INT16_MIN ? INT16_MIN : int16_t(value);
}

// Text that cannot be read raises no error here; the caller gets the date as parse_date_text left
// it.
CALENDAR_DATE to_date(const char* text)
{
    CALENDAR_DATE date;
    parse_date_text(KELM_STRING(text), &date);
    return date;
}

// The world entry's fields by attribute name.
struct WORLD_SHORT_FIELD {
    const char* name;
    // A pointer to member rather than an address, so the constant table serves whichever entry
    // read_world is filling.
    int16_t ONLINE_WORLD_ENTRY::*field;
};
// A new short setting needs only a row here. read_world looks through all three tables for each
// attribute, so a name must stand in one table only, or it would fill two fields.
constexpr WORLD_SHORT_FIELD world_short_fields[] = {
    {"use_scouts", &ONLINE_WORLD_ENTRY::use_scouts},
    {"use_coaches", &ONLINE_WORLD_ENTRY::use_coaches},
    {"injuries", &ONLINE_WORLD_ENTRY::injuries},
    {"rating_scale", &ONLINE_WORLD_ENTRY::rating_scale},
    {"talent_rating_scale", &ONLINE_WORLD_ENTRY::talent_rating_scale},
    {"other_rating_scale", &ONLINE_WORLD_ENTRY::other_rating_scale},
    {"ratings_weight", &ONLINE_WORLD_ENTRY::ratings_weight},
    {"current_year_stats_weight", &ONLINE_WORLD_ENTRY::current_year_stats_weight},
    {"previous_year_stats_weight", &ONLINE_WORLD_ENTRY::previous_year_stats_weight},
    {"two_years_ago_stats_weight", &ONLINE_WORLD_ENTRY::two_years_ago_stats_weight},
    {"league_format", &ONLINE_WORLD_ENTRY::league_format},
    {"league_rosters", &ONLINE_WORLD_ENTRY::league_rosters},
    {"sims_per_week", &ONLINE_WORLD_ENTRY::sims_per_week},
    {"days_per_sim", &ONLINE_WORLD_ENTRY::days_per_sim},
    {"number_of_teams", &ONLINE_WORLD_ENTRY::number_of_teams},
    {"number_of_openings", &ONLINE_WORLD_ENTRY::number_of_openings},
    {"financials", &ONLINE_WORLD_ENTRY::financials},
};
// Same scheme for texts, which are stored as they come, without conversion or a length check here.
struct WORLD_TEXT_FIELD {
    const char* name;
    KELM_STRING ONLINE_WORLD_ENTRY::*field;
};
constexpr WORLD_TEXT_FIELD world_text_fields[] = {
    {"title", &ONLINE_WORLD_ENTRY::title},
    {"gamename", &ONLINE_WORLD_ENTRY::gamename},
    {"leaguefilesurl", &ONLINE_WORLD_ENTRY::leaguefilesurl},
    {"reportsurl", &ONLINE_WORLD_ENTRY::reportsurl},
    {"league_logo", &ONLINE_WORLD_ENTRY::league_logo},
    {"league_link", &ONLINE_WORLD_ENTRY::league_link},
    {"league_description", &ONLINE_WORLD_ENTRY::league_description},
    {"league_export_deadlines", &ONLINE_WORLD_ENTRY::league_export_deadlines},
};
// Same scheme for fractional settings, converted with strtod, so text without a number becomes
// 0.0.
struct WORLD_DOUBLE_FIELD {
    const char* name;
    double ONLINE_WORLD_ENTRY::*field;
};
constexpr WORLD_DOUBLE_FIELD world_double_fields[] = {
    {"batter_aging_speed", &ONLINE_WORLD_ENTRY::batter_aging_speed},
    {"batter_dev_speed", &ONLINE_WORLD_ENTRY::batter_dev_speed},
    {"pitcher_aging_speed", &ONLINE_WORLD_ENTRY::pitcher_aging_speed},
    {"pitcher_dev_speed", &ONLINE_WORLD_ENTRY::pitcher_dev_speed},
    {"talent_change_randomness", &ONLINE_WORLD_ENTRY::talent_change_randomness},
};

// Handles the tags of one answer. Apart from the world being read it keeps no state between tags,
// so elements are understood by name alone and not by where they are nested.
class ONLINE_LEAGUE_INTERFACE_PARSER : public XML_PARSER {
public:
    explicit ONLINE_LEAGUE_INTERFACE_PARSER(ONLINE_LEAGUE_INTERFACE* service) : service(service) {}

    void start_tag(const char* name, const char** attributes) override
    {
        log_element(name, attributes);
        // WORLDFILES empties the file list before its WORLDFILE entries arrive. No such reset
        // exists here for world_list or team_data_list: new entries are appended to what they
        // already hold. Unknown elements fall through and are ignored.
        if (is(name, "SUCCESS") || is(name, "ERROR"))
            read_status(is(name, "ERROR"), attributes);
        else if (is(name, "NEWWORLD"))
            read_new_world(attributes);
        else if (is(name, "TEAMFILE"))
            read_team_file(attributes);
        else if (is(name, "TEAMDATA"))
            read_team_data(attributes);
        else if (is(name, "WORLDFILES"))
            service->world_file_list.clear();
        else if (is(name, "WORLDFILE"))
            read_world_file(attributes);
        else if (is(name, "WORLD"))
            read_world(attributes);
        else if (is(name, "TEAM"))
            read_team(attributes);
        else if (is(name, "GMREQUEST") || is(name, "USERDATA"))
            read_user_data(attributes);
    }

    // Only a closing WORLD matters, since that is when the entry has its attributes and all its
    // teams.
    void end_tag(const char* name) override
    {
        if (!is(name, "WORLD") || !world)
            return;
        // Moving the entry out leaves world null, so a TEAM tag after this point finds no open
        // world and is ignored.
        std::unique_ptr<ONLINE_WORLD_ENTRY> entry = std::move(world);
        // An entry without a positive id or without a title is dropped together with its teams. A
        // worldid of "abc" reads as 0 and ends here.
        if (entry->worldid <= 0 || entry->title.is_empty())
            return;
        // An entry marked single replaces pending_world; the others are appended to world_list in
        // the order of the answer.
        if (entry->single)
            service->pending_world = std::move(entry);
        else
            service->world_list.push_back(std::move(*entry));
    }

    void on_parse_error(const char* error_text, const char* context, int32_t line) override
    {
        show_xml_parse_error(error_text, context, line);
    }

private:
    template <typename READ>
    static void each(const char** attributes, READ read)
    {
        // The array is flat, name then value, and ends with a null name. For {"id", "7", null} the
        // reader is called once with "id" and "7", and the loop stops at index 2. A null array
        // means no calls.
        for (int32_t i = 0; attributes && attributes[i]; i += 2)
            read(attributes[i], attributes[i + 1] ? attributes[i + 1] : "");
    }

    void log_element(const char* name, const char** attributes) const
    {
        // Nothing is built unless tracing is on, and elements without attributes leave no line.
        if (!gs_trace_mode || !attributes || !attributes[0])
            return;
        std::string line = std::string(name) + ":";
        each(attributes, [&line](const char* key, const char* value) {
            // The values of these two attributes are keys, so the log shows a mask in their place.
            // Another attribute that carries a key must be added here, because all other values
            // are written out in full.
            const bool secret = is(key, "sessionkey") || is(key, "keydb");
            line += std::string(" ") + key + "='" + (secret ? HTTP_LOG_MASK : value) + "'";
        });
        add_to_log_file("skarvetxml", line.c_str());
    }

    // Serves both SUCCESS and ERROR. The code of an error is stored as a number, the code of a
    // success as text, and an explaining text is taken only from an error. Session attributes are
    // accepted from either.
    void read_status(bool error, const char** attributes)
    {
        ONLINE_LEAGUE_INTERFACE* s = service;
        each(attributes, [s, error](const char* key, const char* value) {
            if (is(key, "code")) {
                if (error)
                    s->error_code = to_int(value);
                else
                    s->success_code.set(value);
            } else if (error && is(key, "text")) {
                s->error_text.set(value);
            } else if (is(key, "sessionid")) {
                // The session id of the answer is what the interface keeps as user_id.
                s->user_id = to_int(value);
            } else if (is(key, "sessionkey")) {
                s->session_key.set(value);
            }
        });
    }

    // Attributes the element lacks leave the earlier values in place.
    void read_new_world(const char** attributes)
    {
        ONLINE_LEAGUE_INTERFACE* s = service;
        each(attributes, [s](const char* key, const char* value) {
            if (is(key, "id"))
                s->new_world_id = to_int(value);
            else if (is(key, "keydb"))
                s->new_world_key.set(value);
        });
    }

    void read_team_file(const char** attributes)
    {
        ONLINE_LEAGUE_INTERFACE* s = service;
        // Both fields are cleared first, so an answer without a checksum or time stamp cannot
        // leave those of an earlier team file standing.
        s->team_file_crc32.empty();
        s->team_file_timestamp = CALENDAR_DATE();
        each(attributes, [s](const char* key, const char* value) {
            if (is(key, "crc32"))
                s->team_file_crc32.set(value);
            else if (is(key, "timestamp"))
                s->team_file_timestamp = to_date(value);
        });
    }

    void read_team_data(const char** attributes)
    {
        ONLINE_TEAM_DATA_ENTRY entry;
        each(attributes, [&entry](const char* key, const char* value) {
            if (is(key, "datteamid"))
                entry.datteamid = to_int(value);
            else if (is(key, "crc32"))
                entry.crc32.set(value);
            else if (is(key, "timestamp"))
                entry.timestamp = to_date(value);
            else if (is(key, "gm_screenname"))
                entry.gm_screenname.set(value);
            else if (is(key, "gm_userid"))
                entry.gm_userid = to_int(value);
        });
        // Only entries with a positive team id are kept; a missing user or checksum does not keep
        // one out.
        if (entry.datteamid > 0)
            service->team_data_list.push_back(std::move(entry));
    }

    void read_world_file(const char** attributes)
    {
        ONLINE_WORLD_FILE_ENTRY entry;
        each(attributes, [&entry](const char* key, const char* value) {
            if (is(key, "crc32"))
                entry.crc32.set(value);
            else if (is(key, "timestamp"))
                entry.timestamp = to_date(value);
            else if (is(key, "filecreated"))
                entry.filecreated = to_date(value);
            else if (is(key, "version"))
                entry.version = to_int(value);
            else if (is(key, "filesize"))
                entry.filesize = to_int(value);
            else if (is(key, "screenname"))
                entry.screenname.set(value);
            else if (is(key, "filename"))
                entry.filename.set(value);
            else if (is(key, "gamedate"))
                entry.gamedate = to_date(value);
            else if (is(key, "patchfile"))
                entry.patchfile = to_int(value) == 1;
        });
        // Names, versions and sizes from outside are checked before any
        // caller builds a path or a number on them.
        if (!is_plain_league_file_name(entry.filename.c_str()) || entry.version < 1 || entry.filesize < 0) {
            // A refused entry is left out alone and the following ones are still read. A version
            // of "x" reads as 0 and is refused, as is a size of "-1".
            if (gs_trace_mode)
                add_to_log_file("skarvetxml", "league file entry refused");
            return;
        }
        service->world_file_list.push_back(std::move(entry));
    }

    void read_world(const char** attributes)
    {
        // An entry still open is dropped.
        world.reset(new ONLINE_WORLD_ENTRY());
        // The parser keeps ownership; the lambda only borrows the entry while the attributes are
        // walked.
        ONLINE_WORLD_ENTRY* entry = world.get();
        each(attributes, [entry](const char* key, const char* value) {
            if (is(key, "worldid"))
                entry->worldid = to_int(value);
            else if (is(key, "single"))
                entry->single = to_int(value) == 1;
            else if (is(key, "version"))
                entry->version = to_int(value);
            else if (is(key, "openforgmrequests"))
                entry->openforgmrequests = uint8_t(to_int(value));
            else if (is(key, "iscommish"))
                entry->iscommish = to_int(value) == 1;
            // The loops are not part of the else chain above, so the tables are searched for every
            // attribute. A name found nowhere is ignored.
            for (const auto& field : world_text_fields)
                if (is(key, field.name))
                    (entry->*field.field).set(value);
            for (const auto& field : world_short_fields)
                if (is(key, field.name))
                    entry->*field.field = to_short(value);
            for (const auto& field : world_double_fields)
                if (is(key, field.name))
                    entry->*field.field = std::strtod(value, nullptr);
        });
    }

    void read_team(const char** attributes)
    {
        // A team counts only inside an open world; elsewhere there is nothing to attach it to.
        if (!world)
            return;
        ONLINE_TEAM_ENTRY team;
        each(attributes, [&team](const char* key, const char* value) {
            if (is(key, "datteamid"))
                team.datteamid = to_int(value);
            else if (is(key, "name"))
                team.name.set(value);
            else if (is(key, "nickname"))
                team.nickname.set(value);
            else if (is(key, "record"))
                team.record.set(value);
        });
        // A team needs both an id and a name. Nickname and record may be missing.
        if (team.datteamid >= 1 && !team.name.is_empty())
            world->teams.push_back(std::move(team));
    }

    // GMREQUEST and USERDATA share these fields, so the later element overwrites what the earlier
    // one set, attribute by attribute.
    void read_user_data(const char** attributes)
    {
        ONLINE_LEAGUE_INTERFACE* s = service;
        struct TEXT_FIELD {
            const char* name;
            KELM_STRING* target;
        };
        // Built anew on each call because its rows hold addresses inside this particular interface
        // object. It may be captured by reference since the walk ends before the function returns.
        const TEXT_FIELD texts[] = {
            {"message", &s->user_message},         {"userinfo", &s->user_info},
            {"username", &s->user_name},           {"firstname", &s->user_first_name},
            {"lastname", &s->user_last_name},      {"forumusername", &s->user_forum_name},
            {"contactinfo", &s->user_contact_info}, {"notes", &s->user_notes},
        };
        each(attributes, [s, &texts](const char* key, const char* value) {
            if (is(key, "id"))
                s->gm_request_id = to_int(value);
            else if (is(key, "userid"))
                s->user_data_user_id = to_int(value);
            for (const auto& field : texts)
                if (is(key, field.name))
                    field.target->set(value);
        });
    }

    // Borrowed from the caller and never freed here; it must outlive the parser.
    ONLINE_LEAGUE_INTERFACE* service;
    // Set from an opening WORLD tag to its closing tag and null otherwise, which is how read_team
    // and end_tag know whether a world is open.
    std::unique_ptr<ONLINE_WORLD_ENTRY> world;
};

}  // namespace

bool is_plain_league_file_name(const char* name)
{
    if (name == nullptr)
        return false;
    const std::string text = name;
    // The length test comes first because the comparison starts at size minus 3, which would wrap
    // for shorter names. ".gz" alone has 3 characters and is refused, "a.gz" has 4 and passes. The
    // ending must be lower case, and two dots in a row are refused anywhere, as in "a..b.gz".
    if (text.size() < 4 || text.size() > 255 || text.compare(text.size() - 3, 3, ".gz") != 0 ||
        text.find("..") != std::string::npos)
        return false;
    // The cast keeps bytes from 0x80 up acceptable: where char is signed they would be negative,
    // fall below 0x20 and be refused.
    for (const char c : text)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool read_online_answer(ONLINE_LEAGUE_INTERFACE* service, const std::string& answer)
{
    // The parser takes a 32-bit length, so a larger answer is turned away before the cast could
    // cut its size. No error box appears in this case.
    if (answer.size() > size_t(INT32_MAX))
        return false;
    // Lives for this one answer. A world still open when parsing stops goes away with it and never
    // reaches the interface.
    ONLINE_LEAGUE_INTERFACE_PARSER parser(service);
    return parser.parse_buffer(int32_t(answer.size()), answer.data());
}

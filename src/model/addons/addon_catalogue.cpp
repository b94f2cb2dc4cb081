/*
 * Merges add-on lists into one set of servers and files and keeps that set on disk. The parser
 * turns each SERVER or FILE tag into a record and passes it to add_server or add_file, which alone
 * decide whether it joins, so local and fetched lists obey the same rules. open has to succeed
 * before the folders and the state file can be used; until then the download checks answer no and
 * saving fails. Download and install flags are not part of the list text: they are worked out
 * again from the downloads folder and the state file.
 */
#include "model/addons/addon_catalogue.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/database/database.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "platform/tools.h"
#include "platform/xml_parser.h"

namespace {

constexpr const char* LIST_DECLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
// Written beside addons.xml and renamed over it, so a failed write keeps
// the old list.
constexpr const char* LIST_WRITE_FILE = "addons.xml.new";

// Compares without regard to case, so a server or file spelled differently in two lists is still
// recognised as the same one.
bool same_text(const KELM_STRING& a, const KELM_STRING& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool ends_with_ignoring_case(const KELM_STRING& text, const char* tail)
{
    const size_t n = size_t(text.length());
    const size_t m = std::char_traits<char>::length(tail);
    // The length test has to come first: the sizes are unsigned, so n - m would wrap to a huge
    // offset for a text shorter than the tail.
    return n >= m && strcasecmp(text.c_str() + (n - m), tail) == 0;
}

// The first count characters (mid's end is inclusive, and -1 means all).
KELM_STRING leading(const KELM_STRING& text, int32_t count)
{
    // A count of 0 must not reach mid, where the end would become -1 and return the whole text.
    // The name ".tgz" gives 4 - 4 = 0 and so an empty base name.
    return count > 0 ? text.mid(0, count - 1) : KELM_STRING();
}

// The archive kind from the name's ending, any case.
void set_archive_kind(ADDON_FILE* file)
{
    const KELM_STRING& name = file->name;
    const int32_t length = name.length();
    file->is_gzip = file->is_tar = 0;
    // empty() clears the string here; is_empty() is the question.
    file->base_name.empty();
    // Eight characters means at least one before ".tar.gz". The bare name ".tar.gz" falls through
    // to the last dot, gets the extension "gz" and is not taken for an archive. This test also has
    // to precede the last-dot rule, which would see only "gz" in "a.tar.gz".
    if (length >= 8 && ends_with_ignoring_case(name, ".tar.gz")) {
        file->extension.set("tar.gz");
        file->base_name = leading(name, length - 7);
        file->is_gzip = file->is_tar = 1;
        return;
    }
    const int32_t dot = name.find_last(".");
    // The extension keeps the spelling of the name, so "X.TGZ" stores "TGZ"; only the comparisons
    // below ignore case. A name without a dot gets an empty one.
    file->extension = dot >= 0 ? name.mid(dot + 1, length - 1) : KELM_STRING();
    if (file->extension.compare("tar", true) == 0) {
        file->is_tar = 1;
        file->base_name = leading(name, length - 4);
    } else if (file->extension.compare("tgz", true) == 0) {
        file->is_tar = file->is_gzip = 1;
        file->base_name = leading(name, length - 4);
    }
}

// Appends one attribute with its leading blank, so calls can follow straight after the tag name.
// Bytes outside the switch are copied unchanged, including those above 127, which the ISO-8859-1
// declaration covers.
void append_attribute(std::string* out, const char* name, const KELM_STRING& value)
{
    *out += ' ';
    *out += name;
    *out += "=\"";
    // A value keeps the file well-formed: the characters XML gives meaning
    // to are written as references, and so are the line breaks and tabs a
    // reader would fold into blanks.
    for (const char* p = value.c_str(); *p; ++p) {
        switch (*p) {
        // Each source character is looked at once, so the ampersands of the references written
        // here are not escaped again.
        case '&': *out += "&amp;"; break;
        case '<': *out += "&lt;"; break;
        case '>': *out += "&gt;"; break;
        case '"': *out += "&quot;"; break;
        case '\t': *out += "&#9;"; break;
        case '\n': *out += "&#10;"; break;
        case '\r': *out += "&#13;"; break;
        default: *out += *p;
        }
    }
    *out += '"';
}

// Feeds one catalogue during a parse. It holds no records of its own, which is why everything read
// before an error is already merged and stays.
class ADDONS_PARSER final : public XML_PARSER {
public:
    explicit ADDONS_PARSER(ADDON_CATALOGUE* catalogue) : catalogue(catalogue) {}

    // Only the tag name counts, in any case and at any depth; a FILE inside an unknown element is
    // read as well.
    void start_tag(const char* name, const char** attributes) override
    {
        if (strcasecmp(name, "SERVER") == 0)
            read_server(attributes);
        else if (strcasecmp(name, "FILE") == 0)
            read_file(attributes);
    }

    void on_parse_error(const char* error_text, const char* context, int32_t line) override
    {
        show_xml_parse_error(error_text, context, line);
    }

private:
    void read_server(const char** attributes)
    {
        ADDON_SERVER server;
        // The array alternates names and values and ends with a null name, hence the step of two.
        // Unknown names are passed over, so a list may carry extra attributes.
        for (int32_t i = 0; attributes && attributes[i]; i += 2) {
            const char* key = attributes[i];
            const char* value = attributes[i + 1] ? attributes[i + 1] : "";
            if (strcasecmp(key, "unique_name") == 0)
                server.unique_name.set(value);
            else if (strcasecmp(key, "host") == 0)
                server.host.set(value);
            else if (strcasecmp(key, "home_page_url") == 0)
                server.home_page_url.set(value);
            else if (strcasecmp(key, "add_ons_info") == 0)
                server.add_ons_info.set(value);
        }
        // The result is ignored on purpose of the merge: a refused or repeated server does not
        // stop the rest of the list.
        catalogue->add_server(std::move(server));
    }

    void read_file(const char** attributes)
    {
        struct FIELD {
            const char* key;
            KELM_STRING ADDON_FILE::*member;
        };
        // Maps attribute names to string members. A new stored field needs an entry here and a
        // matching line in list_text, or it is lost when the list is saved and loaded.
        static constexpr FIELD FIELDS[] = {
            {"title", &ADDON_FILE::title},       {"description", &ADDON_FILE::description},
            {"category", &ADDON_FILE::category}, {"host", &ADDON_FILE::host},
            {"path", &ADDON_FILE::path},         {"name", &ADDON_FILE::name},
            {"target", &ADDON_FILE::target},     {"target2", &ADDON_FILE::target2},
            {"forumlink", &ADDON_FILE::forumlink},
        };
        ADDON_FILE file;
        for (int32_t i = 0; attributes && attributes[i]; i += 2) {
            for (const FIELD& field : FIELDS) {
                if (strcasecmp(attributes[i], field.key) == 0)
                    (file.*field.member).set(attributes[i + 1] ? attributes[i + 1] : "");
            }
        }
        catalogue->add_file(std::move(file));
    }

    // Not owned; the parser lives only inside one parse call of this catalogue.
    ADDON_CATALOGUE* catalogue;
};

}  // namespace

bool is_league_addon_target(const char* target)
{
    // Null is checked first because strcasecmp must not be given it. Both the singular and the
    // plural image target count as league data.
    return target && (strcasecmp(target, "$leaguedata") == 0 || strcasecmp(target, "$leagueimage") == 0 ||
                      strcasecmp(target, "$leagueimages") == 0);
}

ADDON_CATALOGUE::ADDON_CATALOGUE() = default;

ADDON_CATALOGUE::~ADDON_CATALOGUE()
{
    // Defined here and not in the header, where CONFIG_FILE is only declared and could not be
    // deleted properly.
    delete states;
}

bool ADDON_CATALOGUE::open(const DATABASE* loaded_game)
{
    game = loaded_game;
    // Stays false until every step has succeeded, so a failed reopen leaves the catalogue closed.
    is_open = false;
    if (!addons_folder.set_to_macro("$MYUSERDATA", true, nullptr, true) ||
        !addons_folder.enter_sub_folder(ADDONS_FOLDER_NAME, true))
        return false;
    // Copied before going one level down, so addons_folder itself keeps pointing at the parent,
    // where the list and the state file are.
    downloads_folder = addons_folder;
    if (!downloads_folder.enter_sub_folder(ADDONS_DOWNLOADS_FOLDER_NAME, true))
        return false;
    // open may be called again; the former state file object is released before the new one takes
    // its place.
    delete states;
    states = new CONFIG_FILE(&addons_folder, ADDONS_STATE_FILE, true);
    states->load_cache(false);
    is_open = true;
    return true;
}

bool ADDON_CATALOGUE::add_server(ADDON_SERVER server)
{
    if (server.unique_name.is_empty())
        server.unique_name.set("Server");
    if (server.host.is_empty() || server.add_ons_info.is_empty())
        return false;
    const KELM_STRING base = server.unique_name;
    // Counts the names tried so far. With "Server" and "Server1" known, a nameless server becomes
    // "Server1", then "Server2" in the same pass, and a second pass finds it free. The extra pass
    // is needed because a new name may equal one already passed over.
    int32_t clashes = 0;
    for (bool clash = true; clash;) {
        clash = false;
        for (const ADDON_SERVER& known : servers) {
            // A known host and list pair ends the search, whatever the name: the first entry stays
            // and nothing is renamed.
            if (same_text(known.host, server.host) && same_text(known.add_ons_info, server.add_ons_info))
                return false;
            if (same_text(known.unique_name, server.unique_name)) {
                ++clashes;
                // Starts again from the base name, so the numbers replace each other ("Server2")
                // and do not pile up ("Server12").
                server.unique_name = base;
                server.unique_name.append_int(clashes);
                clash = true;
            }
        }
    }
    servers.push_back(std::move(server));
    return true;
}

bool ADDON_CATALOGUE::add_file(ADDON_FILE file)
{
    if (file.host.is_empty())
        return false;
    // Trimmed before the checks and the comparison, so blanks around a name neither refuse it nor
    // make a second record.
    file.name.trim();
    // The name is where the download is written: one file of the downloads
    // folder and nothing else.
    if (file.name.is_empty() || !is_plain_file_name(file.name.c_str()))
        return false;
    for (ADDON_FILE& known : files) {
        // A repeated file only refreshes its descriptive texts. Target, archive kind and flags
        // stay as first recorded, and the result is false although the record changed, because the
        // list did not grow.
        if (same_text(known.host, file.host) && same_text(known.path, file.path) && same_text(known.name, file.name)) {
            known.title = file.title;
            known.description = file.description;
            known.category = file.category;
            known.forumlink = file.forumlink;
            return false;
        }
    }
    // Needs the trimmed name: with a trailing blank the ending would not be recognised.
    set_archive_kind(&file);
    file.downloaded = is_open && downloads_folder.file_exists(file.name.c_str()) ? 1 : 0;
    file.installed = is_installed(file) ? 1 : 0;
    for (ADDON_SERVER& server : servers) {
        // Host names are matched exactly here, unlike in the duplicate check, so
        // "FILES.example.org" is not marked by a file of "files.example.org".
        if (server.host.equals_string(file.host))
            server.has_addons = 1;
    }
    files.push_back(std::move(file));
    return true;
}

bool ADDON_CATALOGUE::parse_list_file(const FOLDER* folder, const char* name)
{
    ADDONS_PARSER parser(this);
    return parser.parse_file(folder, name);
}

bool ADDON_CATALOGUE::parse_list_buffer(const char* text, int32_t length)
{
    ADDONS_PARSER parser(this);
    return parser.parse_buffer(length, text);
}

bool ADDON_CATALOGUE::load_local_list(const char* default_host)
{
    // Servers come afresh from the list, while records of files already downloaded are kept even
    // if the list no longer names them.
    clear_servers();
    drop_files_not_downloaded();
    if (!is_open && !open(game))
        return false;
    if (!addons_folder.file_exists(ADDONS_LIST_FILE)) {
        std::string text = LIST_DECLARATION;
        text += "<ADDONS>\t<SERVERS>\t\t<SERVER";
        append_attribute(&text, "unique_name", KELM_STRING(ADDONS_DEFAULT_SERVER_NAME));
        append_attribute(&text, "host", KELM_STRING(default_host ? default_host : ""));
        // The list path carries the major version: version 14 gives "duva/addons/duva14.xml".
        const std::string info = "duva/addons/duva" + std::to_string(PROGRAM_VERSION_MAJOR) + ".xml";
        append_attribute(&text, "add_ons_info", KELM_STRING(info.c_str()));
        text += "/>\t</SERVERS></ADDONS>";
        if (!write_text_file(ADDONS_LIST_FILE, text.c_str(), &addons_folder)) {
            // Removes what a failed write may have left; otherwise the next load would find a file
            // and read it in place of writing the default.
            addons_folder.delete_file(ADDONS_LIST_FILE);
            add_to_log_file("load_local_addons_list", "Error, could not write local addons.xml file.");
            return false;
        }
    }
    parse_list_file(&addons_folder, ADDONS_LIST_FILE);
    // Kept records that the list repeats return early from add_file with their old flags, so the
    // flags are brought up to date for all files here.
    refresh_file_states();
    changed = false;
    return true;
}

// Builds the text in the order of the two vectors, so an unchanged catalogue gives the same bytes
// again. home_page_url is not written, and a server read back from this text has none.
KELM_STRING ADDON_CATALOGUE::list_text() const
{
    std::string text = LIST_DECLARATION;
    text += "\n\n<ADDONS>\n\t<SERVERS>\n";
    for (const ADDON_SERVER& server : servers) {
        text += "\t\t<SERVER";
        append_attribute(&text, "unique_name", server.unique_name);
        append_attribute(&text, "host", server.host);
        append_attribute(&text, "add_ons_info", server.add_ons_info);
        text += "/>\n";
    }
    text += "\t</SERVERS>\n\t<FILES>\n";
    for (const ADDON_FILE& file : files) {
        text += "\t\t<FILE";
        append_attribute(&text, "title", file.title);
        append_attribute(&text, "description", file.description);
        append_attribute(&text, "category", file.category);
        append_attribute(&text, "host", file.host);
        append_attribute(&text, "path", file.path);
        append_attribute(&text, "name", file.name);
        append_attribute(&text, "target", file.target);
        append_attribute(&text, "target2", file.target2);
        append_attribute(&text, "forumlink", file.forumlink);
        text += "/>\n";
    }
    text += "\t</FILES>\n</ADDONS>\n";
    return KELM_STRING(text.c_str());
}

bool ADDON_CATALOGUE::save_list()
{
    const KELM_STRING text = list_text();
    bool written = is_open && write_text_file(LIST_WRITE_FILE, text.c_str(), &addons_folder);
    if (written) {
        // The whole new list replaces the old one in one step.
        const std::string target = addons_folder.get_file_path(ADDONS_LIST_FILE);
        // The rename works within one folder, so a reader finds either the old list or the new
        // one. A failed rename takes the same path as a failed write.
        written = std::rename(addons_folder.get_file_path(LIST_WRITE_FILE), target.c_str()) == 0;
        if (written)
            addons_folder.sync();
    }
    // changed is left alone on this path, so the edits still count as unsaved.
    if (!written) {
        if (is_open)
            addons_folder.delete_file(LIST_WRITE_FILE);
        error_msgbox("Unable to open file for writing", addons_folder.get_file_path(ADDONS_LIST_FILE));
        return false;
    }
    changed = false;
    return true;
}

void ADDON_CATALOGUE::drop_files_not_downloaded()
{
    std::vector<ADDON_FILE> kept;
    for (ADDON_FILE& file : files) {
        // Asks the folder and not the stored flag, which may be out of date. In a closed catalogue
        // no file passes and the list ends empty. The order of the kept files does not change.
        if (is_open && downloads_folder.file_exists(file.name.c_str()))
            kept.push_back(std::move(file));
    }
    files = std::move(kept);
}

void ADDON_CATALOGUE::clear_servers()
{
    servers.clear();
}

bool ADDON_CATALOGUE::refresh_file_states()
{
    for (ADDON_FILE& file : files) {
        file.downloaded = is_open && downloads_folder.file_exists(file.name.c_str()) ? 1 : 0;
        file.installed = is_installed(file) ? 1 : 0;
    }
    return true;
}

ADDON_REMOVE_RESULT ADDON_CATALOGUE::remove_server(int32_t index)
{
    if (index < 0 || index >= int32_t(servers.size()))
        return ADDON_SERVER_NOT_FOUND;
    // The range check above has to come first, since the index is used here. The default server is
    // known by its exact name.
    if (servers[size_t(index)].unique_name.equals(ADDONS_DEFAULT_SERVER_NAME))
        return ADDON_SERVER_PROTECTED;
    servers.erase(servers.begin() + index);
    // Only the list in memory has changed; the caller still has to call save_list. Files of the
    // removed server stay listed.
    changed = true;
    return ADDON_SERVER_REMOVED;
}

KELM_STRING ADDON_CATALOGUE::installed_key(const ADDON_FILE& file) const
{
    // Only the first target decides; target2 plays no part. In the game folder "Alpha.lg" the file
    // "league.tgz" gets the key "Alpha.lg-league.tgz". Without a game the plain name is used.
    if (game && is_league_addon_target(file.target.c_str())) {
        KELM_STRING key;
        game->get_folder_name(&key);
        key.append("-");
        key.append(file.name.c_str());
        return key;
    }
    return file.name;
}

bool ADDON_CATALOGUE::is_installed(const ADDON_FILE& file)
{
    if (!states || file.name.is_empty())
        return false;
    char value[CONFIG_VALUE_SIZE] = {};
    if (!states->get_value(installed_key(file).c_str(), value))
        return false;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    // The whole value must be the number 1: "1x" stops before its end, "yes" yields no digits and
    // "2" is another number, so none of them counts as installed.
    return end != value && *end == '\0' && number == 1;
}

bool ADDON_CATALOGUE::mark_installed(ADDON_FILE* file)
{
    if (!file || file->name.is_empty() || !states)
        return false;
    file->installed = 1;
    // Uses the same key as is_installed, so the mark for a league add-on holds for the current
    // game only. The result tells whether the value was stored.
    return states->set_value(installed_key(*file).c_str(), "1");
}

// The text database: english.xml read into categories of texts, the
// requests, the resets that games trigger and the debug report.

#include <expat.h>
#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"
#include "platform/tools.h"
#include "platform/xml_parser.h"

TEXT_ENGINE* text_engine = nullptr;
// Optional hook: the parser calls it at each opening tag while a file loads, so a hook that is set
// has to be quick.
void (*text_engine_load_progress)() = nullptr;

namespace {

constexpr const char* TEXT_FILE_NAME = "english.xml";
// The detail of the box that refuses a damaged file: the error, its line
// and the text from there on, this long at most.
constexpr size_t PARSE_ERROR_DETAIL_LIMIT = 255;

// The category numbers whose texts a caller picks by index.
constexpr int32_t INDEXED_RANGES[][2] = {
    {440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496}, {500, 506},
    {510, 516}, {520, 526}, {530, 536}, {540, 546}, {550, 556}, {560, 566}, {570, 576},
    {580, 586}, {590, 596}, {600, 606}, {610, 616}, {620, 649}, {685, 711}, {717, 727},
};

void delete_condition(void* item)
{
    delete static_cast<TEXT_CONDITION*>(item);
}

void delete_text_object(void* item)
{
    delete static_cast<TEXT_OBJECT*>(item);
}

void delete_category(void* item)
{
    delete static_cast<TEXT_CATEGORY*>(item);
}

// Leading blanks skipped, reading stops at the first character that does
// not belong to the number, no number reads as 0.
int32_t lenient_int(const char* text)
{
    if (!text)
        return 0;
    // strtoll stops by itself at the first foreign character and saturates at the 64-bit limits,
    // so clamping afterwards covers every overlong input: " 12abc" gives 12, "abc" gives 0 and
    // "99999999999" gives INT32_MAX rather than a wrapped value.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// Reads a decimal number from the front of the text, so "12.5abc" gives 12.5 and "abc" gives 0.
// Callers therefore cannot tell a damaged value from a written 0.
double lenient_double(const char* text)
{
    if (!text)
        return 0.0;
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
        ++text;
    // Only decimal numbers: "inf", "nan" and hexadecimal forms read as 0.
    const char c = *text == '+' || *text == '-' ? text[1] : *text;
    if (!(c >= '0' && c <= '9') && c != '.')
        return 0.0;
    if ((c == '0') && (text[1] == 'x' || text[1] == 'X' || text[2] == 'x' || text[2] == 'X'))
        return 0.0;
    const double value = std::strtod(text, nullptr);
    // Too large an exponent, as in "1e999", makes strtod return infinity, which would pass the
    // later test for a chance above zero; it becomes 0 instead.
    return std::isfinite(value) ? value : 0.0;
}

// Backslash-quote and backslash-apostrophe become the plain characters.
void unescape_quotes(KELM_STRING* text)
{
    // Works in place: the write pointer starts level with the read pointer and falls behind by one
    // for each removed backslash, so it never overwrites unread characters. A backslash before
    // anything else is kept.
    char* s = text->text;
    if (!s)
        return;
    char* out = s;
    for (const char* in = s; *in; ++in) {
        if (in[0] == '\\' && (in[1] == '"' || in[1] == '\''))
            ++in;
        *out++ = *in;
    }
    *out = '\0';
}

// Turns the element stream into categories, texts, conditions and exclusions for one load. The
// nesting is not checked against a grammar: current and current_text remember the open category
// and text, and an element that needs one and finds null is dropped without a message. What it
// builds goes straight into the caller's array, so after a parse error everything read until then
// is still there. Both pointers given to the constructor must outlive the parser.
class TEXT_PARSER : public XML_PARSER {
public:
    TEXT_PARSER(KELM_STRING* version, PTRARRAY* categories) : version(version), categories(categories)
    {
        // Emptied up front so that a file without a fileversion does not keep the version of the
        // file loaded before it.
        version->empty();
        if (parser) {
            // A league's file comes from outside: no document type and so no
            // entity declarations of its own.
            XML_SetStartDoctypeDeclHandler(parser, refuse_doctype);
        }
    }

    void start_tag(const char* name, const char** attributes) override
    {
        if (text_engine_load_progress)
            text_engine_load_progress();
        // Any opening tag ends the collecting of text: when a TXT holds abc, another element and
        // then def, only abc reaches the text, because nothing sets the flag again before the TXT
        // closes.
        inside_txt = false;
        if (strcasecmp(name, "TEXT_FILE") == 0) {
            for (int i = 0; attributes && attributes[i]; i += 2)
                if (strcasecmp(attributes[i], "fileversion") == 0)
                    version->set(attributes[i + 1]);
        } else if (strcasecmp(name, "CAT") == 0) {
            start_category(attributes);
        } else if (strcasecmp(name, "OBJ") == 0) {
            start_text(attributes);
        } else if (strcasecmp(name, "TXT") == 0) {
            inside_txt = true;
            buffer.empty();
            buffer_cut = false;
        } else if (strcasecmp(name, "COND") == 0) {
            start_condition(attributes);
        } else if (strcasecmp(name, "MUTEX1") == 0 || strcasecmp(name, "MUTEX2") == 0) {
            // Both names are six characters long, so index 5 is the digit that tells the first
            // list from the second.
            start_exclusion(name[5] == '1' ? 1 : 2, attributes);
        } else {
            error_msgbox("TEXT_PARSER::start_tag() - unknown tag", name);
        }
    }

    void text_data(const char* text, int32_t length) override
    {
        if (!inside_txt || length <= 0)
            return;
        // The XML parser may deliver one run of text in several pieces, so each call appends to
        // what is already there.
        const int32_t have = buffer.length();
        if (have + length > TEXT_LENGTH_LIMIT) {
            // Shrinks the piece to the room that is left. With 10 characters to go, a piece of 25
            // is cut to 10, and later pieces shrink to 0 and fall out at the check below.
            length = TEXT_LENGTH_LIMIT - have;
            if (!buffer_cut) {
                buffer_cut = true;
                char line[96];
                std::snprintf(line, sizeof line, "text %d of category %d cut at %d characters",
                              current_text ? int(current_text->id) : 0, current ? int(current->id) : 0,
                              int(TEXT_LENGTH_LIMIT));
                add_to_log_file("TEXT_PARSER", line);
            }
        }
        if (length <= 0)
            return;
        if (!buffer.reserve(have + length + 1))
            return;
        std::memcpy(buffer.text + have, text, size_t(length));
        buffer.text[have + length] = '\0';
    }

    void end_tag(const char* name) override
    {
        if (strcasecmp(name, "TXT") == 0) {
            // An empty TXT leaves the text from the OBJ's text attribute in place; a filled one
            // replaces it.
            if (current_text && !buffer.is_empty()) {
                // Done only now, on the whole text, since a backslash and its quote can arrive in
                // separate pieces.
                unescape_quotes(&buffer);
                current_text->set_text(buffer.c_str());
            }
            buffer.empty();
            inside_txt = false;
        } else if (strcasecmp(name, "OBJ") == 0) {
            current_text = nullptr;
        }
    }

    void on_parse_error(const char* error_text, const char* context, int32_t line) override
    {
        // Stopping the parser makes expat report a plain abort, so the flag is what lets the box
        // name the real cause.
        if (doctype_seen)
            error_text = "document type declarations are not accepted";
        std::string detail = std::string(error_text ? error_text : "") + " at line " + std::to_string(line) + ":\n" +
                             (context ? context : "");
        if (detail.size() > PARSE_ERROR_DETAIL_LIMIT)
            detail.resize(PARSE_ERROR_DETAIL_LIMIT);
        error_msgbox("XML parsing error", detail.c_str());
    }

private:
    static void XMLCALL refuse_doctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        auto* self = static_cast<TEXT_PARSER*>(static_cast<XML_PARSER*>(user));
        self->doctype_seen = true;
        // XML_FALSE makes the stop final instead of a pause. Expat calls this handler before it
        // reads the internal subset, so no entity declared there is ever defined.
        XML_StopParser(self->parser, XML_FALSE);
    }

    void start_category(const char** attributes)
    {
        // A CAT without an id, or with an unknown attribute before it, becomes category 0: the
        // loop stops at the unknown name, but the category is still made from what was read until
        // then.
        int32_t id = 0;
        for (int i = 0; attributes && attributes[i]; i += 2) {
            if (strcasecmp(attributes[i], "id") == 0) {
                id = lenient_int(attributes[i + 1]);
            } else {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY", attributes[i]);
                break;
            }
        }
        auto* category = new (std::nothrow) TEXT_CATEGORY(id);
        if (!category || !categories->add(category)) {
            // delete takes null as well, so this serves both a failed allocation and a failed
            // add(). With current at null the texts of this category are skipped rather than
            // landing in the previous one.
            delete category;
            current = nullptr;
            return;
        }
        current = category;
        current_text = nullptr;
    }

    void start_text(const char** attributes)
    {
        current_text = nullptr;
        if (!current)
            return;
        auto* object = new (std::nothrow) TEXT_OBJECT();
        // The text joins its category before its attributes are read. From then on the array owns
        // it, so an unknown attribute below only leaves the remaining settings at their defaults.
        if (!object || !current->texts.add(object)) {
            delete object;
            return;
        }
        object->category_id = current->id;
        current_text = object;
        for (int i = 0; attributes && attributes[i]; i += 2) {
            const char* key = attributes[i];
            const char* value = attributes[i + 1];
            if (strcasecmp(key, "id") == 0) {
                object->id = lenient_int(value);
            } else if (strcasecmp(key, "text") == 0) {
                KELM_STRING text(value);
                unescape_quotes(&text);
                object->set_text(text.c_str());
            } else if (strcasecmp(key, "usage_chance_for_game") == 0) {
                // The chance is a percentage, and anything not above 0 is stored as -1, the mark
                // for a text without a chance: "abc", "0" and "-5" all end there.
                const double chance = lenient_double(value);
                object->game_chance = chance > 0 ? chance : -1.0;
            } else if (strcasecmp(key, "only_once_per_x1") == 0) {
                object->once_per_period1 = std::strcmp(value, "1") == 0 ? 1 : 0;
            } else if (strcasecmp(key, "only_once_per_x2") == 0) {
                object->once_per_period2 = std::strcmp(value, "1") == 0 ? 1 : 0;
            } else if (strcasecmp(key, "usage_chance") == 0) {
                // Accepted and not used.
            } else {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in OBJ", key);
                break;
            }
        }
    }

    void start_condition(const char** attributes)
    {
        if (!current_text)
            return;
        auto* condition = new (std::nothrow) TEXT_CONDITION();
        if (!condition)
            return;
        if (!current_text->conditions) {
            current_text->conditions = new (std::nothrow) PTRARRAY(4);
            if (current_text->conditions)
                current_text->conditions->delete_callback = delete_condition;
        }
        if (!current_text->conditions || !current_text->conditions->add(condition)) {
            delete condition;
            return;
        }
        for (int i = 0; attributes && attributes[i]; i += 2) {
            if (strcasecmp(attributes[i], "id") == 0) {
                condition->type = lenient_int(attributes[i + 1]);
            } else if (strcasecmp(attributes[i], "value") == 0) {
                condition->value = lenient_double(attributes[i + 1]);
            } else {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in COND", attributes[i]);
                break;
            }
        }
    }

    // The first text of that id read so far, in file order.
    TEXT_OBJECT* find_earlier_text(int32_t id) const
    {
        // Runs through all categories, not just the open one, so an exclusion can reach back
        // across them. Where an id occurs several times, the first in the file wins.
        for (int32_t c = 0; c < categories->count; ++c) {
            auto* category = static_cast<TEXT_CATEGORY*>(categories->data[c]);
            for (int32_t t = 0; t < category->texts.count; ++t) {
                auto* object = static_cast<TEXT_OBJECT*>(category->texts.data[t]);
                // The text being read is already in its category's list, so without the pointer
                // test an exclusion with the text's own id would find itself.
                if (object->id == id && object != current_text)
                    return object;
            }
        }
        return nullptr;
    }

    void start_exclusion(int list, const char** attributes)
    {
        if (!current_text)
            return;
        for (int i = 0; attributes && attributes[i]; i += 2) {
            if (strcasecmp(attributes[i], "dont_use_id") != 0) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown argument in MUTEX1", attributes[i]);
                break;
            }
            TEXT_OBJECT* other = find_earlier_text(lenient_int(attributes[i + 1]));
            if (!other) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX1", attributes[i + 1]);
                break;
            }
            PTRARRAY*& exclusions = list == 1 ? current_text->exclusions1 : current_text->exclusions2;
            if (!exclusions)
                exclusions = new (std::nothrow) PTRARRAY(4);
            // No delete callback is set on these arrays: they only point at texts owned by their
            // categories, and deleting through them would free those twice.
            if (exclusions)
                exclusions->add(other);
        }
    }

    KELM_STRING* version;
    PTRARRAY* categories;
    TEXT_CATEGORY* current = nullptr;
    // Null outside an OBJ, and also when the OBJ had no category or no memory, which is what makes
    // the elements inside it do nothing.
    TEXT_OBJECT* current_text = nullptr;
    KELM_STRING buffer;
    bool inside_txt = false;
    bool buffer_cut = false;
    bool doctype_seen = false;
};

int compare_total_uses(const void* a, const void* b, void*)
{
    const int32_t x = static_cast<const TEXT_OBJECT*>(a)->total_uses;
    const int32_t y = static_cast<const TEXT_OBJECT*>(b)->total_uses;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Id modulo 9 descending, then id descending.
int compare_indexed_order(const void* a, const void* b, void*)
{
    // Ids 8, 9, 10 and 17 leave 8, 0, 1 and 8 modulo 9 and so come out as 17, 8, 10, 9.
    const int32_t x = static_cast<const TEXT_OBJECT*>(a)->id;
    const int32_t y = static_cast<const TEXT_OBJECT*>(b)->id;
    const int32_t mx = x % 9;
    const int32_t my = y % 9;
    if (mx != my)
        return mx > my ? -1 : 1;
    return x > y ? -1 : x < y ? 1 : 0;
}

int compare_category_id(const void* a, const void* b, void*)
{
    const int32_t x = static_cast<const TEXT_CATEGORY*>(a)->id;
    const int32_t y = static_cast<const TEXT_CATEGORY*>(b)->id;
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

// ---- The actor table ----------------------------------------------------------

void TEXT_ACTOR_TABLE::clear()
{
    for (TEXT_ACTOR& entry : entries)
        entry = TEXT_ACTOR();
}

// n counts from 1 among the entries of the wanted kind only, in slot order; 0 or a negative n
// finds nothing. The kind is the sole record of what the object pointer really is, so callers cast
// by the kind they asked for.
void* TEXT_ACTOR_TABLE::find_kind(int32_t kind, int32_t n) const
{
    if (kind == OBJECT_KIND_NONE)
        return nullptr;
    for (const TEXT_ACTOR& entry : entries)
        if (entry.kind == kind && --n == 0)
            return entry.object;
    return nullptr;
}

PERSON* TEXT_ACTOR_TABLE::find_person(int32_t n) const
{
    // Entries marked as plain persons come first. The second pass starts counting again at 0, so
    // with a person, a player and a coach in the table, 1 gives the person and 2 gives the coach.
    int32_t persons = 0;
    for (const TEXT_ACTOR& entry : entries)
        if (entry.kind == OBJECT_KIND_PERSON && ++persons == n)
            return static_cast<PERSON*>(entry.object);
    int32_t others = 0;
    for (const TEXT_ACTOR& entry : entries)
        if ((entry.kind == OBJECT_KIND_PLAYER || entry.kind == OBJECT_KIND_COACH ||
             entry.kind == OBJECT_KIND_OTHER_PERSON || entry.kind == OBJECT_KIND_OWNER) &&
            ++others == n)
            return static_cast<PERSON*>(entry.object);
    return nullptr;
}

LEAGUE* TEXT_ACTOR_TABLE::find_league(int32_t n) const
{
    if (auto* league = static_cast<LEAGUE*>(find_kind(OBJECT_KIND_LEAGUE, n)))
        return league;
    // Fewer league entries than asked: the first league entry's object read
    // as a team, by the league id a team carries. Only a team object makes
    // sense there, so the lookup asks for one.
    auto* team = static_cast<TEAM*>(find_kind(OBJECT_KIND_TEAM, 1));
    // The team stands in only when the table has a league entry at all; without one the answer is
    // null even if a team is there.
    if (!team || !find_kind(OBJECT_KIND_LEAGUE, 1))
        return nullptr;
    DATABASE* database = current_database;
    return database && database->world ? database->world->get_league(team->league_id) : nullptr;
}

// ---- Text objects and categories ---------------------------------------------

TEXT_OBJECT::TEXT_OBJECT() = default;

TEXT_OBJECT::~TEXT_OBJECT()
{
    std::free(text);
    delete conditions;
    delete exclusions1;
    delete exclusions2;
}

void TEXT_OBJECT::set_text(const char* value)
{
    // The old text is freed before the new one is copied, so value must not point into this
    // object's own text.
    std::free(text);
    text = nullptr;
    if (value && value[0])
        text = strdup(value);
}

TEXT_CATEGORY::TEXT_CATEGORY(int32_t category_id) : id(category_id), indexed(is_indexed_id(category_id) ? 1 : 0)
{
    texts.delete_callback = delete_text_object;
}

TEXT_CATEGORY::~TEXT_CATEGORY()
{
    texts.clear();
}

bool TEXT_CATEGORY::is_indexed_id(int32_t category_id)
{
    for (const auto& range : INDEXED_RANGES)
        if (category_id >= range[0] && category_id <= range[1])
            return true;
    return false;
}

// This and the lookups after it give null both when no actor table is attached and when the table
// has too few entries of the kind, so callers must expect null. The casts hold only if the
// requester paired each object with its true kind.
GAME* TEXT_CATEGORY::get_game() const
{
    return actors ? static_cast<GAME*>(actors->find_kind(OBJECT_KIND_GAME, 1)) : nullptr;
}

PLAYER* TEXT_CATEGORY::get_player() const
{
    return actors ? static_cast<PLAYER*>(actors->find_kind(OBJECT_KIND_PLAYER, 1)) : nullptr;
}

PERSON* TEXT_CATEGORY::get_coach() const
{
    return actors ? static_cast<PERSON*>(actors->find_kind(OBJECT_KIND_COACH, 1)) : nullptr;
}

TEAM* TEXT_CATEGORY::get_team(int32_t n) const
{
    return actors ? static_cast<TEAM*>(actors->find_kind(OBJECT_KIND_TEAM, n)) : nullptr;
}

KELM_STRING* TEXT_CATEGORY::get_text_object(int32_t n) const
{
    return actors ? static_cast<KELM_STRING*>(actors->find_kind(OBJECT_KIND_TEXT, n)) : nullptr;
}

SUB_LEAGUE* TEXT_CATEGORY::get_sub_league(int32_t n) const
{
    return actors ? static_cast<SUB_LEAGUE*>(actors->find_kind(OBJECT_KIND_SUB_LEAGUE, n)) : nullptr;
}

PLAYER_CONTRACT* TEXT_CATEGORY::get_contract() const
{
    return actors ? static_cast<PLAYER_CONTRACT*>(actors->find_kind(OBJECT_KIND_CONTRACT, 1)) : nullptr;
}

// Starts a new game for this category: the per-game marks go back to zero, chances are rolled anew
// and the order is prepared. total_uses is left alone, so the debug report can count across games.
void TEXT_CATEGORY::reset_for_game()
{
    position = 0;
    last_text_id = -1;
    walk.size_for(texts.count);
    texts_changed();
    for (int32_t i = 0; i < texts.count; ++i) {
        auto* object = static_cast<TEXT_OBJECT*>(texts.data[i]);
        object->specific = object->has_conditions() || object->game_chance > 0 ? 1 : 0;
        if (object->specific)
            has_conditions = 1;
        object->uses = 0;
        object->used_in_period1 = 0;
        object->used_in_period2 = 0;
        if (object->game_chance > 0) {
            // A percentage with four decimals against a draw from 1 to 1000000: 50 gives the limit
            // 500000, 0.25 gives 2500. Texts without a chance draw nothing, so the number of draws
            // depends on the file.
            const int32_t r = rand_1_to_n(1000000);
            object->available = r <= int32_t(object->game_chance * 10000) ? 1 : 0;
            // Set whatever the roll gave; for a text with a chance this overrides what the file
            // says.
            object->once_per_period1 = 1;
            object->once_per_period2 = 1;
        } else {
            object->available = 1;
        }
    }
    if (indexed) {
        // One run is enough, since a later reset leaves the order of an indexed category as it
        // finds it and takes no random numbers for it.
        if (!sorted) {
            texts.sort(compare_indexed_order);
            sorted = 1;
        }
    } else {
        // An even shuffle on the game's generator.
        for (int32_t i = texts.count - 1; i > 0; --i) {
            // One draw for each place from the last down to the second, so n texts take n - 1
            // draws and a category with one text or none takes nothing from the generator.
            const int32_t j = rand_in_range(0, i);
            void* swap = texts.data[i];
            texts.data[i] = texts.data[j];
            texts.data[j] = swap;
        }
    }
    position = 0;
}

// ---- The engine ----------------------------------------------------------------

TEXT_ENGINE::TEXT_ENGINE()
{
    categories.delete_callback = delete_category;
    actors.clear();
}

TEXT_ENGINE::~TEXT_ENGINE()
{
    clear();
}

void TEXT_ENGINE::clear()
{
    categories.clear();
    loaded = 0;
    specific_file = 0;
}

void TEXT_ENGINE::clear_period1_marks()
{
    for (int32_t c = 0; c < categories.count; ++c)
        static_cast<TEXT_CATEGORY*>(categories.data[c])->clear_period1_marks();
}

void TEXT_ENGINE::reset_for_game()
{
    for (int32_t c = 0; c < categories.count; ++c)
        static_cast<TEXT_CATEGORY*>(categories.data[c])->reset_for_game();
}

bool TEXT_ENGINE::my_load_text_file(DATABASE* database)
{
    specific_file = 0;
    FOLDER folder;
    bool specific = false;
    if (database && database->league_folder) {
        folder = *database->league_folder;
        // The league's own text folder wins if it holds the file. Once it does, a failed load is
        // final: the common file is not tried in its place.
        specific = folder.enter_sub_folder("text") && folder.file_exists(TEXT_FILE_NAME);
    }
    if (!specific && !select_macro_folder(&folder, "$MYCUSTDATA/text")) {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
        return false;
    }
    if (!load_from_folder(&folder, TEXT_FILE_NAME))
        return false;
    // Set last, because load_from_folder() clears the flag on its way.
    specific_file = specific ? 1 : 0;
    return true;
}

bool TEXT_ENGINE::load_from_folder(const FOLDER* folder, const char* name)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(folder->get_file_path(name), error);
    // Only a known size can refuse the file here. If the size cannot be read, parse_file() goes
    // ahead and its result decides.
    if (!error && size > uint64_t(TEXT_FILE_SIZE_LIMIT)) {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - the text file is larger than 64 MB", name);
        loaded = 0;
        specific_file = 0;
        return false;
    }
    TEXT_PARSER* parser = new (std::nothrow) TEXT_PARSER(&file_version, &categories);
    if (!parser)
        return false;
    // Everything from the previous load is freed here, so pointers to old categories or texts must
    // not be kept across a load.
    clear();
    const bool ok = parser->parse_file(folder, name);
    delete parser;
    if (!ok) {
        // What was parsed before the error stays in categories, but loaded says 0 and
        // reset_for_game() has not run on it.
        loaded = 0;
        specific_file = 0;
        return false;
    }
    loaded = 1;
    reset_for_game();
    return true;
}

TEXT_CATEGORY* TEXT_ENGINE::find_category(int32_t category) const
{
    // A plain search in file order, so if two categories share an id the later one is never
    // returned.
    for (int32_t c = 0; c < categories.count; ++c) {
        auto* item = static_cast<TEXT_CATEGORY*>(categories.data[c]);
        if (item->id == category)
            return item;
    }
    return nullptr;
}

// Each object must come with the kind that matches its type, because the table hands pointers out
// by kind alone. The returned reference belongs to the engine and is overwritten after a full turn
// of the ring, so a caller who needs the text longer has to copy it.
KELM_STRING& TEXT_ENGINE::get_category_text(int32_t category, void* object1, int32_t kind1, void* object2,
                                            int32_t kind2, void* object3, int32_t kind3, void* object4,
                                            int32_t kind4, void* object5, int32_t kind5, int32_t index)
{
    void* const objects[5] = {object1, object2, object3, object4, object5};
    const int32_t kinds[5] = {kind1, kind2, kind3, kind4, kind5};
    for (int i = 0; i < 5; ++i) {
        // The five actors go to slots 1 to 5; slot 0 is not touched. All five are written each
        // time, so nothing of an earlier request remains in them.
        actors.entries[i + 1].object = objects[i];
        actors.entries[i + 1].kind = kinds[i];
    }
    // Advancing before writing leaves the previous TEXT_RESULT_RING - 1 results intact, so several
    // texts can be combined in one expression. An unknown category uses up a slot too.
    result_index = (result_index + 1) % TEXT_RESULT_RING;
    KELM_STRING& result = results[result_index];
    if (TEXT_CATEGORY* found = find_category(category))
        found->get_text(&actors, index, &result);
    else
        result.set("#Error: category not found");
    return result;
}

int32_t TEXT_ENGINE::count_texts() const
{
    int32_t count = 0;
    for (int32_t c = 0; c < categories.count; ++c)
        count += static_cast<TEXT_CATEGORY*>(categories.data[c])->texts.count;
    return count;
}

bool TEXT_ENGINE::write_debug_info()
{
    FOLDER folder;
    if (!select_macro_folder(&folder, "$MYCUSTDATA") || !folder.enter_sub_folder("debug", true)) {
        error_msgbox("TEXT_ENGINE::write_debug_info - could not create text file");
        return false;
    }
    folder.delete_file("text_engine.txt");
    TEXT_FILE* file = open_text_file(&folder, "text_engine.txt", 1);
    if (!file) {
        error_msgbox("TEXT_ENGINE::write_debug_info - could not create text file");
        return false;
    }
    int64_t text_bytes = 0;
    int32_t with_conditions = 0;
    int32_t with_exclusions = 0;
    for (int32_t c = 0; c < categories.count; ++c) {
        auto* category = static_cast<TEXT_CATEGORY*>(categories.data[c]);
        // Sorts the live lists, so the rows further down come out with each category's least used
        // texts first.
        category->texts.sort(compare_total_uses);
        category->texts_changed();
        for (int32_t t = 0; t < category->texts.count; ++t) {
            auto* object = static_cast<TEXT_OBJECT*>(category->texts.data[t]);
            text_bytes += int64_t(std::strlen(object->get_text()));
            with_conditions += object->has_conditions() ? 1 : 0;
            with_exclusions += object->exclusions1 || object->exclusions2 ? 1 : 0;
        }
    }
    const int32_t text_count = count_texts();
    bool ok = true;
    char line[256];
    KELM_STRING size;
    std::snprintf(line, sizeof line, "Number of categories:\t%d\n", int(categories.count));
    // The &= still carries out the write after an earlier failure, so the report goes on and the
    // failure is remembered until the end.
    ok &= file->write_text(line);
    std::snprintf(line, sizeof line, "Number of text objects:\t%d\n", int(text_count));
    ok &= file->write_text(line);
    std::snprintf(line, sizeof line, "Size of text objects:\t%s\n",
                  get_file_size_text(int64_t(text_count) * 56, &size));
    ok &= file->write_text(line);
    std::snprintf(line, sizeof line, "Size of text strings:\t%s\n", get_file_size_text(text_bytes, &size));
    ok &= file->write_text(line);
    std::snprintf(line, sizeof line, "Condition arrays with data:\t%d\n", int(with_conditions));
    ok &= file->write_text(line);
    std::snprintf(line, sizeof line, "Mut.-ex. arrays with data\t%d\n", int(with_exclusions));
    ok &= file->write_text(line);
    ok &= file->write_text(
        "\n\nCat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n");
    // The report lists the categories by id; the live list keeps file order.
    PTRARRAY by_id(64, categories.count);
    // by_id only borrows the categories: no delete callback is set on it, so they survive when it
    // goes out of scope.
    for (int32_t c = 0; c < categories.count; ++c)
        by_id.add(categories.data[c]);
    by_id.sort(compare_category_id);
    for (int32_t c = 0; c < by_id.count; ++c) {
        auto* category = static_cast<TEXT_CATEGORY*>(by_id.data[c]);
        for (int32_t t = 0; t < category->texts.count; ++t) {
            auto* object = static_cast<TEXT_OBJECT*>(category->texts.data[t]);
            std::snprintf(line, sizeof line, "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.2f\t%d\t%d\n", int(category->id),
                          int(category->texts.count), int(category->requests), int(category->forced_rounds),
                          int(category->failures), int(object->id),
                          int(object->conditions ? object->conditions->count : 0), object->game_chance,
                          int(object->total_uses), int(object->forced_uses));
            ok &= file->write_text(line);
        }
    }
    // The result of closing counts too, and it is read before close_text_file() gives up the file.
    ok &= file->close();
    close_text_file(&file);
    if (!ok)
        error_msgbox("TEXT_ENGINE::write_debug_info - could not write text file");
    return ok;
}

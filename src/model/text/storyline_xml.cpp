/*
 * Reads storyline XML from a file, a folder or the clipboard and merges it into the engine's list
 * of storylines. An import clears the engine's counters, runs a STORYLINE_ENGINE_PARSER over the
 * document and, on success, traces the counts and calls check_storylines. The parser is driven by
 * callbacks: start tags create the open storyline, data object and article, text is routed by the
 * in_ flags, and end tags close what is open. Closing a storyline merges it at once, so a document
 * that fails later has already delivered its earlier storylines. Ownership moves along the same
 * path, from the parser to the storyline and then to the engine.
 */
#include "model/text/storyline_xml.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "model/database/database.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_conditions.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/window.h"

namespace {

// The document text after an error that its report quotes, at most.
constexpr size_t ERROR_CONTEXT_LIMIT = 200;

// The fifteen rating modifiers, in the effect block's order.
const char* const RATING_MODIFIER_NAMES[STORYLINE_RATING_MODIFIERS] = {
    "player_intelligence_modifier", "player_leader_modifier",     "player_work_ethic_modifier",
    "player_greed_modifier",        "player_loyalty_modifier",    "player_play_for_winner_modifier",
    "player_speed_modifier",        "player_defense_modifier",    "pitching_stamina_modifier",
    "pitching_control_modifier",    "pitching_movement_modifier", "pitching_velocity_modifier",
    "hitting_contact_modifier",     "hitting_power_modifier",     "hitting_eye_modifier",
};

// A name's position is the index into other_modifiers where read_article_attribute stores the
// value, so this order must match the effect block.
const char* const OTHER_MODIFIER_NAMES[STORYLINE_OTHER_MODIFIERS] = {
    "player_local_popularity_modifier", "player_national_popularity_modifier", "player_weight_modifier",
    "team_fan_interest_modifier",       "team_fan_loyalty_modifier",           "team_market_size_modifier",
};

// Tag names, attribute names and type names are compared through this, so their case does not
// matter in a document. Neither argument may be null.
bool same(const char* a, const char* b)
{
    return strcasecmp(a, b) == 0;
}

// A decimal number; text that is no number reads as 0, and one beyond
// 32 bits stops at the limit.
int32_t number_of(const char* text)
{
    errno = 0;
    // strtoll reads the leading digits and stops at the first other character, so "12abc" gives
    // 12. It saturates at the 64-bit limits, so even longer numbers still end up in the clamps
    // below.
    long long value = std::strtoll(text ? text : "", nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Keeps the low 16 bits and does not clamp: 70000 becomes 4464 and 40000 becomes -25536.
int16_t cut_to_16_bits(int32_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// Returns null when the engine, its database or its world is missing. Otherwise the pointer refers
// to the world's own date, not to a copy.
const CALENDAR_DATE* trace_date(const STORYLINE_ENGINE* engine)
{
    DATABASE* database = engine ? engine->database : nullptr;
    return database && database->world ? &database->world->current_date : nullptr;
}

void trace(const STORYLINE_ENGINE* engine, const char* name, const std::string& text)
{
    if (gs_sl_trace_mode)
        sl_trace(trace_date(engine), name, text.c_str());
}

// The comma-separated pieces of a list, each trimmed; empty ones dropped.
std::vector<std::string> split_list(const char* value)
{
    std::vector<std::string> pieces;
    std::string piece;
    // The loop has no end condition because the terminating zero must first flush the last piece.
    // "a, ,b" gives "a" and "b". The value must not be null.
    for (const char* c = value;; ++c) {
        if (*c == ',' || *c == 0) {
            KELM_STRING trimmed(piece.c_str());
            trimmed.trim();
            if (!trimmed.is_empty())
                pieces.emplace_back(trimmed.c_str());
            piece.clear();
            if (*c == 0)
                break;
        } else {
            piece.push_back(*c);
        }
    }
    return pieces;
}

// Tabs become blanks and double blanks one, as the subject and the text
// keep them.
std::string normalise_chunk(const char* text, int32_t length)
{
    // The length decides where the chunk ends, so the text needs no terminating zero.
    std::string chunk(text, static_cast<size_t>(length));
    for (char& c : chunk) {
        if (c == '\t')
            c = ' ';
    }
    size_t at;
    // Repeats until no pair is left, so a run of four blanks shrinks to one. Only this chunk is
    // seen; blanks that meet where two chunks join are not reduced here.
    while ((at = chunk.find("  ")) != std::string::npos)
        chunk.erase(at, 1);
    return chunk;
}

// Moves every item of one owning list into another, which then owns them.
void move_items(PTRARRAY* from, PTRARRAY* to)
{
    // The target's old items go first, so the result is a replacement and not a union of both
    // lists.
    to->remove_all();
    for (int32_t i = 0; i < from->count; ++i) {
        to->add(from->data[i]);
        // The slot is cleared and the count then set to 0, so the source no longer refers to items
        // that now have another owner.
        from->data[i] = nullptr;
    }
    from->count = 0;
}

// Updates a known article in place, so it keeps its object and its position in the storyline. The
// incoming article is left without its conditions and effects, and merge_storyline disposes of it
// afterwards.
void merge_article(STORYLINE_ARTICLE* existing, STORYLINE_ARTICLE* incoming)
{
    // A known article keeps how it is sent and what the human answered.
    existing->previous_ids = incoming->previous_ids;
    move_items(&incoming->conditions, &existing->conditions);
    existing->replace_effects(incoming->effects);
    // The effect block was handed over as a pointer. Clearing it here keeps the block from having
    // two owners when the incoming article is deleted.
    incoming->effects = nullptr;
    existing->wait_days_min = incoming->wait_days_min;
    existing->wait_days_max = incoming->wait_days_max;
    existing->subject = incoming->subject;
    existing->text = incoming->text;
    // Must follow the new subject and text, in the same order as in close_article.
    existing->derive_variants();
    existing->usage_count = incoming->usage_count;
    existing->last_used = incoming->last_used;
}

// Takes ownership of the incoming storyline: it either joins the engine's list or is deleted at
// the end, so the caller must drop its pointer. When the id is known, the existing storyline is
// updated in place, and articles the new document does not mention stay in it.
void merge_storyline(STORYLINE_ENGINE* engine, STORYLINE* incoming)
{
    STORYLINE* existing = find_storyline(engine, incoming->id.c_str());
    if (!existing) {
        engine->storylines.add(incoming);
        ++engine->new_storylines;
        engine->new_articles += incoming->articles.count;
        return;
    }
    existing->trigger_events = incoming->trigger_events;
    existing->random_frequency = incoming->random_frequency;
    move_items(&incoming->data_objects, &existing->data_objects);
    move_items(&incoming->conditions, &existing->conditions);
    existing->usage_count = incoming->usage_count;
    existing->injury_count = incoming->injury_count;
    existing->suspension_count = incoming->suspension_count;
    existing->cei_count = incoming->cei_count;
    existing->last_used = incoming->last_used;
    for (int32_t i = 0; i < incoming->articles.count; ++i) {
        STORYLINE_ARTICLE* article = incoming->article_at(i);
        // An article added earlier in this loop is already in the list being searched. If a new id
        // occurs twice in the incoming storyline, the first is added and the second is merged into
        // it and counted as replaced.
        STORYLINE_ARTICLE* known = existing->find_article(article->id);
        if (known) {
            merge_article(known, article);
            ++engine->replaced_articles;
        } else {
            existing->articles.add(article);
            // The article now belongs to the existing storyline. The empty slot keeps deletion of
            // the incoming storyline from touching it.
            incoming->articles.data[i] = nullptr;
            ++engine->new_articles;
        }
    }
    // The articles taken over are no longer the incoming storyline's.
    int32_t kept = 0;
    // Closes the gaps left above: slots A, empty, C become A, C with a count of 2. What remains
    // are the articles whose contents were merged, and they go with the incoming storyline.
    for (int32_t i = 0; i < incoming->articles.count; ++i) {
        if (incoming->articles.data[i])
            incoming->articles.data[kept++] = incoming->articles.data[i];
    }
    // Moving entries forward leaves stale copies at the end, such as the second C in the example.
    // They are cleared before the count shrinks.
    for (int32_t i = kept; i < incoming->articles.count; ++i)
        incoming->articles.data[i] = nullptr;
    incoming->articles.count = kept;
    delete incoming;
    ++engine->replaced_storylines;
}

// The counters are cleared when an import begins, so these lines describe one document and not a
// whole folder.
void trace_import_counts(const STORYLINE_ENGINE* engine, const char* name)
{
    trace(engine, name,
          "Imported " + std::to_string(engine->new_storylines) + " new storyline records and replaced " +
              std::to_string(engine->replaced_storylines) + " existing records.");
    trace(engine, name,
          "Imported " + std::to_string(engine->new_articles) + " new article records and replaced " +
              std::to_string(engine->replaced_articles) + " existing records.");
}

// A document cut inside a storyline is damaged: that storyline is not
// merged (the reader deletes it).
bool ends_complete(const STORYLINE_ENGINE_PARSER& reader, KELM_STRING* report)
{
    // close_storyline clears this pointer, so a storyline still set after parsing never reached
    // its end tag.
    if (!reader.storyline)
        return true;
    report->set("The document ends inside the storyline ");
    report->append(reader.storyline->id.c_str());
    return false;
}

void set_error(KELM_STRING* error, const std::string& text)
{
    if (error)
        error->set(text.c_str());
}

}  // namespace

STORYLINE_ENGINE_PARSER::STORYLINE_ENGINE_PARSER(STORYLINE_ENGINE* owner) : engine(owner) {}

STORYLINE_ENGINE_PARSER::~STORYLINE_ENGINE_PARSER()
{
    // What a malformed document left open was never merged.
    delete article;
    // The open article is deleted separately because it joins the storyline's list only in
    // close_article. The data object is already in that list and must not be deleted here.
    delete storyline;
}

void STORYLINE_ENGINE_PARSER::on_parse_error(const char* error_text, const char* context, int32_t line)
{
    if (!error_report)
        return;
    std::string text = error_text ? error_text : "XML parsing error";
    text += " at line " + std::to_string(line);
    // The storyline being read when the document broke off: it is the one
    // not taken.
    if (storyline)
        text += std::string(" in storyline ") + storyline->id.c_str();
    if (context && context[0]) {
        text += ": ";
        text += std::string(context).substr(0, ERROR_CONTEXT_LIMIT);
    }
    error_report->set(text.c_str());
}

void STORYLINE_ENGINE_PARSER::start_storyline(const char** attributes)
{
    // A start tag inside an open storyline ends and merges the earlier one, so storylines never
    // nest.
    if (storyline)
        close_storyline();
    storyline = new STORYLINE();
    // The attributes come as alternating names and values, ended by a null name, hence the step of
    // two. The other start functions walk them in the same way.
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* name = a[0];
        const char* value = a[1];
        if (same(name, "id")) {
            storyline->id.set(value);
        } else if (same(name, "trigger_event") || same(name, "trigger_events")) {
            // Known events in the list are kept even if others are unknown, and one trace line
            // covers the whole attribute. The trace shows the storyline's id only if the id
            // attribute came earlier in the tag.
            bool unknown = false;
            for (const std::string& piece : split_list(value)) {
                int32_t event = trigger_event_from_name(piece.c_str());
                if (event >= 1 && event < TRIGGER_EVENT_COUNT)
                    storyline->trigger_events.push_back(event);
                else
                    unknown = true;
            }
            if (unknown)
                trace(engine, "parse_xml",
                      std::string("Unknown trigger event(s) in ") + value + " in storyline " + storyline->id.c_str());
        } else if (same(name, "random_frequency")) {
            int32_t frequency = number_of(value);
            // Held between 1 and EVENT_FREQUENCY_LIMIT. Text that is no number reads as 0 and so
            // becomes 1.
            storyline->random_frequency = frequency < 1 ? 1 : frequency > EVENT_FREQUENCY_LIMIT ? EVENT_FREQUENCY_LIMIT
                                                                                                 : frequency;
        } else {
            // A name not handled above is looked up as a condition attribute, and its number
            // becomes the condition's value, cut to 16 bits.
            int32_t attribute = storyline_attribute_from_name(name, FAMILY_STORYLINE);
            if (attribute >= 1 && attribute <= STORYLINE_ATTRIBUTE_LAST)
                add_storyline_condition(&storyline->conditions, attribute, cut_to_16_bits(number_of(value)));
            else
                trace(engine, "parse_xml",
                      std::string("Unknown storyline attribute: ") + name + " in storyline " + storyline->id.c_str());
        }
    }
}

void STORYLINE_ENGINE_PARSER::start_data_object(const char** attributes)
{
    if (!storyline)
        return;
    data_object = new STORYLINE_DATA_OBJECT();
    // The storyline's list owns the object from here on. The data_object member is only a borrowed
    // pointer to the one being read.
    storyline->data_objects.add(data_object);
    // The type decides which attributes are conditions, wherever it stands.
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (!same(a[0], "type"))
            continue;
        KELM_STRING type(a[1]);
        type.trim();
        // The type's number is found by comparing the text with the name of each type from 1 up.
        // If none matches, the type keeps the value the constructor gave it.
        for (int32_t t = 1; t <= DATA_OBJECT_HIGHER_LEAGUE; ++t) {
            if (same(type.c_str(), data_object_type_name(t)))
                data_object->type = t;
        }
    }
    // Must come after the pass above, because the family is taken from the finished type and
    // decides how the remaining names are looked up.
    const int32_t family = attribute_family_of_type(data_object->type);
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (same(a[0], "type"))
            continue;
        if (same(a[0], "main_actor")) {
            if (number_of(a[1]) == 1)
                data_object->main_actor = 1;
            continue;
        }
        int32_t attribute = storyline_attribute_from_name(a[0], family);
        if (attribute >= 1 && attribute <= STORYLINE_ATTRIBUTE_LAST)
            add_storyline_condition(&data_object->conditions, attribute, cut_to_16_bits(number_of(a[1])));
        else
            trace(engine, "parse_xml",
                  std::string("Unknown data object attribute: ") + a[0] + " in storyline " + storyline->id.c_str());
    }
}

// Writes straight to the engine and needs no open storyline, so a frequency stays set even if the
// document fails further on.
void STORYLINE_ENGINE_PARSER::start_storyline_event(const char** attributes)
{
    // -1 stands for an attribute that was not given. Text that is no number reads as 0 and
    // therefore counts as given.
    int32_t event = -1, frequency = -1;
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (same(a[0], "event_id"))
            event = number_of(a[1]);
        else if (same(a[0], "frequency"))
            frequency = number_of(a[1]);
    }
    // The limit is the size of the frequency table, 120, and not the 96 trigger events: id 100 is
    // accepted, while 120 is ignored without a trace.
    if (frequency >= 0 && event >= 0 && event < TRIGGER_FREQUENCY_COUNT)
        engine->set_event_frequency(event, frequency);
}

// Tries the rating modifiers, then the other modifiers, then the fixed effect names. A name that
// fits none of them is looked up as an article condition, and one that fails there too is only
// traced.
void STORYLINE_ENGINE_PARSER::read_article_attribute(const char* name, const char* value)
{
    const int32_t number = number_of(value);
    // For the on/off attributes only 1 means on; 2 or "yes" reads as off.
    const bool flag = number == 1;
    for (int i = 0; i < STORYLINE_RATING_MODIFIERS; ++i) {
        if (same(name, RATING_MODIFIER_NAMES[i])) {
            article->make_effects()->rating_modifiers[i] = storyline_modifier(number);
            return;
        }
    }
    for (int i = 0; i < STORYLINE_OTHER_MODIFIERS; ++i) {
        if (same(name, OTHER_MODIFIER_NAMES[i])) {
            article->make_effects()->other_modifiers[i] = storyline_modifier(number);
            return;
        }
    }
    STORYLINE_EFFECTS* effects = nullptr;
    // Fetches the effect block on first use, so an article whose attributes are only conditions is
    // given no block here.
    auto block = [&]() -> STORYLINE_EFFECTS* { return effects ? effects : (effects = article->make_effects()); };
    if (same(name, "retirement"))
        block()->retirement = static_cast<uint8_t>(number);
    else if (same(name, "injury"))
        block()->set_injury(flag);
    else if (same(name, "suspension"))
        block()->set_suspension(flag);
    else if (same(name, "injury_length"))
        block()->injury_length = cut_to_16_bits(number);
    else if (same(name, "injury_cei"))
        block()->cei = static_cast<uint8_t>(number);
    else if (same(name, "suspension_games") || same(name, "suspension_days"))
        block()->suspension_games = static_cast<uint8_t>(number);
    else if (same(name, "team_chemistry"))
        block()->team_chemistry = static_cast<uint8_t>(number);
    else if (same(name, "team_focus_changes"))
        block()->team_focus_changes = flag;
    else if (same(name, "player_placed_on_trading_block"))
        block()->trading_block = flag;
    else if (same(name, "player_released"))
        block()->released = flag;
    else if (same(name, "player_waives_ntc"))
        block()->waives_ntc = flag;
    else if (same(name, "fine_player"))
        block()->fine_player = flag;
    else if (same(name, "morale_increase"))
        block()->morale = 1;
    else if (same(name, "morale_decrease"))
        block()->morale = -1;
    else if (same(name, "talent_increase")) {
        // A value other than 1 leaves talent alone but still creates the effect block. The
        // decrease below works the same way.
        if (flag)
            block()->talent = 1;
        else
            block();
    } else if (same(name, "talent_decrease")) {
        if (flag)
            block()->talent = -1;
        else
            block();
    } else if (same(name, "morale_modifier"))
        block()->morale = storyline_modifier(number);
    else if (same(name, "talent_modifier"))
        block()->talent = storyline_modifier(number);
    else {
        int32_t attribute = storyline_attribute_from_name(name, FAMILY_ARTICLE);
        if (attribute >= 1 && attribute <= STORYLINE_ATTRIBUTE_LAST)
            add_storyline_condition(&article->conditions, attribute, cut_to_16_bits(number));
        else
            trace(engine, "parse_xml",
                  std::string("Unknown article attribute ") + name + " in article ID " + std::to_string(article->id));
    }
}

void STORYLINE_ENGINE_PARSER::start_article(const char** attributes)
{
    // As with storylines, a new start tag closes the article still open, so none is lost when its
    // end tag is missing.
    if (article)
        close_article();
    // An article outside a storyline belongs to none.
    if (!storyline)
        return;
    article = new STORYLINE_ARTICLE();
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* name = a[0];
        const char* value = a[1];
        if (same(name, "id")) {
            article->id = number_of(value);
        } else if (same(name, "wait_days_min")) {
            article->wait_days_min = cut_to_16_bits(number_of(value));
        } else if (same(name, "wait_days_max")) {
            article->wait_days_max = cut_to_16_bits(number_of(value));
        } else if (same(name, "previous_id") || same(name, "previous_ids")) {
            // Both spellings fill the same list, and clearing it first lets the last one given win
            // instead of adding up.
            article->previous_ids.clear();
            for (const std::string& piece : split_list(value))
                article->previous_ids.push_back(number_of(piece.c_str()));
        } else if (same(name, "in_game_message")) {
            int32_t kind = number_of(value);
            // 0 and 2 are kept and any other number becomes 1, so 5 is stored as 1. Text that is
            // no number reads as 0 and stays 0.
            article->in_game_message = kind == 0 || kind == 2 ? kind : 1;
        } else if (same(name, "subject") || same(name, "text")) {
            // The subject and text may come as attributes instead of elements. These calls set the
            // value, whereas text_data appends to it, so element text follows what the attribute
            // gave.
            KELM_STRING trimmed(value);
            trimmed.trim();
            if (same(name, "subject"))
                article->set_subject(trimmed.c_str());
            else
                article->set_text(trimmed.c_str());
        } else {
            read_article_attribute(name, value);
        }
    }
}

// Reached from the end tag, from the start of another article and from close_storyline. The
// pointer is cleared on the way out, so a second call for the same article does nothing.
void STORYLINE_ENGINE_PARSER::close_article()
{
    if (!article)
        return;
    if (!storyline) {
        delete article;
        article = nullptr;
        return;
    }
    // Keeps the waiting range in order: a minimum of 10 with a maximum of 3 becomes 10 to 10.
    if (article->wait_days_max < article->wait_days_min)
        article->wait_days_max = article->wait_days_min;
    // Chunks are appended as they arrive, so blanks at the outer ends can be removed only now, and
    // this must happen before the variants are derived.
    article->subject.trim();
    article->text.trim();
    article->derive_variants();
    if (!article->reply.is_empty() || article->is_question || article->in_game_message == 2)
        storyline->has_interaction = 1;
    storyline->articles.add(article);
    article = nullptr;
    // An element left open must not direct the next article's text to the wrong field.
    in_subject = in_text = in_reply = in_injury_description = 0;
}

void STORYLINE_ENGINE_PARSER::close_storyline()
{
    if (!storyline)
        return;
    // The last article has to be in the storyline's list before the merge, or it would be left
    // out.
    close_article();
    // The merge may hand the object to another storyline or delete it, so the borrowed pointer is
    // dropped first.
    data_object = nullptr;
    merge_storyline(engine, storyline);
    // merge_storyline now owns or has deleted the storyline. Clearing the pointer keeps the
    // destructor from deleting it again and tells ends_complete that nothing is open.
    storyline = nullptr;
}

void STORYLINE_ENGINE_PARSER::start_tag(const char* name, const char** attributes)
{
    if (same(name, "STORYLINE"))
        start_storyline(attributes);
    else if (same(name, "DATA_OBJECT"))
        start_data_object(attributes);
    else if (same(name, "STORYLINE_EVENT"))
        start_storyline_event(attributes);
    else if (same(name, "ARTICLE"))
        start_article(attributes);
    else if (article && same(name, "SUBJECT"))
        in_subject = 1;
    else if (article && same(name, "TEXT"))
        in_text = 1;
    else if (article && same(name, "REPLY"))
        in_reply = 1;
    else if (article && same(name, "INJURY_DESCRIPTION"))
        in_injury_description = 1;
}

void STORYLINE_ENGINE_PARSER::end_tag(const char* name)
{
    if (same(name, "ARTICLE"))
        close_article();
    else if (same(name, "STORYLINE"))
        close_storyline();
    else if (same(name, "DATA_OBJECT"))
        data_object = nullptr;
    else if (same(name, "SUBJECT"))
        in_subject = 0;
    else if (same(name, "TEXT"))
        in_text = 0;
    else if (same(name, "REPLY"))
        in_reply = 0;
    else if (same(name, "INJURY_DESCRIPTION"))
        in_injury_description = 0;
}

// The text of one element may arrive in several pieces, so each branch appends. The flags are
// tested in a fixed order: reply, injury description, then subject.
void STORYLINE_ENGINE_PARSER::text_data(const char* text, int32_t length)
{
    if (!article || length <= 0)
        return;
    if (in_reply) {
        // The std::string gives the piece the terminating zero that append needs. Replies and
        // injury descriptions keep their tabs and double blanks, unlike the subject and the text.
        article->reply.append(std::string(text, static_cast<size_t>(length)).c_str());
    } else if (in_injury_description) {
        article->make_effects()->injury_description.append(std::string(text, static_cast<size_t>(length)).c_str());
    } else if (in_subject) {
        article->append_subject(normalise_chunk(text, length).c_str());
    } else {
        // Takes all remaining text of the article, including text that stands directly in ARTICLE.
        article->append_text(normalise_chunk(text, length).c_str());
    }
}

bool import_from_xml(STORYLINE_ENGINE* engine, const FOLDER* folder, const char* file_name, KELM_STRING* error)
{
    if (!engine || !folder || !file_name || !folder->file_exists(file_name)) {
        set_error(error, std::string("Storylines file not found: ") + (file_name ? file_name : ""));
        return false;
    }
    engine->clear_import_counters();
    DATA_FILE* file = open_data_file(folder, file_name, DATA_FILE_READ, 0);
    KELM_STRING report;
    bool ok = file != nullptr;
    if (!ok) {
        report.set("The file cannot be opened");
    } else if (file->get_length() > STORYLINE_XML_SIZE_LIMIT) {
        report.set("The file is larger than 16 MB");
        ok = false;
    }
    if (ok) {
        // The reader lives only in this block, so a storyline it still holds is deleted before the
        // file is closed. The report is declared outside because it is read after the reader is
        // gone.
        STORYLINE_ENGINE_PARSER reader(engine);
        reader.error_report = &report;
        // ends_complete is asked only after a successful parse, so it cannot overwrite the
        // parser's own error report.
        ok = reader.parse_data_file(file) && ends_complete(reader, &report);
    }
    close_data_file(&file);
    if (ok) {
        trace(engine, "import_from_xml", std::string("Successfully read storylines file ") + file_name);
        trace_import_counts(engine, "import_from_xml");
        check_storylines(engine);
        return true;
    }
    std::string text = std::string("Error reading storylines file ") + file_name;
    if (!report.is_empty())
        text += std::string(": ") + report.c_str();
    trace(engine, "import_from_xml", text);
    // Written to the log whether or not tracing is on, unlike the trace above.
    add_to_log_file("import_from_xml", text.c_str(), true);
    set_error(error, text);
    return false;
}

bool import_storylines_from_folder(const FOLDER* folder, STORYLINE_ENGINE* engine)
{
    // No search object counts as nothing to read, so the result is true.
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, ".xml", false, FILTER_ENDS_WITH_NOCASE, true);
    if (!search)
        return true;
    // The names are collected first, so the search is finished before a file is opened. Files are
    // then merged in the order the search found them, and a later file updates storylines with the
    // same id from an earlier one.
    std::vector<std::string> names;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (!entry.is_directory)
            names.emplace_back(entry.name);
    }
    FOLDER_SEARCH::end(search);
    bool whole = true;
    // A damaged file does not stop the others: each failure gets its own message box, and the
    // result is false if at least one file failed.
    for (const std::string& name : names) {
        KELM_STRING error;
        if (import_from_xml(engine, folder, name.c_str(), &error))
            continue;
        // Told whether the trace is on or not: a storyline file the author
        // thinks read is one the game plays without.
        whole = false;
        error_msgbox("A storylines file is damaged and was not read whole.", error.c_str());
    }
    return whole;
}

bool import_from_text(STORYLINE_ENGINE* engine, const char* text, KELM_STRING* error)
{
    if (!engine)
        return false;
    engine->clear_import_counters();
    // A null text is treated like an empty one. Both are reported as an empty clipboard and give
    // false.
    const size_t length = text ? std::strlen(text) : 0;
    if (length == 0) {
        trace(engine, "import_from_clipboard", "Clipboard was empty, no storyline data imported.");
        set_error(error, "Clipboard was empty, no storyline data imported.");
        return false;
    }
    KELM_STRING report;
    // Checked before parsing, which also ensures that the length fits the 32-bit number the parser
    // takes.
    bool ok = length <= static_cast<size_t>(STORYLINE_XML_SIZE_LIMIT);
    if (!ok) {
        report.set("The text is larger than 16 MB");
    } else {
        STORYLINE_ENGINE_PARSER reader(engine);
        reader.error_report = &report;
        ok = reader.parse_buffer(static_cast<int32_t>(length), text) && ends_complete(reader, &report);
    }
    if (ok) {
        trace(engine, "import_from_clipboard", "Successfully read storylines from clipboard.");
        trace_import_counts(engine, "import_from_clipboard");
        check_storylines(engine);
        return true;
    }
    std::string message = std::string("Error reading storylines from clipboard. ") + report.c_str();
    trace(engine, "import_from_clipboard", message);
    add_to_log_file("import_from_clipboard", message.c_str(), true);
    set_error(error, message);
    return false;
}

bool import_from_clipboard(STORYLINE_ENGINE* engine, KELM_STRING* error)
{
    // One byte more than the limit tells a text that is too long.
    std::vector<char> buffer(static_cast<size_t>(STORYLINE_XML_SIZE_LIMIT) + 2, 0);
    // A failed read is turned into an empty text, so import_from_text reports it as an empty
    // clipboard.
    if (!get_clipboard_text(static_cast<int32_t>(buffer.size()), buffer.data()))
        buffer[0] = 0;
    // Guarantees a terminating zero, so the strlen in import_from_text stops inside the buffer.
    buffer.back() = 0;
    return import_from_text(engine, buffer.data(), error);
}

// Goes through all the engine's storylines, not only those just imported. A storyline that breaks
// a rule is disabled and stays in the list, with the reason in the trace. The passes go on after a
// storyline is disabled, so each broken rule is traced and not just the first.
void check_storylines(STORYLINE_ENGINE* engine)
{
    if (!engine)
        return;
    for (int32_t s = 0; s < engine->storylines.count; ++s) {
        STORYLINE* storyline = engine->storyline_at(s);
        // Storylines already disabled are skipped, so their reasons are not traced again at the
        // next import.
        if (!storyline || storyline->disabled)
            continue;
        const std::string id = storyline->id.c_str();
        // Replies: each names at least one existing article, which becomes a
        // question.
        for (int32_t i = 0; i < storyline->articles.count; ++i) {
            STORYLINE_ARTICLE* article = storyline->article_at(i);
            if (article->reply.is_empty())
                continue;
            bool found = false;
            // The loop does not stop at the first hit, because every predecessor that exists must
            // be marked as a question.
            for (int32_t previous : article->previous_ids) {
                STORYLINE_ARTICLE* question = storyline->find_article(previous);
                if (question) {
                    question->is_question = 1;
                    storyline->has_interaction = 1;
                    found = true;
                }
            }
            if (!found) {
                trace(engine, "check",
                      "Disabled storyline '" + id + "'. Article #" + std::to_string(article->id) +
                          " is a reply but has no predecessors.");
                storyline->disabled = 1;
            }
        }
        // Questions: every successor is a reply.
        for (int32_t i = 0; i < storyline->articles.count; ++i) {
            STORYLINE_ARTICLE* question = storyline->article_at(i);
            if (!question->is_question)
                continue;
            storyline->has_interaction = 1;
            for (int32_t j = 0; j < storyline->articles.count; ++j) {
                STORYLINE_ARTICLE* successor = storyline->article_at(j);
                if (!successor->has_previous(question->id) || !successor->reply.is_empty())
                    continue;
                trace(engine, "check",
                      "Disabled storyline '" + id + "'. Article #" + std::to_string(question->id) +
                          " is a question but successor article #" + std::to_string(successor->id) +
                          " has no reply text.");
                storyline->disabled = 1;
            }
        }
        for (int32_t i = 0; i < storyline->articles.count; ++i) {
            STORYLINE_ARTICLE* article = storyline->article_at(i);
            // Finds an article that lists its own id among its previous ids.
            if (!article->has_previous(article->id))
                continue;
            trace(engine, "check",
                  "Disabled storyline '" + id + "'. Article #" + std::to_string(article->id) +
                      " is its own predecessor!");
            storyline->disabled = 1;
        }
    }
}

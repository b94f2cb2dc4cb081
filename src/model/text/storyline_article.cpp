/*
 * Converts a storyline article, with its effect block and condition list, to and from the binary
 * record, and keeps the article's variant flag in step with its texts. Loading follows
 * storyline_article_version, so a field that an older record lacks keeps the value the object
 * already had; saving writes the newest layout in full. The order of the fields is the format, so
 * reader and writer must change together. Loading stops at the first failure and leaves the object
 * partly filled.
 */
#include "model/text/storyline_article.h"

#include <cstring>

int32_t storyline_article_version = STORYLINE_ARTICLE_RECORD_VERSION;

namespace {

// The array holds untyped pointers, so the cast has to name the real type: a list given this
// callback may hold nothing but STORYLINE_CONDITION objects made with new.
void delete_condition(void* item)
{
    delete static_cast<STORYLINE_CONDITION*>(item);
}

// The legacy pair of flag bytes of a modifier: the first non-zero gives
// first_sign, else the second non-zero gives the opposite sign.
bool read_flag_pair(DATA_DEVICE* device, int32_t first_sign, int32_t* value)
{
    // Both bytes are consumed even if the first decides, or the next field would start a byte
    // early. Bytes 0 and 1 give -1 with a first_sign of 1, and 1 with a first_sign of -1.
    uint8_t first = 0, second = 0;
    if (!read_char(device, &first) || !read_char(device, &second))
        return false;
    *value = first != 0 ? first_sign : second != 0 ? -first_sign : 0;
    return true;
}

// A stored value outside the limit loads as 0 and is not clamped: 7 becomes 0, not 5.
bool read_modifier(DATA_DEVICE* device, int32_t* value)
{
    int16_t raw = 0;
    if (!read_short(device, &raw))
        return false;
    *value = storyline_modifier(raw);
    return true;
}

bool write_modifier(DATA_DEVICE* device, int32_t value)
{
    // The record keeps the low 16 bits.
    return write_short(device, static_cast<int16_t>(value & 0xFFFF));
}

}  // namespace

void own_storyline_conditions(PTRARRAY* conditions)
{
    conditions->delete_callback = delete_condition;
}

// Appends without looking for the attribute, so a list may hold it twice; the checks then test
// both values.
void add_storyline_condition(PTRARRAY* conditions, int32_t attribute, int16_t value)
{
    auto* condition = new STORYLINE_CONDITION();
    condition->attribute = attribute;
    condition->value = value;
    conditions->add(condition);
}

// Adds to what the list already holds. With 20 bytes left at most 20 / 6 = 3 conditions are
// accepted, and a count of 4 is refused before anything is added; a failure inside the loop keeps
// the pairs read so far.
bool read_storyline_conditions(DATA_DEVICE* device, PTRARRAY* conditions)
{
    int32_t count = 0;
    if (!read_long(device, &count))
        return false;
    // Six bytes each: a count the rest of the data cannot hold is damage.
    if (count < 0 || count > device->remaining() / 6) {
        device->error = 1;
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t attribute = 0;
        int16_t value = 0;
        if (!read_long(device, &attribute) || !read_short(device, &value))
            return false;
        add_storyline_condition(conditions, attribute, value);
    }
    return true;
}

bool write_storyline_conditions(DATA_DEVICE* device, const PTRARRAY* conditions)
{
    if (!write_long(device, conditions->count))
        return false;
    for (int32_t i = 0; i < conditions->count; ++i) {
        auto* condition = static_cast<const STORYLINE_CONDITION*>(conditions->get(i));
        if (!write_long(device, condition->attribute) || !write_short(device, condition->value))
            return false;
    }
    return true;
}

int32_t storyline_modifier(int32_t value)
{
    return value >= -STORYLINE_MODIFIER_LIMIT && value <= STORYLINE_MODIFIER_LIMIT ? value : 0;
}

// Switching one flag off leaves the other alone, so both may be 0. The reader fills the two bytes
// directly, without these setters.
void STORYLINE_EFFECTS::set_injury(bool on)
{
    injury = on ? 1 : 0;
    if (on)
        suspension = 0;
}

void STORYLINE_EFFECTS::set_suspension(bool on)
{
    suspension = on ? 1 : 0;
    if (on)
        injury = 0;
}

bool STORYLINE_EFFECTS::read(DATA_DEVICE* device, int32_t version)
{
    if (!read_char(device, &retirement) || !read_char(device, &injury))
        return false;
    if (version >= 10 && !read_char(device, &suspension))
        return false;
    if (!injury_description.get_from_data_device(device) || !read_short(device, &injury_length) ||
        !read_char(device, &cei))
        return false;
    // Morale and talent pairs: the first byte raises, the second lowers.
    if (version >= 8 ? !read_modifier(device, &morale) : !read_flag_pair(device, 1, &morale))
        return false;
    if (!read_char(device, &suspension_games))
        return false;
    // Talent has its own version limit: a version 9 record holds morale as a number and talent
    // still as two flag bytes.
    if (version >= 11 ? !read_modifier(device, &talent) : !read_flag_pair(device, 1, &talent))
        return false;
    if (version >= 5) {
        // The six popularity and team pairs run the other way round.
        for (int32_t& modifier : other_modifiers) {
            if (version >= 8 ? !read_modifier(device, &modifier) : !read_flag_pair(device, -1, &modifier))
                return false;
        }
        if (!read_char(device, &team_focus_changes) || !read_char(device, &trading_block) ||
            !read_char(device, &released) || !read_char(device, &waives_ntc))
            return false;
    }
    if (version >= 7 && !read_char(device, &team_chemistry))
        return false;
    if (version >= 8) {
        if (!read_char(device, &fine_player))
            return false;
        for (int32_t& modifier : rating_modifiers) {
            if (!read_modifier(device, &modifier))
                return false;
        }
    }
    return true;
}

// Writes without version tests, in the order the reader follows for the newest version. After a
// failure the && chains write nothing more, although the loops still run to their end.
bool STORYLINE_EFFECTS::write(DATA_DEVICE* device) const
{
    bool written = write_char(device, retirement) && write_char(device, injury) && write_char(device, suspension) &&
                   put_string_to_data_device(device, injury_description.c_str()) &&
                   write_short(device, injury_length) && write_char(device, cei) && write_modifier(device, morale) &&
                   write_char(device, suspension_games) && write_modifier(device, talent);
    for (int32_t modifier : other_modifiers)
        written = written && write_modifier(device, modifier);
    written = written && write_char(device, team_focus_changes) && write_char(device, trading_block) &&
              write_char(device, released) && write_char(device, waives_ntc) && write_char(device, team_chemistry) &&
              write_char(device, fine_player);
    for (int32_t modifier : rating_modifiers)
        written = written && write_modifier(device, modifier);
    return written;
}

STORYLINE_ARTICLE::STORYLINE_ARTICLE()
{
    own_storyline_conditions(&conditions);
}

STORYLINE_ARTICLE::~STORYLINE_ARTICLE()
{
    conditions.clear();
    delete effects;
}

KELM_STRING* STORYLINE_ARTICLE::get_subject_copy() const
{
    return new KELM_STRING(subject);
}

KELM_STRING* STORYLINE_ARTICLE::get_text_copy() const
{
    return new KELM_STRING(text);
}

// A null text has no variants. Each "[" is paired with the nearest "]": "[x] [a|b]" fails on the
// first pair and passes on the second, while "[a|b" never closes and gives false.
bool text_has_variants(const char* text)
{
    // A group opens with "[", holds at least one "|" and closes with "]".
    const char* open = text ? std::strchr(text, '[') : nullptr;
    while (open) {
        const char* close = std::strchr(open + 1, ']');
        if (!close)
            return false;
        const char* bar = std::strchr(open + 1, '|');
        // The search for the bar runs to the end of the text, so it may have found one in a later
        // group; only a bar before the closing bracket counts.
        if (bar && bar < close)
            return true;
        open = std::strchr(close + 1, '[');
    }
    return false;
}

// One flag stands for both texts, so both are scanned whichever changed; otherwise a plain new
// text would clear it while the subject still holds a group. Code that writes subject or text
// directly must call this itself.
void STORYLINE_ARTICLE::derive_variants()
{
    has_variants = text_has_variants(subject.c_str()) || text_has_variants(text.c_str()) ? 1 : 0;
}

void STORYLINE_ARTICLE::set_subject(const char* value)
{
    subject.set(value);
    derive_variants();
}

void STORYLINE_ARTICLE::set_text(const char* value)
{
    text.set(value);
    derive_variants();
}

void STORYLINE_ARTICLE::append_subject(const char* value)
{
    subject.append(value);
    derive_variants();
}

void STORYLINE_ARTICLE::append_text(const char* value)
{
    text.append(value);
    derive_variants();
}

STORYLINE_EFFECTS* STORYLINE_ARTICLE::make_effects()
{
    if (!effects)
        effects = new STORYLINE_EFFECTS();
    return effects;
}

// Null takes the effects away. The block must not be the one already held, which is deleted first.
void STORYLINE_ARTICLE::replace_effects(STORYLINE_EFFECTS* block)
{
    delete effects;
    effects = block;
}

bool STORYLINE_ARTICLE::has_previous(int32_t article_id) const
{
    for (int32_t previous : previous_ids) {
        if (previous == article_id)
            return true;
    }
    return false;
}

// Needs a new article: the previous ids are cleared here, but conditions are added to the list and
// an existing effect block stays when the record has none.
bool STORYLINE_ARTICLE::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = storyline_article_version;
    if (!read_long(device, &id))
        return false;
    if (version >= 2 && !subject.get_from_data_device(device))
        return false;
    if (!text.get_from_data_device(device) || !read_ulong(device, &usage_count))
        return false;
    if (version >= 4 && !last_used.get_from_data_device(device))
        return false;
    if (version >= 3 && !read_short(device, &wait_days_min))
        return false;
    // Versions below 4 store one wait at most, so the longest wait equals the shortest: 3 days in
    // a version 3 record give 3 to 3.
    if (version < 4)
        wait_days_max = wait_days_min;
    else if (!read_short(device, &wait_days_max))
        return false;
    if (version >= 9) {
        uint8_t message = 1;
        if (!read_char(device, &message))
            return false;
        in_game_message = message;
    }
    int32_t effect_count = 0;
    if (!read_long(device, &effect_count))
        return false;
    if (effect_count < 0 || effect_count > 1) {
        device->error = 1;
        return false;
    }
    if (effect_count == 1 && !make_effects()->read(device, version))
        return false;
    int32_t previous_count = 0;
    if (!read_long(device, &previous_count))
        return false;
    // Four bytes an id: with 10 bytes left at most 2 are accepted, so a damaged count cannot start
    // a long loop.
    if (previous_count < 0 || previous_count > device->remaining() / 4) {
        device->error = 1;
        return false;
    }
    previous_ids.clear();
    for (int32_t i = 0; i < previous_count; ++i) {
        int32_t previous = 0;
        if (!read_long(device, &previous))
            return false;
        previous_ids.push_back(previous);
    }
    if (!read_storyline_conditions(device, &conditions))
        return false;
    if (version >= 6 && (!read_char(device, &is_question) || !reply.get_from_data_device(device)))
        return false;
    // has_variants is not part of the record and needs both texts loaded.
    derive_variants();
    return true;
}

// Whatever version was loaded, the newest is written, so the bytes read back only under
// STORYLINE_ARTICLE_RECORD_VERSION. runtime_usage and has_variants are left out.
bool STORYLINE_ARTICLE::put_to_data_device(DATA_DEVICE* device)
{
    bool written = write_long(device, id) && subject.put_to_data_device(device) && text.put_to_data_device(device) &&
                   write_ulong(device, usage_count) && last_used.put_to_data_device(device) &&
                   write_short(device, wait_days_min) && write_short(device, wait_days_max) &&
                   write_char(device, static_cast<uint8_t>(in_game_message)) &&
                   write_long(device, effects ? 1 : 0) && (!effects || effects->write(device)) &&
                   write_long(device, static_cast<int32_t>(previous_ids.size()));
    for (int32_t previous : previous_ids)
        written = written && write_long(device, previous);
    return written && write_storyline_conditions(device, &conditions) && write_char(device, is_question) &&
           reply.put_to_data_device(device);
}

/*
 * Decides whether a record passes a filter, asking the owner's reader for one field at a time.
 * table_filter_passes walks the enabled conditions group by group and hands them to
 * table_condition_holds, which picks the text or the number comparison by the kind the reader
 * returns. Misfits such as an unknown field or operator count as not satisfied and go to the
 * reader's report function, or to an error box without one. report_table_filter_error_once is such
 * a function, with its memory of shown texts in the user pointer.
 */
#include "ui/tables/table_filter_evaluate.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/tables/table_filter.h"

namespace {

// Lower-case comparisons without copies: the owner runs them per record of
// lists of thousands.
char lower(char c)
{
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// Callers make sure that both texts hold n characters; with n = 0 the result is true.
bool equal_lower(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool contains_lower(const char* text, size_t text_length, const char* part, size_t part_length)
{
    if (part_length > text_length)
        return false;
    for (size_t at = 0; at + part_length <= text_length; ++at)
        if (equal_lower(text + at, part, part_length))
            return true;
    return false;
}

void report_error(const TABLE_FIELD_READER& reader, const char* message)
{
    if (reader.report != nullptr)
        reader.report(message, reader.user);
    else
        error_msgbox(message);
}

bool text_holds(const TABLE_FILTER_CONDITION& condition, const char* field, const TABLE_FIELD_READER& reader)
{
    const char* wanted = condition.text.c_str();
    const size_t field_length = std::strlen(field), wanted_length = std::strlen(wanted);
    // A wrong operator must still reach the error below even when a text is empty, so the
    // empty-text rule covers only the operators known here. Under that rule an empty field fails
    // "is not" as well.
    const bool known = condition.type == TABLE_OPERATOR_IS || condition.type == TABLE_OPERATOR_IS_NOT ||
                       condition.type == TABLE_OPERATOR_CONTAINS || condition.type == TABLE_OPERATOR_BEGINS_WITH ||
                       condition.type == TABLE_OPERATOR_ENDS_WITH;
    if (known && reader.empty_text_matches_nothing && (field_length == 0 || wanted_length == 0))
        return false;
    switch (condition.type) {
    case TABLE_OPERATOR_IS:
        return field_length == wanted_length && equal_lower(field, wanted, field_length);
    case TABLE_OPERATOR_IS_NOT:
        return !(field_length == wanted_length && equal_lower(field, wanted, field_length));
    case TABLE_OPERATOR_CONTAINS:
        return contains_lower(field, field_length, wanted, wanted_length);
    case TABLE_OPERATOR_BEGINS_WITH:
        return wanted_length <= field_length && equal_lower(field, wanted, wanted_length);
    // The length test comes first because the unsigned subtraction would wrap. "Johnson" against
    // "son" compares from 7 - 3 = 4.
    case TABLE_OPERATOR_ENDS_WITH:
        return wanted_length <= field_length && equal_lower(field + field_length - wanted_length, wanted, wanted_length);
    default:
        report_error(reader, reader.wrong_text_operator);
        return false;
    }
}

bool number_holds(const TABLE_FILTER_CONDITION& condition, double value, const TABLE_FIELD_READER& reader)
{
    const double first = condition.first_value, second = condition.second_value;
    switch (condition.type) {
    case TABLE_OPERATOR_IS:
        return value == first;
    case TABLE_OPERATOR_IS_NOT:
        return value != first;
    case TABLE_OPERATOR_IS_BETWEEN:
        // The bounds may come in either order and both belong to the range: 30 and 18 accept 18 to
        // 30. Equal bounds accept just that value.
        if (first < second)
            return first <= value && value <= second;
        if (first > second)
            return second <= value && value <= first;
        return value == first;
    case TABLE_OPERATOR_IS_AT_LEAST:
        return value >= first;
    case TABLE_OPERATOR_IS_BELOW:
        return value < first;
    default:
        report_error(reader, reader.wrong_number_operator);
        return false;
    }
}

}  // namespace

bool table_condition_holds(const TABLE_FILTER_CONDITION& condition, const void* record,
                           const TABLE_FIELD_READER& reader)
{
    const char* text = nullptr;
    double number = 0.0;
    const int32_t kind =
        reader.read ? reader.read(record, condition.field_id, condition.type, &text, &number, reader.user) : TABLE_FIELD_UNKNOWN;
    if (kind == TABLE_FIELD_TEXT)
        return text_holds(condition, text ? text : "", reader);
    if (kind == TABLE_FIELD_NUMBER)
        return number_holds(condition, number, reader);
    if (kind == TABLE_FIELD_ABSENT)
        return false;
    if (kind == TABLE_FIELD_NO_KIND) {
        report_error(reader, reader.no_kind);
        return false;
    }
    char message[256];
    std::snprintf(message, sizeof message, "%s%d", reader.unknown_field, int(condition.field_id));
    report_error(reader, message);
    if (reader.unknown_field_has_no_kind)
        report_error(reader, reader.no_kind);
    return false;
}

// With A, B (Or), C: if A fails and B holds, the first group is satisfied and C opens the next,
// which must hold too. A disabled condition neither opens nor joins a group, and the first enabled
// one opens a group even with its "Or" set.
bool table_filter_passes(const TABLE_FILTER& filter, const void* record, const TABLE_FIELD_READER& reader)
{
    bool any_group = false;
    bool group_satisfied = false;
    for (int32_t i = 0; i < filter.conditions.count; ++i) {
        const TABLE_FILTER_CONDITION& condition = *filter.get_condition(i);
        if (!condition.enabled)
            continue;
        if (any_group && !condition.logical_or) {
            // A new group: the one before must have held.
            if (!group_satisfied)
                return false;
            group_satisfied = false;
        }
        any_group = true;
        // Once a group is satisfied its other conditions are not evaluated, so they report no
        // errors for this record.
        if (!group_satisfied)
            group_satisfied = table_condition_holds(condition, record, reader);
    }
    // The loop checks a group only when the next one starts, so the last is checked here.
    return !any_group || group_satisfied;
}

void report_table_filter_error_once(const char* message, void* user)
{
    auto* errors = static_cast<TABLE_FILTER_ERRORS*>(user);
    // Stored texts are cut to 159 characters, so only that much is compared; a longer message
    // would otherwise never match its own entry. Messages alike in their first 159 characters
    // count as one.
    for (int32_t i = 0; i < errors->count; ++i)
        if (std::strncmp(errors->shown[i], message, sizeof errors->shown[i] - 1) == 0) {
            add_to_log_file(errors->log_name, message);
            return;
        }
    if (errors->count >= TABLE_FILTER_ERRORS::LIMIT) {
        add_to_log_file(errors->log_name, message);
        return;
    }
    std::snprintf(errors->shown[errors->count++], sizeof errors->shown[0], "%s", message);
    error_msgbox(message);
}

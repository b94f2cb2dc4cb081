#pragma once
// What a filter condition means, written once for every list owner: the
// owner hands each record with a reader of its fields, and gets whether the
// record passes the table's current filter.

#include <cstdint>

class TABLE_FILTER;
class TABLE_FILTER_CONDITION;

// How the owner's reader answers for a field.
enum : int32_t {
    TABLE_FIELD_UNKNOWN = 0,  // the owner does not know the field id
    TABLE_FIELD_TEXT = 1,     // the text was set
    TABLE_FIELD_NUMBER = 2,   // the number was set
    TABLE_FIELD_ABSENT = 3,   // the record has no such value (no team): no operator holds, no error
    TABLE_FIELD_NO_KIND = 4,  // a known field that is neither text nor number: the no-kind error alone
};

struct TABLE_FIELD_READER {
    // The record's value of the field: a text (valid until the next read) or
    // a number; the kind as above. The operator is passed because a field may
    // read as a number for one operator and as a text for another.
    int32_t (*read)(const void* record, int16_t field_id, uint8_t operator_code, const char** text, double* number,
                    void* user) = nullptr;
    void* user = nullptr;
    // An empty record text or an empty condition text satisfies no text
    // operator (the player lists' rule); off, they compare like any text.
    bool empty_text_matches_nothing = false;
    // The owner's error texts (its own function names lead them): an unknown
    // field id (the id follows it), and the note after it that the field has
    // no kind; an operator that does not fit a number or a text field.
    const char* unknown_field = "";
    const char* no_kind = "";
    const char* wrong_number_operator = "";
    const char* wrong_text_operator = "";
    // An unknown field id is followed by the no-kind note (the player
    // lists' pair of boxes); off, the unknown id is reported alone.
    bool unknown_field_has_no_kind = true;
    // Where the errors go; null shows them in error boxes.
    void (*report)(const char* message, void* user) = nullptr;
};

// Groups of enabled conditions: each condition with "Or" set joins the
// group before it, every group must hold a satisfied condition. No enabled
// condition passes every record. Texts are compared in lower case.
bool table_filter_passes(const TABLE_FILTER& filter, const void* record, const TABLE_FIELD_READER& reader);
// One condition on one record; an unknown field or an operator that does
// not fit the field's kind is reported and not satisfied.
bool table_condition_holds(const TABLE_FILTER_CONDITION& condition, const void* record,
                           const TABLE_FIELD_READER& reader);

// One row build's filter errors for TABLE_FIELD_READER::report: each
// distinct text is shown once, the repeats (and any beyond the first
// eight) only logged under the owner's name, so a bad condition never opens
// a box per record.
struct TABLE_FILTER_ERRORS {
    static constexpr int32_t LIMIT = 8;
    explicit TABLE_FILTER_ERRORS(const char* owner_log_name) : log_name(owner_log_name) {}
    const char* log_name;
    char shown[LIMIT][160] = {};
    int32_t count = 0;
};
// The reporter of a TABLE_FILTER_ERRORS handed in as the reader's user.
void report_table_filter_error_once(const char* message, void* errors);

/*
 * Builds both message catalogues with one constructor that puts the status column in or leaves it
 * out, and returns pointers to statics made on the first call.
 */
#include "ui/columns/message_columns.h"

namespace {

// The status column has id 0 like the end marker; only the empty title ends
// a catalogue.
void init_message_column(TABLE_VIEW_COLUMN* column, const char* short_title, const char* title, int16_t id,
                         int16_t width)
{
    column->init(short_title, title, title, id, 0, width, TABLE_COLUMN_NOT_SORTABLE, 1, -1, 0, 1);
}

struct MESSAGE_CATALOGUE {
    // Room for three columns and the end marker; without status the last entry goes unused.
    TABLE_VIEW_COLUMN columns[4];
    explicit MESSAGE_CATALOGUE(bool with_status)
    {
        int32_t n = 0;
        if (with_status)
            init_message_column(&columns[n++], "ST", "Status", 0, -18);
        // All keys share priority 0, so this order is also the sort order.
        init_message_column(&columns[n++], "SU", "Subject", 2, 10);
        init_message_column(&columns[n++], "DT", "Date", 1, 2);
        columns[n].init(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    }
};

}  // namespace

const TABLE_VIEW_COLUMN* message_columns()
{
    static const MESSAGE_CATALOGUE catalogue(true);
    return catalogue.columns;
}

const TABLE_VIEW_COLUMN* league_message_columns()
{
    static const MESSAGE_CATALOGUE catalogue(false);
    return catalogue.columns;
}

#include "model/historical/csv_field_list.h"

#include "platform/csv_fields.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

void split_csv_line(PTRARRAY* list, char* line)
{
    if (!list)
        return;
    delete_list_items(list);
    if (!line)
        return;
    bool quoted = false;
    for (char* p = line; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ',' && quoted)
            *p = '/';
    }
    static char field[CSV_LINE_SIZE];
    bool start = true;
    for (;;) {
        field[0] = '\0';
        if (!csv_next_field(line, field, start, CSV_LINE_SIZE))
            break;
        start = false;
        list->add(new KELM_STRING(field));
    }
}

PTRARRAY* make_csv_field_list(PTRARRAY* list, char* line)
{
    if (!list)
        return nullptr;
    delete_list_items(list);
    list->grow_step = 15;
    split_csv_line(list, line);
    return list;
}

const KELM_STRING& get_csv_field(const PTRARRAY* list, int32_t index)
{
    static const KELM_STRING empty;
    if (!list || index < 0 || index >= list->count)
        return empty;
    const KELM_STRING* field = static_cast<const KELM_STRING*>(list->get(index));
    return field ? *field : empty;
}

void delete_list_items(PTRARRAY* list)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i)
        delete static_cast<KELM_STRING*>(list->get(i));
    list->count = 0;
}

void free_csv_field_list(PTRARRAY* list)
{
    if (!list)
        return;
    delete_list_items(list);
    list->clear();
}

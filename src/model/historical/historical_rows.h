#pragma once
// One row of a historical table as both importers hold it: a field list of
// a comma-separated line (PTRARRAY of KELM_STRING) or an .hvx entry
// (DB_ENTRY). The import steps are written once over these readers, so the
// two importers differ only in where their rows come from.

#include <cstdint>

#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "platform/kelm_string.h"

// Field n of the row; an empty text when the row does not have it.
inline const char* row_text(const PTRARRAY* row, int32_t n)
{
    return get_csv_field(row, n).c_str();
}

inline const char* row_text(const DB_ENTRY* row, int32_t n)
{
    const char* field = db_entry_field(row, n);
    return field ? field : "";
}

// A count held to [0, max]: a negative count from a file reads 0.
inline int32_t clamp_count(int64_t value, int32_t max)
{
    return static_cast<int32_t>(value < 0 ? 0 : value > max ? max : value);
}

template <typename ROW>
int64_t row_number(const ROW* row, int32_t n)
{
    return leading_number(row_text(row, n));
}

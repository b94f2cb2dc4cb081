#pragma once
// Test code: builds a text database in memory, one category and text at a
// time, and points the global engine at a test's own engine.

#include <cstdint>

#include "model/text/text_engine.h"

// Appends a text to the category (made when the engine has none of that
// id); returns the text for its other fields.
inline TEXT_OBJECT* add_test_text(TEXT_ENGINE* engine, int32_t category_id, int32_t text_id, const char* text)
{
    TEXT_CATEGORY* category = engine->find_category(category_id);
    if (!category) {
        category = new TEXT_CATEGORY(category_id);
        engine->categories.add(category);
    }
    auto* object = new TEXT_OBJECT();
    object->id = text_id;
    object->category_id = category_id;
    object->set_text(text);
    category->texts.add(object);
    return object;
}

inline void add_test_condition(TEXT_OBJECT* object, int32_t type, double value)
{
    if (!object->conditions) {
        object->conditions = new PTRARRAY(4);
        object->conditions->delete_callback = [](void* item) { delete static_cast<TEXT_CONDITION*>(item); };
    }
    object->specific = 1;
    auto* condition = new TEXT_CONDITION();
    condition->type = type;
    condition->value = value;
    object->conditions->add(condition);
}

// Makes the engine the global one while it lives.
class SCOPED_TEXT_ENGINE {
public:
    explicit SCOPED_TEXT_ENGINE(TEXT_ENGINE* engine) : saved(text_engine) { text_engine = engine; }
    ~SCOPED_TEXT_ENGINE() { text_engine = saved; }
    SCOPED_TEXT_ENGINE(const SCOPED_TEXT_ENGINE&) = delete;
    SCOPED_TEXT_ENGINE& operator=(const SCOPED_TEXT_ENGINE&) = delete;

private:
    TEXT_ENGINE* saved;
};

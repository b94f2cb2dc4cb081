#pragma once
// A storyline: a small authored drama the simulation can start when
// something happens in the world. It names the trigger events that may start
// it, the actors it is about (data objects with their conditions), its own
// conditions and a graph of articles, each one message.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class STORYLINE_ARTICLE;
class STORYLINE_ENGINE;
struct STORYLINE_DATA_SOURCE;

// The layout the writer produces; the reader follows the storylines.dat
// header's version. Records of the oldest layouts are refused.
constexpr int32_t STORYLINE_RECORD_VERSION = 9;
constexpr int32_t STORYLINE_OLDEST_READ_VERSION = 6;
extern int32_t storyline_record_version;

// One actor a storyline is about.
class STORYLINE_DATA_OBJECT {
public:
    STORYLINE_DATA_OBJECT();
    ~STORYLINE_DATA_OBJECT();
    STORYLINE_DATA_OBJECT(const STORYLINE_DATA_OBJECT&) = delete;
    STORYLINE_DATA_OBJECT& operator=(const STORYLINE_DATA_OBJECT&) = delete;

    int32_t type = 0;    // a DATA_OBJECT_TYPE; 0 when the XML gave none known
    PTRARRAY conditions;  // STORYLINE_CONDITION, owned
    uint8_t main_actor = 0;
};

// Counters that stop at their largest value instead of wrapping.
void saturating_increment(uint32_t* counter);
void saturating_increment(int32_t* counter);

class STORYLINE : public DATA_DEVICE_CLIENT {
public:
    STORYLINE();
    ~STORYLINE() override;
    STORYLINE(const STORYLINE&) = delete;
    STORYLINE& operator=(const STORYLINE&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // For event 0, whether the storyline has trigger events at all; else
    // whether it has this one.
    bool has_trigger_event(int32_t event) const;
    STORYLINE_ARTICLE* find_article(int32_t article_id) const;
    STORYLINE_ARTICLE* article_at(int32_t index) const;
    STORYLINE_DATA_OBJECT* data_object_at(int32_t index) const;
    // The first article (previous id -1: of those without predecessors,
    // else of those following it) whose conditions hold, in the current
    // article order; null without the engine's tables in place.
    STORYLINE_ARTICLE* pick_next_article(int32_t previous_id);

    KELM_STRING id;  // compared exactly, case included
    uint8_t disabled = 0;
    std::vector<int32_t> trigger_events;  // empty: a random storyline
    int32_t random_frequency = 0;
    PTRARRAY data_objects;  // STORYLINE_DATA_OBJECT, owned, in XML order
    PTRARRAY conditions;    // STORYLINE_CONDITION, owned
    PTRARRAY articles;      // STORYLINE_ARTICLE, owned, sorted by usage
    uint32_t usage_count = 0;
    uint32_t injury_count = 0;
    uint32_t suspension_count = 0;
    uint32_t cei_count = 0;
    CALENDAR_DATE last_used;
    uint8_t has_interaction = 0;  // derived: a question, a reply or a personal message
    // Runtime counters, never stored.
    uint32_t calls = 0;
    uint32_t runtime_usage = 0;
    uint32_t runtime_injuries = 0;
    uint32_t runtime_ceis = 0;
    uint32_t runtime_suspensions = 0;
    int32_t interval_failures = 0;
    int32_t article_condition_failures = 0;
    STORYLINE_DATA_SOURCE* sources = nullptr;  // the engine's table while in use
};

// Lookups over the engine's storylines.
STORYLINE* find_storyline(const STORYLINE_ENGINE* engine, const char* id);
STORYLINE_ARTICLE* find_storyline_article_by_id(const STORYLINE_ENGINE* engine, const char* storyline_id,
                                                int32_t article_id);
// Orders two storylines by their id texts, byte by byte.
int compare_storyline_ids(const STORYLINE* a, const STORYLINE* b);

#pragma once
// The choices behind a scouting report's prose: which text category of the
// text database tells each section. SCOUTING_REPORT::get_report_text
// writes the sections with them.

#include <cstdint>

enum SCOUTING_SECTION : int32_t {
    SECTION_STUFF = 0,
    SECTION_MOVEMENT,
    SECTION_CONTROL,
    SECTION_CONTACT,
    SECTION_POWER,
    SECTION_EYE,
};

// The summary grade G 1..10: twice the stars of the 20-80 grade (a
// closer's grade counts 1.2 times first).
int32_t scouting_summary_grade(int32_t grade_20_80, bool closer);
// The summary category of a grade G for a hitter, a pitcher graded as a
// starter or another pitcher, veteran or prospect.
int32_t scouting_summary_category(bool pitcher, bool starter, bool prospect, int32_t grade);
// The category of a rating section by the scouted rating's ratio to the
// league average.
int32_t scouting_section_category(SCOUTING_SECTION section, double ratio, bool prospect);
// The categories of the defence (from the listed position rating) and
// speed (from the stealing value) sections.
int32_t scouting_defense_category(int32_t position_rating);
int32_t scouting_speed_category(int32_t stealing_value);

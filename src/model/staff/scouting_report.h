#pragma once
// What one scout believes about one player on one day (SCOUTING_REPORT), the
// reports of a scout who has no team (SCOUTING_SET, the content of
// scouting.dat) and the packed lines of a player's scouting history
// (COMPRESSED_SCOUTING_REPORT).

#include <cstdint>

#include "model/player/rating_groups.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;
class PLAYER;

// The version under which scouting records are read; the header of
// scouting.dat (or the world file's table of record versions) sets it.
// Writers always write SCOUTING_FILE_VERSION.
constexpr int32_t SCOUTING_FILE_VERSION = 7;
extern int32_t scouting_file_version;

// The scouting agency "BREKKA", which scouts every player for everyone.
constexpr int32_t SCOUT_ID_AGENCY = -1;

// What a quick look at a player came to.
enum QUICK_SCOUT_RESULT : int32_t {
    QUICK_SCOUT_DONE = 0,           // the scout's report on him is new or refreshed
    QUICK_SCOUT_ALREADY_TODAY = 1,  // his report is of today: nothing changed
    QUICK_SCOUT_REFUSED = 2,        // no such scout or player: nothing changed
};

// The sizes the scouting.dat loader reports in its log ("Size of scouted
// ratings struct=", "Size of rating report object="). They describe the
// in-memory blocks of the format's first build, not the stored records.
constexpr int32_t SCOUTED_RATINGS_LOGGED_SIZE = 108;
constexpr int32_t SCOUTING_REPORT_LOGGED_SIZE = 172;

// A report's rating block, in the layout of a player's displayed rating
// groups so that it can be copied onto a player group by group. Fixed
// widths only: the block is 108 bytes on every build.
struct SCOUTED_RATINGS {
    // Pitch kinds, the index into a pitch block.
    enum PITCH : int {
        FASTBALL = 0,
        SLIDER = 1,
        CURVEBALL = 2,
        SCREWBALL = 3,
        FORKBALL = 4,
        CHANGEUP = 5,
        SINKER = 6,
        SPLITTER = 7,
        KNUCKLEBALL = 8,
        CUTTER = 9,
        CIRCLE_CHANGEUP = 10,
        KNUCKLE_CURVE = 11,
        PITCH_KINDS = 12,
    };

    struct BATTING_GROUP {
        uint8_t contact = 0;
        uint8_t gap = 0;
        uint8_t eye = 0;
        uint8_t strikeouts = 0;
        uint8_t hp = 0;
        uint8_t babip = 0;  // not stored in a report
        int16_t power = 0;
    };
    struct PITCHING_GROUP {
        uint8_t stuff = 0;
        uint8_t control = 0;
        uint8_t movement = 0;
        uint8_t balk = 0;
        uint8_t hp = 0;
        uint8_t wild_pitch = 0;  // not stored for the potential group
    };
    using FIELDING_GROUP = FIELDING_RATINGS;
    using RUNNING_GROUP = RUNNING_RATINGS;
    using BATTING_MISC = BATTING_MISC_RATINGS;

    BATTING_GROUP batting_overall;
    BATTING_GROUP batting_vsr;
    BATTING_GROUP batting_vsl;
    BATTING_GROUP batting_talent;
    PITCHING_GROUP pitching_overall;
    PITCHING_GROUP pitching_vsr;
    PITCHING_GROUP pitching_vsl;
    PITCHING_GROUP pitching_talent;
    FIELDING_GROUP fielding;
    RUNNING_GROUP running;
    BATTING_MISC batting_misc;
    uint8_t pitches[PITCH_KINDS] = {};         // 0: does not throw it
    uint8_t pitches_talent[PITCH_KINDS] = {};  // same order
    int32_t stamina = 0;                       // 0..255
    int32_t velocity = 0;                      // velocity class
    int32_t ground_fly = 0;                    // 54 when an old record lacks it
};

static_assert(sizeof(SCOUTED_RATINGS) == SCOUTED_RATINGS_LOGGED_SIZE, "the rating block keeps its fixed layout");

class SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    SCOUTING_REPORT() = default;  // all zero, date unset
    SCOUTING_REPORT(const SCOUTING_REPORT&) = default;
    SCOUTING_REPORT& operator=(const SCOUTING_REPORT&) = default;
    ~SCOUTING_REPORT() override = default;

    // The record under scouting_file_version. A failed read leaves the
    // device's error flag set; fields the version does not carry read as 0
    // (ground/fly as 54).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Fills the report with the player's ratings as the scout (coach id,
    // SCOUT_ID_AGENCY) sees them: the true ratings, each with an error that
    // follows from the player's and the scout's seeds, so the same scout
    // misjudges the same player the same way every time. Leaves the report's
    // view on the player's displayed ratings. A missing player, a scout id
    // naming nobody, a scout without a team or no league at all leave only
    // the ids and the date set. Allocates nothing.
    static void scout_player(int32_t player_id, SCOUTING_REPORT* report, int32_t scout_id, bool quick);
    // Re-scouts the report's player in place, a team's report by its
    // organisation's scouting director, and files a dated copy in the
    // player's history when the team's last one is two weeks old.
    static void update_report(SCOUTING_REPORT* report, bool quick);
    // The agency's general report on a newly made player: refreshed when
    // one exists, else made, added to the database and filled.
    static void make_general_report(int32_t player_id);
    // The scout's quick look at the player: his report refreshed, or a new
    // one added and filled; either spends one of the scout's quick reports.
    // A report dated today stands as it is.
    static QUICK_SCOUT_RESULT quick_scout_player(int32_t scout_id, int32_t player_id);

    // Copies the report onto its own player's displayed ratings (nothing
    // when the id names no player), re-deriving what follows from them.
    void apply_to_player() const;
    // The same onto the given player object (a temporary copy that shows a
    // past report); a copied stuff above 1 survives pitches worth only 1.
    void apply_to_player_copy(PLAYER* player) const;

    // The prose report the player pages show, from the active manager's
    // point of view. Leaves the player's displayed ratings as the report's
    // scout sees them.
    static KELM_STRING get_report_text(const SCOUTING_REPORT* report);

    // After a purge: the player, the scout (not the agency), the team and
    // the league through the map.
    void remap_ids(const ID_CHANGE_MAP* map);

    int32_t player_id = 0;
    int32_t scout_id = 0;  // coach id; SCOUT_ID_AGENCY; 0 none (dropped on loading)
    int32_t team_id = 0;   // the scout's team when he scouted; 0 for the agency
    SCOUTED_RATINGS ratings;
    int32_t reserved_1 = 0;
    int32_t position = 0;  // 1..10; a pitcher's role 11..13
    int32_t rating_20_80 = 0;
    int32_t reserved_2 = 0;
    int32_t potential_20_80 = 0;
    int32_t league_id = 0;
    uint8_t quick_scout = 0;
    int32_t times_scouted = 0;  // -15 for the agency
    CALENDAR_DATE date;
    uint8_t discarded = 0;  // not saved, not found; its list slot is reused
};

// The reports of one scout without a team; in practice the agency's.
class SCOUTING_SET : public DATA_DEVICE_CLIENT {
public:
    SCOUTING_SET();
    ~SCOUTING_SET() override;  // deletes every report
    SCOUTING_SET(const SCOUTING_SET&) = delete;
    SCOUTING_SET& operator=(const SCOUTING_SET&) = delete;

    // The reader keeps only the reports with a scout id and without the
    // discarded flag; the writer writes only those without the flag.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Deletes every report.
    void clear_reports();

    int32_t scout_id = 0;  // the key: the scout's coach id, SCOUT_ID_AGENCY
    PTRARRAY reports;      // SCOUTING_REPORT, owned
    uint8_t is_free = 0;   // skipped by lookups, not saved, reused first
};

// One line of a player's scouting history.
class COMPRESSED_SCOUTING_REPORT {
public:
    COMPRESSED_SCOUTING_REPORT() = default;  // all zero
    virtual ~COMPRESSED_SCOUTING_REPORT() = default;

    // The record under scouting_file_version (the level from version 7).
    virtual bool get_from_data_device(DATA_DEVICE* device);
    virtual bool put_to_data_device(DATA_DEVICE* device);

    // After a purge: the scout, the team and the league through the map.
    void remap_ids(const ID_CHANGE_MAP* map);

    int32_t scout_id = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level = 0;  // league level 1..10; 0 none
    CALENDAR_DATE date;
    uint8_t rating_20_80 = 0;
    uint8_t potential_20_80 = 0;
    uint8_t position = 0;
    uint8_t speed = 0;
    uint8_t defense = 0;  // the listed rating at the report's position
    uint8_t contact = 0;
    uint8_t power = 0;    // low byte
    uint8_t eye = 0;
    uint8_t contact_talent = 0;
    uint8_t power_talent = 0;  // low byte
    uint8_t eye_talent = 0;
    uint8_t stuff = 0;
    uint8_t movement = 0;
    uint8_t control = 0;
    uint8_t stuff_talent = 0;
    uint8_t movement_talent = 0;
    uint8_t control_talent = 0;
    uint8_t stamina = 0;
    uint8_t velocity = 0;
    uint8_t pitch_count = 0;   // counted on the pitch potentials
    uint8_t newest_pitch = 0;  // 1 fastball .. 12 knuckle curveball; 0 none
};

// The error a scout makes on one rating group: average is the league's
// average of the rating (taken as at least 80), the seeds are sums of the
// player's and the scout's seeds, accuracy is the scout's (80 for the
// agency), kind 1 for batting, pitching, running and bunting, 2 for stamina
// and fielding.
double get_scouting_error(int32_t average, int32_t bias_seed, int32_t noise_seed, const PLAYER* player,
                          int32_t accuracy, int32_t kind);

// The report's groups and the player's rating groups hold the same members.
template <typename TO, typename FROM>
void copy_batting_group(TO& to, const FROM& from)
{
    to.contact = from.contact;
    to.gap = from.gap;
    to.eye = from.eye;
    to.strikeouts = from.strikeouts;
    to.hp = from.hp;
    to.babip = from.babip;
    to.power = from.power;
}

template <typename TO, typename FROM>
void copy_pitching_group(TO& to, const FROM& from)
{
    to.stuff = from.stuff;
    to.control = from.control;
    to.movement = from.movement;
    to.balk = from.balk;
    to.hp = from.hp;
    to.wild_pitch = from.wild_pitch;
}

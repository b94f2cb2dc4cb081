#pragma once
// The aggregated pitching line, the pitching twin of BATTING_STATS: every
// pitching total of a player, team or league and every projection of a
// pitcher's ratings is built by adding stored lines into one of these and
// deriving the rates.
//
// The rates use innings = ip + 0.333 x ipf (0.333, not a third); ERA+ is
// weighted by exact innings, ip + ipf / 3. A rate whose divisor is 0 keeps
// its previous value.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class SQLDB_TABLE;

class BASIC_PITCHING_STATS;
struct PITCHING_RATES;

// The counters fip reads, summed line by line exactly as add_game_stats
// sums them, for a caller that wants fip alone without a whole total.
struct PITCHING_FIP_COUNTS {
    void add(const BASIC_PITCHING_STATS& line);
    // The fip a total of the same lines derives. False when the innings are
    // not above 0: a total's fip then is whatever an earlier add left.
    bool fip(double* value) const;
    // The fip of a cleared total after adding the line alone (0 without
    // innings).
    static double line_fip(const BASIC_PITCHING_STATS& line);

    int32_t ip = 0;
    int32_t ipf = 0;
    int32_t hra = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t iw = 0;
    int32_t k = 0;
};

// The game score of one game's line (a starter's, as the box scores, the
// players' logs and the top performances read it):
// 42 + 5 ip + ipf + k - 2 (h + r + er) - bb.
int32_t pitching_line_game_score(const BASIC_PITCHING_STATS& line);

class PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Not stored: era_plus, war and the text.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Zeroes every counter and double and frees the text buffer.
    void clear();
    // Makes this line a copy of another: every member and the text.
    void assign(const PITCHING_STATS& from);
    // Each returns the total (this line).
    PITCHING_STATS& add_game_stats(const BASIC_PITCHING_STATS& line);
    // add_game_stats without its last step: the counters (tb too) and the
    // identity, the rates left as they were. A total that takes many lines
    // in a row derives them once after the last (derive_added_rates) and
    // then reads as if every add had.
    PITCHING_STATS& add_game_counts(const BASIC_PITCHING_STATS& line);
    // The rates add_game_stats derives, from the counters as they stand.
    void derive_added_rates();
    PITCHING_STATS& add_stats(const PITCHING_STATS& line);
    // Adds a projected rate record as counts.
    PITCHING_STATS& add_rates(const PITCHING_RATES& rates);
    // Recomputes the rates in place (not rsg, and not tb itself).
    void calc_rates();
    // ERA+ against the league's ERA of the line's year: 100 when no league
    // ERA is at hand, 999 for an ERA of 0.
    void calc_era_plus();
    // Raises highs to every value of this line that beats it. Lower-is-better
    // rates count a 0 in highs as no value yet. A line whose league is
    // unknown takes the world's first league.
    void merge_season_highs(PITCHING_STATS& highs);

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;    // game lines only
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int32_t ab = 0;         // at-bats against
    int32_t ip = 0;         // whole innings
    int32_t bf = 0;         // batters faced
    int32_t tb = 0;         // derived: ha + da + 2ta + 3hra
    int32_t ha = 0;
    int32_t k = 0;
    int32_t rs = 0;         // run support in his starts
    int32_t bb = 0;         // intentional walks included
    int32_t r = 0;
    int32_t er = 0;
    int32_t gb = 0;
    int32_t fb = 0;
    int32_t pi = 0;         // pitches thrown
    int32_t ipf = 0;        // thirds beyond ip, 0..2 after an add
    int32_t g = 0;
    int32_t gs = 0;
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;          // saves
    int32_t sa = 0;         // singles allowed
    int32_t da = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ta = 0;
    int32_t hra = 0;
    int32_t bk = 0;
    int32_t ci = 0;
    int32_t iw = 0;
    int32_t wp = 0;
    int32_t hp = 0;
    int32_t gf = 0;
    int32_t dp = 0;
    int32_t qs = 0;
    int32_t svo = 0;
    int32_t bs = 0;
    int32_t ra = 0;         // relief appearances
    int32_t cg = 0;
    int32_t sho = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t hld = 0;
    double r9 = 0.0;        // baserunners per nine innings
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double ops = 0.0;
    double h9 = 0.0;
    double k9 = 0.0;
    double hr9 = 0.0;
    double bb9 = 0.0;
    double cgp = 0.0;
    double fip = 0.0;       // never negative
    double qsp = 0.0;
    double winp = 0.0;
    double rsg = 0.0;
    double svp = 0.0;
    double bsvp = 0.0;
    double gfp = 0.0;       // stored, compared and exported; never derived here
    double era = 0.0;
    double pig = 0.0;
    double ws = 0.0;        // stored, compared and exported; never derived here
    double whip = 0.0;
    double gbfbp = 0.0;
    double kbb = 0.0;
    double babip = 0.0;
    double vorp = 0.0;
    double era_plus = 0.0;  // 100 = league average
    double war = 0.0;
    KELM_STRING historical_team_id;
};

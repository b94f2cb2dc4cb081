#pragma once
// A season of batting or pitching ability as counts per a number of at-bats
// (normally 550): the form in which creation, the imports, the projections
// and the values exchange ability. Only the records are here so far; the
// conversions between ratings and rates come with the rating code.

struct BATTING_RATES {
    double avg = 0.0;               // hits per at-bat
    double obp = 0.0;               // (hits + walks + hit_by_pitch) / plate_appearances
    double slg = 0.0;               // total bases per at-bat
    double babip = 0.0;             // (hits - home_runs) / (at_bats - strikeouts - home_runs)
    double hits = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_by_pitch = 0.0;
    double at_bats = 0.0;           // the scale; 550 when 0
    double plate_appearances = 0.0; // at_bats + walks + hit_by_pitch
};

struct PITCHING_RATES {
    double at_bats = 0.0;           // the scale, normally 550
    double plate_appearances = 0.0; // at_bats + walks + hit_batsmen
    double hits = 0.0;
    double innings = 0.0;
    double era = 0.0;
    double avg = 0.0;               // hits / at_bats
    double unused_1 = 0.0;          // kept for the layout; nothing reads them
    double unused_2 = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_batsmen = 0.0;
    double balks = 0.0;
    double wild_pitches = 0.0;
    double babip = 0.0;
};

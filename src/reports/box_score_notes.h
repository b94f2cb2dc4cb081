#pragma once
// The running notes under each team's batting and pitching tables of a box
// score, in the style of a newspaper box score: substitutions, extra-base
// hits with their inning, pitcher and situation, total bases, clutch
// hitting, sacrifices, base running and fielding; the pitchers' game score,
// batters faced, ground and fly outs, pitch counts, inherited runners and
// mishaps. Each note is made of the four summary templates (title, text,
// player, caption) and literal "<br>".

#include <cstdint>
#include <string>

class GAME;
class PLAYER;

// The season caches (batting_totals, pitching_totals) recomputed for the
// kind of the game, so that a spring-training page shows spring figures.
void refresh_box_score_batting_cache(const GAME& game, PLAYER* player);
void refresh_box_score_pitching_cache(const GAME& game, PLAYER* player);

// The side's (0 visitors, 1 home) batting notes; a final "<br>" removed.
std::string make_box_score_batting_notes(const GAME& game, int32_t side);
// The side's pitching notes; every doubled "<br>" made one.
std::string make_box_score_pitching_notes(const GAME& game, int32_t side);

#pragma once
// The uniform textures a new team is dressed in.

#include <cstdint>

// Least version: a random jersey (ballcap) texture id from the loaded
// lists; -1 while no list is loaded. The texture lists are not loaded yet,
// so both always give -1 (the standard uniform) and draw nothing.
int16_t pick_random_jersey();
int16_t pick_random_ballcap();

// Least version: the texture lists the face generator keeps; each load
// fills one list. No face generator is built, so it never counts as on, the
// lists stay empty, and each load reports nothing loaded.
bool face_generator_on();
void clear_jersey_list();
void clear_ballcap_list();
bool load_jerseys();
bool load_ballcaps();

class TEAM;
// Least version: the face renderer's home jersey texture of the team; with
// no face renderer built there is nothing to prepare.
void prepare_team_jersey_texture(TEAM* team);

#pragma once
// The pitching talents against left- and right-handed batters, derived from
// a pitcher's overall pitching talents.

class PLAYER;

void derive_pitching_split_talents(PLAYER* player);

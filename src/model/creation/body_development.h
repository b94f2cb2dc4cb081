#pragma once
// The parts of a player's weekly development that are not tied to his
// batting or pitching age band: body growth, fielding and running growth
// and loss, and the drift of talents and tendencies. All act on the
// development context's player and do nothing without one.

// Height and weight by his exact age and body-mass index; the weight gained
// waits in pending_weight_gain until develop_fielding_and_running charges it.
void develop_height_and_weight();
// Young fielding and running growth, the charge of weight gained, bunting
// drift and the gain and fading of fielding experience and skills at
// positions he no longer plays.
void develop_fielding_and_running();
// The age loss of speed, stealing, triples share and range; injury: the
// injury code's call, which lets a failed chance still apply on a coin flip.
void apply_running_decline(bool injury);
// Talents moving towards the true potentials, a reliever dropping a weak
// pitch, and the drift of running, bunting, stamina, hold, ground/fly and
// the hit-by-pitch, balk and wild-pitch tendencies. A healthy player takes
// back the stamina and velocity an injury set aside.
void develop_talents_and_tendencies();

// His age with the part of the year since his last birthday, by the world's
// current date (his whole age without a world).
double exact_age_of_development_player();

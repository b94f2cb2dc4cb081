/*
 * Defines the one observer pointer, null until something installs a function.
 */
#include "model/world/step_observer.h"

WORLD_STEP_OBSERVER world_step_observer = nullptr;

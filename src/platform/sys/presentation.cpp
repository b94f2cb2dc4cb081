#include "platform/sys/presentation.h"

bool gdi_only = false;

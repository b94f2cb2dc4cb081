#include "platform/local_user.h"

LOCAL_USER local_user;

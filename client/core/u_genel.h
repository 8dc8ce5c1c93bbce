// u_genel: the shared business rules of the client's windows, one topic header each.
#pragma once

#include "u_genel_bakiye.h"
#include "u_genel_iptal.h"

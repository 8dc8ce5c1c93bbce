// The core set with Qt Test, for test programs and their helpers that link no widgets.
#pragma once

#include "velt_pch_core.h"

#include <QtTest>

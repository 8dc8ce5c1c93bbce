// The widgets set with Qt Test, for the test programs of windows.
#pragma once

#include "velt_pch_widgets.h"

#include <QtTest>

#pragma once

#include "NuvriUIKit/fields/dates/NRUKDate+Extensions.h"

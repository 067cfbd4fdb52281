#pragma once
#include "native_types.h"

// What event handlers receive as their sender.
using TObject = native::Object;

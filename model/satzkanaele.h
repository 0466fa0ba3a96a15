#pragma once

#include "model/mvf.h"

// The channel settings a movement plays with: its own, or the piece's when it takes those;
// nothing when the piece in turn takes the profile's.
const KANAL_EINST* SatzKanaele(const STUECK& stueck, const SATZ& satz);

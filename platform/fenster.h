#pragma once

// A window as the core sees it: an opaque handle. Only ui code knows what stands behind it
// (a QWidget*); the core passes it on as the owner of messages and dialogs.
struct FENSTER_T;
using FENSTER = FENSTER_T*;

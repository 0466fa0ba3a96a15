#pragma once

// The installer's progress dialog: a read-only text field that collects the job's texts, and
// the cancel button. A job made with this dialog id gets it instead of dialog 340.
constexpr int installationsDialog = 30420;
constexpr int feldProtokoll = 30421;

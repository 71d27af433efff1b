#pragma once
// Registers the common control classes (trackbar, tooltip, ...) once per
// process, before a dialog or control that uses them is created.
void EnsureCommonControls();

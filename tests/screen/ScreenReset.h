#pragma once
// Puts the screen reader's program-wide state back as a new process has it (the pop-up
// settings on), so each test reads afresh.
void ResetScreenReading();

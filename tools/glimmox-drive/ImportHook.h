#pragma once
// Redirects this program's own calls of a DLL function to a wrapper, by pointing the
// function's entries in the program's import table at it. The driver counts GDI objects
// this way (Wine's GetGuiResources is a stub), and the dialog tests log timers.

// Points every import-table entry of the function `name` at `wrapper`; *real receives the
// function the entries held, unless it holds one already. False when the program does not
// import the function by name.
bool RedirectImport(const char* name, void* wrapper, void** real);

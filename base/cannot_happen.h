#pragma once
// What the program does where its own logic has gone wrong: a thing that
// cannot happen while the program is right, such as an index outside one of
// its tables. Nearly all of the program runs inside a Qt slot or event
// handler, which an exception must not leave, so nothing is thrown. The one
// thing a user keeps, the saved options, is already on disk (a save writes
// them whole or not at all), so the program says on standard error what went
// wrong and stops at once, as a failed assertion stops a debug build; going
// on would act on a table it has just misread. A test may set a reaction of
// its own.

namespace mireltest {

using fault_reaction = void (*)(const char* what);

// Reports `what` and stops the program. A reaction a test has set runs
// instead, and may throw; if it returns, the program stops all the same.
[[noreturn]] void cannot_happen(const char* what);

// Sets the reaction and answers the one it replaces; nullptr restores the
// program's own.
fault_reaction set_fault_reaction(fault_reaction reaction);

}  // namespace mireltest

#pragma once

namespace vork {

// Counts every operator new of the program it is linked into (the replacement lives in
// CountingNew.cpp, linked only into the test programs that ask for it: a replaced operator new is
// the whole program's). A test reads the count before and after the work that must not allocate.
[[nodiscard]] long AllocationsSoFar();

} // namespace vork

#pragma once

#include <iosfwd>

namespace velkaro {

class Driver;

// Obeys the lines of a script, as `playtest --help` lists them. Throws at the first that fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace velkaro

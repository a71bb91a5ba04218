#pragma once

#include <string>
#include <vector>

namespace velkaro {

class Json;

// Gives every record of a stored value, after its own fields, one that only a newer version knows: where it
// is.
void AddNewerFields(Json& value, const std::string& path = "");
// Where the records that held those fields were, in the order in which they are found now.
std::vector<std::string> NewerFieldsIn(const Json& value);

}  // namespace velkaro

#pragma once

#include "engine/io/json.h"

namespace velkaro {

// The fields of a stored record that a newer version wrote and this one does not know.
// `JsonArchive::KeepUnknown` keeps them as they were read and writes them back after the known ones, so that
// a record opened and saved here loses none of them. They go wherever their record goes, and take no part in
// comparing records.
class NewerFields {
 public:
  bool operator==(const NewerFields&) const { return true; }

 private:
  friend class JsonArchive;
  Json::Object _fields;
};

}  // namespace velkaro

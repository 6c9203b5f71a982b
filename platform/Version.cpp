#include "platform/Version.h"

// ORDU_VERSION is defined for this file alone (platform/CMakeLists.txt), so
// a new version recompiles nothing else.
std::string_view OrduVersion() { return ORDU_VERSION; }

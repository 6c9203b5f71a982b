#include "printengine/devices/MetafileNames.h"

std::string MetafilePageName(const std::string& firstPageName, int pageIndex) {
    if (pageIndex <= 0) return firstPageName;
    const std::size_t slash = firstPageName.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string suffix = "_" + std::to_string(pageIndex);
    const std::size_t dot = firstPageName.find('.', nameStart);
    if (dot != std::string::npos) {
        std::string name = firstPageName;
        name.insert(dot, suffix);
        return name;
    }
    const std::size_t underscore = firstPageName.find('_', nameStart);
    if (underscore != std::string::npos) return firstPageName.substr(0, underscore) + suffix;
    return firstPageName + suffix;
}

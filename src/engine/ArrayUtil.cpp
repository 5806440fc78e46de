/*
 * Cuts the folder and the last extension off a path: "/a/b.c.spr" gives "b.c".
 */
#include "engine/ArrayUtil.h"

namespace brakkon::ArrayUtil {
namespace {

std::string_view withoutFolder(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path stays.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string getFileName(std::string_view fullname) {
    const std::string_view name = withoutFolder(fullname);
    return std::string(name.substr(0, name.rfind('.')));
}

std::string getStem(std::string_view fullname) {
    return withoutFolder(fullname).find('.') == std::string_view::npos ? "" : getFileName(fullname);
}

}  // namespace brakkon::ArrayUtil

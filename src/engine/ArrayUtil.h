// Removal from a list, and the names that resources go by.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon::ArrayUtil {

// Removes the first occurrence only.
template <class T, class U>
void remove(std::vector<T>& sourceArray, const U& targetObject) {
    const auto found = std::find(sourceArray.begin(), sourceArray.end(), targetObject);
    if (found != sourceArray.end()) sourceArray.erase(found);
}

// "/ui/common/btn_gray.spr" gives "btn_gray"; a name without a dot stays whole.
std::string getFileName(std::string_view fullname);

// The same, except that a name without a dot gives "".
std::string getStem(std::string_view fullname);

}  // namespace brakkon::ArrayUtil

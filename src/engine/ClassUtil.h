// Classes by name, for those that have been defined here: their ancestry, and how to make one.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Singleton.h"
#include "engine/TweenTarget.h"

namespace brakkon {

struct ClassInfo {
    using Arguments = std::vector<std::any>;

    // Qualified with "." or "::".
    std::string name;
    const ClassInfo* parent = nullptr;
    std::vector<const ClassInfo*> interfaces;
    // Empty for an abstract class.
    std::function<Ref<Object>(const Arguments&)> construct;
};

class ClassUtil : private Singleton<ClassUtil> {
public:
    // The first definition of a name stands.
    static const ClassInfo& define(ClassInfo clazz);
    // Throws std::out_of_range for an unknown name.
    static const ClassInfo& forName(std::string_view name);
    // Without its qualification.
    static std::string className(const ClassInfo& clazz);

    // Throws std::invalid_argument for an abstract class or more than 35 arguments.
    static Ref<Object> buildNewInstance(const ClassInfo& clazz, const ClassInfo::Arguments& args = {});
    static Ref<Object> createNewInstance(const ClassInfo* clazz,
                                         const std::map<std::string, PropertyValue>& initProperties = {},
                                         const ClassInfo::Arguments& args = {});

    static const ClassInfo* getSuperClass(const ClassInfo& clazz) { return clazz.parent; }
    static bool extendsClass(const ClassInfo* clazz, const ClassInfo* parent);
    static bool isSubclassOf(const ClassInfo& clazz, const ClassInfo& parent) {
        return extendsClass(&clazz, &parent);
    }
    static bool implementsInterface(const ClassInfo* clazz, const ClassInfo* interf);

private:
    friend Singleton;
    ClassUtil() = default;

    std::map<std::string, ClassInfo, std::less<>> classes_;
};

}  // namespace brakkon

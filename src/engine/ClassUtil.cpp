/*
 * Keeps class descriptions in a map by name and builds objects through the constructor function
 * stored in each. Ancestry is followed through the pointers between descriptions and compared by
 * address, so a parent must be the registered description and not a copy of it.
 */
#include "engine/ClassUtil.h"

#include <stdexcept>

namespace brakkon {
namespace {

constexpr std::size_t kMostArguments = 35;

}  // namespace

const ClassInfo& ClassUtil::define(ClassInfo clazz) {
    // Copied first, because the description itself is moved into the map in the same call.
    const std::string name = clazz.name;
    return getInstance().classes_.try_emplace(name, std::move(clazz)).first->second;
}

const ClassInfo& ClassUtil::forName(std::string_view name) {
    const auto& classes = getInstance().classes_;
    if (const auto found = classes.find(name); found != classes.end()) return found->second;
    throw std::out_of_range("A class with the name '" + std::string(name) + "' could not be found.");
}

std::string ClassUtil::className(const ClassInfo& clazz) {
    // "a.b::Name" gives "Name"; an unqualified name stays whole, as npos + 1 is 0.
    return clazz.name.substr(clazz.name.find_last_of(".:") + 1);
}

Ref<Object> ClassUtil::buildNewInstance(const ClassInfo& clazz, const ClassInfo::Arguments& args) {
    if (!clazz.construct || args.size() > kMostArguments) {
        throw std::invalid_argument(clazz.name + " cannot be constructed like this.");
    }
    return clazz.construct(args);
}

Ref<Object> ClassUtil::createNewInstance(const ClassInfo* clazz,
                                         const std::map<std::string, PropertyValue>& initProperties,
                                         const ClassInfo::Arguments& args) {
    if (!clazz) return nullptr;
    Ref<Object> object = buildNewInstance(*clazz, args);
    // An object that is no TweenTarget is still returned, with the properties ignored.
    if (auto* target = dynamic_cast<TweenTarget*>(object.get())) {
        for (const auto& [name, value] : initProperties) target->setProperty(name, value);
    }
    return object;
}

bool ClassUtil::extendsClass(const ClassInfo* clazz, const ClassInfo* parent) {
    // A class does not extend itself; the climb ends at a null parent.
    return clazz && parent && (clazz->parent == parent || extendsClass(clazz->parent, parent));
}

bool ClassUtil::implementsInterface(const ClassInfo* clazz, const ClassInfo* interf) {
    if (!clazz || !interf) return false;
    for (const ClassInfo* own : clazz->interfaces) {
        // An interface can list further interfaces, so each is searched in depth before the parent
        // class.
        if (own == interf || implementsInterface(own, interf)) return true;
    }
    return implementsInterface(clazz->parent, interf);
}

}  // namespace brakkon

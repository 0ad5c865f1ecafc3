/*
 * Ties handles to an object's life through a small counted lifeline: the object's destructor marks
 * it dead, then gives up its own hold, and whoever lets go last frees it. Class names are
 * demangled once per type and kept.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace afterhours {

const std::string& BareName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        const std::string full = demangled ? demangled.get() : type.name();
        // Searches back from the first '<', so scopes inside template arguments do not count:
        // a::B<c::D> gives B<c::D>.
        const size_t scope = full.rfind("::", full.find('<'));
        entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
    }
    return entry->second;
}

void detail::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("a reference was used that is unset or whose target has been destroyed");
}

Object::~Object() {
    Expire();
    detail::Release(lifeline);
}

}  // namespace afterhours

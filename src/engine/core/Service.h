#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace afterhours {

// Owns the state that lasts as long as the running application. When it ends, the services end in the reverse order of
// their completion, so a service whose destructor needs another asks for that one in its constructor.
class ServiceScope {
public:
    ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
    ~ServiceScope();

    static void AtEnd(Callback cleanUp);
};

namespace detail {
template <class T>
inline T* service = nullptr;
}

// Makes the running application's T, for a service that needs arguments.
template <class T, class... Arguments>
T& StartService(Arguments&&... arguments) {
    auto service = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    ServiceScope::AtEnd([] {
        delete detail::service<T>;
        detail::service<T> = nullptr;
    });
    return *(detail::service<T> = service.release());
}

// The running application's one T, made on first use. What would elsewhere be a global or a static variable is kept
// here, so that a test can boot a fresh game in the same process.
template <class T>
T& Service() {
    if constexpr (std::is_default_constructible_v<T>) {
        if (!detail::service<T>) return StartService<T>();
    }
    return *detail::service<T>;
}

}  // namespace afterhours

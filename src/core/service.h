#pragma once

#include <cassert>

// Base of the singleton services: the one live object registers itself, so it
// is reached by name (Settings::instance()). Tests create and drop fresh
// sets; only one object of each service exists at a time.
template <class T>
class Service {
public:
    static T &instance()
    {
        assert(s_instance && "service used before it was created");
        return static_cast<T &>(*s_instance);
    }
    static bool exists() { return s_instance != nullptr; }

protected:
    // Kept as the base: T is not yet (or no longer) built while these run,
    // and a downcast then is undefined.
    Service() { s_instance = this; }
    ~Service() { if (s_instance == this) s_instance = nullptr; }
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

private:
    static inline Service *s_instance = nullptr;
};

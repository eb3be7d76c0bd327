#pragma once

#include <cassert>

// Base of the singleton services: the one live object registers itself, so it
// is reached by name (GameManager::instance()). Tests create and drop fresh
// sets; only one object of each service exists at a time.
template <class T>
class Service {
public:
    static T &instance()
    {
        assert(s_instance && "service used before it was created");
        return *s_instance;
    }
    static bool exists() { return s_instance != nullptr; }

protected:
    Service() { s_instance = static_cast<T *>(this); }
    ~Service() { if (s_instance == static_cast<T *>(this)) s_instance = nullptr; }
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

private:
    static inline T *s_instance = nullptr;
};

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Each test class registers itself with VALDMORA_TEST(Class); the folder's one
// executable runs them all.
namespace TestRegistry {
using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<std::pair<const char *, Factory>> &entries();
struct Add {
    Add(const char *name, Factory f) { entries().emplace_back(name, std::move(f)); }
};
}

#define VALDMORA_TEST(Class) \
    static TestRegistry::Add valdmora_test_##Class(#Class, [] { return std::unique_ptr<QObject>(new Class); });

#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The name of a class without its namespace or enclosing class.
std::string SimpleName(const std::type_info& type);

/// The same at compile time, also for a class that is only declared.
template <class T>
constexpr std::string_view SimpleName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = Outer::Name]"
    name.remove_suffix(1);
    return name.substr(name.find_last_of(" :", name.find('<', name.rfind('['))) + 1);
}

}  // namespace Engine

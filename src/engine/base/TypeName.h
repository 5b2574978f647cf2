#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The name of a class without its namespace or enclosing class.
std::string SimpleName(const std::type_info& type);

template <class T>
const std::string& SimpleName() {
    static const std::string name = SimpleName(typeid(T));
    return name;
}

}  // namespace Engine

/*
 * Reports a mistyped read by throwing std::logic_error with the held and wanted type names.
 */
#include "engine/base/Any.h"

#include "engine/base/TypeName.h"

namespace Engine {

void Any::ThrowWrongType(const std::type_info& wanted) const {
    throw std::logic_error("a value of type " + SimpleName(_value.type()) + " was read as " + SimpleName(wanted));
}

}  // namespace Engine

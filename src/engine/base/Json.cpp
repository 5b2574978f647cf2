/*
 * Parses and prints JSON, and holds the checks shared by the record and map serializers.
 */
#include "engine/base/Json.h"

namespace Engine {

Json ParseJson(std::string_view text) {
    return Json::parse(text);
}

std::string DumpJson(const Json& json) {
    // An indent of -1 keeps the text on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine

namespace Engine::Detail {

void RequireObject(const Json& json) {
    if (!json.is_object()) throw std::runtime_error(std::string("expected an object, found ") + json.type_name());
}

const Json* FindMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

void ThrowBadField(const char* name, const std::exception& cause) {
    // Each enclosing record puts its own field in front, so a nested failure reads like "pose: x:
    // cause".
    throw std::runtime_error(std::string(name) + ": " + cause.what());
}

}  // namespace Engine::Detail

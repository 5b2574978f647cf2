/// Message digests as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

}  // namespace Engine::Digest

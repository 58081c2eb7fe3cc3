#pragma once
// Small helpers over pugixml for the package's XML parts, which may or may
// not prefix their element and attribute names with a namespace.
#include <pugixml.hpp>

#include <string_view>

namespace hl {

// The name without its namespace prefix.
std::string_view localName(const char* name);
// The first child element whose local name is name.
pugi::xml_node childNamed(pugi::xml_node node, std::string_view name);
// The attribute whose local name is name.
pugi::xml_attribute attributeNamed(pugi::xml_node node, std::string_view name);

}  // namespace hl

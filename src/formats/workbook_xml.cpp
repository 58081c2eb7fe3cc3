#include "formats/workbook_xml.h"

#include <cstring>

namespace hl {

std::string_view localName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? std::string_view(colon + 1) : std::string_view(name);
}

pugi::xml_node childNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && localName(child.name()) == name) return child;
  return {};
}

pugi::xml_attribute attributeNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a : node.attributes())
    if (localName(a.name()) == name) return a;
  return {};
}

}  // namespace hl

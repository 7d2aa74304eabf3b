// Reads one reflected field of a component by name and renders it as JSON.
// Serves the automation interface and debug dumps.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

// The field's value as JSON, or nullopt when the component lists no such field.
std::optional<std::string> ReadFieldJson(Component& component, const std::string& field);
// Every field name the component lists.
std::vector<std::string> FieldNames(Component& component);

}  // namespace engine

/*
 * Stores named properties in small lists, one per value type, searched from the front by name.
 * Setting a name again overwrites its entry, so names stay unique within a list. "_Color" bypasses
 * the lists and uses the color field.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
template <typename List, typename T>
void Put(List& list, std::string_view name, const T& value) {
    for (auto& entry : list)
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    list.push_back({std::string(name), value});
}
template <typename List>
const auto* Find(const List& list, std::string_view name) {
    for (const auto& entry : list)
        if (entry.name == name) return &entry.value;
    // The cast gives both returns the same pointer type, as auto requires; decltype does not
    // evaluate front(), so an empty list is fine.
    return static_cast<decltype(&list.front().value)>(nullptr);
}
}  // namespace

void Material::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const float* v = Find(floats_, property);
    return v ? *v : fallback;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    Put(colors_, property, value);
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    const Color* v = Find(colors_, property);
    return v ? *v : Color::Black();
}

void Material::SetMatrix(std::string_view property, const Matrix4x4& value) {
    // Kept twice: uvMatrix() gives the backend its matrix without a search, while the list entry
    // serves GetMatrix and HasProperty.
    if (property == "_Rotation") uvMatrix_ = value;
    Put(matrices_, property, value);
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
    const Matrix4x4* v = Find(matrices_, property);
    return v ? *v : Matrix4x4(1.0f);
}

bool Material::HasProperty(std::string_view property) const {
    return property == "_Color" || Find(floats_, property) || Find(colors_, property) ||
           Find(matrices_, property);
}

}  // namespace engine

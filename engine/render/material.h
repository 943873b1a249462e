#pragma once
// Material: how a renderer's mesh is drawn. Unlit: vertex colour x main texture x colour, opaque
// or alpha-blended, with named float / colour / matrix properties. "_Rotation" is the matrix
// applied to texture coordinates (a backdrop turns and fits its picture with it).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

enum class BlendMode : std::uint8_t { Opaque, Alpha };

class Material {
public:
    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture2D> mainTexture;  // none = white
    BlendMode blendMode = BlendMode::Opaque;
    bool cullBack = true;   // false for ribbons whose quads mix windings
    bool depthTest = true;  // false draws over everything already drawn
    int renderQueue = 0;    // within its blend group, lower draws first
    // A fragment shader of the material's own (GLSL ES 3.00, static storage: the backend keeps
    // one program per source). It gets the same inputs as the built-in one (vColor, vUv,
    // uColor, uTexture); none = vertex colour x texture x colour.
    const char* fragmentShader = nullptr;
    // Or one such shader per variant (fragmentShaderVariants[variant], variantCount of them),
    // for a material whose drawing comes in versions that leave out work (static storage).
    const char* const* fragmentShaderVariants = nullptr;
    int variantCount = 0;
    int variant = 0;
    // A vertex shader of the material's own to go with its own fragment shader (GLSL ES 3.00,
    // static storage), for work that is linear over a triangle or the same for all of it: done
    // once per vertex instead of once per pixel. Inputs as the built-in one's (aPosition, aColor,
    // aUv at locations 0-2; uMvp, uUvMatrix); none = the built-in one.
    const char* vertexShader = nullptr;
    // The fragment shader this material draws with now, or null for the built-in one.
    const char* ownFragmentShader() const {
        if (fragmentShaderVariants && variant >= 0 && variant < variantCount)
            return fragmentShaderVariants[variant];
        return fragmentShader;
    }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetColor(std::string_view property, const Color& value);  // "_Color" is `color`
    Color GetColor(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view property) const;  // identity when unset
    bool HasProperty(std::string_view property) const;

    // The texture-coordinate matrix ("_Rotation"), read by the backend every draw.
    const Matrix4x4& uvMatrix() const { return uvMatrix_; }

private:
    template <typename T>
    struct Named {
        std::string name;
        T value;
    };
    std::vector<Named<float>> floats_;
    std::vector<Named<Color>> colors_;
    std::vector<Named<Matrix4x4>> matrices_;
    Matrix4x4 uvMatrix_{1.0f};
};

}  // namespace engine

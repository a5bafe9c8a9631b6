#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

struct Product;

namespace engine {
struct AudioClip;
struct Picture;
}  // namespace engine

/// The sounds and the sets of pictures that the tables refer to by position or by name.
class Res : public engine::Component {
public:
    enum class RESTYPE { AudioClips, Hairs, Products, EmployeeHeads, Mail };

    static inline engine::Ref<Res> Instance;

    /// Null for an unknown name, and always for `AudioClips` and `Hairs`, which go by position.
    const engine::Picture* GetSpriteByName(std::string_view name, RESTYPE type) const;

    /// A product's picture is named "Wig_2", or just "Cog" when it has no level.
    static std::string ProductSpriteName(const Product& product);
    const engine::Picture* GetProductSprite(const Product& product) const;
    const engine::Picture* GetLetterSprite(int id) const { return GetSpriteByName(std::to_string(id), RESTYPE::Mail); }
    /// Group 0 is the icon of a style that is not yet researched, which also stands in for a style that has no icon
    /// of its own.
    const engine::Picture* GetHairSprite(int group) const;

    void Describe(engine::Fields& fields) override;
    /// Refuses a table row whose picture is not among these.
    void Awake() override;

    std::vector<const engine::AudioClip*> AudioClips;
    std::vector<const engine::Picture*> Hairs;
    std::vector<const engine::Picture*> Products;
    std::vector<const engine::Picture*> EmployeeHeads;
    std::vector<const engine::Picture*> Mail;
};

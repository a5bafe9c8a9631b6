#pragma once

#include <optional>
#include <span>

#include "engine/rig/Animator.h"
#include "engine/rig/RigData.h"

namespace engine {

class Fields;

/// One use of a rig file, with its skin and its clips in play: what `Rig` and `RigImage` have in common. Both read
///
///   data="Rigs/People/Student" skin="default" clip="daiji" loop="true" timeScale="1"
class Puppet : public Animator {
public:
    /// A slot as it is to be drawn.
    struct Piece {
        size_t slot;
        /// Null for an empty slot.
        const Picture* picture;
        /// From the picture's pixels to the rig's.
        Affine transform;
        Color color;
    };

    /// Changes to another rig file, in its default skin and with nothing playing. Throws when there is none.
    void SetData(std::string_view path);
    const RigData& Data() const;
    /// Throws when the rig has no such skin.
    void SetSkin(std::string_view name);

    /// The slots at this moment, from back to front. The answer lasts until the puppet plays on or is changed; until
    /// then it is not worked out again.
    std::span<const Piece> Pose() const;
    /// The one slot at this moment, as `Pose` has it, working out only the bones that carry it.
    Piece PoseSlot(size_t slot) const;
    /// The extent of what shows at this moment, in the rig's pixels.
    Box PosedBounds() const;

    /// The component that shows the puppet.
    const Owner& Host() const { return host_; }

protected:
    explicit Puppet(const Owner& host) : host_(host) {}

    void DescribePuppet(Fields& fields);

private:
    /// A further look of a slot in the skin that is worn, which a clip may show by name.
    struct Named {
        size_t slot;
        std::string_view name;
        RigData::Look look;
        Affine placed;
    };

    RigData::Look LookOf(size_t slot, std::string_view name) const;
    const Named* FindNamed(size_t slot, std::string_view name) const;
    template <class Focus>
    void PoseStance(const Focus& focus) const;
    Piece PieceOf(size_t slot, const Affine& bone) const;

    const Owner& host_;
    const RigData::Skin* skin_ = nullptr;
    /// Each slot's usual look in the skin that is worn, and its placement on the bone as a transform.
    std::vector<RigData::Look> looks_;
    std::vector<Affine> placed_;
    std::vector<Named> named_;
    /// The last pose, and what had been played when it was worked out.
    mutable std::vector<Piece> pieces_;
    mutable std::optional<uint64_t> posedAt_;
};

}  // namespace engine

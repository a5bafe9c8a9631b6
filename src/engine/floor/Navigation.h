#pragma once

#include <optional>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/floor/Crowd.h"
#include "engine/floor/NavGrid.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that shapes the walkable floor while its node is on, in the node's own space. A node may carry several.
/// It is about feet: keep it a little clear of whatever people should not brush against.
///
///   <Walkable box="-9 0 9 12"/>                  left bottom right top
///   <Obstacle size="1.4 0.7" offset="0 0.3"/>    the other way to give it
///   <Aisle box="-4 3 4 5"/>                      walkable floor kept for those whose way begins or ends there, or in
///                                                an aisle that it overlaps
class NavArea : public Component {
public:
    Box Bounds() const { return node().ToWorld() * box_; }
    virtual bool Blocks() const = 0;
    /// Only ways that begin or end in it, or in an aisle that overlaps it, cross it, where another way exists. It does
    /// not make floor walkable.
    virtual bool KeptClear() const { return false; }

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Box box_;
};

class Walkable : public NavArea {
    bool Blocks() const override { return false; }
};

class Obstacle : public NavArea {
    bool Blocks() const override { return true; }
};

class Aisle : public NavArea {
    bool Blocks() const override { return false; }
    bool KeptClear() const override { return true; }
};

/// Finds paths over the floor that the scene's areas describe, and knows who walks there.
class Navigation : public Service<Navigation> {
public:
    using Path = std::vector<Vec2>;

    /// `answer` gets the path (see `NavGrid::FindPath`) at the start of the next frame, in the order asked. It keeps
    /// out of the aisles that are not its ends' (`AddAislesKeptOff`), and, when a walker asks, its elbow room from
    /// those who stand then, and of the boxes `alsoKeepOff`, where it can.
    void RequestPath(Vec2 start, Vec2 goal, const Callback<const Path&>& answer, std::vector<Box> alsoKeepOff = {});

    /// Adds to `keepOff` the aisles that a way from `start` to `goal` keeps out of: those that neither end lies in.
    /// Aisles that overlap are one, so the way may cross any that overlaps one an end lies in.
    void AddAislesKeptOff(Vec2 start, Vec2 goal, std::vector<Box>& keepOff);

    NavGrid& Grid();

    /// Who is on foot, for walkers to step round.
    Crowd crowd;

private:
    friend class NavArea;

    Roster<NavArea> areas_;
    std::vector<Box> keepOff_;
    std::vector<Box> ends_;        // The aisles that a way's ends lie in, while they are looked for.
    std::optional<NavGrid> grid_;  // Made again after any area has come or gone.
};

}  // namespace engine

/*
 * Keeps a tree in which each parent owns its children, and tells components when its shape or
 * activity changes. Nodes enter through `Adopt` and leave through `Detach` or, in bulk,
 * `DestroyChildren`. A node is on only while its parent is, so `Adopt`, `SetActive` and `End` call
 * `RefreshActive` to carry a change down the branch. `Changed` stamps the revisions by which
 * others know that their cached results are stale. Hooks may add nodes and components while they
 * run, which is why several loops here go by index or walk a copy.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

// A nameless parent ends the climb, so that a child "A" of the unnamed scene root gives "A", not
// "/A".
std::string Node::Path() const { return parent_ && !parent_->name_.empty() ? parent_->Path() + "/" + name_ : name_; }

void Node::SetParent(Node& parent) {
    if (!parent_ || isDying_ || parent.isDying_) throw std::logic_error(fmt::format("cannot move {}", Path()));
    // Starts at `parent` itself, so a node cannot become its own child either. All checks come
    // before `Detach`, so a refused move leaves the tree as it was.
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(fmt::format("cannot put {} under itself", Path()));
    }
    parent.Adopt(Detach());
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node& added = *child;
    Adopt(std::move(child));
    return added;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    Changed(true);
    // The parent link and revisions are set by now, so hooks see the node in its new place. Its
    // activity follows last, and components that are not awake yet hear none of these hooks.
    adopted.Notify(&Component::OnParentChanged);
    adopted.NotifyTree(&Component::OnAncestorsChanged);
    Notify(&Component::OnChildrenChanged);
    adopted.RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    // Only an emptied slot goes here, as `self` owns the node by now.
    parent_->children_.erase(place);
    parent_->Changed(true);
    // The link is cleared before the hook runs, so the old parent's components find the node
    // already gone.
    std::exchange(parent_, nullptr)->Notify(&Component::OnChildrenChanged);
    return self;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy(children_.size());
    std::ranges::transform(children_, copy.begin(), &std::unique_ptr<Node>::get);
    return copy;
}

size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    // From both ends, since a crowd of siblings is destroyed in order or in reverse.
    for (size_t front = 0, back = siblings.size() - 1;; ++front, --back) {
        // The loop needs no bound, as a node is always among its parent's children. With five
        // siblings, index 3 is found in the second round, from the back.
        if (siblings[front].get() == this) return front;
        if (siblings[back].get() == this) return back;
    }
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from == to) return;
    // The nodes between shift by one and keep their order. In A B C D, moving B to 3 gives A C D
    // B, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent_->Changed(true);
    parent_->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    // Skips the slash too; the clamp keeps the last step, which has none, from starting beyond the
    // end, where `substr` throws.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
    // Only the first child of that name is searched, even if the rest of the path exists under a
    // later namesake.
    const auto child = std::ranges::find(children_, step, &Node::name_);
    return child == children_.end() ? nullptr : (*child)->Find(rest);
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw std::logic_error(fmt::format("no {} at '{}' under {}", TypeName(type), path, Path()));
}

void Node::Destroy() {
    if (End()) World::Get().Bury(Detach());
}

bool Node::End() {
    if (isDying_ || !IsAlive()) return false;
    if (!parent_) throw std::logic_error("only the world can end a scene");
    std::vector<Node*> doomed;
    Collect(doomed);
    // Marks the whole branch before any hook runs, and drops nodes marked earlier, so that none
    // gets `OnDestroy` twice. `SpreadActive` counts a marked node as off, so the refresh below
    // switches the branch off.
    std::erase_if(doomed, [](Node* node) { return std::exchange(node->isDying_, true); });
    RefreshActive();
    for (Node* node : doomed) node->Notify(&Component::OnDestroy);

    doomed.clear();
    Collect(doomed);  // Again, for whatever those hooks put below this node.
    for (Node* node : doomed) {
        for (const auto& component : node->components_) component->Expire();
        node->Expire();
    }
    return true;
}

void Node::DestroyChildren() {
    // Each child ends in turn as `Destroy` ends it, but those that have ended leave together, at the end: one by one,
    // each would move every sibling after it. Until then they stay in their places, dead, as the children of a
    // destroyed node do while its hooks run.
    for (Node* child : Children()) {
        // A child that a hook has already destroyed has no parent; it takes the other way, where
        // `End` answers false and nothing happens.
        if (child->parent_ == this) {
            child->End();
        } else {
            child->Destroy();  // Moved away by a sibling's hook.
        }
    }
    // Only a node that has ended here is dead in the tree, as `Destroy` takes one out as soon as it has ended.
    const auto left = std::ranges::stable_partition(children_, &Node::IsAlive);
    if (left.empty()) return;
    for (auto& child : left) {
        child->parent_ = nullptr;
        World::Get().Bury(std::move(child));
    }
    // The slots were emptied above. One erase, one revision and one hook stand for all that left.
    children_.erase(left.begin(), left.end());
    Changed(true);
    Notify(&Component::OnChildrenChanged);
}

void Node::Collect(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : children_) child->Collect(nodes);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Changed(false);
    // Runs before the switch spreads, so here `IsActiveSelf` is new while `IsActive` may still be
    // old.
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

void Node::RefreshActive() {
    // The whole branch changes before any component hears of it, so that hooks see a consistent tree.
    std::vector<Component*> affected;
    // Without a parent the answer is off, so a branch under construction stays asleep until it is
    // adopted. The world sets its own root's flag directly.
    SpreadActive(parent_ && parent_->active_, affected);
    constexpr size_t kAhead = 16;  // A branch of thousands of components lies far apart in memory.
    for (size_t i = 0; i < affected.size(); ++i) {
        if (i + kAhead < affected.size()) Prefetch(affected[i + kAhead]);
        affected[i]->FollowNode();
    }
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf_ && !isDying_;
    // If this node's state stays, so does that of all below it. A child switched off by itself
    // thus ends the walk when its parent goes on.
    if (active_ == active) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (size_t i = 0; i < children_.size(); ++i) {
        if (i + 1 < children_.size()) Prefetch(children_[i + 1].get());
        children_[i]->SpreadActive(active, affected);
    }
}

void Node::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert): a hook may add components.
        // Refers to the component itself, not to its slot, so it holds when a hook makes the
        // vector grow.
        Component& component = *components_[i];
        if (component.isAwake_ && component.IsAlive()) Guard(&component, [&] { (component.*hook)(); });
    }
}

void Node::NotifyTree(void (Component::*hook)()) {
    Notify(hook);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyTree(hook);  // NOLINT(modernize-loop-convert)
}

void Node::Changed(bool isReshaped) {
    if (isReshaped) {
        const uint64_t revision = ++lastRevision_;
        // Goes all the way up, without the early stop below: a node that joins may bear the
        // current mark already while its new ancestors do not.
        for (Node* node = this; node; node = node->parent_) {
            node->branchRevision_ = revision;
            node->moveRevision_ = moveMark_;
        }
    } else {
        // Every ancestor of a node with the mark has it too.
        for (Node* node = this; node && node->moveRevision_ != moveMark_; node = node->parent_) {
            node->moveRevision_ = moveMark_;
        }
    }
}

Vec2 Node::Position() const { return parent_ ? parent_->ToWorld() * toParent_.origin : toParent_.origin; }

void Node::SetPosition(Vec2 position) {
    if (parent_) position = parent_->ToWorld().Inverse() * position;
    // The anchor is taken off because `SetLocalPosition` adds it back: for 25 in the parent and an
    // anchor at 10, the local position is 15.
    SetLocalPosition(position - anchorPoint_);
}

Node::Place Node::PlaceInWorld() const {
    if (!parent_) return {toParent_.origin, std::nullopt};
    const Affine parentToWorld = parent_->ToWorld();
    return {parentToWorld * toParent_.origin, parentToWorld};
}

void Node::SetPosition(Vec2 position, const Place& from) {
    SetLocalPosition((from.parentToWorld ? from.parentToWorld->Inverse() * position : position) - anchorPoint_);
}

void Node::SetLocalPosition(Vec2 position) {
    position_ = position;
    toParent_.origin = anchorPoint_ + position_;
    Changed(false);
}

void Node::SetAnchorPoint(Vec2 point) {
    anchorPoint_ = point;
    SetLocalPosition(position_);
}

void Node::SetRotation(float degrees) {
    rotation_ = degrees;
    // `SetScale` rebuilds the transform from both the rotation and the scale, and keeps the
    // origin.
    SetScale(scale_);
}

void Node::SetScale(Vec2 scale) {
    scale_ = scale;
    toParent_ = Affine::From(toParent_.origin, rotation_, scale_);
    Changed(false);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    Changed(true);
    attached.node_ = this;
    attached.serial_ = World::Get().NextSerial();
    // Comes last, since it may wake the component, which then needs its node and serial. The
    // world's update lists are sorted by that serial.
    attached.FollowNode();
    return attached;
}

void Node::SendMessage(std::string_view name, std::string_view text) {
    // Unlike `Notify`, this reaches components that are not awake. It stops once a handler has
    // destroyed the node.
    for (size_t i = 0; i < components_.size() && IsAlive(); ++i) components_[i]->OnMessage(name, text);
}

}  // namespace engine

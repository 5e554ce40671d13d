/*
 * Builds, copies, moves, searches and tears down the scene tree, in which parents own their
 * children. Changes to the tree are made silently first; `RefreshActivity` then works out the
 * inherited flags from the parent downwards, collects the components of the objects that changed
 * and announces it to them. Callbacks thus meet a complete tree. Destruction sets flags at once
 * and leaves the removal to the world's queue.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace kelvarra {

KV_REGISTER_AS("Object", SceneObject, Referable);

void SceneObject::Describe(Schema<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : World::Scene()).AppendChild(std::move(name));
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
    SceneObject& copy = CopyInto(parent);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::Instantiate(Vec2 position, float rotation, SceneObject* parent) const {
    SceneObject& copy = CopyInto(parent);
    // The world pose is set before anything wakes, so that waking components already find the
    // object in its final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::CopyInto(SceneObject* parent) const {
    // `CopyTree` appends the copy before it walks the children. With a parent inside this tree the
    // walk would come upon its own copy and never end.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot copy " + Path() + " into itself");
    CopyMap copies;
    SceneObject& copy = CopyTree(parent ? *parent : World::Scene(), copies);
    // Fields are copied in a second pass, when `copies` knows the whole tree; a component's
    // reference to an object that comes later in the tree can then be led to its copy. Plain
    // objects are in the map too, but `CopyTree` has already filled them in.
    for (const auto& [original, duplicate] : copies.Pairs()) {
        if (const auto* component = dynamic_cast<const Component*>(original)) {
            component->Type().CopyFields(original, duplicate, copies);
        }
    }
    return copy;
}

SceneObject& SceneObject::CopyTree(SceneObject& parent, CopyMap& copies) const {
    SceneObject& copy = parent.AppendChild(name_);
    copy.tag_ = tag_;
    copy.layer_ = layer_;
    copy.activeSelf_ = activeSelf_;
    copy.localPosition_ = localPosition_;
    copy.localRotation_ = localRotation_;
    copy.localScale_ = localScale_;
    copy.localDepth_ = localDepth_;
    copies.Add(*this, copy);
    for (const auto& component : components_) {
        if (!component->removed_) copies.Add(*component, copy.AppendComponent(component->Type()));
    }
    for (const auto& child : children_) {
        if (!child->destroyedSelf_) child->CopyTree(copy, copies);
    }
    return copy;
}

void SceneObject::Destroy() {
    if (IsTemplate()) throw std::logic_error("cannot destroy the template " + Path());
    // A second call ends here, so the object is queued once.
    if (std::exchange(destroyedSelf_, true)) return;
    // The flag goes down the tree now, so that descendants also answer `IsDestroyed` with true
    // before they are removed.
    ForEachInTree([](SceneObject& object) { object.destroyed_ = true; });
    Engine::Get<World>().QueueDestruction(*this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&World::Kept());
}

bool SceneObject::IsTemplate() const {
    return IsWithin(World::Templates());
}

std::string SceneObject::Path() const {
    // `Parent` gives null just below a root, so the root's name is left out: "Lock" in a top-level
    // "Door" yields "Door/Lock".
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    RefreshFlags(changed);
    Announce(changed);
}

// Each component looks again at what is due when its turn comes: any callback may activate, deactivate, reparent or
// destroy part of the tree.
void SceneObject::Announce(const std::vector<Component*>& changed) {
    // Two passes, so that the components due to wake have had their turn before the first of them
    // is enabled.
    for (Component* component : changed) component->WakeIfDue();
    for (Component* component : changed) component->RefreshEnabled();
}

// Needs a parent whose own flags are up to date. An object moved out of a destroyed parent loses
// the inherited `destroyed_` again, unless it was destroyed itself.
void SceneObject::RefreshFlags(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && parent_->active_;
    const bool destroyed = destroyedSelf_ || parent_->destroyed_;
    // Descendants derive their flags from these two, so nothing below can have changed either. An
    // object switched off itself, for example, shields its subtree when its parent is activated.
    if (active == active_ && destroyed == destroyed_) return;
    active_ = active;
    destroyed_ = destroyed;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->RefreshFlags(changed);
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& adopter = parent ? *parent : World::Scene();
    if (&adopter == parent_) return;
    if (adopter.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " under itself");
    // Must be read before the move, while the old parent still determines the world pose.
    const Placement before = Placed();
    adopter.children_.push_back(Detach());
    parent_ = &adopter;
    // The old parent's layout set this. It has to be cleared before `StorePosition`, which
    // subtracts it.
    layoutOrigin_ = Vec2(0);
    if (keepWorldPose) {
        StorePosition(before.matrix.origin);
        StoreRotation(before.rotation);
        const Vec2 inherited = adopter.Scale();
        // A world scale of 2 under an adopter of scale 4 becomes a local 0.5. An adopter scaled to
        // zero on either axis cannot be divided by, so the local scale then stays as it was.
        if (inherited.x != 0 && inherited.y != 0) localScale_ = before.scale / inherited;
        localDepth_ = before.depth - adopter.Depth();
    }
    glide_ = {};
    // Placements are marked stale before `RefreshActivity` runs callbacks, which may ask for the
    // new pose.
    PoseChanged(PoseChange::Reparented);
    RefreshActivity();
}

// Hands over ownership but leaves `parent_` as it was. The caller must put the result into a list
// of children again, or the object dies with the returned pointer.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

// The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C. Too
// large an index puts it last.
void SceneObject::SetSiblingIndex(size_t index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const SceneObject*> queue{this};
    // The queue grows as it is read, which makes the search go level by level. The first match for
    // the part before the slash is final: if it has no such descendant, another object of the same
    // name is not tried.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name_ == first && !child->destroyedSelf_) {
                return slash == path.npos ? Ref(*child) : child->FindChild(path.substr(slash + 1));
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

SceneObject& SceneObject::AppendChild(std::string name) {
    // Plain `new`, because `std::make_unique` cannot reach the private constructor.
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name)));
    child.parent_ = this;
    return child;
}

// `type` must describe a kind of `Component`, as the cast is unchecked. The object and type are
// set after construction, so a component's constructor cannot use them yet.
Component& SceneObject::AppendComponent(const TypeInfo& type) {
    Component& component = *components_.emplace_back(static_cast<Component*>(type.Create().release()));
    component.object_ = this;
    component.type_ = &type;
    if (type.watchesPose) poseWatchers_.push_back(&component);
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = AppendComponent(type);
    // Called directly, because the object's own flags do not change here and `RefreshFlags` would
    // pass over the newcomer.
    component.WakeIfDue();
    component.RefreshEnabled();
    return component;
}

Component* SceneObject::Find(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (!component->removed_ && component->Type().IsA(type)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindInParents(const TypeInfo& type) const {
    Component* found = Find(type);
    return found || !parent_ ? found : parent_->FindInParents(type);
}

// Follows one branch to its end before the next, so a match deep in the first child wins over one
// on the second child itself.
Component* SceneObject::FindInChildren(const TypeInfo& type) const {
    Component* found = Find(type);
    for (size_t i = 0; !found && i < children_.size(); ++i) {
        if (!children_[i]->destroyedSelf_) found = children_[i]->FindInChildren(type);
    }
    return found;
}

void SceneObject::CollectInChildren(const TypeInfo& type, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (!component->removed_ && component->Type().IsA(type)) found.push_back(component.get());
    }
    for (const auto& child : children_) {
        if (!child->destroyedSelf_) child->CollectInChildren(type, found);
    }
}

}  // namespace kelvarra
